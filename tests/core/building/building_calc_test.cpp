// NcalcGeb: hand-calculated one-room buildings for each standard, the stops
// with their messages, the leakage table, simultaneity, deviations, the end
// flags and determinism.
#include <gtest/gtest.h>

#include <functional>

#include "../../fixtures/rooms/test_project.h"
#include "building/building_calc.h"
#include "rooms/room_calc.h"

namespace mirta {
namespace {

using namespace mirta::testing;

// The room of the worked example (4 x 5 x 2.5, Ti 20, wall S 13.5 m2 with
// U 0.30, B 1), already calculated once so that it exists (Qhr != 0), in a
// zone 1..100 with Ceff 10, hr 2.5, dh 0.3 (h 2.8 m), shielding normal, n50 3.
Session oneRoomBuilding(int sprak, float ceff = 10) {
  Session s = makeSession(sprak);
  s.project.zones[1].Cda = ceff;
  opaque(s, 1, 0.30f);
  room(s, 1, "Wohnen", 4, 5, 2.5f);
  line(s, 1, 1, 4, 1, 5, 2.7f);
  MessageSink sink;
  NcalcRa(s, 1, sink);
  return s;
}

struct StandardCase {
  int sprak;
  float ceff;
  float tau, dttau;
  int te;
  float qhl;
  std::vector<std::string> deviations;
};

// One exposed facade, h 2.8 m: Fqv,z 0.03. First pass (Dttau 0, Te -8):
//   Swiss/Austrian qv,inf = Vrz * n50 * Fqv,z * Aenv / Aenv,z = 50 * 3 * 0.03 = 4.5 m3/h,
//     Qhrn = 113.4 + 4.5 * 0.32 * 28 = 153.72 W, H = 153.72 / 28 = 5.49 W/K;
//   German qv,inf = Aenv * qenv,50 * Fqv,z = 13.5 * 3 * 0.03 = 1.215 m3/h,
//     Qhrn = 113.4 + 1.215 * 0.32 * 28 = 124.2864 W, H = 4.4388 W/K.
// Swiss: f = min(0.62 + 0.00036 * 50, 0.8) = 0.638, tau = 10 * 50 / 0.638 / 5.49
//   = 142.75 h, dTtau = 0.015 * 142.75 - 3.4 = -1.259, Te = nearest(-9.259) = -9;
//   second pass dT = 29: Qt = 13.5 * 0.3 * 29 = 117.45, Qv = 4.5 * 0.32 * 29 = 41.76.
// German (3 zones or fewer: b = 0.76): tau = 500 / 0.76 / 4.4388 = 148.22 h,
//   dTtau = 0.016 * 148.22 - 0.8 = 1.5715, Te = nearest(-6.43) = -6, dT 26:
//   Qt = 105.3, Qv = 1.215 * 0.32 * 26 = 10.1088. With Ceff 50: tau = 741.1 h,
//   dTtau limited to 4, Te = -4, dT 24: Qt = 97.2, Qv = 9.3312.
// Austrian: dTtau 0, Te -8, Qhl = 153.72; tau keeps its value.
const StandardCase kStandards[] = {
    {0, 10, 142.75f, -1.2588f, -9, 117.45f + 41.76f, {"keine"}},
    {1, 10, 142.75f, -1.2588f, -9, 117.45f + 41.76f, {"aucune"}},
    {2,
     10,
     148.22f,
     1.5715f,
     -6,
     105.3f + 10.1088f,
     {"Gleichzeitigkeitsfaktor Lüftung fi-z", "Wärmespeicherfähigkeit Gebäude Ceff",
      "Luftwechsel nmin Raum 1"}},
    {2,
     50,
     741.1f,
     4,
     -4,
     97.2f + 9.3312f,
     {"Gleichzeitigkeitsfaktor Lüftung fi-z", "Luftwechsel nmin Raum 1"}},
    {3, 10, 77, 0, -8, 153.72f, {"Gleichzeitigkeitsfaktor Lüftung fi-z", "Luftwechsel nmin Raum 1"}},
};

TEST(BuildingCalc, OneRoomBuildingPerStandard) {
  for (const StandardCase& c : kStandards) {
    SCOPED_TRACE("Sprak " + std::to_string(c.sprak) + " Ceff " + std::to_string(c.ceff));
    Session s = oneRoomBuilding(c.sprak, c.ceff);
    s.project.zones[1].Tau = 77;  // kept by the Austrian standard
    MessageSink sink;
    BuildingCalcResult res = NcalcGeb(s, sink);
    ASSERT_EQ(res.outcome, BuildingOutcome::Completed) << sink.error;
    const Zone& z = s.project.zones[1];
    const Room& r = s.project.rooms[1];
    EXPECT_EQ(z.Anzfas, 1);
    EXPECT_FLOAT_EQ(z.Fqvz, 0.03f);
    EXPECT_NEAR(z.Tau, c.tau, 0.05);
    EXPECT_NEAR(z.Dttau, c.dttau, 1e-3);
    EXPECT_EQ(r.Te, c.te);
    EXPECT_NEAR(s.project.building.Qhl, c.qhl, 2e-3);
    EXPECT_NEAR(z.Qhlz, c.qhl, 2e-3);
    EXPECT_NEAR(s.project.zones[0].Qhlz, c.qhl, 2e-3);
    EXPECT_EQ(s.project.building.Tem, c.te);
    EXPECT_EQ(s.project.building.Temin, c.te);
    EXPECT_EQ(s.project.building.Temax, c.te);
    EXPECT_EQ(s.project.building.AnzRme, 1);
    EXPECT_NEAR(s.project.building.Aori[4], 13.5, 1e-4);
    EXPECT_NEAR(res.Aoriz[1][4], 13.5, 1e-4);
    EXPECT_NEAR(s.project.components[1].Asum, 13.5, 1e-4);
    EXPECT_NEAR(s.project.components[1].Qtsum, r.lines[1].Qtn, 1e-4);
    EXPECT_EQ(s.project.basics.ResultsOk, -1);
    EXPECT_EQ(s.app.Modified, -1);
    for (size_t i = 0; i < 7; ++i)
      EXPECT_EQ(s.project.Abwei[i], i < c.deviations.size() ? c.deviations[i] : "") << i;
  }
}

TEST(BuildingCalc, RecalculatingChangesNoResult) {
  Session s = oneRoomBuilding(0);
  MessageSink sink;
  NcalcGeb(s, sink);
  const Project first = s.project;
  s.app.Modified = 0;
  NcalcGeb(s, sink);
  EXPECT_EQ(s.app.Modified, 0);
  EXPECT_EQ(first.building.Qhl, s.project.building.Qhl);
  EXPECT_EQ(first.zones[1].Tau, s.project.zones[1].Tau);
  EXPECT_EQ(first.rooms[1].Qhr, s.project.rooms[1].Qhr);
  EXPECT_EQ(first.rooms[1].Vinf, s.project.rooms[1].Vinf);
  EXPECT_EQ(first.zones[0].Qvz, s.project.zones[0].Qvz);
}

TEST(BuildingCalc, ModifiedOnlyWhenTheHeatLoadMovesMoreThanHalfAWatt) {
  Session s = oneRoomBuilding(0);
  MessageSink sink;
  NcalcGeb(s, sink);
  const float qhl = s.project.building.Qhl;
  for (float delta : {0.4f, 0.6f}) {
    s.project.building.Qhl = qhl + delta;
    s.app.Modified = 0;
    NcalcGeb(s, sink);
    EXPECT_EQ(s.app.Modified, delta > 0.5f ? -1 : 0) << delta;
  }
}

TEST(BuildingCalc, UnsupportedStandardChangesNothing) {
  Session s = oneRoomBuilding(0);
  s.Stdrd[0] = "Schweiz SIA 384.201 Ausgabe 2003";
  s.project.building.Qhl = 1234;
  s.project.basics.ResultsOk = -1;
  MessageSink sink;
  BuildingCalcResult res = NcalcGeb(s, sink);
  EXPECT_EQ(res.outcome, BuildingOutcome::NotSupported);
  EXPECT_EQ(s.project.building.Qhl, 1234);
  EXPECT_EQ(s.project.basics.ResultsOk, -1);
  EXPECT_EQ(sink.error, "");
}

struct StopCase {
  const char* name;
  void (*change)(Session&);
  const char* german;
  const char* french;
};

const StopCase kStops[] = {
    {"component", [](Session& s) { opaque(s, 3, 0.5f).Status = 0; }, " Inkorrekter Bauteil 3",
     " Elément incorrect 3"},
    {"ground wall without floor",
     [](Session& s) {
       Component& wall = opaque(s, 7, 0.5f, 1, 5);
       wall.Erdwahl = 3;
       wall.Deqb = 2;
       Component& floor = opaque(s, 8, 0.4f, 1, 5);
       floor.Deq = 2.5f;  // differs by 0.5: not close enough
     },
     " Inkorrekter Bauteil 7", " Elément incorrect 7"},
    {"basics", [](Session& s) { s.project.basics.BasicsOk = 0; }, " Grundlagen inkorrekt",
     " Bases incorrectes"},
    {"zone assignment",
     [](Session& s) {
       Room& r = room(s, 150, "Ausserhalb", 3, 3, 2.5f);
       line(s, 150, 1, 4, 1, 3, 2.5f);
       r.Qhr = 100;
       r.RoomZone = 0;
     },
     " Raum 150  ist keiner Zone zugeordnet", " Le local 150  n'est pas dans une zone"},
    {"room check",
     [](Session& s) {
       Room& r = room(s, 2, "", 3, 3, 2.5f);
       r.Qhr = 50;
       r.RoomZone = 1;
       line(s, 2, 1, 4, 1, 3, 2.5f);
     },
     " inkorrekter Raum 2", " Local incorrect 2"},
    {"air balance",
     [](Session& s) {
       Room& r = s.project.rooms[1];
       r.Vsu = 30;
       s.project.zones[1].Tsuz = 18;
       Room& t = room(s, 40, "Flur", 2, 2, 2.5f);
       t.Vsuj = 51;  // 30 + 0 + 20 + 1
       t.Tsuj = 20;
     },
     " Zu geringe Luftzufuhr zum Gebäude als Ersatz für die Überströmluft zu R 40",
     " Air introduit insuffisant pour compenser l'air transféré vers R 40"},
};

TEST(BuildingCalc, StopsWithTheirMessages) {
  for (const StopCase& c : kStops) {
    for (int sprak : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + " Sprak " + std::to_string(sprak));
      Session s = oneRoomBuilding(sprak);
      c.change(s);
      s.project.basics.ResultsOk = -1;
      MessageSink sink;
      BuildingCalcResult res = NcalcGeb(s, sink);
      EXPECT_EQ(res.outcome, BuildingOutcome::Stopped);
      EXPECT_TRUE(res.stoppedWithMessage());
      EXPECT_EQ(sink.error, sprak == 1 ? c.french : c.german);
      EXPECT_EQ(s.project.basics.ResultsOk, 0);
    }
  }
}

TEST(BuildingCalc, AirBalanceBoundaryPasses) {
  Session s = oneRoomBuilding(0);
  s.project.rooms[1].Vsu = 30;
  s.project.zones[1].Tsuz = 18;
  Room& t = room(s, 40, "Flur", 2, 2, 2.5f);
  t.Vsuj = 50;  // exactly Vsuz + Vmecz + 20
  t.Tsuj = 20;
  MessageSink sink;
  EXPECT_EQ(NcalcGeb(s, sink).outcome, BuildingOutcome::Completed) << sink.error;
}

TEST(BuildingCalc, RoomMessagesOfTheLastPass) {
  Session s = oneRoomBuilding(0);
  s.project.rooms[1].Vda = 3;  // warning " nmin?  "
  MessageSink sink, editor;
  BuildingCalcResult res = NcalcGeb(s, sink, &editor);
  ASSERT_EQ(res.outcome, BuildingOutcome::Completed);
  EXPECT_EQ(editor.warning, " nmin?  ");  // first pass: the room editor's lines
  ASSERT_EQ(res.roomMessages.size(), 1u);
  EXPECT_EQ(res.roomMessages[0].room, 1);
  EXPECT_EQ(res.roomMessages[0].warning, " nmin?  ");
}

// Leakage coefficient by exposed facades, zone height h = hr + dh, height above
// ground and shielding.
TEST(BuildingCalc, LeakageCoefficientTable) {
  struct Case {
    int facades;
    float hr;
    int hub, glage;
    float fqvz;
  };
  const Case cases[] = {
      {0, 2.5f, 0, 2, 0},     {1, 2.5f, 0, 2, 0.03f},  {1, 7.7f, 0, 2, 0.05f},  {1, 12, 0, 2, 0.08f},
      {1, 21, 0, 2, 0.11f},   {2, 11.7f, 0, 2, 0.08f}, {2, 2.5f, 60, 2, 0.09f}, {2, 2.5f, 0, 1, 0.07f},
      {2, 2.5f, 0, 3, 0.03f}, {2, 7.7f, 0, 3, 0.05f},  {2, 21, 0, 1, 0.11f},    {3, 2.5f, 0, 0, 0.42f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.facades) + " " + std::to_string(c.hr) + " " + std::to_string(c.glage));
    Session s = makeSession(0);
    s.project.basics.Glage = static_cast<int16_t>(c.glage);
    Zone& z = s.project.zones[1];
    z.Hr = c.hr;
    z.Dh = 0.3f;
    z.Hub = static_cast<int16_t>(c.hub);
    z.Fqvz = 0.42f;  // kept when no shielding class is chosen
    opaque(s, 1, 0.3f);
    opaque(s, 2, 0.3f, 0.8f);  // towards an unheated space: not exposed
    room(s, 1, "Wohnen", 4, 5, 2.5f);
    line(s, 1, 1, 4, 2, 5, 2.5f);
    const int orientations[] = {4, 6, 8};
    for (int k = 0; k < c.facades; ++k) line(s, 1, 2 + k, orientations[k], 1, 4, 2.5f);
    MessageSink sink;
    NcalcRa(s, 1, sink);
    NcalcGeb(s, sink);
    EXPECT_EQ(z.Anzfas, c.facades);
    EXPECT_FLOAT_EQ(z.Fqvz, c.fqvz);
  }
}

