// Every plausibility rule on the small calculated project: a change that makes
// it fire, and a close change that does not.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lint_project.h"

namespace mirta::testing {
namespace {

using lint::Finding;
using lint::Severity;
namespace rule = lint::rule;

// NaN marks a case whose value is not checked; since NaN equals nothing, FiresOrNot tests for it
// with isnan.
constexpr double kAnyValue = std::numeric_limits<double>::quiet_NaN();

// One rule check: a change to the calculated project, the finding it is about (rule, number, line)
// and whether it must appear, with what value and severity.
struct RuleCase {
  const char* name;
  // Applied after the first calculation; a change that needs fresh results recalculates by itself.
  void (*change)(Session&);
  const char* rule;
  int number;
  int line;
  bool fires;
  double value = kAnyValue;  // the value that fired it, when it fires
  Severity severity = Severity::Warning;
};

// First finding that sameAs the rule, number and line, or nullptr when there is none.
const Finding* findingOf(const std::vector<Finding>& all, const char* id, int number, int line) {
  for (const Finding& f : all)
    if (f.sameAs(id, number, line)) return &f;
  return nullptr;
}

// Stored loads of the three rooms in W/m2 (room 2 is the bath).
void loads(Session& s, double living, double bath, double bedroom) {
  // setLoad multiplies by the floor area, so the arguments are W/m2 and not W.
  setLoad(s, 1, living);
  setLoad(s, 2, bath);
  setLoad(s, 3, bedroom);
}

// A bath internal-temperature row in the standard text, as the delivered files have it.
void bathTableOf22(Session& s) {
  const std::vector<std::string> table = {"A.4.2 Norm-Innentemperaturen", "Raumart      Ti",
                                          "Wohnraum                                         20",
                                          "Badezimmer                                       22", "---"};
  // end becomes the index of the first "===" line; the table goes in right before it.
  int end = 0;
  while (s.Stdrd[static_cast<size_t>(end)] != "===") ++end;
  s.Stdrd.insert(s.Stdrd.begin() + end, table.begin(), table.end());
  // Inserting makes the text longer, so it is cut back to kStdrdLines, dropping as many lines from
  // the end as were added.
  s.Stdrd.resize(kStdrdLines);
}

// Component 1 as a layer construction of one layer of material 252.
void wallOfMaterial(Session& s, const char* name, float lambda) {
  // Material 252 gets density 30 and the given λ; component 1 switches to Wahl 0 with one layer of
  // that material, 0.16 thick.
  Material& m = s.project.materials[252];
  m.Mat = name;
  m.Rho = 30;
  m.La = lambda;
  Component& c = s.project.components[1];
  c.Wahl = 0;
  c.Anzschicht = 1;
  c.Co[1][0] = 252;
  c.D[1] = 0.16f;
}

void insulationHeadingAt251(Session& s) {
  Material& head = s.project.materials[251];
  // The heading puts material 252 into the insulation group when its own name has no group word,
  // as "Produkt X" has none.
  head.Mat = "Wärmedämmstoffe";
}

// Room 150, outside every zone, with one line (as the editor leaves it).
void roomOutsideZones(Session& s, int r) {
  room(s, r, "Keller", 3, 3, 2.2f, 12);
  line(s, r, 1, 4, 1, 3, 2.2f);
  s.project.rooms[static_cast<size_t>(r)].LineMax = 1;
}

// Floor areas are 20, 6 and 16 m2, 42 in all, and each mean is weighted by them: for LoadHighFires
// (20 * 36 + 81 * 6) / 42 = 28.7, and 81 lies above both 2 * 28.7 = 57.4 and 80. For 155 the mean
// is 39.3 and four times it 157.1, so 155 stays a hint; for 45/85/45 the mean is 50.7 and 85 is
// below twice it. For 16/60/60 the mean is 39.0, yet 16, below its half, still passes.
const RuleCase kCases[] = {
    // Heat load per floor area against the mean of the rooms (twice, and above 80 W/m2).
    {"LoadHighFiresAsHint", [](Session& s) { loads(s, 20, 81, 20); }, rule::kRoomLoadHigh, 2, 0, true, 81,
     Severity::Hint},
    // Mean (20 * 36 + 170 * 6) / 42 = 41.4: more than four times, above 150 W/m2.
    {"LoadFourTimesTheMeanIsAWarning", [](Session& s) { loads(s, 20, 170, 20); }, rule::kRoomLoadHigh, 2, 0,
     true, 170},
    {"LoadJustBelowFourTimesTheMeanStaysAHint", [](Session& s) { loads(s, 20, 155, 20); }, rule::kRoomLoadHigh,
     2, 0, true, 155, Severity::Hint},
    {"LoadHighNeedsAbove80", [](Session& s) { loads(s, 20, 79, 20); }, rule::kRoomLoadHigh, 2, 0, false},
    {"LoadHighNeedsTwiceTheMean", [](Session& s) { loads(s, 45, 85, 45); }, rule::kRoomLoadHigh, 2, 0, false},
    // Mean (10 * 20 + 40 * 22) / 42 = 25.7.
    {"LoadLowFires", [](Session& s) { loads(s, 10, 40, 40); }, rule::kRoomLoadLow, 1, 0, true, 10,
     Severity::Hint},
    {"LoadLowAt16Passes", [](Session& s) { loads(s, 16, 60, 60); }, rule::kRoomLoadLow, 1, 0, false},
    // Mean (12 * 20 + 20 * 22) / 42 = 16.2: 12 is not below half of it.
    {"LoadLowNeedsHalfTheMean", [](Session& s) { loads(s, 12, 20, 20); }, rule::kRoomLoadLow, 1, 0, false},
    {"LoadLowNeedsAnOutsideWall",
     [](Session& s) {
       // Same loads as LoadLowFires, mean 25.7 with 10 below its half, so the missing outside wall
       // alone keeps it quiet.
       loads(s, 10, 40, 40);
       s.project.rooms[1].lines[1].Art = 4;  // the outside wall becomes an inner wall
     },
     rule::kRoomLoadLow, 1, 0, false},
    // Underfloor heating in the bath at Ti 24: 8.92 * (33 - 24)^1.1 = 100.4 W/m2.
    {"EmitterFires", [](Session& s) { loads(s, 60, 102, 60); }, rule::kEmitterCapacity, 2, 0, true, 102,
     Severity::Hint},
    {"EmitterBelowLimitPasses", [](Session& s) { loads(s, 60, 99, 60); }, rule::kEmitterCapacity, 2, 0,
     false},
    // Internal temperature: EN 12831-1 B.14 bath 24 °C, bedroom 20 °C, +-2 K.
    {"BathAt21Fires", [](Session& s) { s.project.rooms[2].Ti = 21; }, rule::kTiUnusual, 2, 0, true, 21},
    {"BathAt22Passes", [](Session& s) { s.project.rooms[2].Ti = 22; }, rule::kTiUnusual, 2, 0, false},
    {"BedroomAt23Fires", [](Session& s) { s.project.rooms[3].Ti = 23; }, rule::kTiUnusual, 3, 0, true, 23,
     Severity::Hint},
    {"BedroomAt22Passes", [](Session& s) { s.project.rooms[3].Ti = 22; }, rule::kTiUnusual, 3, 0, false},
    {"StandardTableBathOf22MakesBathAt20Pass",
     [](Session& s) {
       // With the table's bath value of 22, a bath at 20 is within 2 K.
       bathTableOf22(s);
       s.project.rooms[2].Ti = 20;
     },
     rule::kTiUnusual, 2, 0, false},
    {"StandardTableBathOf22MakesBathAt19Fire",
     [](Session& s) {
       // 19 is 3 K below the table's 22, so the table and not the 24 of the bath kind decides.
       bathTableOf22(s);
       s.project.rooms[2].Ti = 19;
     },
     rule::kTiUnusual, 2, 0, true, 19},
    // Lines against the geometry of room 1: perimeter 18 m, height 2.5 m, walls 45 m2.
    {"WallLongerThanPerimeterFires", [](Session& s) { s.project.rooms[1].lines[1].Lt = 20; },
     rule::kLineTooLarge, 1, 1, true, 20},
    {"WallOf19mPasses", [](Session& s) { s.project.rooms[1].lines[1].Lt = 19; }, rule::kLineTooLarge, 1, 1,
     false},
    {"WallAreaAboveAllWallsFires", [](Session& s) { s.project.rooms[1].lines[1].Bh = 11; },
     rule::kLineTooLarge, 1, 1, true, 5 * 11 - 1.8},
    {"WallAreaJustBelowPasses", [](Session& s) { s.project.rooms[1].lines[1].Bh = 10; }, rule::kLineTooLarge,
     1, 1, false},
    // Floor lines against Ar 20 m2, +-10 %.
    {"FloorLinesLargerFires", [](Session& s) { s.project.rooms[1].lines[3].Bh = 4.5f; }, rule::kFloorArea, 1,
     0, true, 22.5},
    {"FloorLinesSlightlyLargerPass", [](Session& s) { s.project.rooms[1].lines[3].Bh = 4.3f; },
     rule::kFloorArea, 1, 0, false},
    {"FloorLinesSmallerFireAsHint", [](Session& s) { s.project.rooms[1].lines[3].Bh = 3.5f; },
     rule::kFloorArea, 1, 0, true, 17.5, Severity::Hint},
    {"FloorLinesSlightlySmallerPass", [](Session& s) { s.project.rooms[1].lines[3].Bh = 3.7f; },
     rule::kFloorArea, 1, 0, false},
    // Infiltration of the bath when its outside lines border an unheated space only.
    {"InfiltrationWithoutOutsideLineFires",
     [](Session& s) {
       // Both outside lines of the bath, wall and window, get Art 3.
       s.project.rooms[2].lines[1].Art = 3;
       s.project.rooms[2].lines[2].Art = 3;
       // FiresOrNot calculates only before the change, so the changed lines are calculated again
       // before Lint runs.
       calculate(s);
     },
     rule::kInfiltrationNoExterior, 2, 0, true, kAnyValue, Severity::Hint},
    {"InfiltrationWithTheWindowOutsidePasses",
     [](Session& s) {
       // Only the wall changes; the window keeps the kind it had.
       s.project.rooms[2].lines[1].Art = 3;
       calculate(s);
     },
     rule::kInfiltrationNoExterior, 2, 0, false},
    // Zones: room 150 lies outside zone 1 (rooms 1..100).
    {"RoomOutsideEveryZoneFires", [](Session& s) { roomOutsideZones(s, 150); }, rule::kRoomNoZone, 150, 0,
     true},
    {"RoomInsideTheZonePasses", [](Session& s) { roomOutsideZones(s, 100); }, rule::kRoomNoZone, 100, 0,
     false},
    {"ZoneWithoutRoomsFires",
     [](Session& s) {
       // Zone 1 now ends at room 2 and zone 2 runs from 4 to 10, so it holds none of rooms 1 to 3;
       // ZoneCount makes the second zone part of the project.
       s.project.zones[1].R2 = 2;
       s.project.zones[2] = Zone{"OG", 4, 10};
       s.project.basics.ZoneCount = 2;
     },
     rule::kZoneEmpty, 2, 0, true, kAnyValue, Severity::Hint},
    {"ZoneHoldingRoom3Passes",
     [](Session& s) {
       // Zone 2 from 3 to 10 holds room 3, so it is not empty.
       s.project.zones[1].R2 = 2;
       s.project.zones[2] = Zone{"OG", 3, 10};
       s.project.basics.ZoneCount = 2;
     },
     rule::kZoneEmpty, 2, 0, false},
    // Windows (component 2: Uw 1.36, Ug 1.1, Uf 1.5, Psi g 0.06, Lg 4.6).
    {"WindowUgAbove5p9Fires", [](Session& s) { s.project.components[2].Uglas = 6.5f; }, rule::kWindowU, 2, 0,
     true, 6.5},
    {"WindowUgOfSingleGlazingPasses", [](Session& s) { s.project.components[2].Uglas = 5.8f; },
     rule::kWindowU, 2, 0, false},
    {"WindowUfAbove7Fires", [](Session& s) { s.project.components[2].Urah = 7.5f; }, rule::kWindowU, 2, 0,
     true, 7.5},
    {"WindowUfOf6p9Passes", [](Session& s) { s.project.components[2].Urah = 6.9f; }, rule::kWindowU, 2, 0,
     false},
    {"WindowGlassPerimeterTenTimesFires", [](Session& s) { s.project.components[2].Lvrb = 46; },
     rule::kWindowU, 2, 0, true},
    {"EnteredWindowU0p45Fires",
     [](Session& s) {
       // Wahl 2 makes K the entered window U value; 0.45 fires and 0.55 passes, so the lower limit
       // lies between them.
       s.project.components[2].Wahl = 2;
       s.project.components[2].K = 0.45f;
     },
     rule::kWindowU, 2, 0, true, 0.45},
    {"EnteredWindowU0p55Passes",
     [](Session& s) {
       s.project.components[2].Wahl = 2;
       s.project.components[2].K = 0.55f;
     },
     rule::kWindowU, 2, 0, false},
    // Walls: U 0.08..3.
    {"WallU3p2Fires", [](Session& s) { s.project.components[1].K = 3.2f; }, rule::kWallU, 1, 0, true, 3.2},
    {"WallU2p9Passes", [](Session& s) { s.project.components[1].K = 2.9f; }, rule::kWallU, 1, 0, false},
    {"WallU0p07Fires", [](Session& s) { s.project.components[1].K = 0.07f; }, rule::kWallU, 1, 0, true, 0.07},
    {"WallU0p09Passes", [](Session& s) { s.project.components[1].K = 0.09f; }, rule::kWallU, 1, 0, false},
    {"FloorU3p2IsNoWall", [](Session& s) { s.project.components[3].K = 3.2f; }, rule::kWallU, 3, 0, false},
    // Components no line uses.
    {"UnusedComponentFires", [](Session& s) { opaque(s, 5, 0.2f); }, rule::kComponentUnused, 5, 0, true,
     kAnyValue, Severity::Hint},
    {"NoComponentIsUnusedBeforeTheFirstRoomLine",
     [](Session& s) {
       // Component 5 is unused, but with every room emptied there is no room line at all and the
       // rule stays quiet.
       opaque(s, 5, 0.2f);
       for (int r = 1; r <= 3; ++r) s.project.rooms[static_cast<size_t>(r)] = Room{};
     },
     rule::kComponentUnused, 5, 0, false},
    {"ComponentInALinePasses",
     [](Session& s) {
       // Component 5 goes into a fourth line of room 1, and LineMax is raised to 4 to cover it.
       opaque(s, 5, 0.2f);
       line(s, 1, 4, 9, 5, 5, 4);
       s.project.rooms[1].LineMax = 4;
     },
     rule::kComponentUnused, 5, 0, false},
    // λ of a layer's material against its group.
    {"MineralWoolOf0p35Fires", [](Session& s) { wallOfMaterial(s, "Mineralwolle", 0.35f); },
     rule::kMaterialLambda, 252, 0, true, 0.35},
    {"MineralWoolOf0p035Passes", [](Session& s) { wallOfMaterial(s, "Mineralwolle", 0.035f); },
     rule::kMaterialLambda, 252, 0, false},
    {"ProductUnderTheInsulationHeadingFires",
     [](Session& s) {
       // Both heading cases share the heading and the name; only λ, 0.5 against 0.04, decides.
       insulationHeadingAt251(s);
       wallOfMaterial(s, "Produkt X", 0.5f);
     },
     rule::kMaterialLambda, 252, 0, true, 0.5},
    {"ProductUnderTheInsulationHeadingPasses",
     [](Session& s) {
       insulationHeadingAt251(s);
       wallOfMaterial(s, "Produkt X", 0.04f);
     },
     rule::kMaterialLambda, 252, 0, false},
    // Air permeability, Switzerland (n50 1/h): 0.6..10.
    {"N50Of0p5Fires", [](Session& s) { s.project.basics.N50 = 0.5f; }, rule::kAirPermeability, 0, 0, true,
     0.5, Severity::Hint},
    {"N50Of0p7Passes", [](Session& s) { s.project.basics.N50 = 0.7f; }, rule::kAirPermeability, 0, 0, false},
    {"N50Of10p5Fires", [](Session& s) { s.project.basics.N50 = 10.5f; }, rule::kAirPermeability, 0, 0, true,
     10.5, Severity::Hint},
    {"N50Of9p5Passes", [](Session& s) { s.project.basics.N50 = 9.5f; }, rule::kAirPermeability, 0, 0, false},
    // Simultaneity, Switzerland: 0.5..0.8 without mechanical ventilation, up to 1 with it.
    {"FizOf0p85Fires", [](Session& s) { s.project.basics.Gleinat = 0.85f; }, rule::kSimultaneity, 0, 0, true,
     0.85, Severity::Hint},
    {"FizOf0p85WithSupplyAirPasses",
     [](Session& s) {
       // Supply air on room 1 moves the upper limit from 0.8 to 1, so 0.85 passes.
       s.project.basics.Gleinat = 0.85f;
       s.project.rooms[1].Vsu = 30;
     },
     rule::kSimultaneity, 0, 0, false},
    {"FizOf0p45Fires", [](Session& s) { s.project.basics.Gleinat = 0.45f; }, rule::kSimultaneity, 0, 0, true,
     0.45, Severity::Hint},
    // The building heat load against the rooms: explained while it differs by 1 % or more.
    {"BuildingBelowTheRoomsIsExplained", [](Session&) {}, rule::kBuildingVsRooms, 0, 0, true, kAnyValue,
     Severity::Hint},
    {"BuildingEqualToTheRoomsSaysNothing",
     [](Session& s) {
       s.project.basics.Gleinat = 1;  // no simultaneity, and Tn = Tj on every inner wall
       // Recalculated so the building load follows the simultaneity of 1.
       calculate(s);
     },
     rule::kBuildingVsRooms, 0, 0, false},
    {"BuildingNotCurrentSaysNothing", [](Session& s) { s.project.basics.ResultsOk = 0; },
     rule::kBuildingVsRooms, 0, 0, false},
};

// Runs every entry of kCases as its own test.
class LintRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LintRule, FiresOrNot) {
  const RuleCase& c = GetParam();
  // Each case starts from a fresh project, so no change carries over into the next.
  auto s = lintProject();
  calculate(*s);
  // ResultsOk -1 marks current results; the building comparison needs it, as
  // BuildingNotCurrentSaysNothing shows by setting it to 0.
  ASSERT_EQ(s->project.basics.ResultsOk, -1) << "the project must calculate";
  c.change(*s);
  const auto findings = lint::Lint(*s);
  const Finding* f = findingOf(findings, c.rule, c.number, c.line);
  if (!c.fires) {
    // The message is streamed only when the expectation fails, that is when f is not null, so f is
    // dereferenced only then.
    EXPECT_EQ(f, nullptr) << f->german;
    return;
  }
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->severity, c.severity) << f->german;
  if (!std::isnan(c.value)) {
    EXPECT_NEAR(f->value, c.value, 1e-4) << f->german;
  }
  EXPECT_FALSE(f->silenced);
  // Both texts name what they are about.
  if (c.number != 0) {
    EXPECT_NE(f->german.find(std::to_string(c.number)), std::string::npos) << f->german;
    EXPECT_NE(f->french.find(std::to_string(c.number)), std::string::npos) << f->french;
  }
  // Different texts show that the French one is not a copy of the German.
  EXPECT_NE(f->german, f->french);
}

