// The texts of the building window: value labels, the orientation list and
// the deviation labels.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../../fixtures/rooms/test_project.h"
#include "building/building_calc.h"
#include "building/building_view.h"
#include "files/project_file.h"
#include "model/numeric.h"
#include "rooms/basics.h"

namespace mirta {
namespace {

using namespace mirta::testing;

// The fixture is read in binary mode so the bytes reach ReadProjectBytes unchanged. CheckBasics
// must then set BasicsOk to -1, because NcalcGeb stops on unchecked basics. EXPECT inside this
// helper records a failure without leaving it.
Session smallHouse() {
  Session s;
  std::ifstream in(std::string(MIRTA_FIXTURES) + "/small_house.dh", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  MessageSink sink;
  EXPECT_TRUE(ReadProjectBytes(s, bytes.str(), sink).ok) << sink.error;
  CheckBasics(s, sink);  // as the basics window does: the file leaves the basics unchecked
  EXPECT_EQ(s.project.basics.BasicsOk, -1) << sink.error;
  return s;
}

// Expected values: the independent calculation quoted in tests/cli/cli_calc_test.cpp
// (QT 1584.863, Qv 1337.284, Qrh 64, Qgain 28, Qhl 2958.148).
TEST(BuildingView, SmallHouseLabels) {
  // Loads are right-aligned in 7 characters without decimals, so the independent 1584.863 shows as
  // "   1585". The house has 10 rooms.
  Session s = smallHouse();
  MessageSink sink;
  const BuildingCalcResult result = NcalcGeb(s, sink);
  ASSERT_EQ(result.outcome, BuildingOutcome::Completed) << sink.error;
  const BuildingLabels l = BuildingLabelTexts(s, result);
  EXPECT_EQ(l.Qt, "   1585");
  EXPECT_EQ(l.Qv, "   1337");
  EXPECT_EQ(l.Qrh, "     64");
  EXPECT_EQ(l.Qgain, "     28");
  EXPECT_EQ(l.Qhl, "   2958");
  EXPECT_EQ(l.AnzRme, "     10");
  ASSERT_TRUE(l.Qda.has_value());
  // Qda is the heat load per floor area of zone 0, which holds the building totals, printed 9 wide
  // without decimals.
  EXPECT_EQ(*l.Qda, FormatNum(s.project.building.Qhl / s.project.zones[0].Arz, 9, 0));
  EXPECT_EQ(l.Nth.size(), 7u);
  EXPECT_EQ(l.Nth, FormatNum(s.project.zones[0].Nthz, 7, 2));
  // A deviation label gets a leading space and is coloured. Unused slots stay empty and
  // uncoloured.
  EXPECT_EQ(l.abwei[0].text, " Luftwechsel nmin Raum 12");
  EXPECT_TRUE(l.abwei[0].coloured);
  EXPECT_EQ(l.abwei[1].text, "");
  EXPECT_FALSE(l.abwei[1].coloured);
  // flaechen holds the building line, an empty line, then one line for each of the three zones.
  ASSERT_EQ(l.flaechen.size(), 2u + 3u);  // building, empty line, three zones
  EXPECT_EQ(l.flaechen[1], "");
  // A decimal comma on screen.
  EXPECT_EQ(BuildingLabelTexts(s, result, ',').Nth, FormatNum(s.project.zones[0].Nthz, 7, 2, ','));
}

// With Arz 0 there is nothing to divide by, so Qda is left empty. With 100 m², 1500 W gives 15,
// padded to 9 characters.
TEST(BuildingView, NoFloorAreaLeavesTheRatioAlone) {
  Session s = makeSession(0);
  BuildingCalcResult result;
  s.project.building.Qhl = 1500;
  s.project.zones[0].Arz = 0;
  EXPECT_FALSE(BuildingLabelTexts(s, result).Qda.has_value());
  s.project.zones[0].Arz = 100;
  EXPECT_EQ(BuildingLabelTexts(s, result).Qda, std::optional<std::string>("       15"));
}

// Values wider than the 7-character fields are printed in full, not as '#' overflow marks. For
// example, 12400000 / 1000 gives a Qda of 12400.
TEST(BuildingView, LargeLoadsShowWhole) {
  // The largest project: 12.4 MW do not fit the 7.0 fields.
  Session s = makeSession(0);
  BuildingCalcResult result;
  s.project.rooms[0].lines[0].Qtn = 9876543.4f;
  s.project.building.Qhl = 12400000.0f;
  s.project.zones[0].Qvz = 2523456.0f;
  s.project.zones[0].Arz = 1000;
  const BuildingLabels l = BuildingLabelTexts(s, result, ',');
  EXPECT_EQ(l.Qt, "9876543");
  EXPECT_EQ(l.Qhl, "12400000");
  EXPECT_EQ(l.Qv, "2523456");
  EXPECT_EQ(l.Qda, std::optional<std::string>("    12400"));
  for (const std::string* text :
       {&l.Qt, &l.Xwb, &l.Qv, &l.Nth, &l.Qrh, &l.Qgain, &l.Qhl, &l.AnzRme, &l.Vr, &l.Aw, &l.Ar})
    EXPECT_EQ(text->find('#'), std::string::npos) << *text;
}

TEST(BuildingView, FrenchCaptionsAreSpeltAsInTheReports) {
  const BuildingCaptions fr = BuildingTexts(1);
  EXPECT_EQ(fr.Xwb, "Quote-part des ponts thermiques");
  EXPECT_EQ(fr.Nth, "Renouvellement d'air thermiquement actif");
  EXPECT_EQ(fr.Qrh, "Puissance d'échauffement");
}

// Orientation columns are 7 wide, except column 9, which is 8 wide. Values round to whole numbers,
// so 10.4 gives 10 and 12345.6 gives 12346. A value too wide for its column fills it with '#', and
// zone names are cut to 7 characters.
TEST(BuildingView, OrientationListColumns) {
  Session s = makeSession(0);
  Project& p = s.project;
  p.basics.ZoneCount = 2;
  p.zones[2] = p.zones[1];
  p.zones[2].Zon = "Dachgeschoss";  // cut to 7
  for (int j = 1; j <= 10; ++j) p.building.Aori[j] = static_cast<float>(j * 10) + 0.4f;
  std::vector<std::array<float, 11>> aoriz(kMaxZone + 1);
  aoriz[2][4] = 12345.6f;
  aoriz[2][9] = 1.0e9f;  // too wide for 8 columns
  const std::vector<std::string> de = ListFlaechen(p, aoriz, 0);
  ASSERT_EQ(de.size(), 4u);
  EXPECT_EQ(de[0], "Gebäude          10     20     30     40     50     60     70     80      90    100");
  EXPECT_EQ(de[1], "");
  EXPECT_EQ(de[2], "  1 EG            0      0      0      0      0      0      0      0       0      0");
  EXPECT_EQ(de[3], "  2 Dachges       0      0      0  12346      0      0      0      0########      0");
  // The French building line has the same width, so the columns stay under their heads.
  const std::vector<std::string> fr = ListFlaechen(p, aoriz, 1, ',');
  EXPECT_EQ(text::left(fr[0], 12), "Bâtiment    ");
  EXPECT_EQ(text::length(fr[0]), text::length(de[0]));
  // Each column ends under the last character of its heading.
  const std::string heads = BuildingTexts(0).orientationHeading;
  // The heading "N=8" must end 15 characters before the end of the building line. Those 15 are
  // column 9 (8 wide) plus column 10 (7 wide), so the heading ends exactly above column 8.
  EXPECT_EQ(heads.find("N=8") + 3, text::length(de[0]) - 15);
}

// The single "keine" or "aucune" entry is shown as it stands and uncoloured. Real deviations gain
// a leading space and colour.
TEST(BuildingView, DeviationLabels) {
  struct Case {
    int sprak;
    std::vector<std::string> abwei;
    std::vector<std::string> texts;
    std::vector<bool> coloured;
  };
  const std::vector<Case> cases = {
      {0, {"keine"}, {"keine"}, {false}},
      {1, {"aucune"}, {"aucune"}, {false}},
      {0,
       {"Tiefer Gleichzeitigkeitsfaktor fi-z", "Luftdurchlässigkeit n50"},
       {" Tiefer Gleichzeitigkeitsfaktor fi-z", " Luftdurchlässigkeit n50"},
       {true, true}},
  };
  for (const Case& c : cases) {
    Project p;
    for (size_t i = 0; i < c.abwei.size(); ++i) p.Abwei[i] = c.abwei[i];
    const auto labels = DeviationLabels(p, c.sprak);
    for (size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i].text, i < c.texts.size() ? c.texts[i] : "") << i;
      EXPECT_EQ(labels[i].coloured, i < c.coloured.size() && c.coloured[i]) << i;
    }
  }
}

}  // namespace
}  // namespace mirta
