/*
 * Compares a project's heat-load results under its own standard file with those under another one.
 * CompareWithStandard checks the other text, copies the session, recalculates it, and keeps its
 * results (takeResults). It then puts the other text and Sprak into the same copy, picks a station
 * (mapStation), and recalculates again. Any stop gives a ComparisonResult carrying a refusal and
 * reason instead of a comparison. The two result sets are then merged by room and zone number
 * (mergeRows), and the inputs that drive the results are listed side by side (compareInputs).
 */
#include "compare/standard_comparison.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "app/recalculate.h"
#include "files/standard_file.h"
#include "model/messages.h"
#include "model/text.h"
#include "rooms/standard_tables.h"

namespace mirta {

namespace {

// The values of one calculation that the comparison keeps (the copy is
// recalculated twice and only these survive the first run).
struct RowResults {
  // Each value is stored with other = 0 by put; mergeRows and mergeRow later pair the two sides.
  ComparedRow row;  // identity; values hold the result in .project
};

// Everything kept from one recalculation of the copy; dttau and ftann are indexed by zone or
// component number, with entry 0 unused.
struct CalcResults {
  std::vector<RowResults> rooms, zones;
  RowResults building;
  Basics basics;
  std::vector<float> dttau;  // per zone 0..150
  std::vector<float> ftann;  // per component 0..150 (ground components)
  GroundTable ground;
};

void put(ComparedRow& row, ComparedQuantity q, double v) {
  row.values[static_cast<size_t>(q)] = ComparedValue{v, 0};
}

// Rooms are taken in ascending number, zones likewise, which mergeRows depends on. Zones get only
// Φv and Φhl, so their θe and ΦT stay absent.
CalcResults takeResults(const Session& s) {
  const Project& p = s.project;
  CalcResults r;
  for (int n = 1; n <= kMaxRoom; ++n) {
    const Room& room = p.rooms[static_cast<size_t>(n)];
    if (room.Qhr == 0) continue;  // a room exists when it has a heat load
    RowResults rr;
    rr.row.kind = ComparedRowKind::Room;
    rr.row.number = n;
    rr.row.designation = room.Rbez;
    // A zone number outside 1..kMaxZone leaves the room without zone, so its zone cells stay
    // empty.
    if (room.RoomZone >= 1 && room.RoomZone <= kMaxZone) {
      rr.row.zone = room.RoomZone;
      rr.row.zoneName = p.zones[static_cast<size_t>(room.RoomZone)].Zon;
    }
    put(rr.row, ComparedQuantity::ThetaE, room.Te);
    put(rr.row, ComparedQuantity::PhiT, room.lines[0].Qt);
    put(rr.row, ComparedQuantity::PhiV, room.Qvr);
    put(rr.row, ComparedQuantity::PhiHl, room.Qhr);
    r.rooms.push_back(std::move(rr));
  }
  r.dttau.assign(kMaxZone + 1, 0);
  for (int z = 1; z <= kMaxZone; ++z) {
    const Zone& zone = p.zones[static_cast<size_t>(z)];
    // Only zones with a positive R2 become rows; dttau of the others stays 0.
    if (zone.R2 <= 0) continue;
    r.dttau[static_cast<size_t>(z)] = zone.Dttau;
    RowResults zr;
    zr.row.kind = ComparedRowKind::Zone;
    zr.row.number = z;
    zr.row.designation = zone.Zon;
    zr.row.zone = z;
    zr.row.zoneName = zone.Zon;
    put(zr.row, ComparedQuantity::PhiV, zone.Qvz);
    put(zr.row, ComparedQuantity::PhiHl, zone.Qhlz);
    r.zones.push_back(std::move(zr));
  }
  r.building.row.kind = ComparedRowKind::Building;
  r.building.row.designation = s.french() ? "Bâtiment" : "Gebäude";
  put(r.building.row, ComparedQuantity::ThetaE, p.building.Tem);
  // The building's ΦT comes from entry 0 of rooms and its Φv from entry 0 of zones, the totals
  // outside the numbered rows.
  put(r.building.row, ComparedQuantity::PhiT, p.rooms[0].lines[0].Qtn);
  put(r.building.row, ComparedQuantity::PhiV, p.zones[0].Qvz);
  put(r.building.row, ComparedQuantity::PhiHl, p.building.Qhl);
  r.basics = p.basics;
  r.ftann.assign(kMaxComponent + 1, 0);
  for (int c = 1; c <= kMaxComponent; ++c)
    r.ftann[static_cast<size_t>(c)] = p.components[static_cast<size_t>(c)].FTann;
  // The ground table is read from the session's current standard text, so the second call reads
  // the other file's table.
  r.ground = ReadGroundTable(s.Stdrd);
  return r;
}

// Rows of both sides by number (both lists ascend); a row missing on one side
// counts 0 there.
std::vector<ComparedRow> mergeRows(const std::vector<RowResults>& a, const std::vector<RowResults>& b) {
  std::vector<ComparedRow> out;
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    // Example: a with numbers 1, 3 and b with 1, 2. Step one takes both (1 = 1), step two only b's
    // 2 (other side 0 in project), step three only a's 3 (other 0).
    const bool takeA = j >= b.size() || (i < a.size() && a[i].row.number <= b[j].row.number);
    const bool takeB = i >= a.size() || (j < b.size() && b[j].row.number <= a[i].row.number);
    // The identity (designation, zone) comes from the project side when it has the row, else from
    // the other side.
    ComparedRow row = takeA ? a[i].row : b[j].row;
    for (size_t q = 0; q < kComparedQuantities; ++q) {
      const auto& pa = takeA ? a[i].row.values[q] : std::optional<ComparedValue>{};
      const auto& pb = takeB ? b[j].row.values[q] : std::optional<ComparedValue>{};
      // A quantity absent on both sides stays absent; present on one side only, the missing side
      // counts 0.
      if (!pa && !pb) {
        row.values[q].reset();
        continue;
      }
      row.values[q] = ComparedValue{pa ? pa->project : 0, pb ? pb->project : 0};
    }
    out.push_back(std::move(row));
    if (takeA) ++i;
    if (takeB) ++j;
  }
  return out;
}

// Pairs the two building rows; a quantity only a has keeps a's entry with other 0, and one only b
// has stays absent.
ComparedRow mergeRow(const ComparedRow& a, const ComparedRow& b) {
  ComparedRow row = a;
  for (size_t q = 0; q < kComparedQuantities; ++q)
    if (a.values[q] && b.values[q]) row.values[q] = ComparedValue{a.values[q]->project, b.values[q]->project};
  return row;
}

// Decimals of a number text ("0.32": 2).
int decimalsOf(const std::string& t) {
  const auto dot = t.find('.');
  // Counts characters after the first dot; a text without dot has 0 decimals.
  return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
}

// Two values of an input; with decimals >= 0 shown with that many decimals,
// else as stored. The difference is rounded to the decimals shown, so that
// 0.34 - 0.32 reads 0.02 and not the single-precision remainder.
ComparedInput numberInput(const std::string& name, const std::string& unit, double a, double b,
                          int decimals = -1) {
  auto shown = [decimals](double v) {
    if (decimals < 0) return ComparedNumberText(v);
    const double scale = std::pow(10.0, decimals);
    return ComparedNumberText(std::nearbyint(v * scale) / scale);
  };
  const std::string ta = shown(a), tb = shown(b);
  // Scale follows the more precise of the two texts: "0.34" and "0.3" give 100.
  const double scale = std::pow(10.0, std::max(decimalsOf(ta), decimalsOf(tb)));
  const double diff = std::nearbyint((b - a) * scale) / scale;
  // Equal as shown counts as equal (dTtau -1.503 and -1.498 both read -1.5).
  return {name, unit, ta, tb, diff == 0 ? 0.0 : diff, ta != tb};
}

std::string groundText(const GroundTable& t) {
  std::string s;
  for (size_t i = 0; i < t.depth.size(); ++i) {
    if (i) s += "; ";
    s += "z≤" + ComparedNumberText(t.depth[i]) + ": " + ComparedNumberText(t.factor[i]);
  }
  // An empty table shows "—" so the input row never reads blank.
  return s.empty() ? "—" : s;
}

std::string permeabilityName(int sprak) { return sprak == 2 ? "q env,50" : "n50"; }
std::string permeabilityUnit(int sprak) { return sprak == 2 ? "m³/(h·m²)" : "1/h"; }

// The five climate and air inputs are always listed, with differs telling whether they change.
// Permeability, ground table, ftann and dTtau lines appear only when they change.
std::vector<ComparedInput> compareInputs(const Session& s, const CalcResults& a, const CalcResults& b,
                                         int sprakA, int sprakB) {
  const bool fr = s.french();
  std::vector<ComparedInput> in;
  in.push_back(numberInput("Te,Ref", "°C", a.basics.Tenorm, b.basics.Tenorm));
  in.push_back(numberInput("hRef", "m", a.basics.Humst, b.basics.Humst));
  in.push_back(numberInput("Te,m", "°C", a.basics.Te0, b.basics.Te0));
  in.push_back(numberInput("dTh", "K", a.basics.Dthum, b.basics.Dthum));
  in.push_back(numberInput("rho*cp", "Wh/(m³K)", a.basics.Cpvol, b.basics.Cpvol));
  // Listed only when just one side uses Sprak 2, where the stored N50 value is read as q env,50.
  if ((sprakA == 2) != (sprakB == 2)) {
    // The same number is read as another quantity.
    const std::string v = ComparedNumberText(a.basics.N50);
    in.push_back({fr ? "Perméabilité" : "Luftdurchlässigkeit", "",
                  permeabilityName(sprakA) + " " + v + " " + permeabilityUnit(sprakA),
                  permeabilityName(sprakB) + " " + v + " " + permeabilityUnit(sprakB), std::nullopt, true});
  }
  if (a.ground.depth != b.ground.depth || a.ground.factor != b.ground.factor) {
    in.push_back({fr ? "Terrain fT,ann (A.2.3)" : "Erdreich fT,ann (A.2.3)", "", groundText(a.ground),
                  groundText(b.ground), std::nullopt, true});
  }
  for (int c = 1; c <= kMaxComponent; ++c) {
    const auto i = static_cast<size_t>(c);
    // Equal floats skip the component; unequal ones are listed even if they read the same as text.
    if (a.ftann[i] == b.ftann[i]) continue;
    in.push_back(numberInput((fr ? "fT,ann élément " : "fT,ann Bauteil ") + std::to_string(c), "", a.ftann[i],
                             b.ftann[i]));
  }
  for (int z = 1; z <= kMaxZone; ++z) {
    const auto i = static_cast<size_t>(z);
    if (a.dttau[i] == b.dttau[i]) continue;
    ComparedInput dttau = numberInput(
        "dTtau " + std::string(fr ? "zone " : "Zone ") + std::to_string(z) + " " + s.project.zones[i].Zon,
        "K", a.dttau[i], b.dttau[i], 2);
    // dTtau is compared at two decimals and kept only when the shown texts differ.
    if (dttau.differs) in.push_back(std::move(dttau));
  }
  return in;
}

// Strips leading and trailing spaces only; an all-space text gives "".
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The Austrian supplement derives hRef and Te,m from the site altitude, whatever the station.
std::string austrianNote(int otherSprak, bool fr) {
  if (otherSprak != 3) return "";
  return fr ? "; hRef = hBuild et Te,m selon l'altitude (règle de ce standard)"
            : "; hRef = hBuild und Te,m aus der Standorthöhe (Regel dieses Standards)";
}

// Chooses the station of the copy under the other text: the station of the
// same name, or the free-entry row with the project's climate values.
void mapStation(Session& copy, const Basics& projectBasics, int otherSprak, StandardComparison& cmp) {
  const bool fr = copy.french();
  Basics& b = copy.project.basics;
  const std::string kept =
      fr ? "valeurs climatiques du projet conservées (hRef " : "Klimawerte des Projekts beibehalten (hRef ";
  const std::string keptValues = kept + ComparedNumberText(projectBasics.Humst) + " m, Te,Ref " +
                                 ComparedNumberText(projectBasics.Tenorm) + " °C, Te,m " +
                                 ComparedNumberText(projectBasics.Te0) + " °C)";
  b.Humst = projectBasics.Humst;
  b.Tenorm = projectBasics.Tenorm;
  b.Te0 = projectBasics.Te0;
  if (projectBasics.Station <= 0) {
    b.Station = 0;
    cmp.stationLine = (fr ? "Lieu de référence saisi à la main: " : "Referenzort von Hand eingegeben: ") +
                      keptValues + austrianNote(otherSprak, fr);
    return;
  }
  cmp.stationName = trimmed(projectBasics.StationName);
  const StationList list = BuildStationList(copy.Stdrd, otherSprak);
  // Index 0 of the list is skipped; matching is by trimmed name only.
  for (size_t i = 1; i < list.stations.size(); ++i) {
    if (trimmed(list.stations[i].name) != cmp.stationName) continue;
    b.Station = static_cast<int16_t>(i);
    b.StationBase = static_cast<int16_t>(list.base);
    cmp.stationLine = (fr ? "Lieu de référence « " : "Referenzort «") + cmp.stationName +
                      (fr ? " »: valeurs climatiques du fichier standard comparé"
                          : "»: Klimawerte aus der verglichenen Standard-Datei");
    if (otherSprak == 3)
      cmp.stationLine += fr ? " (Te,Ref du projet: ce fichier n'en donne pas)"
                            : " (Te,Ref des Projekts: diese Datei gibt keine an)";
    return;
  }
  // No station of that name: Station 0 selects free entry with the project's climate values kept
  // above.
  cmp.stationMissing = true;
  b.Station = 0;
  cmp.stationLine =
      (fr ? "Lieu de référence « " : "Referenzort «") + cmp.stationName +
      (fr ? " » absent du fichier standard comparé: " : "» fehlt in der verglichenen Standard-Datei: ") +
      keptValues + austrianNote(otherSprak, fr);
}

// Empty for NotSupported, so the caller adds its own "not calculated" wording; otherwise the
// basics error, building error and notices joined with "; ".
std::string stopText(const RecalcReport& report) {
  if (report.result.outcome == BuildingOutcome::NotSupported) return "";
  // The basics' own error says more than the building's "basics incorrect".
  std::string text;
  for (const std::string& part : {report.basics.error, report.building.error}) {
    const std::string t = trimmed(part);
    if (!t.empty()) text += (text.empty() ? "" : "; ") + t;
  }
  for (const std::string& n : report.building.notices) text += (text.empty() ? "" : "; ") + n;
  return text;
}

// A run counts only when the building completed and the basics report ResultsOk == -1.
bool completed(const Session& s, const RecalcReport& report) {
  return report.result.outcome == BuildingOutcome::Completed && s.project.basics.ResultsOk == -1;
}

ComparisonResult refuse(ComparisonRefusal why, std::string reason) {
  ComparisonResult r;
  r.refusal = why;
  r.reason = std::move(reason);
  return r;
}

}  // namespace

