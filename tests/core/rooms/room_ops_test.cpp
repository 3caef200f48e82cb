// DelRaum, CopVar with the height adaptation, and the copy of lines.
#include <gtest/gtest.h>

#include "../../fixtures/rooms/test_project.h"
#include "rooms/room_calc.h"
#include "rooms/room_ops.h"

namespace mirta {
namespace {

using namespace mirta::testing;

// Zone 1 (rooms 1..100): hr 2.5, dh 0.3; zone 2 (rooms 101..200): hr 2.7, dh 0.3.
Session twoZones() {
  Session s = makeSession(0);
  Zone& z2 = s.project.zones[2];
  z2 = s.project.zones[1];
  z2.Zon = "OG";
  z2.R1 = 101;
  z2.R2 = 200;
  z2.Hr = 2.7f;
  z2.Tsuz = 20;
  s.project.zones[1].Tsuz = 18;
  s.project.basics.ZoneCount = 2;
  opaque(s, 1, 0.3f);
  Room& r = room(s, 1, "Wohnen", 4, 5, 2.5f);
  r.Ll[3] = 1;
  r.Ll[4] = 2;
  r.Ll[5] = 2.2f;  // differs from the zone's 2.5: copied as it is
  r.Vsu = 20;
  line(s, 1, 1, 4, 1, 5, 2.8f);  // storey height 2.5 + 0.3
  line(s, 1, 2, 6, 1, 4, 2.5f);  // differs from the storey height
  line(s, 1, 3, 9, 1, 4, 2.8f);  // ceiling: always copied
  MessageSink sink;
  NcalcRa(s, 1, sink);
  return s;
}

TEST(RoomOps, DelRaumClearsTheRoomAndTheZoneSupplyTemperature) {
  Session s = twoZones();
  DelRaum(s.project, 1);
  const Room& r = s.project.rooms[1];
  EXPECT_EQ(r.Rbez, "");
  EXPECT_EQ(r.Qhr, 0);
  EXPECT_EQ(r.LineMax, 0);
  EXPECT_EQ(r.lines[1].Ori, 0);
  EXPECT_EQ(r.lines[0].Qt, 0);
  EXPECT_EQ(r.RoomZone, 1);  // stays
  EXPECT_EQ(s.project.zones[1].Tsuz, 0);
  EXPECT_FALSE(r.isUsed());
}

TEST(RoomOps, CopVarAdaptsHeightsToTheTargetZone) {
  Session s = twoZones();
  Room& target = s.project.rooms[150];
  target.RoomZone = 2;
  CopVar(s.project, 150, 1);
  const Room& src = s.project.rooms[1];
  EXPECT_EQ(target.Rbez, "Wohnen");
  EXPECT_FLOAT_EQ(target.Ll[2], 2.7f);        // = source zone hr: target zone hr
  EXPECT_FLOAT_EQ(target.Ll[5], 2.2f);        // differs: copied
  EXPECT_FLOAT_EQ(target.lines[1].Bh, 3.0f);  // = storey height 2.8: 2.7 + 0.3
  EXPECT_FLOAT_EQ(target.lines[2].Bh, 2.5f);
  EXPECT_FLOAT_EQ(target.lines[3].Bh, 2.8f);  // orientation 9
  EXPECT_EQ(target.Qhr, src.Qhr);
  EXPECT_EQ(target.lines[0].Qt, src.lines[0].Qt);
  EXPECT_EQ(s.project.zones[2].Tsuz, 18);
  EXPECT_EQ(target.RoomOk, 0);  // other zone: not calculated
  EXPECT_EQ(target.Vr, 0);      // not copied
  EXPECT_EQ(s.project.basics.ResultsOk, 0);

  CopVar(s.project, 2, 1);  // same zone keeps the validity mark
  EXPECT_EQ(s.project.rooms[2].RoomZone, 0);
  s.project.rooms[3].RoomZone = 1;
  CopVar(s.project, 3, 1);
  EXPECT_EQ(s.project.rooms[3].RoomOk, -1);
  EXPECT_FLOAT_EQ(s.project.rooms[3].Ll[2], 2.5f);
}

TEST(RoomOps, CopyLinesChecks) {
  Session s = twoZones();
  Room& t = room(s, 120, "Zimmer", 3, 3, 2.7f);
  t.RoomZone = 2;
  line(s, 120, 1, 4, 1, 3, 3.0f);
  t.LineMax = 1;
  struct Case {
    LineCopyRequest q;
    const char* error;
    const char* warning;
    int n1After;
  };
  const Case cases[] = {
      {{120, 2, 1, 1, 40}, "", "", 3},                                      // N1 40 -> LineMax 3
      {{120, 1, 1, 0, 2}, "", "Bereits belegte Zeilen überschreiben?", 2},  // N0 0 -> 1; line 1 used
      {{120, 49, 1, 1, 3}, "Unzulässige Eingabe R oder N", "", 3},          // beyond line 50
      {{120, 2, 0, 1, 1}, "Unzulässige Eingabe R oder N", "", 1},           // no source room
      {{120, 2, 1, 3, 2}, "Unzulässige Eingabe R oder N", "", 2},           // N1 < N0
  };
  for (const Case& c : cases) {
    LineCopyRequest q = c.q;
    MessageSink sink;
    std::string label;
    bool ok = CheckLineCopy(s, q, sink, label);
    EXPECT_EQ(ok, std::string(c.error).empty());
    EXPECT_EQ(sink.error, c.error);
    EXPECT_EQ(sink.warning, c.warning);
    EXPECT_EQ(q.n1, c.n1After);
  }
  s.project.rooms[1].lines[2].Art = 0;
  LineCopyRequest bad{120, 2, 1, 1, 3};
  MessageSink sink;
  std::string label;
  EXPECT_FALSE(CheckLineCopy(s, bad, sink, label));
  EXPECT_EQ(sink.error, "Inkorrekte Zeile nicht kopierbar");
  EXPECT_FALSE(CopyLines(s, bad));
}

TEST(RoomOps, CopyLinesIntoAnotherZone) {
  Session s = twoZones();
  Room& t = room(s, 120, "Zimmer", 3, 3, 2.7f);
  t.RoomZone = 2;
  MessageSink sink;
  std::string label;
  LineCopyRequest q{120, 5, 1, 1, 3};
  ASSERT_TRUE(CheckLineCopy(s, q, sink, label));
  EXPECT_EQ(label, " R = 120      N = 5 - 7");
  ASSERT_TRUE(CopyLines(s, q));
  EXPECT_EQ(t.LineMax, 7);
  EXPECT_FLOAT_EQ(t.lines[5].Bh, 3.0f);  // storey height of zone 2
  EXPECT_FLOAT_EQ(t.lines[6].Bh, 2.5f);
  EXPECT_EQ(t.lines[7].Ori, 9);
}

TEST(RoomOps, CopyLinesWithinOneRoomReadsTheSourceFirst) {
  Session s = twoZones();
  LineCopyRequest q{1, 2, 1, 1, 3};  // lines 1..3 onto 2..4 of the same room
  ASSERT_TRUE(CopyLines(s, q));
  const Room& r = s.project.rooms[1];
  EXPECT_EQ(r.lines[2].Ori, 4);
  EXPECT_EQ(r.lines[3].Ori, 6);
  EXPECT_EQ(r.lines[4].Ori, 9);
  EXPECT_EQ(r.LineMax, 4);
}

}  // namespace
}  // namespace mirta