// A zone with one existing room applies fi-z = 1; with two rooms the basics' 0.8.
TEST(BuildingCalc, SimultaneityOnlyForZonesWithSeveralRooms) {
  for (int rooms : {1, 2}) {
    Session s = makeSession(0);
    opaque(s, 1, 0.3f);
    window(s, 2);
    for (int r = 1; r <= rooms; ++r) {
      room(s, r, "Zimmer", 4, 5, 2.5f).Vda = 1;  // qv,min = 50 dominates
      line(s, r, 1, 4, 1, 5, 2.7f);
      line(s, r, 2, 4, 2, 1.2f, 1.5f);
      MessageSink roomSink;
      NcalcRa(s, r, roomSink);
    }
    MessageSink sink;
    ASSERT_EQ(NcalcGeb(s, sink).outcome, BuildingOutcome::Completed) << sink.error;
    const float perRoom = rooms == 1 ? 50.0f : 40.0f;
    EXPECT_NEAR(s.project.zones[1].Vvrz, perRoom * rooms, 1e-3);
    EXPECT_NEAR(s.project.rooms[1].Vvr, 50, 1e-3);  // the room itself keeps qv,min
  }
}

TEST(BuildingCalc, ZoneWithoutRoomsGetsTheLongTimeConstant) {
  Session s = oneRoomBuilding(0);
  Zone& z2 = s.project.zones[2];
  z2 = s.project.zones[1];
  z2.Zon = "OG";
  z2.R1 = 101;
  z2.R2 = 200;
  s.project.basics.ZoneCount = 2;
  MessageSink sink;
  ASSERT_EQ(NcalcGeb(s, sink).outcome, BuildingOutcome::Completed);
  EXPECT_FLOAT_EQ(z2.Tau, 1000);
  EXPECT_FLOAT_EQ(z2.Dttau, 0);  // 0.015 * 1000 - 3.4 = 11.6, limited to 0
}

