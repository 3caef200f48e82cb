// The zone table of the basics screen: row texts and totals, proposals, row
// insert/delete/move, the row after the last field and the climate fields
// that can be typed per station and standard.
#include "rooms/zone_table.h"

#include <gtest/gtest.h>

#include "../../fixtures/rooms/test_project.h"
#include "rooms/basics.h"

namespace mirta {
namespace {

using namespace mirta::testing;

// Three zones: EG 1..10, OG 11..20, DG 21..30, with results of a building run.
Project threeZones() {
  Project p = makeSession(0).project;
  const char* names[] = {"EG", "OG", "DG"};
  for (int i = 1; i <= 3; ++i) {
    Zone& z = p.zones[static_cast<size_t>(i)];
    z.Zon = names[i - 1];
    z.R1 = static_cast<int16_t>(10 * i - 9);
    z.R2 = static_cast<int16_t>(10 * i);
    z.Hub = static_cast<int16_t>(3 * (i - 1));
    z.Cda = 30;
    z.Hr = 2.5f;
    z.Dh = 0.3f;
  }
  p.basics.ZoneCount = 3;
  return p;
}

void giveResults(Project& p) {
  Zone& z = p.zones[2];
  z.Dttau = 1.26f;
  z.Tau = 80.4f;
  z.Arz = 54.5f;
  z.Vrz = 136.2f;
  z.Aenvz = 120.49f;
  z.Nthz = 0.456f;
  z.Vvrz = 62.1f;
  z.Vsuz = 40.5f;  // floor(41.0) = 41
  z.Tsuz = 18;
  z.Vmecz = 12.2f;
  z.Qhlz = 2345.6f;
  p.zones[0] = z;
  p.basics.ResultsOk = -1;
}

TEST(ZoneRowView, ReadOnlyRowsPlaceholdersAndBlanks) {
  Project p = threeZones();
  p.zones[1].Hub = 0;
  struct Case {
    int row, current;
    const char *number, *zon, *r1, *r2, *hub, *hr, *dh, *ar;
  };
  const Case cases[] = {
      {-3, 5, " .", "", "", "", "", "", "", ""},                  // above row 1
      {151, 140, "", "", "", "", "", "", "", ""},                 // beyond the table
      {1, 5, "1", "EG", "1 ", "10 ", "0 ", "2.5 ", "0.3 ", "."},  // Hg,z 0 shown in a used row
      {2, 5, "2", "OG", "11 ", "20 ", "3 ", "2.5 ", "0.3 ", "."},
      {4, 2, "4", "", "", "", "", "", "", ""},   // unused row after the current one: no computed columns
      {4, 5, "4", "", "", "", "", "", "", "."},  // unused row before the current one keeps "."
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " around " + std::to_string(c.current));
    const ZoneRowTexts t = ZoneRowView(p, c.row, c.current, '.');
    EXPECT_EQ(t.number, c.number);
    EXPECT_EQ(t.zon, c.zon);
    EXPECT_EQ(t.r1, c.r1);
    EXPECT_EQ(t.r2, c.r2);
    EXPECT_EQ(t.hub, c.hub);
    EXPECT_EQ(t.hr, c.hr);
    EXPECT_EQ(t.dh, c.dh);
    EXPECT_EQ(t.ar, c.ar);
  }
}

TEST(ZoneRowView, ComputedColumnsWhileResultsAreCurrent) {
  Project p = threeZones();
  giveResults(p);
  // Row 2 before the current row 3: dTtau floor(12.6 + 0.5) / 10 = 1.3, n th,z floor(45.6 + 0.5) / 100 =
  // 0.46.
  ZoneRowTexts t = ZoneRowView(p, 2, 3, ',');
  EXPECT_EQ(t.dttau, "1,3");
  EXPECT_EQ(t.tipDttau, "tau= 80 h");
  EXPECT_EQ(t.ar, "55");  // floor(54.5 + 0.5)
  EXPECT_EQ(t.tipAr, "Vr= 136 m3     Aenv,z= 120 m2");
  EXPECT_EQ(t.nth, "0,46");
  EXPECT_EQ(t.tipNth, "qv,th,z= 62 m3/h");
  EXPECT_EQ(t.qvsup, "41 (18)");
  EXPECT_EQ(t.qve, "12");
  EXPECT_EQ(t.qhl, "2346");
  EXPECT_EQ(t.hr, "2,5 ");
  // As the current row the units follow the numbers without the blank.
  EXPECT_EQ(ZoneRowView(p, 2, 2, '.').tipAr, "Vr= 136m3     Aenv,z= 120m2");

  ZoneRowTexts total = ZoneTotalsView(p, '.');
  EXPECT_EQ(total.ar, "55");
  EXPECT_EQ(total.nth, "0.46");
  EXPECT_EQ(total.qvsup, "41 (18)");
  EXPECT_EQ(total.qhl, "2346");
  EXPECT_EQ(total.dttau, "");
  p.basics.ResultsOk = 0;
  EXPECT_EQ(ZoneRowView(p, 2, 3, '.').qhl, ".");
  EXPECT_EQ(ZoneRowView(p, 2, 3, '.').tipAr, "");
  EXPECT_EQ(ZoneTotalsView(p, '.').qhl, "");
}

TEST(ZoneProposal, TakesThePreviousRowForAnEmptyFieldOfAUsedRow) {
  Project p = threeZones();
  p.zones[3].Hr = 0;
  p.zones[3].Hub = 0;
  p.zones[2].Dh = 0;
  p.zones[3].Dh = 0;
  EXPECT_EQ(ZoneProposal(p, 3, ZoneField::Hr), 2.5f);
  EXPECT_EQ(ZoneProposal(p, 3, ZoneField::Hub), 3);
  EXPECT_FALSE(ZoneProposal(p, 3, ZoneField::Cda));  // own value 30 stays
  EXPECT_FALSE(ZoneProposal(p, 3, ZoneField::Dh));   // nothing above to propose
  p.zones[1].Hr = 0;
  EXPECT_FALSE(ZoneProposal(p, 1, ZoneField::Hr));   // row 1 has no row above
  EXPECT_FALSE(ZoneProposal(p, 4, ZoneField::Cda));  // row 4 not in use
}

TEST(ZoneRows, InsertAndDelete) {
  Project p = threeZones();
  p.zones[150].Zon = "LAST";
  p.zones[150].R1 = p.zones[150].R2 = 4000;
  ASSERT_TRUE(InsertZoneRow(p, 2));
  EXPECT_EQ(p.zones[2].Zon, " ");
  EXPECT_EQ(p.zones[2].R2, 0);
  EXPECT_EQ(p.zones[3].Zon, "OG");
  EXPECT_EQ(p.zones[4].R1, 21);
  EXPECT_EQ(p.zones[150].R2, 0);  // the last row is lost
  EXPECT_EQ(p.zones[1].Zon, "EG");

  ASSERT_TRUE(DeleteZoneRow(p, 2));
  EXPECT_EQ(p.zones[2].Zon, "OG");
  EXPECT_EQ(p.zones[3].Zon, "DG");
  EXPECT_EQ(p.zones[150].Zon, "");

  EXPECT_FALSE(InsertZoneRow(p, 150));
  EXPECT_FALSE(DeleteZoneRow(p, 150));

  // Deleting the only zone leaves no zone; the next defaults restore "..." 1..5000.
  Session s = makeSession(0);
  ASSERT_TRUE(DeleteZoneRow(s.project, 1));
  EXPECT_EQ(HighestUsedZone(s.project), 0);
  ApplyBasicsDefaults(s, 3);
  EXPECT_EQ(s.project.zones[1].Zon, "...");
  EXPECT_EQ(s.project.zones[1].R1, 1);
  EXPECT_EQ(s.project.zones[1].R2, 5000);
}

TEST(ZoneRows, MoveButtons) {
  struct Case {
    int c, zoneCount;
    bool currentUsed;
    ZoneMove move;
    int expected, zoneCountAfter;
  };
  const Case cases[] = {
      {40, 50, true, ZoneMove::First, 1, 50},
      {60, 50, false, ZoneMove::Up, 59, 60},  // the upward moves raise ZoneCount first
      {11, 50, true, ZoneMove::TenUp, 1, 50},
      {12, 50, true, ZoneMove::TenUp, 2, 50},
      {1, 50, true, ZoneMove::Up, 1, 50},
      {3, 3, true, ZoneMove::Down, 4, 3},   // the last used row: on to an empty one
      {4, 3, false, ZoneMove::Down, 4, 3},  // an empty row after the last: stays
      {150, 150, true, ZoneMove::Down, 150, 150},
      {5, 50, true, ZoneMove::TenDown, 15, 50},
      {45, 50, true, ZoneMove::TenDown, 50, 50},
      {7, 50, true, ZoneMove::Last, 50, 50},
      {1, 0, false, ZoneMove::Last, 1, 0},  // no zone: row 1, never 0
      {1, 0, false, ZoneMove::TenDown, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.c) + " move " + std::to_string(static_cast<int>(c.move)));
    Project p;
    p.basics.ZoneCount = static_cast<int16_t>(c.zoneCount);
    if (c.currentUsed) p.zones[static_cast<size_t>(c.c)].R2 = 1;
    EXPECT_EQ(MoveZoneRow(p, c.c, c.move), c.expected);
    EXPECT_EQ(p.basics.ZoneCount, c.zoneCountAfter);
  }
}

