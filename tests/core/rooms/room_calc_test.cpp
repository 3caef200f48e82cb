// The room heat-load calculation: the worked example, window lines, ground
// lines, stored corrections, every message and the run-time failure rules.
#include <gtest/gtest.h>

#include "../../fixtures/rooms/test_project.h"
#include "rooms/room_calc.h"

namespace mirta {
namespace {

using namespace mirta::testing;

// The worked example: Sprak 0, zone results still 0, rho*cp 0.32,
// Te,Ref -8, dTh 0; room 4 x 5 x 2.5, Ti 20, nmin 0.3; one wall line S
// 5 x 2.7 with a layer construction U 0.30, B 1.
Session workedExample() {
  Session s = makeSession(0);
  opaque(s, 1, 0.30f);
  room(s, 1, "Wohnen", 4, 5, 2.5f);
  line(s, 1, 1, 4, 1, 5, 2.7f);
  return s;
}

// Every expected value below follows from dT = Ti - Te = 20 - -8 = 28, the floor 4 * 5 = 20 m2,
// the volume 20 * 2.5 = 50 m3 and the wall 5 * 2.7 = 13.5 m2.
TEST(RoomCalc, WorkedExample) {
  Session s = workedExample();
  MessageSink sink;
  // The returned info carries per-line values such as the areas in A, while the room's own results
  // are written into the session's room 1.
  RoomCalcInfo info = NcalcRa(s, 1, sink);
  const Room& r = s.project.rooms[1];
  // RoomOk -1 marks a room calculated without error; the message table below shows errors set it
  // to 0 while warnings leave it at -1.
  EXPECT_EQ(r.RoomOk, -1);
  EXPECT_EQ(sink.error, "");
  EXPECT_EQ(sink.warning, "");
  EXPECT_EQ(r.RoomZone, 1);
  EXPECT_EQ(r.Te, -8);
  EXPECT_NEAR(r.Ar, 20, 1e-5);
  EXPECT_NEAR(r.Vr, 50, 1e-4);
  EXPECT_NEAR(info.A[1], 13.5, 1e-5);
  EXPECT_NEAR(r.lines[1].Qt, 113.4, 1e-3);  // 13.5 * 0.30 * 28
  // Entry 0 of the line array holds the sums over the room's lines, so with one wall line it
  // repeats that line's 113.4 W.
  EXPECT_NEAR(r.lines[0].Qt, 113.4, 1e-3);
  EXPECT_NEAR(r.lines[0].Qtn, 113.4, 1e-3);
  EXPECT_NEAR(r.Aenv, 13.5, 1e-5);
  EXPECT_NEAR(r.AoriR[4], 13.5, 1e-5);
  // With the zone results still 0 the infiltration takes 0.05 * Vr; InfiltrationWithZoneValues
  // covers the form that uses the zone values.
  EXPECT_NEAR(r.Vinf, 2.5, 1e-5);  // 0.05 * 50
  EXPECT_NEAR(r.Vmin, 15, 1e-4);   // 0.3 * 50
  EXPECT_EQ(r.HasOpening, 0);
  // Without an opening the minimum air change is not applied: Vvr stays at Vinf, 2.5, although
  // Vmin is 15.
  EXPECT_NEAR(r.Vvr, 2.5, 1e-5);
  EXPECT_NEAR(r.Qvr, 22.4, 1e-3);  // 2.5 * 0.32 * 28
  // Qhr is transmission plus ventilation, 113.4 + 22.4 = 135.8 W.
  EXPECT_NEAR(r.Qhr, 135.8, 1e-3);
  EXPECT_NEAR(r.Qhrn, 135.8, 1e-3);
  // The load per floor area, 135.8 / 20 = 6.79, is stored rounded to 7.
  EXPECT_EQ(r.QhrAr, 7);
  // The air change is Vvr / Vr = 2.5 / 50.
  EXPECT_NEAR(r.Nth, 0.05, 1e-6);
  EXPECT_EQ(r.LineMax, 1);
  EXPECT_EQ(r.Ftb, 0);
  EXPECT_FALSE(info.highRoom);

  // A glazed component towards outside makes the room one with openings.
  window(s, 2);
  line(s, 1, 2, 4, 2, 1.2f, 1.5f);
  NcalcRa(s, 1, sink);
  EXPECT_EQ(r.HasOpening, 1);
  EXPECT_NEAR(r.Vvr, 15, 1e-4);  // max(2.5, 15)
  EXPECT_NEAR(r.Aw, 1.8, 1e-5);
}

// Running the calculation twice must give bit-identical results, so none of them may build on what
// an earlier run stored.
TEST(RoomCalc, RecalculationChangesNothing) {
  Session s = workedExample();
  MessageSink sink;
  NcalcRa(s, 1, sink);
  Room first = s.project.rooms[1];
  NcalcRa(s, 1, sink);
  const Room& again = s.project.rooms[1];
  EXPECT_EQ(first.Qhr, again.Qhr);
  EXPECT_EQ(first.Qvr, again.Qvr);
  EXPECT_EQ(first.lines[0].Qtn, again.lines[0].Qtn);
}

// Window component 1.2 x 1.5, one pane 1.0 x 1.3, Uf 1.5, Ug 1.1, Psi 0.06.
TEST(RoomCalc, WindowLineSizes) {
  Session s = makeSession(0);
  Component& w = window(s, 2);
  // The reference U comes from 1.5 * (1.8 - 1.3) + 1.1 * 1.3 + 0.06 * 4.6 = 2.456 over the frame
  // area 1.8.
  const float reference = w.K;  // 2.456 / 1.8 = 1.36444
  struct Case {
    float width;
    float lg;
    float u;
    float ff;
    int fneu;
  };
  // 0.2 m wider: b = 1.4 - 0.2 = 1.2, c = 1.3, Ag = 1.56, lg = 2 * (1.2 + 1.3) = 5,
  // U = (1.5 * (2.1 - 1.56) + 1.1 * 1.56 + 0.06 * 5) / 2.1 = 2.826 / 2.1 = 1.345714,
  // Ff = 1.56 / 2.1 = 0.742857.
  const Case cases[] = {
      {1.2f, 4.6f, reference, 1.3f / 1.8f, 0},  // reference size
      {1.3f, 4.6f, reference, 1.3f / 1.8f, 0},  // 0.1 m wider: within 0.105
      {1.4f, 4.6f, 1.345714f, 0.742857f, 1},    // recomputed
      {1.4f, 4.0f, reference, 0.742857f, 1},    // glass perimeter inconsistent: U stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // The component's glass perimeter is set per case; 4.0 does not match the 1.0 x 1.3 pane, so U
    // keeps its reference value while Ff is still recomputed.
    w.Lvrb = c.lg;
    EXPECT_NEAR(FUW(w, c.width, 1.5f), c.u, 1e-5);
    EXPECT_NEAR(FFF(w, c.width, 1.5f), c.ff, 1e-5);
    // The room is rebuilt on every pass so that each case starts from a single fresh window line.
    room(s, 1, "Zimmer", 4, 5, 2.5f);
    line(s, 1, 1, 4, 2, c.width, 1.5f);
    MessageSink sink;
    NcalcRa(s, 1, sink);
    const Room& r = s.project.rooms[1];
    // Fneu follows the size alone: it is 1 for the 1.4 m width even where U could not be
    // recomputed.
    EXPECT_EQ(r.lines[1].Fneu, c.fneu);
    EXPECT_NEAR(r.lines[1].Qt, c.u * c.width * 1.5f * 28, 1e-3);
  }
  // A zero width or a negative height gives 0 instead of a U value or a frame factor.
  EXPECT_EQ(FUW(w, 0, 1.5f), 0);
  EXPECT_EQ(FFF(w, 1.4f, -1), 0);
}

TEST(RoomCalc, GroundLinesUseTheDepthTable) {
  // Floor 4 x 5 against ground, U 0.4, B 1, Te,m 8, Ti 20:
  // Qt = 20 * 0.4 * (20 - 8) * fT,ann.
  struct Case {
    float depth;
    float factor;
  };
  // The depth table gives 0.6 up to 0.5 m, then 0.5 and 0.4; at 4 m the factor is 0 and the floor
  // adds no load.
  const Case cases[] = {{0.2f, 0.6f}, {0.5f, 0.6f}, {1.0f, 0.5f}, {3.0f, 0.4f}, {4.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    Session s = makeSession(0);
    // Component 3 is a ground component with U 0.4 and B 1, and its depth Zue selects the row of
    // the table.
    Component& g = opaque(s, 3, 0.4f, 1, 5);
    g.Zue = c.depth;
    room(s, 1, "Keller", 4, 5, 2.5f);
    // Orientation 10 makes this room line a floor of 4 x 5 m.
    line(s, 1, 1, 10, 3, 4, 5);
    MessageSink sink;
    NcalcRa(s, 1, sink);
    const Room& r = s.project.rooms[1];
    // The factor read from the table is stored back on the component.
    EXPECT_FLOAT_EQ(g.FTann, c.factor);
    EXPECT_NEAR(r.lines[1].Qt, 20 * 0.4 * 12 * c.factor, 1e-3);
    // The only line is against ground, so the room's ground part Qar equals that line's Qt.
    EXPECT_NEAR(r.Qar, r.lines[1].Qt, 1e-4);
  }
}

TEST(RoomCalc, HighRoomSurchargesOnlyFromFourMetres) {
  // The two heights sit on either side of the 4 m limit.
  for (float h : {3.9f, 4.0f}) {
    SCOPED_TRACE(h);
    Session s = makeSession(0);
    opaque(s, 1, 0.5f);
    Room& r = room(s, 1, "Halle", 4, 5, h);
    r.Dtistern = 2;
    // line returns the stored line, so its dTk* can be set directly.
    line(s, 1, 1, 4, 1, 5, 2).Dtkstern = 3;
    MessageSink sink;
    RoomCalcInfo info = NcalcRa(s, 1, sink);
    const bool high = h >= 4.0f;
    EXPECT_EQ(info.highRoom, high);
    // Below 4 m the calculation clears the stored surcharges instead of ignoring them.
    EXPECT_EQ(r.Dtistern, high ? 2 : 0);
    EXPECT_EQ(r.lines[1].Dtkstern, high ? 3 : 0);
    // dk = Ti + dTk*: 10 m2 * 0.5 * (23 - -8) or (20 - -8)
    EXPECT_NEAR(r.lines[1].Qt, 5 * (high ? 31 : 28), 1e-3);
  }
}

TEST(RoomCalc, StoredCorrections) {
  Session s = makeSession(0);
  opaque(s, 1, 0.3f);
  // Method 3 marks a Psi line and method 4 a Chi line, with values 0.1 and 0.2.
  Component& psi = opaque(s, 4, 0.1f, 1, 3);
  Component& chi = opaque(s, 5, 0.2f, 1, 4);
  (void)psi;
  (void)chi;
  Room& r = room(s, 1, "Zimmer", 4, 5, 2.5f);
  // A Vda of 0 is replaced by a default: 0.3 here under Sprak 0, 0.5 below under Sprak 2.
  r.Vda = 0;
  line(s, 1, 1, 4, 1, 5, 2.7f, 0, -1).Fc = 0.3f;  // n 0 -> 1, A_ -1 -> 0, dU 0.3 -> 0.15
  line(s, 1, 2, 4, 1, 3, 2.7f).Fc = -0.05f;       // dU -> 0
  line(s, 1, 3, 4, 4, 5, 2.7f, 2, 1);             // Psi: B,H and A_ -> 0
  line(s, 1, 4, 4, 5, 5, 2.7f, 3, 1);             // Chi: L, B,H and A_ -> 0
  MessageSink sink;
  NcalcRa(s, 1, sink);
  const auto& l = r.lines;
  EXPECT_EQ(l[1].Anz, 1);
  EXPECT_EQ(l[1].Aab, 0);
  EXPECT_FLOAT_EQ(l[1].Fc, 0.15f);
  EXPECT_FLOAT_EQ(l[2].Fc, 0);
  EXPECT_EQ(l[3].Bh, 0);
  EXPECT_EQ(l[3].Aab, 0);
  EXPECT_EQ(l[3].Lt, 5);
  EXPECT_EQ(l[4].Lt, 0);
  EXPECT_EQ(l[4].Bh, 0);
  EXPECT_EQ(l[4].Aab, 0);
  EXPECT_FLOAT_EQ(r.Vda, 0.3f);
  // Line 1: 13.5 * (0.3 + 0.15) * 28; Psi 5 * 2 * 0.1 * 28; Chi 3 * 0.2 * 28.
  EXPECT_NEAR(l[1].Qt, 13.5 * 0.45 * 28, 1e-3);
  // The Psi line counts 5 m twice: 5 * 2 * 0.1 * 28 = 28.
  EXPECT_NEAR(l[3].Qt, 28, 1e-4);
  // The Chi line counts 3 points: 3 * 0.2 * 28 = 16.8.
  EXPECT_NEAR(l[4].Qt, 16.8, 1e-4);
  // Thermal bridges: 13.5 * 0.15 * 28 + 28 + 16.8 = 101.5 of 170.1 + 8.1 * 0.3 * 28 + 44.8.
  const double qtn = 13.5 * 0.45 * 28 + 8.1 * 0.3 * 28 + 28 + 16.8;
  EXPECT_NEAR(r.Qtb, 101.5, 1e-3);
  // Ftb is that part as a rounded percentage of the transmission: 100 * 101.5 / 282.94 = 35.87,
  // stored as 36.
  EXPECT_EQ(r.Ftb, static_cast<int>(100 * 101.5 / qtn + 0.5));
  EXPECT_EQ(sink.warning, " dU ?  ");

  // Sprak 2 applies other rules: the default Vda is 0.5 and no dU warning is given.
  Session de = makeSession(2);
  opaque(de, 1, 0.3f);
  room(de, 1, "Zimmer", 4, 5, 2.5f).Vda = 0;
  line(de, 1, 1, 4, 1, 5, 2.7f).Fc = 0.05f;
  // The sink is reused, so the empty warning after this run shows that each run replaces the
  // earlier warning.
  NcalcRa(de, 1, sink);
  EXPECT_FLOAT_EQ(de.project.rooms[1].Vda, 0.5f);
  EXPECT_EQ(sink.warning, "");  // dU is a Swiss warning only
}

// The room is heated to 24 degrees, and the inner wall of component 6 has B 0 towards a room given
// by Tj and Tn.
TEST(RoomCalc, AdjacentRoomLinesUseTjAndTn) {
  Session s = makeSession(0);
  opaque(s, 1, 0.3f);
  opaque(s, 6, 1.0f, 0);  // inner wall B = 0
  room(s, 1, "Bad", 3, 3, 2.5f, 24);
  line(s, 1, 1, 4, 1, 3, 2.5f);
  RoomLine& inner = line(s, 1, 2, 2, 6, 3, 2.5f);
  inner.Tj = 20;
  inner.Tn = 16;
  inner.Fc = 0.1f;  // not applied against heated rooms
  MessageSink sink;
  NcalcRa(s, 1, sink);
  const Room& r = s.project.rooms[1];
  // Qt uses Tj: 3 * 2.5 * 1.0 * (24 - 20) = 30.
  EXPECT_NEAR(r.lines[2].Qt, 7.5 * 1.0 * 4, 1e-4);
  // Qtn uses Tn: 7.5 * 1.0 * (24 - 16) = 60.
  EXPECT_NEAR(r.lines[2].Qtn, 7.5 * 1.0 * 8, 1e-4);
  // The whole difference between the room's Qtn and Qt, 60 - 30, comes from the inner line.
  EXPECT_NEAR(r.lines[0].Qtn - r.lines[0].Qt, 30, 1e-3);
  // Only the outside wall, 3 * 2.5, counts as envelope, not the wall to the heated room.
  EXPECT_NEAR(r.Aenv, 7.5, 1e-5);
  EXPECT_NEAR(r.Qhrn - r.Qhr, 30, 1e-3);
}

TEST(RoomCalc, InfiltrationWithZoneValues) {
  Session s = workedExample();
  Zone& z = s.project.zones[1];
  // The zone's volume, envelope and factor spread the zone infiltration over the room's share of
  // the envelope.
  z.Vrz = 200;
  z.Aenvz = 54;
  z.Fqvz = 0.05f;
  MessageSink sink;
  NcalcRa(s, 1, sink);
  // 200 * 3 * 0.05 * 13.5 / 54
  EXPECT_NEAR(s.project.rooms[1].Vinf, 7.5, 1e-4);

  Session de = workedExample();
  de.settings.Sprak = 2;
  de.project.zones[1].Fqvz = 0.05f;
  NcalcRa(de, 1, sink);
  EXPECT_NEAR(de.project.rooms[1].Vinf, 13.5 * 3 * 0.05, 1e-4);  // Aenv * qenv,50 * Fqv
}

// Zone supply air at 18 degrees and transfer air at 18 degrees, each counted by its shortfall
// below Ti.
TEST(RoomCalc, SupplyTransferAndExhaustAir) {
  Session s = workedExample();
  Room& r = s.project.rooms[1];
  s.project.zones[1].Tsuz = 18;
  r.Vsu = 30;
  r.Vsuj = 20;
  r.Tsuj = 18;
  r.Vmecinf = 40;
  MessageSink sink;
  NcalcRa(s, 1, sink);
  // The supply air is converted by (Ti - Tsu) / (Ti - Te): 30 * 2 / 28.
  EXPECT_NEAR(r.Vsufv, 30 * 2 / 28.0, 1e-4);
  EXPECT_NEAR(r.Vsujfv, 20 * 2 / 28.0, 1e-4);
  // With supply, transfer and exhaust air the room counts as one with openings, though it has no
  // window line.
  EXPECT_EQ(r.HasOpening, 1);
  // q = max(2.5 + 40, 15 - 30 - 20) = 42.5
  EXPECT_NEAR(r.Vvr, 42.5 + 50 * 2 / 28.0, 1e-4);
  EXPECT_EQ(sink.error, "");
  EXPECT_EQ(sink.warning, "");
}

// Each case changes the worked example; isError chooses whether the text must appear as the error
// with RoomOk 0 or as the warning with RoomOk -1.
struct MessageCase {
  const char* name;
  void (*change)(Session&);
  const char* german;
  const char* french;
  bool isError;
};

const MessageCase kMessageCases[] = {
    {"no zone", [](Session& s) { s.project.zones[1].R2 = 0; }, " Zone ??", " Zone ??", true},
    {"designation", [](Session& s) { s.project.rooms[1].Rbez.clear(); }, " keine Raumbezeichnung",
     " Désignation inexistante", true},
    {"floor area", [](Session& s) { s.project.rooms[1].Ll[1] = 0.02f; },
     " Bodenfläche oder Volumen unzulässig", " Surface du sol ou volume inadmissible", true},
    {"basics", [](Session& s) { s.project.basics.BasicsOk = 0; }, " Grundlagen inkorrekt",
     " Bases incorrectes", true},
    {"psi length",
     [](Session& s) {
       opaque(s, 4, 0.1f, 1, 3);
       // A Psi line with length 0 and width 0 has no valid length.
       line(s, 1, 2, 4, 4, 0, 0);
     },
     " Unzulässige Länge Zeile N= 2", " Longueur incorrecte ligne N= 2", true},
    {"area", [](Session& s) { s.project.rooms[1].lines[1].Aab = 20; }, " Fehlerhafte Eingabe Zeile N= 1",
     " Entrée incorrecte ligne N= 1", true},
    {"component missing", [](Session& s) { line(s, 1, 2, 4, 9, 1, 1); }, " Bauteil fehlt Zeile N= 2",
     " Elément manque ligne N= 2", true},
    {"empty line between", [](Session& s) { line(s, 1, 3, 4, 1, 1, 1); }, " Bauteil fehlt Zeile N= 2",
     " Elément manque ligne N= 2", true},
    {"component invalid", [](Session& s) { s.project.components[1].Status = 0; }, " inkorrekter Bauteil 1",
     " Elément incorrect 1", true},
    {"transfer temperature",
     [](Session& s) {
       s.project.rooms[1].Vsuj = 10;
       // A transfer temperature of 71 is rejected as an error, while 14 further down only gives a
       // warning.
       s.project.rooms[1].Tsuj = 71;
     },
     " Ttrans ??", " Ttrans ??", true},
    {"dU", [](Session& s) { s.project.rooms[1].lines[1].Fc = 0.05f; }, " dU ?  ", " dU ?  ", false},
    {"Tj missing",
     [](Session& s) {
       opaque(s, 6, 1, 0);
       // A line against a heated room without temperatures is still calculated but warns.
       line(s, 1, 2, 2, 6, 3, 2.5f);  // Tj = Tn = 0
     },
     " Tj,Tn N=2  ", " Tj,Tn N=2  ", false},
    {"Tn above Tj",
     [](Session& s) {
       opaque(s, 6, 1, 0);
       RoomLine& l = line(s, 1, 2, 2, 6, 3, 2.5f);
       l.Tj = 15;
       l.Tn = 18;
     },
     " Tn >Tj N=2  ", " Tn >Tj N=2  ", false},
    {"nmin", [](Session& s) { s.project.rooms[1].Vda = 2.5f; }, " nmin?  ", " nmin?  ", false},
    {"supply temperature", [](Session& s) { s.project.rooms[1].Vsu = 10; }, " Tsup?  ", " Tsup?  ", false},
    {"transfer temperature low",
     [](Session& s) {
       s.project.rooms[1].Vsuj = 10;
       s.project.rooms[1].Tsuj = 14;
     },
     " Ttrans?  ", " Ttrans?  ", false},
};

// Sprak 0 gives the German texts and Sprak 1 the French ones.
TEST(RoomCalc, MessagesInBothLanguages) {
  for (const MessageCase& c : kMessageCases) {
    for (int sprak : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + " Sprak " + std::to_string(sprak));
      Session s = workedExample();
      s.settings.Sprak = static_cast<int16_t>(sprak);
      c.change(s);
      MessageSink sink;
      NcalcRa(s, 1, sink);
      const std::string expected = sprak == 1 ? c.french : c.german;
      if (c.isError) {
        EXPECT_EQ(sink.error, expected);
        EXPECT_EQ(s.project.rooms[1].RoomOk, 0);
      } else {
        EXPECT_EQ(sink.error, "");
        EXPECT_EQ(sink.warning, expected);
        EXPECT_EQ(s.project.rooms[1].RoomOk, -1);
      }
    }
  }
}

// Room 300 lies outside zone 2's range 101..200, yet it keeps the zone it had, so a stale number
// still drives the results.
TEST(RoomCalc, RoomOutsideEveryZoneKeepsItsZone) {
  Session s = workedExample();
  s.project.zones[2] = s.project.zones[1];
  s.project.zones[2].R1 = 101;
  s.project.zones[2].R2 = 200;
  s.project.zones[2].Dttau = -2;
  s.project.basics.ZoneCount = 2;
  s.project.rooms[300] = s.project.rooms[1];
  s.project.rooms[300].RoomZone = 2;
  MessageSink sink;
  NcalcRa(s, 300, sink);
  EXPECT_EQ(sink.error, " Zone ??");
  EXPECT_EQ(s.project.rooms[300].RoomZone, 2);
  // The zone offset -2 lowers Te from -8 to -10, so dT is 30 and Qhr scales from 135.8 to 135.8 /
  // 28 * 30.
  EXPECT_EQ(s.project.rooms[300].Te, -10);  // calculated with the zone it had
  EXPECT_NEAR(s.project.rooms[300].Qhr, 135.8 / 28 * 30, 1e-2);
}

TEST(RoomCalc, TemperatureAtOrAboveInsideGivesNoConversions) {
  Session s = workedExample();
  // An outside temperature of 22 above Ti 20 turns the (Ti - Tsu) / (Ti - Te) conversions off, and
  // ventilation gives no positive load.
  s.project.basics.Tenorm = 22;
  Room& r = s.project.rooms[1];
  r.Vsu = 30;
  r.Vsuj = 20;
  r.Tsuj = 18;
  s.project.zones[1].Tsuz = 18;
  MessageSink sink;
  NcalcRa(s, 1, sink);
  EXPECT_EQ(r.Vsufv, 0);
  EXPECT_EQ(r.Vsujfv, 0);
  EXPECT_LE(r.Qvr, 0);
}

TEST(RoomCalc, FailureOutsideTheLinePassEndsTheRoom) {
  // Ti + dTi* = Te: the conversion of the supply air divides by zero.
  Session s = workedExample();
  // The room is 4 m high so that the dTi* of -28 is kept and Ti + dTi* equals Te.
  Room& r = room(s, 1, "Halle", 4, 5, 4);
  r.Dtistern = -28;
  r.Vsu = 10;
  s.project.zones[1].Tsuz = 18;
  // The sentinel shows that the failure stops the calculation before Qvr is written.
  r.Qvr = 777;  // not reached
  MessageSink sink;
  RoomCalcInfo info = NcalcRa(s, 1, sink);
  // A run-time failure is reported through info.failed and one notice, and the room is marked not
  // calculated.
  EXPECT_TRUE(info.failed);
  ASSERT_EQ(sink.notices.size(), 1u);
  EXPECT_EQ(sink.notices[0], "Fehler Division durch Null");
  EXPECT_EQ(r.RoomOk, 0);
  EXPECT_EQ(r.Qvr, 777);
}

TEST(RoomCalc, AirChangeOverflowIsARunTimeFailure) {
  // A room of almost no volume (a mistyped dimension) with 100 m3/h exhaust
  // air and Ti = Te: every result fits, but qv,th / Vr exceeds the range of a
  // real. It is reported as a failure instead of storing an infinite n th.
  Session s = workedExample();
  // Ti is -8, equal to Te, so no load arises.
  Room& r = room(s, 1, "Schacht", 1e-20f, 1e-10f, 1e-10f, -8);
  r.lines[1] = RoomLine{};
  r.Vmecinf = 100;
  r.Nth = 0.5f;  // not reached
  MessageSink sink;
  RoomCalcInfo info = NcalcRa(s, 1, sink);
  // 1e-20 * 1e-10 * 1e-10 is still above 0, so the failure comes from the division and not from a
  // zero volume.
  ASSERT_GT(r.Vr, 0);
  EXPECT_EQ(r.Qhr, 0);
  EXPECT_TRUE(info.failed);
  ASSERT_EQ(sink.notices.size(), 1u);
  EXPECT_EQ(sink.notices[0], "Fehler Überlauf");
  EXPECT_EQ(r.RoomOk, 0);
  EXPECT_EQ(r.Nth, 0.5f);
}

TEST(RoomCalc, FailureInsideTheLinePassEndsThatPassOnly) {
  // Nine rows in the ground table: reading it fails.
  Session s = workedExample();
  MessageSink sink;
  NcalcRa(s, 1, sink);  // results of an earlier calculation stay where the pass ends
  int key = 2;
  // Key 2 must be the heading of the ground table for the inserted rows to land inside it.
  ASSERT_EQ(s.Stdrd[static_cast<size_t>(key)].substr(0, 5), "A.2.3");
  s.Stdrd.insert(s.Stdrd.begin() + key + 4, 6, "    2.0   0.45");
  // Cutting back to kStdrdLines keeps the text's length, dropping the lines pushed past its end.
  s.Stdrd.resize(kStdrdLines);
  s.project.rooms[1].lines[1].Qt = 55;
  s.project.rooms[1].Vda = 0.4f;
  // The pass fails although the room has no ground line, and the steps after it use the new Vda of
  // 0.4.
  NcalcRa(s, 1, sink);
  const Room& r = s.project.rooms[1];
  ASSERT_EQ(sink.notices.size(), 1u);
  EXPECT_EQ(sink.notices[0], "Fehler Index außerhalb des gültigen Bereichs");
  EXPECT_EQ(r.RoomOk, 0);
  EXPECT_EQ(r.lines[1].Qt, 55);   // the line pass did not run
  EXPECT_NEAR(r.Vmin, 20, 1e-4);  // the steps after it did: 0.4 * 50
  EXPECT_NEAR(r.Qvr, 22.4, 1e-3);
}

}  // namespace
}  // namespace mirta