TEST(BuildingCalc, DeviationListOfRooms) {
  Session s = makeSession(0);
  for (int r : {3, 7, 9, 12, 15}) {
    s.project.rooms[static_cast<size_t>(r)].Qhr = 10;
    s.project.rooms[static_cast<size_t>(r)].Vda = 0.8f;
  }
  s.project.rooms[5].Qhr = 10;
  s.project.rooms[5].Vda = 0.3f;
  ListDeviations(s);
  EXPECT_EQ(s.project.Abwei[0], "Luftwechsel nmin Raum 3 7 9...");
  EXPECT_EQ(s.project.Abwei[1], "");
  s.settings.Sprak = 1;
  ListDeviations(s);
  EXPECT_EQ(s.project.Abwei[0], "Taux de renouvellement d'air R 3 7 9...");

  Session ch = makeSession(0);
  ch.project.basics.Gleinat = 0.45f;
  ch.project.basics.N50 = 11.5f;
  ch.project.zones[1].Cda = 60;
  ListDeviations(ch);
  EXPECT_EQ(ch.project.Abwei[0], "Tiefer Gleichzeitigkeitsfaktor fi-z");
  EXPECT_EQ(ch.project.Abwei[1], "Luftdurchlässigkeit n50");
  EXPECT_EQ(ch.project.Abwei[2], "Wärmespeicherfähigkeit Gebäude Ceff");
}