// Each test is named by its case name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, LintRule, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RuleCase>& param) { return param.param.name; });

TEST(Lint, TheSmallProjectHasNothingButTheExplanationOfTheBuildingLoad) {
  auto s = lintProject();
  calculate(*s);
  const auto findings = lint::Lint(*s);
  ASSERT_EQ(findings.size(), 1u) << findings[0].german;
  const Finding& f = findings[0];
  EXPECT_STREQ(f.rule.c_str(), rule::kBuildingVsRooms);
  // Qhl - sum Qhr: the ventilation with fi-z 0.8 is the whole difference
  // (Tn = Tj on the inner walls).
  const Project& p = s->project;
  // rooms[0].Qhr holds the sum of the room loads here, so the value is the building load minus
  // that sum.
  EXPECT_NEAR(f.value, p.building.Qhl - p.rooms[0].Qhr, 0.01);
  // Negative: with simultaneity 0.8 the building load stays below the sum of the rooms.
  EXPECT_LT(f.value, 0);
  EXPECT_NE(f.german.find("fi-z"), std::string::npos) << f.german;
  EXPECT_NE(f.french.find("fi-z"), std::string::npos) << f.french;
}

TEST(Lint, RulesOfTheGermanStandard) {
  auto s = lintProject();
  calculate(*s);
  s->project.basics.N50 = 0.9f;      // q env,50: 1.0..10
  s->project.basics.Gleinat = 0.6f;  // 0.5 only
  // The third argument 2 switches to the German standard's limits, given in q env,50; 0.9 is below
  // its 1.0 and 0.6 above the 0.5 it accepts.
  const auto findings = lint::Lint(s->project, s->Stdrd, 2);
  const Finding* q50 = findingOf(findings, rule::kAirPermeability, 0, 0);
  ASSERT_NE(q50, nullptr);
  EXPECT_NE(q50->german.find("q env,50"), std::string::npos) << q50->german;
  EXPECT_NE(findingOf(findings, rule::kSimultaneity, 0, 0), nullptr);

  // Values at or inside those limits give neither finding.
  s->project.basics.N50 = 1.1f;
  s->project.basics.Gleinat = 0.5f;
  const auto clean = lint::Lint(s->project, s->Stdrd, 2);
  EXPECT_EQ(findingOf(clean, rule::kAirPermeability, 0, 0), nullptr);
  EXPECT_EQ(findingOf(clean, rule::kSimultaneity, 0, 0), nullptr);
}

TEST(Lint, RoomsWithoutCurrentResultsAreLeftOutOfTheLoadRules) {
  auto s = lintProject();
  calculate(*s);
  loads(*s, 20, 81, 20);
  // RoomOk 0 leaves room 2 out of the load rules, although 81 W/m2 fires the rule otherwise, as in
  // LoadHighFiresAsHint.
  s->project.rooms[2].RoomOk = 0;  // changed since its last calculation
  const auto findings = lint::Lint(*s);
  EXPECT_EQ(findingOf(findings, rule::kRoomLoadHigh, 2, 0), nullptr);
}

}  // namespace
}  // namespace mirta::testing
