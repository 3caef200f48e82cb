/*
 * Builds the building window's texts. BuildingTexts picks German or French captions, and
 * BuildingUnitCaptions returns fixed unit strings. BuildingLabelTexts formats the totals held in
 * room 0, zone 0 and the building record, and calls ListFlaechen for the orientation list and
 * DeviationLabels for the deviation labels. Numbers go through FormatNum or FormatNumWhole with
 * the caller's decimal separator.
 */
#include "building/building_view.h"

#include <algorithm>

#include "model/numeric.h"
#include "model/text.h"

namespace mirta {

namespace {

// Only Sprak 1 selects French; 0, 2 or any other value selects German.
std::string lang(int sprak, const char* german, const char* french) { return sprak == 1 ? french : german; }

std::string num(float v, int width, int decimals, char sep) {
  return FormatNum(v, static_cast<int16_t>(width), static_cast<int16_t>(decimals), sep);
}

// A value label: a number too large for its field shows whole, as the reports print it.
std::string value(float v, int width, int decimals, char sep) {
  return FormatNumWhole(v, static_cast<int16_t>(width), static_cast<int16_t>(decimals), sep);
}

// Areas 1..8 each 7.0, up 8.0, down 7.0.
std::string areaColumns(const float* a, char sep) {
  // Reads indices 1..10 only, so index 0 of the area array is never shown; orientation 9 gets one
  // column more width than the others.
  std::string s;
  for (int j = 1; j <= 8; ++j) s += num(a[j], 7, 0, sep);
  s += num(a[9], 8, 0, sep);
  s += num(a[10], 7, 0, sep);
  return s;
}

}  // namespace

BuildingCaptions BuildingTexts(int sprak) {
  BuildingCaptions c;
  c.title =
      lang(sprak, "      Heizleistungsbedarf Gebäude      ", "      Puissance thermique du bâtiment      ");
  c.Qt = "Transmission";
  c.Xwb = lang(sprak, "Anteil der Wärmebrücken", "Quote-part des ponts thermiques");
  c.Qv = lang(sprak, "Lüftung", "Ventilation");
  c.Nth = lang(sprak, "Thermisch wirksame Luftwechselrate", "Renouvellement d'air thermiquement actif");
  c.Qrh = lang(sprak, "Aufheizleistung", "Puissance d'échauffement");
  c.Qgain = lang(sprak, "Wärmegewinn", "Apports de chaleur");
  c.Qhl = lang(sprak, "Norm-Heizlast des Gebäudes", "Charge thermique nominale du bâtiment");
  c.AnzRme = lang(sprak, "Räume", "Locaux");
  c.areasHeading =
      lang(sprak, "Flächen mit B>0 nach Orientierung in m2", "Surfaces avec B>0 par orientation en m2");
  c.orientationHeading =
      lang(sprak, "               NE=1    E=2   SE=3    S=4   SW=5    W=6   NW=7    N=8  oben=9  unten=10",
           "               NE=1    E=2   SE=3    S=4   SW=5    W=6   NW=7    N=8  haut=9  bas=10");
  c.deviationsHeading = lang(sprak, "Abweichungen vom Standard", "Dérogations au standard");
  c.help = lang(sprak, " F1 = Hilfe", " F1 = Aide");
  return c;
}

const std::array<std::string, 11>& BuildingUnitCaptions() {
  static const std::array<std::string, 11> units = {
      "ØT      [W]", "Ftb  [%]",      "Øv      [W]", "n th [1/h]", "Øhu     [W]", "Øgain [W]",
      "Øhl   [W]",   "Øhl/Ar [W/m2]", "Vr [m3]",     "Aw [m2]",    "Ar  [m2]"};
  return units;
}

std::vector<std::string> ListFlaechen(const Project& p, const std::vector<std::array<float, 11>>& aoriz,
                                      int sprak, char sep) {
  std::vector<std::string> lines;
  // The building's own Aori comes first, followed by an empty line that separates it from the zone
  // rows.
  lines.push_back(text::padRight(lang(sprak, "Gebäude", "Bâtiment"), 12) + areaColumns(p.building.Aori, sep));
  lines.emplace_back();
  // ZoneCount is clamped to 0..kMaxZone, so a negative count gives no zone rows and a large one
  // cannot index past the zones.
  const int zones = std::clamp<int>(p.basics.ZoneCount, 0, kMaxZone);
  for (int z = 1; z <= zones; ++z) {
    const std::array<float, 11> none{};
    // A zone beyond the end of the given Aoriz vector shows zeros instead of reading out of range.
    const auto& a = static_cast<size_t>(z) < aoriz.size() ? aoriz[static_cast<size_t>(z)] : none;
    lines.push_back(num(static_cast<float>(z), 3, 0, sep) + " " +
                    text::padRight(p.zones[static_cast<size_t>(z)].Zon, 7) + " " +
                    areaColumns(a.data(), sep));
  }
  return lines;
}

std::array<DeviationLabel, 7> DeviationLabels(const Project& p, int sprak) {
  std::array<DeviationLabel, 7> labels{};
  const std::string none = lang(sprak, "keine", "aucune");
  // The no-deviation case is recognised by entry 0 holding the localized word for none and entry 1
  // being empty. Then only label 0 shows that word, uncoloured and without the leading space.
  if (p.Abwei[0] == none && p.Abwei[1].empty()) {
    labels[0].text = none;
    return labels;
  }
  // Otherwise each non-empty entry becomes a coloured label with a leading space, while empty
  // entries leave their label blank and uncoloured, so gaps in Abwei stay gaps.
  for (size_t i = 0; i < labels.size(); ++i) {
    if (p.Abwei[i].empty()) continue;
    labels[i].text = " " + p.Abwei[i];
    labels[i].coloured = true;
  }
  return labels;
}

BuildingLabels BuildingLabelTexts(const Session& s, const BuildingCalcResult& result, char sep) {
  const Project& p = s.project;
  const Room& total = p.rooms[0];
  const Zone& building = p.zones[0];
  BuildingLabels l;
  l.Qt = value(total.lines[0].Qtn, 7, 0, sep);
  l.Xwb = value(total.Ftb, 6, 0, sep);
  l.Qv = value(building.Qvz, 7, 0, sep);
  l.Nth = value(building.Nthz, 7, 2, sep);
  l.Qrh = value(total.Qrh, 7, 0, sep);
  l.Qgain = value(total.Qgain, 7, 0, sep);
  l.Qhl = value(p.building.Qhl, 7, 0, sep);
  // Qda is set only for a positive floor area, which avoids dividing by zero; without one it stays
  // empty. Qhl 12000 and Arz 150 give 80.
  if (building.Arz > 0) l.Qda = value(p.building.Qhl / building.Arz, 9, 0, sep);
  l.flaechen = ListFlaechen(p, result.Aoriz, s.settings.Sprak, sep);
  l.AnzRme = value(p.building.AnzRme, 7, 0, sep);
  l.Vr = value(building.Vrz, 7, 0, sep);
  l.Aw = value(total.Aw, 7, 0, sep);
  l.Ar = value(building.Arz, 7, 0, sep);
  l.abwei = DeviationLabels(p, s.settings.Sprak);
  return l;
}

}  // namespace mirta