TEST(ZoneRows, RowAfterTheLastField) {
  Project p = threeZones();
  EXPECT_EQ(RowAfterLastField(p, 3), 4);  // row in use: the next row
  EXPECT_EQ(RowAfterLastField(p, 4), 4);  // row not in use: the same row
  p.zones[150].R2 = 5000;
  EXPECT_EQ(RowAfterLastField(p, 150), 150);
}

TEST(ClimateFields, PerStationAndStandard) {
  struct Case {
    int sprak, station;
    bool givesTe;
    bool humst, tenorm, te0;
  };
  const Case cases[] = {
      {0, 0, false, true, true, true},
      {1, 0, false, true, true, true},
      {2, 0, false, true, true, true},
      {3, 0, false, false, true, false},
      {0, 4, true, false, false, false},
      {2, 1, true, false, false, false},
      {0, -1, false, true, true, true},
      // An Austrian place gives no design temperature: Te,Ref stays open.
      {3, 1, false, false, true, false},
      // So does a station row whose Te,Ref columns are blank.
      {0, 4, false, false, true, false},
      {2, 1, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sprak) + "/" + std::to_string(c.station));
    const ClimateFieldsEnabled e = ClimateFields(c.sprak, c.station, c.givesTe);
    EXPECT_EQ(e.humst, c.humst);
    EXPECT_EQ(e.tenorm, c.tenorm);
    EXPECT_EQ(e.te0, c.te0);
  }
}

TEST(CheckBasics, WarnsAboutADesignTemperatureNobodyTyped) {
  struct Case {
    int sprak, station;
    float tenorm;
    bool warned;
  };
  const Case cases[] = {
      {3, 1, 0, true},  // an Austrian place has no temperature of its own
      {3, 0, 0, true},  // free entry left at 0
      {3, 1, -13, false}, {0, 0, 0, true}, {0, 1, 0, false},  // the Swiss station row gives -7
      {2, 1, 0, false},                                       // the German row gives -11
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sprak) + "/" + std::to_string(c.station));
    Session s = makeSession(c.sprak);
    s.project.basics.Station = static_cast<int16_t>(c.station);
    s.project.basics.Tenorm = c.tenorm;
    if (c.sprak >= 2) s.project.basics.Gleinat = 0.5f;
    MessageSink sink;
    CheckBasics(s, sink);
    const bool warned = sink.warning.find("Te,Ref = 0") != std::string::npos;
    EXPECT_EQ(warned, c.warned) << sink.warning;
    if (c.sprak == 3) {
      EXPECT_EQ(sink.error, "");  // Te,Ref 0 below Te,m 8.4 at 400 m: no climate error
    }
  }
}

}  // namespace
}  // namespace mirta
