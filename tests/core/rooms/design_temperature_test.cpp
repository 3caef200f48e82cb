// Te,Ref where the standard file gives none (every Austrian place), and a
// Te,Ref carried over from the standard file used before: it stays editable,
// and a carried-over value stops the basics until the user confirms or types it.
#include <gtest/gtest.h>

#include "../../fixtures/rooms/test_project.h"
#include "files/cp1252.h"
#include "files/standard_file.h"
#include "rooms/basics.h"
#include "rooms/standard_tables.h"
#include "rooms/zone_table.h"

namespace mirta {
namespace {

using namespace mirta::testing;

const std::string kCarriedOver = " Te,Ref aus anderem Standard: mit Enter bestätigen oder neu eingeben";

// The file bytes of the test standard text of a language.
std::string standardFile(int sprak) {
  std::string bytes;
  for (const std::string& line : testStandardText(sprak)) {
    bytes += cp1252::encode(line, cp1252::Unmappable::Refuse) + "\r\n";
    if (line == "===") break;
  }
  return bytes;
}

void openStandard(Session& s, int sprak) {
  MessageSink sink;
  ASSERT_TRUE(OpenStandardBytes(s, standardFile(sprak), "Standard.txt", sink).ok) << sink.error;
}

TEST(DesignTemperature, StationRowsThatGiveOne) {
  const struct {
    int sprak;
    std::string row;
    bool gives;
  } cases[] = {
      {0, testStandardText(0)[12], true},  // Zürich, -7.0 in columns 36-42
      {1, testStandardText(0)[13], true},
      {0, text::padRight("Ohne Temperatur", 28) + "    556" + "       " + "    9.4", false},
      {0, text::padRight("Minus Punkt", 28) + "    556" + "    -.5" + "    9.4", true},
      {2, testStandardText(2)[12], true},   // Berlin, -11.0 in columns 80-86
      {2, testStandardText(2)[11], false},  // the free-entry row
      {3, "Wien Innere Stadt", false},
      {3, "Eigene Eingabe   -12.0", false},  // Austrian rows are names only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(StationGivesDesignTemperature(c.row, c.sprak), c.gives);
  }
}

// A German project (Berlin, Te,Ref -11) switched to the Austrian standard
// file: choosing Wien keeps -11 open for typing and flags it until confirmed.
TEST(DesignTemperature, CarriedOverFromAnotherStandardUntilConfirmed) {
  Session s = makeSession(2);
  s.project.basics.Gleinat = 0.5f;
  s.project.basics.Station = 1;
  MessageSink sink;
  CheckBasics(s, sink);
  ASSERT_EQ(s.project.basics.Tenorm, -11.0f);
  ASSERT_EQ(s.project.basics.BasicsOk, -1) << sink.error;

  openStandard(s, 3);
  EXPECT_EQ(s.settings.Sprak, 3);
  EXPECT_TRUE(s.project.basics.TenormUnconfirmed);
  s.project.basics.Station = 1;  // Wien Innere Stadt
  sink.clear();
  CheckBasics(s, sink);
  EXPECT_EQ(s.project.basics.Tenorm, -11.0f);  // kept, not replaced by 0
  EXPECT_EQ(sink.error, kCarriedOver);
  EXPECT_EQ(s.project.basics.BasicsOk, 0);
  const ClimateFieldsEnabled open = ClimateFields(3, 1, false);
  EXPECT_TRUE(open.tenorm);

  ConfirmDesignTemperature(s.project.basics);
  sink.clear();
  CheckBasics(s, sink);
  EXPECT_EQ(sink.error, "");
  EXPECT_EQ(s.project.basics.BasicsOk, -1);
  EXPECT_EQ(s.project.basics.Tenorm, -11.0f);
  EXPECT_EQ(s.project.basics.StationName, "Wien Innere Stadt");
}

TEST(DesignTemperature, AStationWithItsOwnValueEndsTheFlag) {
  Session s = makeSession(3);
  s.project.basics.Tenorm = -13;
  openStandard(s, 0);
  ASSERT_TRUE(s.project.basics.TenormUnconfirmed);
  MessageSink sink;
  CheckBasics(s, sink);  // free entry: the value stays flagged
  EXPECT_EQ(sink.error, kCarriedOver);
  s.project.basics.Station = 1;  // Zürich gives -7
  sink.clear();
  CheckBasics(s, sink);
  EXPECT_EQ(s.project.basics.Tenorm, -7.0f);
  EXPECT_FALSE(s.project.basics.TenormUnconfirmed);
  EXPECT_EQ(sink.error, "");
}

TEST(DesignTemperature, NothingToFlagWithoutAValue) {
  Session s = makeSession(2);
  s.project.basics.Tenorm = 0;
  openStandard(s, 3);
  EXPECT_FALSE(s.project.basics.TenormUnconfirmed);
  s.project.basics.Station = 1;
  s.project.basics.Gleinat = 0.5f;
  MessageSink sink;
  CheckBasics(s, sink);
  EXPECT_EQ(sink.error, "");
  EXPECT_NE(sink.warning.find(" Te,Ref = 0 °C ?"), std::string::npos);  // an Austrian place has no value
}

}  // namespace
}  // namespace mirta