TEST(BuildingCalc, RoomLeftOutsideTheZonesStopsAtTheRoomCheck) {
  Session s = oneRoomBuilding(0);
  s.project.zones[1].R1 = 2;  // room 1 keeps RoomZone 1 but gets " Zone ??"
  MessageSink sink;
  EXPECT_EQ(NcalcGeb(s, sink).outcome, BuildingOutcome::Stopped);
  EXPECT_EQ(sink.error, " inkorrekter Raum 1");
}

// Without rooms, or with rooms that have no floor area yet, the mean external
// temperature (weighted by Ar) has nothing to divide by: the run stops with a
// message instead of an arithmetic fault.
TEST(BuildingCalc, NoFloorAreaStopsWithAMessage) {
  struct Case {
    const char* name;
    std::function<void(Session&)> make;
  };
  const Case cases[] = {
      {"new project without rooms", [](Session&) {}},
      {"a room named but without dimensions",
       [](Session& s) {
         room(s, 1, "Wohnen", 0, 0, 0);
         MessageSink quiet;
         NcalcRa(s, 1, quiet);
       }},
  };
  for (const Case& c : cases) {
    for (int sprak : {0, 1, 2, 3}) {
      SCOPED_TRACE(std::string(c.name) + " Sprak " + std::to_string(sprak));
      Session s = makeSession(sprak);
      c.make(s);
      s.project.basics.ResultsOk = -1;
      MessageSink sink;
      BuildingCalcResult res = NcalcGeb(s, sink);
      EXPECT_EQ(res.outcome, BuildingOutcome::Stopped);
      EXPECT_EQ(sink.error, sprak == 1 ? " Aucun local avec surface" : " Keine Räume mit Bodenfläche");
      EXPECT_TRUE(sink.notices.empty());
      EXPECT_EQ(s.project.basics.ResultsOk, 0);
    }
  }
}

// A genuine arithmetic fault (a floor plan of 1e20 m overflows the volume
// sum) is still a run-time failure with its notice.
TEST(BuildingCalc, OverflowIsARunTimeFailure) {
  Session s = oneRoomBuilding(0);
  Room& r = s.project.rooms[1];
  r.Ll[0] = r.Ll[1] = r.Ll[2] = 1e20f;
  MessageSink sink;
  BuildingCalcResult res = NcalcGeb(s, sink);
  EXPECT_EQ(res.outcome, BuildingOutcome::Failed);
  ASSERT_FALSE(sink.notices.empty());
  EXPECT_EQ(sink.notices.back(), "Fehler Überlauf");
  EXPECT_EQ(s.project.basics.ResultsOk, 0);
}

}  // namespace
}  // namespace mirta
