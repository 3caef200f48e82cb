// Rules on the basics, the zones and the building: air permeability and the
// simultaneity factor for the standard in use, zones without rooms, and the
// building heat load against the sum of the room heat loads (explained).
#include <algorithm>
#include <cmath>

#include "lint/lint.h"
#include "lint/rule_support.h"

namespace mirta::lint::detail {
namespace {

// Air permeability. n50 in 1/h (Switzerland, Austria): below 0.6 is tighter
// than the passive-house and Minergie-P limit (0.6 1/h) and needs a measured
// value; above 10 is the "low tightness" class of EN 12831:2003 Table D.7 for
// single-family houses, found only in old leaky buildings. q env,50 in
// m3/(h m2) (Germany, DIN/TS 12831-1): its values run about the same range,
// but below 1.0 no envelope of the DIN/TS categories reaches it without a test.
struct PermeabilityLimits {
  double low, high;
};
PermeabilityLimits permeabilityLimits(int sprak) {
  if (sprak == 2) return {1.0, 10.0};
  return {0.6, 10.0};
}

// Simultaneity fi-z. Switzerland: 0.5..0.8 with natural ventilation, up to 1
// with mechanical ventilation (the help line of the basics screen, after
// SIA 384/2). Germany and Austria: 0.5 (DIN/TS 12831-1, ÖNORM H 7500); the
// basics check warns about any other value too.
bool mechanicalVentilation(const Project& p) {
  for (int r = 1; r <= kMaxRoom; ++r) {
    const Room& m = p.rooms[static_cast<size_t>(r)];
    if (m.isUsed() && (m.Vsu > 0 || m.Vmecinf > 0)) return true;
  }
  return false;
}

void permeabilityRule(Checker& c) {
  const float n50 = c.p.basics.N50;
  if (n50 <= 0) return;  // not entered: the basics check says so
  const PermeabilityLimits lim = permeabilityLimits(c.sprak);
  if (n50 >= lim.low && n50 <= lim.high) return;
  const bool q50 = c.sprak == 2;
  const std::string name = q50 ? "q env,50" : "n50";
  const std::string unit = q50 ? "m3/hm2" : "1/h";
  const std::string range = num(lim.low, 1) + ".." + num(lim.high, 1);
  c.add(rule::kAirPermeability, Severity::Hint, Subject::Project, 0, 0, n50, unit,
        "Grundlagen: " + name + " " + num(n50, 2) + " " + unit +
            " ist extrem (\xC3\xBC"
            "blich " +
            range +
            "). Messwert oder Eingabe pr\xC3\xBC"
            "fen.",
        "Bases: " + name + " " + num(n50, 2) + " " + unit + " est extr\xC3\xAAme (usuel " + range +
            "). V\xC3\xA9rifier la mesure ou la saisie.");
}

void simultaneityRule(Checker& c) {
  const float fiz = c.p.basics.Gleinat;
  if (fiz <= 0) return;  // not entered: the default applies
  double low = 0.5, high = 0.5;
  if (c.sprak == 0 || c.sprak == 1) high = mechanicalVentilation(c.p) ? 1.0 : 0.8;
  if (fiz >= low - 0.001 && fiz <= high + 0.001) return;
  const std::string range = low == high ? num(low, 1) : num(low, 1) + ".." + num(high, 1);
  c.add(rule::kSimultaneity, Severity::Hint, Subject::Project, 0, 0, fiz, "",
        "Grundlagen: Gleichzeitigkeitsfaktor fi-z " + num(fiz, 2) +
            " ist un\xC3\xBC"
            "blich (" +
            range +
            "). Er mindert die L\xC3\xBC"
            "ftung der Geb\xC3\xA4udeheizlast.",
        "Bases: facteur de simultan\xC3\xA9it\xC3\xA9 fi-z " + num(fiz, 2) + " inhabituel (" + range +
            "). Il r\xC3\xA9"
            "duit la ventilation de la charge du b\xC3\xA2timent.");
}

void zoneRule(Checker& c) {
  const Project& p = c.p;
  for (int z = 1; z <= std::clamp<int>(p.basics.ZoneCount, 0, kMaxZone); ++z) {
    const Zone& zone = p.zones[static_cast<size_t>(z)];
    if (zone.R2 <= 0) continue;
    bool hasRoom = false;
    for (int r = std::max<int>(zone.R1, 1); r <= std::min<int>(zone.R2, kMaxRoom) && !hasRoom; ++r)
      hasRoom = p.rooms[static_cast<size_t>(r)].isUsed();
    if (hasRoom) continue;
    const std::string range = std::to_string(zone.R1) + ".." + std::to_string(zone.R2);
    c.add(rule::kZoneEmpty, Severity::Hint, Subject::Zone, z, 0, z, "",
          "Zone " + std::to_string(z) + " \xC2\xAB" + zone.Zon + "\xC2\xBB (R " + range +
              ") enth\xC3\xA4lt keinen Raum. Zonenbereich pr\xC3\xBC"
              "fen.",
          "Zone " + std::to_string(z) + " \xC2\xAB" + zone.Zon + "\xC2\xBB (R " + range +
              ") ne contient aucun local. V\xC3\xA9rifier la plage de la zone.");
  }
}

}  // namespace

void projectRules(Checker& c) {
  permeabilityRule(c);
  simultaneityRule(c);
}

// The building heat load is not the sum of the room heat loads, by design:
// Qhl = sum Qtn + Qv,z + sum Qrh - sum Qgain, the rooms' sum = sum Qt + sum Qvr
// + sum Qrh - sum Qgain. The difference is the transmission to neighbours
// with Tn instead of Tj and the ventilation with the simultaneity fi-z.
void buildingRule(Checker& c) {
  const Project& p = c.p;
  const Room& total = p.rooms[0];
  const double qhl = p.building.Qhl, rooms = total.Qhr;
  if (p.basics.ResultsOk != -1 || qhl == 0 || rooms == 0) {
    zoneRule(c);
    return;
  }
  const double diff = qhl - rooms;
  if (std::fabs(diff) >= 0.01 * std::fabs(qhl)) {
    const double neighbours = static_cast<double>(total.lines[0].Qtn) - total.lines[0].Qt;
    const double ventilation = static_cast<double>(p.zones[0].Qvz) - total.Qvr;
    // The parts that make the difference, those of at least half a watt.
    std::string partsDe, partsFr;
    auto part = [&](double v, const char* de, const char* fr) {
      if (std::fabs(v) < 0.5) return;
      const std::string w = std::string(v >= 0 ? " +" : " ") + num(v, 0) + " W";
      partsDe += (partsDe.empty() ? "" : ",") + std::string(" ") + de + w;
      partsFr += (partsFr.empty() ? "" : ",") + std::string(" ") + fr + w;
    };
    part(ventilation,
         "L\xC3\xBC"
         "ftung mit Gleichzeitigkeit fi-z",
         "ventilation avec simultan\xC3\xA9it\xC3\xA9 fi-z");
    part(neighbours, "Nachbarr\xC3\xA4ume mit Tn statt Tj", "locaux voisins avec Tn au lieu de Tj");
    const bool smaller = diff < 0;
    c.add(
        rule::kBuildingVsRooms, Severity::Hint, Subject::Project, 0, 0, diff, "W",
        "Geb\xC3\xA4udeheizlast \xC3\x98hl " + num(qhl, 0) + " W ist " + num(std::fabs(diff), 0) + " W " +
            (smaller ? "kleiner" : "gr\xC3\xB6sser") + " als die Summe der Raumheizlasten " + num(rooms, 0) +
            " W:" + partsDe +
            ". So gewollt: \xC3\x98hl bemisst den W\xC3\xA4rmeerzeuger, die Raumheizlasten die Heizfl\xC3\xA4"
            "chen.",
        "Charge du b\xC3\xA2timent \xC3\x98hl " + num(qhl, 0) + " W est " + num(std::fabs(diff), 0) + " W " +
            (smaller ? "inf\xC3\xA9rieure" : "sup\xC3\xA9rieure") +
            " \xC3\xA0 la somme des charges des locaux " + num(rooms, 0) + " W:" + partsFr +
            ". Voulu: \xC3\x98hl dimensionne la production de chaleur, les charges des locaux les surfaces "
            "chauffantes.");
  }
  zoneRule(c);
}

}  // namespace mirta::lint::detail
