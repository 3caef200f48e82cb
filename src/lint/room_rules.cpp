// Rules on rooms and their lines: heat load per floor area, the emitter it
// needs, the internal temperature for the room's use, line sizes against the
// room's geometry, infiltration without an outside line, the zone.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "lint/lint.h"
#include "lint/room_kind.h"
#include "lint/rule_support.h"
#include "model/calc_method.h"

namespace mirta::lint::detail {
namespace {

// A room's heat load per floor area is compared with the mean of the rooms
// (heat load over floor area of all rooms with current results). More than
// twice the mean and above 80 W/m2 is worth a look (small corner rooms under
// the roof get there); more than four times the mean and above 150 W/m2 is
// almost always a slip (a count or a dimension typed ten times too big).
constexpr double kHighFactor = 2.0, kHighMin = 80.0;   // W/m2: hint
constexpr double kSlipFactor = 4.0, kSlipMin = 150.0;  // W/m2: warning
// Far below: under 15 W/m2 and under half the mean, for a heated room with an
// outside wall (a passive house's rooms lie near its own low mean).
constexpr double kLowMax = 15.0, kLowFactor = 0.5;
constexpr int kHeatedTi = 15;  // lowest heated use of EN 12831-1 Table B.14 (church), DIN/TS ancillary rooms
// Internal temperature: more than 2 K from the standard's value for the use
// (a bathroom below 22 °C against 24 °C, a bedroom above 22 °C against 20 °C).
constexpr int kTiTolerance = 2;
// Lines: 10 % over the largest wall or floor area the room's geometry allows.
constexpr double kAreaTolerance = 0.10;

bool resultsCurrent(const Room& m) { return m.RoomOk == -1 && m.Ar > 0 && m.Qhr != 0; }

// Underfloor heating after EN 1264: heat flux q = 8.92 (θF,m − θi)^1.1 W/m2
// (EN 1264-2 basic characteristic curve) with the surface temperature limits
// of EN 1264-3: 29 °C in occupied zones, 33 °C in bathrooms.
double floorHeatingLimit(RoomKind kind, int ti) {
  const double surfaceMax = kind == RoomKind::Bath ? 33.0 : 29.0;
  if (ti >= surfaceMax) return 0;
  return 8.92 * std::pow(surfaceMax - ti, 1.1);
}

bool hasOutsideWall(const Project& p, const Room& m) {
  for (int j = 1; j <= lastLine(m); ++j) {
    const RoomLine& l = m.lines[static_cast<size_t>(j)];
    const Component* c = componentOf(p, l);
    if (l.Ori >= 1 && l.Ori <= 8 && c && c->B >= 1 && c->G == 0 &&
        (methodOf(*c) == CalcMethod::Layers || methodOf(*c) == CalcMethod::EnteredU))
      return true;
  }
  return false;
}

bool hasOutsideAirLine(const Project& p, const Room& m) {
  for (int j = 1; j <= lastLine(m); ++j) {
    const RoomLine& l = m.lines[static_cast<size_t>(j)];
    const Component* c = componentOf(p, l);
    if (l.Ori > 0 && c && c->B >= 1 && methodOf(*c) <= CalcMethod::EnteredU) return true;
  }
  return false;
}

// The geometry of the room: perimeter of its parts and their greatest height.
struct Geometry {
  double perimeter = 0;
  double height = 0;
};
Geometry geometryOf(const Room& m) {
  Geometry g;
  for (int k = 0; k < 3; ++k) {
    const double a = m.Ll[3 * k], b = m.Ll[3 * k + 1], h = m.Ll[3 * k + 2];
    if (a <= 0 || b <= 0) continue;
    g.perimeter += 2 * (a + b);
    g.height = std::max(g.height, h);
  }
  return g;
}

void loadRules(Checker& c) {
  const Project& p = c.p;
  double sumQ = 0, sumA = 0;
  for (int r = 1; r <= kMaxRoom; ++r) {
    const Room& m = p.rooms[static_cast<size_t>(r)];
    if (!m.isUsed() || !resultsCurrent(m) || m.Ti <= m.Te) continue;
    sumQ += m.Qhr;
    sumA += m.Ar;
  }
  const double mean = sumA > 0 ? sumQ / sumA : 0;
  for (int r = 1; r <= kMaxRoom; ++r) {
    const Room& m = p.rooms[static_cast<size_t>(r)];
    if (!m.isUsed() || !resultsCurrent(m) || m.Ti <= m.Te) continue;
    const double q = m.Qhr / m.Ar;
    if (q > kHighFactor * mean && q > kHighMin) {
      const bool slip = q > kSlipFactor * mean && q > kSlipMin;
      c.add(rule::kRoomLoadHigh, slip ? Severity::Warning : Severity::Hint, Subject::Room, r, 0, q, "W/m2",
            roomDe(p, r) + ": \xC3\x98hl/Ar " + num(q, 0) + " W/m2 ist " +
                (slip ? "ein Vielfaches" : "mehr als das Doppelte") + " des Mittels " + num(mean, 0) +
                " W/m2 der R\xC3\xA4ume. Masse, Anzahl und Bauteile der Zeilen pr\xC3\xBC"
                "fen.",
            roomFr(p, r) + ": \xC3\x98hl/Ar " + num(q, 0) + " W/m2 d\xC3\xA9passe " +
                (slip ? "de loin" : "le double de") + " la moyenne " + num(mean, 0) +
                " W/m2 des locaux. V\xC3\xA9rifier les dimensions, le nombre et les \xC3\xA9l\xC3\xA9ments "
                "des lignes.");
    }
    if (q < kLowMax && q < kLowFactor * mean && m.Ti >= kHeatedTi && hasOutsideWall(p, m)) {
      c.add(
          rule::kRoomLoadLow, Severity::Hint, Subject::Room, r, 0, q, "W/m2",
          roomDe(p, r) + ": \xC3\x98hl/Ar nur " + num(q, 0) +
              " W/m2 f\xC3\xBCr einen beheizten Raum mit Aussenwand, das Mittel der R\xC3\xA4ume ist " +
              num(mean, 0) + " W/m2. Fehlen Zeilen (Fenster, Dach, Boden)?",
          roomFr(p, r) + ": \xC3\x98hl/Ar seulement " + num(q, 0) +
              " W/m2 pour un local chauff\xC3\xA9 avec mur ext\xC3\xA9rieur, la moyenne des locaux est de " +
              num(mean, 0) +
              " W/m2. Manque-t-il des lignes "
              "(fen\xC3\xAAtres, toit, sol)?");
    }
    const RoomKind kind = KindOfDesignation(m.Rbez);
    if (kind == RoomKind::Unknown) continue;
    const double limit = floorHeatingLimit(kind, m.Ti);
    if (limit > 0 && q > limit) {
      const char* surface = kind == RoomKind::Bath ? "33" : "29";
      c.add(rule::kEmitterCapacity, Severity::Hint, Subject::Room, r, 0, q, "W/m2",
            roomDe(p, r) + ": \xC3\x98hl/Ar " + num(q, 0) +
                " W/m2 ist mehr, als eine Fussbodenheizung abgibt (" + num(limit, 0) + " W/m2 bei " +
                surface +
                " \xC2\xB0"
                "C Oberfl\xC3\xA4"
                "che). Heizlast pr\xC3\xBC"
                "fen oder zus\xC3\xA4tzliche "
                "Heizfl\xC3\xA4"
                "che vorsehen.",
            roomFr(p, r) + ": \xC3\x98hl/Ar " + num(q, 0) +
                " W/m2 d\xC3\xA9passe ce qu'un chauffage au sol fournit (" + num(limit, 0) +
                " W/m2 \xC3\xA0 " + surface +
                " \xC2\xB0"
                "C en surface). V\xC3\xA9rifier la charge ou pr\xC3\xA9voir une surface "
                "chauffante suppl\xC3\xA9mentaire.");
    }
  }
}

// The standard's temperature of each room kind, looked up once per check.
using ExpectedByKind = std::array<std::optional<ExpectedTi>, 6>;
ExpectedByKind expectedTemperatures(const std::vector<std::string>& stdrd) {
  ExpectedByKind e;
  for (RoomKind k :
       {RoomKind::Bath, RoomKind::Bedroom, RoomKind::Living, RoomKind::Kitchen, RoomKind::Office})
    e[static_cast<size_t>(k)] = ExpectedTiOf(k, stdrd);
  return e;
}

void temperatureRule(Checker& c, int r, const ExpectedByKind& byKind) {
  const Room& m = c.p.rooms[static_cast<size_t>(r)];
  const RoomKind kind = KindOfDesignation(m.Rbez);
  const auto& expected = byKind[static_cast<size_t>(kind)];
  if (!expected) return;
  const int low = expected->ti - kTiTolerance, high = expected->ti + kTiTolerance;
  if (m.Ti >= low && m.Ti <= high) return;
  const bool tooCold = m.Ti < low;
  const std::string source = expected->row.empty() ? std::string("EN 12831-1 B.14") : expected->row;
  const std::string ti = std::to_string(m.Ti), exp = std::to_string(expected->ti);
  c.add(rule::kTiUnusual, tooCold ? Severity::Warning : Severity::Hint, Subject::Room, r, 0, m.Ti,
        "\xC2\xB0"
        "C",
        roomDe(c.p, r) + ": Ti " + ti +
            " \xC2\xB0"
            "C ist " +
            (tooCold ? "tief" : "hoch") + " f\xC3\xBCr " + kindName(kind, 0) + " (Norm " + exp +
            " \xC2\xB0"
            "C: " +
            source +
            "). Ti und Raumbezeichnung pr\xC3\xBC"
            "fen.",
        roomFr(c.p, r) + ": Ti " + ti +
            " \xC2\xB0"
            "C est " +
            (tooCold ? "basse" : "haute") + " pour " + kindName(kind, 1) + " (norme " + exp +
            " \xC2\xB0"
            "C: " +
            source + "). V\xC3\xA9rifier Ti et la d\xC3\xA9signation du local.");
}

void geometryRules(Checker& c, int r) {
  const Project& p = c.p;
  const Room& m = p.rooms[static_cast<size_t>(r)];
  const Geometry g = geometryOf(m);
  double floorArea = 0;
  bool hasFloor = false;
  for (int j = 1; j <= lastLine(m); ++j) {
    const RoomLine& l = m.lines[static_cast<size_t>(j)];
    const Component* comp = componentOf(p, l);
    if (l.Ori == 0 || !hasArea(comp)) continue;
    const double a = lineArea(l);
    if (l.Ori == 10) {
      floorArea += a;
      hasFloor = true;
      continue;
    }
    if (l.Ori > 8 || g.perimeter <= 0) continue;
    const double wallMax = g.perimeter * g.height;
    if (l.Lt > g.perimeter * (1 + kAreaTolerance)) {
      c.add(rule::kLineTooLarge, Severity::Warning, Subject::Line, r, j, l.Lt, "m",
            lineDe(p, r, j) + ": L\xC3\xA4nge " + num(l.Lt, 2) + " m ist l\xC3\xA4nger als der Umfang " +
                num(g.perimeter, 2) +
                " m des Raums. L\xC3\xA4nge und Raummasse pr\xC3\xBC"
                "fen.",
            lineFr(p, r, j) + ": longueur " + num(l.Lt, 2) + " m d\xC3\xA9passe le p\xC3\xA9rim\xC3\xA8tre " +
                num(g.perimeter, 2) + " m du local. V\xC3\xA9rifier la longueur et les dimensions du local.");
    } else if (wallMax > 0 && a > wallMax * (1 + kAreaTolerance)) {
      c.add(rule::kLineTooLarge, Severity::Warning, Subject::Line, r, j, a, "m2",
            lineDe(p, r, j) +
                ": Fl\xC3\xA4"
                "che " +
                num(a, 1) + " m2 ist gr\xC3\xB6sser als alle W\xC3\xA4nde des Raums (Umfang " +
                num(g.perimeter, 2) + " m \xC3\x97 H\xC3\xB6he " + num(g.height, 2) +
                " m = " + num(wallMax, 1) +
                " m2). L, B/H und Anzahl pr\xC3\xBC"
                "fen.",
            lineFr(p, r, j) + ": surface " + num(a, 1) +
                " m2 d\xC3\xA9passe tous les murs du local (p\xC3\xA9rim\xC3\xA8tre " + num(g.perimeter, 2) +
                " m \xC3\x97 hauteur " + num(g.height, 2) + " m = " + num(wallMax, 1) +
                " m2). V\xC3\xA9rifier L, B/H et le nombre.");
    }
  }
  if (hasFloor && m.Ar > 0) {
    const double ar = m.Ar;
    const bool more = floorArea > ar * (1 + kAreaTolerance);
    const bool less = floorArea < ar * (1 - kAreaTolerance);
    if (more || less) {
      c.add(rule::kFloorArea, more ? Severity::Warning : Severity::Hint, Subject::Room, r, 0, floorArea, "m2",
            roomDe(p, r) + ": die Bodenzeilen (unten) haben " + num(floorArea, 1) +
                " m2, die Bodenfl\xC3\xA4"
                "che Ar " +
                num(ar, 1) + " m2" + (more ? " ist kleiner" : "; der Rest grenzt an beheizte R\xC3\xA4ume?") +
                ". Raummasse und Bodenzeilen pr\xC3\xBC"
                "fen.",
            roomFr(p, r) + ": les lignes de sol (bas) font " + num(floorArea, 1) + " m2, la surface Ar " +
                num(ar, 1) + " m2" +
                (more ? " est plus petite" : "; le reste donne sur des locaux chauff\xC3\xA9s?") +
                ". V\xC3\xA9rifier les dimensions et les lignes de sol.");
    }
  }
}

void airAndZoneRules(Checker& c, int r) {
  const Project& p = c.p;
  const Room& m = p.rooms[static_cast<size_t>(r)];
  if (m.Vinf > 0 && m.LineMax > 0 && !hasOutsideAirLine(p, m)) {
    c.add(rule::kInfiltrationNoExterior, Severity::Hint, Subject::Room, r, 0, m.Vinf, "m3/h",
          roomDe(p, r) + ": Infiltration " + num(m.Vinf, 1) +
              " m3/h \xC3\xBC"
              "ber Fl\xC3\xA4"
              "chen gegen Erdreich oder unbeheizt, aber keine Zeile gegen "
              "Aussenluft (B = 1). B-Werte der Bauteile pr\xC3\xBC"
              "fen, oder die Infiltration ist so gewollt.",
          roomFr(p, r) + ": infiltration " + num(m.Vinf, 1) +
              " m3/h par des surfaces contre terre ou non chauff\xC3\xA9, mais aucune ligne contre l'air "
              "ext\xC3\xA9rieur (B = 1). V\xC3\xA9rifier les coefficients B, ou l'infiltration est voulue.");
  }
  if (m.LineMax > 0) {
    bool inZone = false;
    for (int z = 1; z <= std::clamp<int>(p.basics.ZoneCount, 0, kMaxZone) && !inZone; ++z) {
      const Zone& zone = p.zones[static_cast<size_t>(z)];
      inZone = zone.R2 > 0 && zone.R1 <= r && r <= zone.R2;
    }
    if (!inZone) {
      c.add(rule::kRoomNoZone, Severity::Warning, Subject::Room, r, 0, r, "",
            roomDe(p, r) +
                " hat Zeilen, liegt aber in keiner Zone. Zonenbereiche R1..R2 in den Grundlagen "
                "pr\xC3\xBC"
                "fen.",
            roomFr(p, r) +
                " a des lignes mais n'appartient \xC3\xA0 aucune zone. V\xC3\xA9rifier les plages "
                "R1..R2 des zones dans les bases.");
    }
  }
}

}  // namespace

void roomRules(Checker& c) {
  const auto first = static_cast<std::ptrdiff_t>(c.out.size());
  loadRules(c);
  const ExpectedByKind byKind = expectedTemperatures(c.stdrd);
  for (int r = 1; r <= kMaxRoom; ++r) {
    if (!c.p.rooms[static_cast<size_t>(r)].isUsed()) continue;
    temperatureRule(c, r, byKind);
    geometryRules(c, r);
    airAndZoneRules(c, r);
  }
  // Room findings in room order, each room's in rule order.
  auto roomOf = [](const Finding& f) { return f.number; };
  std::stable_sort(c.out.begin() + first, c.out.end(),
                   [&](const Finding& a, const Finding& b) { return roomOf(a) < roomOf(b); });
}

}  // namespace mirta::lint::detail