std::optional<double> ComparedValue::relative() const {
  // None for a zero project value; otherwise difference divided by |project| times 100, so 30 on
  // 200 gives 15.
  if (project == 0) return std::nullopt;
  return difference() / std::fabs(project) * 100.0;
}

std::string ComparedNumberText(double value) {
  char buf[64];
  // Printing as float in shortest fixed form drops double-precision noise: a stored 0.1 reads
  // "0.1".
  const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::fixed);
  std::string s(buf, res.ptr);
  return s == "-0" ? "0" : s;
}

ComparisonResult CompareWithStandard(const Session& session, const std::vector<std::string>& otherStdrd,
                                     const std::string& otherPath) {
  const bool fr = session.french();
  std::vector<std::string> other = otherStdrd;
  // Short files are padded with empty lines to the full standard length before any line is read.
  other.resize(kStdrdLines);
  int16_t otherSprak = 0;
  if (!StandardSprak(other, otherSprak)) {
    return refuse(ComparisonRefusal::NotAStandard,
                  otherPath + (fr ? ": pas un fichier standard (la 2e ligne n'est pas 0 à 3)"
                                  : ": keine Standard-Datei (die 2. Zeile ist nicht 0 bis 3)"));
  }
  const int projectSprak = session.settings.Sprak;
  // Both sides must agree on whether Sprak is 1; any other pair of 0, 2 and 3 passes.
  if ((projectSprak == 1) != (otherSprak == 1)) {
    return refuse(
        ComparisonRefusal::OtherLanguage,
        otherPath + (fr ? ": fichier standard d'une autre langue; comparez avec un fichier en français"
                        : ": Standard-Datei einer anderen Sprache; nur deutsche Standard-Dateien "
                          "vergleichen"));
  }

  StandardComparison cmp;
  cmp.projectTitle = session.app.FileTitle;
  cmp.projectStandard = session.Stdrd.empty() ? "" : session.Stdrd[0];
  cmp.otherStandard = other[0];
  cmp.otherPath = otherPath;
  cmp.projectSprak = projectSprak;
  cmp.otherSprak = otherSprak;

  // One copy: first the project's side, then the same copy under the other text.
  auto copy = std::make_unique<Session>(session);
  const RecalcReport own = RecalculateAll(*copy);
  if (!completed(*copy, own)) {
    std::string why = stopText(own);
    // Without a stop text, a zero building load still gets a reason, so the refusal never reads
    // empty.
    if (why.empty() && copy->project.building.Qhl == 0)
      why = fr ? "aucune charge thermique (aucun local calculé)" : "keine Heizlast (kein Raum berechnet)";
    return refuse(ComparisonRefusal::ProjectStopped,
                  (fr ? "Le projet ne peut pas être calculé" : "Das Projekt lässt sich nicht berechnen") +
                      (why.empty() ? std::string() : ": " + why));
  }
  const CalcResults a = takeResults(*copy);

  // other is moved into the copy here; otherStandard was already copied into cmp above.
  copy->Stdrd = std::move(other);
  copy->settings.Sprak = otherSprak;
  mapStation(*copy, a.basics, otherSprak, cmp);
  const RecalcReport changed = RecalculateAll(*copy);
  if (!completed(*copy, changed)) {
    const std::string why = stopText(changed);
    return refuse(ComparisonRefusal::OtherStopped,
                  (fr ? "Avec " : "Mit ") + otherPath +
                      (fr ? " le calcul du bâtiment s'arrête" : " bricht die Gebäudeberechnung ab") +
                      (why.empty() ? (fr ? " (ce standard n'est pas calculé)"
                                         : " (dieser Standard wird nicht berechnet)")
                                   : ": " + why));
  }
  // The ground table and station stay those of the other file; only the language of texts returns
  // to the user's.
  copy->settings.Sprak = static_cast<int16_t>(projectSprak);  // texts in the user's language
  const CalcResults b = takeResults(*copy);
  cmp.inputs = compareInputs(*copy, a, b, projectSprak, otherSprak);
  // The copy is released before merging; a and b already hold all that is needed.
  copy.reset();

  cmp.rooms = mergeRows(a.rooms, b.rooms);
  cmp.zones = mergeRows(a.zones, b.zones);
  cmp.building = mergeRow(a.building.row, b.building.row);
  ComparisonResult result;
  result.comparison = std::move(cmp);
  return result;
}

ComparisonResult CompareWithStandardFile(const Session& session, const std::string& path) {
  std::vector<std::string> lines(kStdrdLines);
  std::string description;
  if (!LoadStandardFile(path, lines, description, session.settings.Sprak)) {
    // The reason starts in German whatever the user's language.
    return refuse(ComparisonRefusal::FileUnreadable, "Fehler beim Öffnen von " + path + ": " + description);
  }
  return CompareWithStandard(session, lines, path);
}

}  // namespace mirta
