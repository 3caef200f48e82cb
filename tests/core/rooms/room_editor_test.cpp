// The room editor's decisions: orientation words, field locks, proposals,
// thermal-bridge sums, line insert/delete/move, row texts and lookups.
#include <gtest/gtest.h>

#include "../../fixtures/rooms/test_project.h"
#include "rooms/room_calc.h"
#include "rooms/room_editor.h"

namespace mirta {
namespace {

using namespace mirta::testing;

TEST(RoomEditor, OrientationWords) {
  const struct {
    const char* typed;
    int ori;
  } cases[] = {{"sw", 5},  {"SW", 5},     {"ne", 1},   {"n", 8},    {"nw", 7},  {"se", 3},
               {"e", 2},   {"w", 6},      {"s", 4},    {"oben", 9}, {"h", 9},   {"haut", 9},
               {"O", 9},   {"unten", 10}, {"bas", 10}, {"b", 10},   {"12", 10}, {"10", 10},
               {"0", 0},   {"-3", 0},     {"", 0},     {"xyz", 0},  {"4.5", 4}, {"5.5", 6},
               {"  7", 7}, {"NO", 0},     {" sw ", 5}, {"4,5", 4},  {"5,5", 6}, {"7m", 7}};
  for (const auto& c : cases) EXPECT_EQ(OrientationFromText(c.typed), c.ori) << '"' << c.typed << '"';
}

TEST(RoomEditor, UnknownOrientationWordsAreRefused) {
  // A word the field does not know keeps the line's orientation; an empty text
  // and 0 still end the line list (orientation 0).
  const struct {
    const char* typed;
    std::optional<int16_t> ori;
  } cases[] = {{"SO", std::nullopt},
               {"NO", std::nullopt},
               {"xyz", std::nullopt},
               {"Süd", std::nullopt},
               {"-", std::nullopt},
               {",", std::nullopt},
               {"", 0},
               {"  ", 0},
               {"0", 0},
               {"-3", 0},
               {"sw", 5},
               {"oben", 9},
               {"Ost", 9},
               {"bas", 10},
               {"3,4", 3},
               {"12", 10}};
  for (const auto& c : cases) EXPECT_EQ(ReadOrientation(c.typed), c.ori) << '"' << c.typed << '"';
  EXPECT_EQ(UnknownOrientationMessage(0, " SO "),
            " Orientierung unbekannt: SO   (N NE E SE S SW W NW, oben, unten, 1-10)");
  EXPECT_EQ(UnknownOrientationMessage(1, "NO"),
            " Orientation inconnue: NO   (N NE E SE S SW W NW, haut, bas, 1-10)");
  EXPECT_EQ(UnknownOrientationMessage(2, "x"),
            " Orientierung unbekannt: x   (N NE E SE S SW W NW, oben, unten, 1-10)");
}

TEST(RoomEditor, LockLineFieldsByMethodAndFactorB) {
  const struct {
    int wahl;
    float b;
    bool length, widthHeight, deduction, temperatures, du;
  } cases[] = {
      {1, 1, true, true, false, false, true},     // window to outside
      {3, 1, true, false, false, false, false},   // Psi
      {4, 1, false, false, false, false, false},  // Chi
      {0, 1, true, true, true, false, true},      // layers to outside
      {0, 0, true, true, true, true, false},      // layers to a heated room
      {2, 0.5f, true, true, true, false, true},   // U entered, unheated space
      {5, 0.6f, true, true, true, false, true},   // ground
  };
  for (const auto& k : cases) {
    Session s = makeSession();
    opaque(s, 1, 0.3f, k.b, k.wahl);
    RoomLine& l = line(s, 1, 1, 4, 1, 2, 3, 1, 0.5f);
    l.Tj = 18;
    l.Tn = 15;
    l.Fc = 0.05f;
    // Read without writing first: the same locks, the line as it was.
    const RoomLine unlocked = l;
    const LineLocks read = LineLocksOf(s.project, 1, 1);
    EXPECT_TRUE(l == unlocked);
    const LineLocks locks = LockLineFields(s.project, 1, 1);
    SCOPED_TRACE(::testing::Message() << "Wahl " << k.wahl << " B " << k.b);
    EXPECT_EQ(read.length, locks.length);
    EXPECT_EQ(read.widthHeight, locks.widthHeight);
    EXPECT_EQ(read.deduction, locks.deduction);
    EXPECT_EQ(read.temperatures, locks.temperatures);
    EXPECT_EQ(read.du, locks.du);
    EXPECT_EQ(read.changed, locks.changed);
    EXPECT_EQ(locks.length, k.length);
    EXPECT_EQ(locks.widthHeight, k.widthHeight);
    EXPECT_EQ(locks.deduction, k.deduction);
    EXPECT_EQ(locks.temperatures, k.temperatures);
    EXPECT_EQ(locks.du, k.du);
    // Locked values are set to 0, open ones kept.
    EXPECT_EQ(l.Lt, k.length ? 2.0f : 0.0f);
    EXPECT_EQ(l.Bh, k.widthHeight ? 3.0f : 0.0f);
    EXPECT_EQ(l.Aab, k.deduction ? 0.5f : 0.0f);
    EXPECT_EQ(l.Tj, k.temperatures ? 18 : 0);
    EXPECT_EQ(l.Fc, k.du ? 0.05f : 0.0f);
    // Applying the locks again changes nothing more.
    EXPECT_TRUE(locks.changed);
    EXPECT_FALSE(LockLineFields(s.project, 1, 1).changed);
    EXPECT_FALSE(LineLocksOf(s.project, 1, 1).changed);
  }
}

// Lines 1, 2 windows (1.2 x 1.5, n 2 and 0.8 x 2.0), orientation 4; line 3 an
// opaque wall, same orientation.
Session wallBelowWindows() {
  Session s = makeSession();
  window(s, 1);
  opaque(s, 2, 0.3f);
  room(s, 1, "Wohnen", 4, 5, 2.5f);
  line(s, 1, 1, 4, 1, 1.2f, 1.5f, 2);
  line(s, 1, 2, 4, 1, 0.8f, 2.0f, 1);
  line(s, 1, 3, 4, 2, 0, 0, 0);
  return s;
}

TEST(RoomEditor, DeductionSumsTheOpeningsDirectlyAbove) {
  Session s = wallBelowWindows();
  EXPECT_FLOAT_EQ(ProposeDeduction(s.project, 1, 3), 5.2f);  // 1.2*1.5*2 + 0.8*2.0
  // A window with another orientation in between ends the sum.
  s.project.rooms[1].lines[2].Ori = 6;
  EXPECT_FLOAT_EQ(ProposeDeduction(s.project, 1, 3), 0.0f);
  s.project.rooms[1].lines[2].Ori = 4;
  // A deduction of a window counts against it; a door ("-" designation) is an opening.
  s.project.rooms[1].lines[2].Aab = 0.6f;
  s.project.components[3].Bauteilbez = "-Tür";
  s.project.components[3].K = 2;
  line(s, 1, 4, 4, 3, 1, 2);
  line(s, 1, 5, 4, 2, 0, 0);
  EXPECT_FLOAT_EQ(ProposeDeduction(s.project, 1, 5), 2.0f);  // only the door: line 3 is opaque
  EXPECT_FLOAT_EQ(ProposeDeduction(s.project, 1, 3), 4.6f);
  // No proposal for a window line or for line 1.
  EXPECT_FLOAT_EQ(ProposeDeduction(s.project, 1, 2), 0.0f);
  EXPECT_FLOAT_EQ(ProposeDeduction(s.project, 1, 1), 0.0f);
}

TEST(RoomEditor, ThermalBridgeSumsBackToTheSameComponent) {
  Session s = makeSession();
  window(s, 1);
  window(s, 2, 0.5f);        // another factor B: not counted
  opaque(s, 3, 0.1f, 1, 3);  // Psi
  room(s, 1, "Wohnen", 4, 5, 2.5f);
  line(s, 1, 1, 4, 1, 1.2f, 1.5f, 2);  // before the previous Psi line: not counted
  line(s, 1, 2, 4, 3, 4, 0);
  line(s, 1, 3, 4, 1, 1.2f, 1.5f, 2);
  line(s, 1, 4, 4, 2, 3.0f, 3.0f, 1);
  line(s, 1, 5, 4, 1, 1.0f, 2.0f, 1);
  line(s, 1, 6, 4, 3, 0, 0);
  EXPECT_FLOAT_EQ(*ThermalBridgeLength(s.project, 1, 6, BridgeSum::Heights), 10.0f);  // 2*1.5*2 + 2*2
  EXPECT_FLOAT_EQ(*ThermalBridgeLength(s.project, 1, 6, BridgeSum::Length), 3.4f);    // 1.2*2 + 1
  EXPECT_FLOAT_EQ(*ThermalBridgeLength(s.project, 1, 6, BridgeSum::Perimeter), 16.8f);
  EXPECT_FALSE(ThermalBridgeLength(s.project, 1, 5, BridgeSum::Length));  // not a Psi line
}

TEST(RoomEditor, ProposalsOnEnteringAField) {
  Session s = wallBelowWindows();
  MessageSink sink;
  NcalcRa(s, 1, sink);  // Ar 20, Vr 50
  // Window: width and height of the component's reference window.
  s.project.rooms[1].lines[1].Lt = 0;
  s.project.rooms[1].lines[1].Bh = 0;
  EXPECT_FLOAT_EQ(*ProposeLength(s.project, 1, 1), 1.2f);
  EXPECT_FLOAT_EQ(*ProposeWidthHeight(s.project, 1, 1), 1.5f);
  // Opaque wall: storey height Dh + Vr/Ar = 0.3 + 2.5.
  EXPECT_FLOAT_EQ(*ProposeWidthHeight(s.project, 1, 3), 2.8f);
  EXPECT_FALSE(ProposeLength(s.project, 1, 3));
  // Floor: max((sqrt 20 + 0.44)(sqrt 20 + 0.12), 1.11*20) = 22.557 -> 22.6.
  s.project.rooms[1].lines[3].Ori = 10;
  EXPECT_FLOAT_EQ(*ProposeLength(s.project, 1, 3), 22.6f);
  EXPECT_FLOAT_EQ(*ProposeWidthHeight(s.project, 1, 3), 1.0f);
  // Psi: a blank.
  opaque(s, 3, 0.1f, 1, 3);
  line(s, 1, 4, 4, 3, 0, 0);
  EXPECT_FLOAT_EQ(*ProposeWidthHeight(s.project, 1, 4), 0.0f);
  // Geometry: width 1, hr1 from the zone, hr2 from part 1.
  Room& r = s.project.rooms[1];
  r.Ll[1] = r.Ll[2] = 0;
  EXPECT_FLOAT_EQ(*ProposeDimension(s.project, 1, 1), 1.0f);
  EXPECT_FLOAT_EQ(*ProposeDimension(s.project, 1, 2), 2.5f);
  r.Ll[2] = 2.6f;
  EXPECT_FALSE(ProposeDimension(s.project, 1, 5));  // ar2 not set
  r.Ll[3] = 2;
  EXPECT_FLOAT_EQ(*ProposeDimension(s.project, 1, 5), 2.6f);
  EXPECT_FALSE(ProposeDimension(s.project, 1, 0));
}

TEST(RoomEditor, DeletingLineOneOfAFullRoomEmptiesLineFifty) {
  Room room;
  for (int j = 1; j <= kMaxLine; ++j) {
    room.lines[static_cast<size_t>(j)].Ori = 4;
    room.lines[static_cast<size_t>(j)].Lt = static_cast<float>(j);
  }
  ASSERT_TRUE(DeleteLine(room, 1));
  EXPECT_EQ(room.lines[1].Lt, 2.0f);
  EXPECT_EQ(room.lines[49].Lt, 50.0f);
  EXPECT_EQ(room.lines[50].Ori, 0);
  EXPECT_EQ(room.lines[50].Aab, -1.0f);
  ASSERT_TRUE(InsertLine(room, 2));
  EXPECT_EQ(room.lines[2].Ori, 0);
  EXPECT_EQ(room.lines[2].Aab, -1.0f);
  EXPECT_EQ(room.lines[3].Lt, 3.0f);
  EXPECT_EQ(room.lines[50].Lt, 50.0f);  // 49 moved down, the emptied 50 lost
  EXPECT_FALSE(InsertLine(room, 50));
  EXPECT_FALSE(DeleteLine(room, 50));
  EXPECT_EQ(room.lines[50].Lt, 50.0f);
}

TEST(RoomEditor, MoveButtons) {
  const struct {
    LineMove move;
    int c, lineMax, expected;
  } cases[] = {
      {LineMove::First, 7, 20, 1},     {LineMove::TenUp, 15, 20, 5}, {LineMove::TenUp, 11, 20, 1},
      {LineMove::Up, 1, 20, 1},        {LineMove::Up, 7, 20, 6},     {LineMove::TenDown, 5, 20, 15},
      {LineMove::TenDown, 12, 20, 20}, {LineMove::Last, 3, 20, 20},  {LineMove::Down, 20, 20, 20},
      {LineMove::Down, 5, 20, 6},
  };
  for (const auto& k : cases) {
    Room room;
    room.LineMax = static_cast<int16_t>(k.lineMax);
    EXPECT_EQ(MoveLine(room, k.c, k.move).line, k.expected) << static_cast<int>(k.move) << " from " << k.c;
  }
  // Down beyond LineMax only from a complete line; upward moves raise LineMax.
  Room room;
  room.LineMax = 3;
  room.lines[4] = RoomLine{.Ori = 4, .Art = 1, .Anz = 1};
  EXPECT_EQ(MoveLine(room, 4, LineMove::Down).line, 5);
  room.lines[4].Anz = 0;
  EXPECT_EQ(MoveLine(room, 4, LineMove::Down).line, 4);
  EXPECT_EQ(MoveLine(room, 6, LineMove::Up).line, 5);
  EXPECT_EQ(room.LineMax, 6);
}

TEST(RoomEditor, FingerprintFollowsValuesButNotTheDesignation) {
  Session s = wallBelowWindows();
  const double before = RoomFingerprint(s.project, 1);
  s.project.rooms[1].Rbez = "Küche";
  EXPECT_EQ(RoomFingerprint(s.project, 1), before);
  s.project.rooms[1].lines[50].Tn = 1;
  EXPECT_GT(RoomFingerprint(s.project, 1) - before, 0.5);
  s.project.rooms[1].lines[50].Tn = 0;
  s.project.rooms[1].RoomZone = 1;
  s.project.zones[1].Tsuz = 18;
  EXPECT_GT(RoomFingerprint(s.project, 1) - before, 17.5);
}

TEST(RoomEditor, RowTexts) {
  Session s = wallBelowWindows();
  opaque(s, 4, 0.5f, 0);  // to a heated room
  line(s, 1, 4, 6, 4, 3, 2.5f);
  s.project.rooms[1].lines[4].Tj = 18;
  MessageSink sink;
  RoomCalcInfo info = NcalcRa(s, 1, sink);
  // Before line 1.
  LineRowText t = LineRow(s, 1, 0, RowKind::Above, info.A, ',');
  EXPECT_EQ(t.ori, " .");
  EXPECT_EQ(t.dtk, ".");
  EXPECT_EQ(t.qt, "   .");
  // A window line above: decimal comma, U of the window, tooltips.
  t = LineRow(s, 1, 1, RowKind::Above, info.A, ',');
  EXPECT_EQ(t.lt, "1,2 ");
  EXPECT_EQ(t.a, "   3,6 ");
  EXPECT_EQ(t.ku, " 1,36 ");
  EXPECT_EQ(t.tipKu, "B=1  g=0,5  Ff=0,72");
  EXPECT_EQ(t.tj, " ");  // B > 0 without Tj: blank, far-side temperature in the tooltip
  EXPECT_EQ(t.tipTj, "Tj= -8°C");
  // The wall: A_ shown, A net.
  t = LineRow(s, 1, 3, RowKind::Above, info.A, '.');
  EXPECT_EQ(t.lt, " ");
  EXPECT_EQ(t.a, " ");
  // Heated neighbour: Tj shown, Tn blank? No: B = 0 shows Tn even when 0.
  t = LineRow(s, 1, 4, RowKind::Below, info.A, '.');
  EXPECT_EQ(t.tj, "18 ");
  EXPECT_EQ(t.tn, " ");  // below the edit row a 0 is empty
  t = LineRow(s, 1, 4, RowKind::Above, info.A, '.');
  EXPECT_EQ(t.tn, "0 ");
  // An empty line below the edit row shows only its number and designation.
  t = LineRow(s, 1, 5, RowKind::Below, info.A, '.');
  EXPECT_EQ(t.n, "5 ");
  EXPECT_EQ(t.ori, " ");
  EXPECT_EQ(t.ku, " ");
  EXPECT_TRUE(LineRow(s, 1, 51, RowKind::Below, info.A, '.').n.empty());
  // The edit row's area: L*B,H*n - A_.
  RoomLine l;
  l.Lt = 5;
  l.Bh = 2.8f;
  l.Anz = 1;
  l.Aab = 5.2f;
  EXPECT_EQ(EditRowArea(l, '.'), "   8.8");
  l.Aab = -1;
  EXPECT_EQ(EditRowArea(l, '.'), "");
}

TEST(RoomEditor, ShortNumbersShowWhatWasTyped) {
  // Typed values come back as typed, not as the digits of their nearest float;
  // computed ones keep at most 7 significant digits.
  const struct {
    float value;
    char sep;
    const char* shown;
  } cases[] = {
      {8.22f, '.', "8.22"},      {8.22f, ',', "8,22"},      {1234.567f, '.', "1234.567"},
      {0.1f + 0.2f, '.', "0.3"}, {12.299999f, '.', "12.3"}, {-0.0f, '.', "0"},
      {1.0e-5f, '.', "0.00001"}, {20.0f, '.', "20"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortNumber(c.value, c.sep), c.shown) << c.value;
}

TEST(RoomEditor, HelpLineFollowsTheLine) {
  Session s = wallBelowWindows();
  EXPECT_EQ(RoomHelpLine(s, 1, 3, RoomField::Aab), " F1 = Hilfe      F2 = Summe(Abzugsflächen)");
  EXPECT_EQ(RoomHelpLine(s, 1, 2, RoomField::Aab), " F1 = Hilfe");  // a window
  EXPECT_EQ(RoomHelpLine(s, 1, 3, RoomField::Fc), " F1 = Hilfe");   // Swiss: no picture
  s.settings.Sprak = 1;
  EXPECT_EQ(RoomHelpLine(s, 1, 3, RoomField::Ori), " F1 = Aide      F7 = Copier lignes");
  // A Psi line: the sums of its length, spelt as in the reports.
  s.project.components[2].Wahl = 3;
  EXPECT_EQ(RoomHelpLine(s, 1, 3, RoomField::Lt),
            " F1 = Aide      F2 = PT-Somme(L)      F3 = PT-Somme(2H)      F4 = PT-Somme(2L+2H)");
  s.settings.Sprak = 0;
  EXPECT_EQ(RoomHelpLine(s, 1, 3, RoomField::Lt),
            " F1 = Hilfe      F2 = WB-Summe(L)      F3 = WB-Summe(2H)      F4 = WB-Summe(2L+2H)");
}

TEST(RoomEditor, DesignationAsStored) {
  const struct {
    std::string typed, stored;
  } cases[] = {
      {"Bad", "Bad"},              // what was typed, nothing completed
      {"Küche ", "Küche"},         // no trailing blank
      {"Bad Nord  ", "Bad Nord"},  // blanks inside stay
      {std::string(60, 'x'), std::string(22, 'x')},
      {"Séjour à l'étage, côté lac", "Séjour à l'étage, côté"},  // 22 characters, not bytes
      {"Zimmer                   3", "Zimmer"},                  // cut first, then trimmed
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RoomDesignationToStore(c.typed), c.stored) << c.typed;
  for (int sprak : {0, 1}) {
    for (const char* d : RoomDesignations(sprak)) {
      EXPECT_EQ(RoomDesignationToStore(d), d);  // every list entry is stored as it reads
      EXPECT_FALSE(std::string(d).empty());
    }
  }
}

}  // namespace
}  // namespace mirta
