// What the building window shows: its captions in both languages, the value
// labels after a calculation, the orientation list and the deviation labels.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "building/building_calc.h"
#include "model/project.h"

namespace mirta {

struct BuildingCaptions {
  std::string title;  // between the program title and the file name
  // Row captions: transmission, thermal bridges, ventilation, air change,
  // heat-up, gains, heat load, rooms.
  std::string Qt, Xwb, Qv, Nth, Qrh, Qgain, Qhl, AnzRme;
  std::string areasHeading, orientationHeading, deviationsHeading, help;
};
BuildingCaptions BuildingTexts(int sprak);

// The fixed unit captions, in the order of the rows: ØT, Ftb, Øv, n th, Øhu,
// Øgain, Øhl, Øhl/Ar, Vr, Aw, Ar.
const std::array<std::string, 11>& BuildingUnitCaptions();

struct DeviationLabel {
  std::string text;
  bool coloured = false;  // light orange background
};

struct BuildingLabels {
  std::string Qt, Xwb, Qv, Nth, Qrh, Qgain, Qhl;
  std::optional<std::string> Qda;  // only with a floor area; otherwise the label keeps its text
  std::string AnzRme, Vr, Aw, Ar;
  std::vector<std::string> flaechen;  // lstFlaechen
  std::array<DeviationLabel, 7> abwei;
};

// The orientation list from Aori and the zones' areas by orientation.
std::vector<std::string> ListFlaechen(const Project& project, const std::vector<std::array<float, 11>>& aoriz,
                                      int sprak, char decimalSep = '.');

// The deviation labels 0..6 from Abwei.
std::array<DeviationLabel, 7> DeviationLabels(const Project& project, int sprak);

// Every label after a calculation that reached its end (Completed).
BuildingLabels BuildingLabelTexts(const Session& session, const BuildingCalcResult& result,
                                  char decimalSep = '.');

}  // namespace mirta
