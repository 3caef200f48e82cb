// The room list: row texts, zone assignment, and the command that chooses,
// deletes or copies rooms with its questions and refusals.
#include <gtest/gtest.h>

#include <deque>

#include "../../fixtures/rooms/test_project.h"
#include "rooms/room_calc.h"
#include "rooms/room_list.h"

namespace mirta {
namespace {

using namespace mirta::testing;

// Every box is recorded in order; confirm takes the next scripted answer and answers false once
// the queue is empty, as Cancel would.
class ScriptedAnswers final : public RoomListDialogs {
 public:
  struct Box {
    std::string title, text;
    bool question;
  };
  std::deque<bool> answers;  // empty: Cancel, the preselected button
  std::vector<Box> boxes;

  bool confirm(const std::string& title, const std::string& text) override {
    boxes.push_back({title, text, true});
    if (answers.empty()) return false;
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void inform(const std::string& title, const std::string& text) override {
    boxes.push_back({title, text, false});
  }
};

// A room with results set directly (no calculation), for the row layout.
Room& resultRoom(Session& s, int r) {
  // The values carry fractions so the row shows how each column rounds, for example 456.6 as 457
  // and 0.456 as 0.46.
  Room& rm = s.project.rooms[static_cast<size_t>(r)];
  rm.Rbez = "Wohnzimmer";
  rm.RoomZone = 1;
  rm.RoomOk = -1;
  rm.Ti = 20;
  rm.Te = -8;
  rm.Ar = 25.4f;
  rm.lines[0].Qt = 1234.4f;
  rm.Qvr = 456.6f;
  rm.Qhr = 1690.2f;
  rm.Qar = 66.4f;
  rm.QhrAr = 67;
  rm.Nth = 0.456f;
  rm.Ftb = 12;
  rm.AoriR[1] = 3;
  rm.AoriR[2] = 4.4f;
  rm.AoriR[4] = 10;
  rm.AoriR[9] = 25.4f;
  rm.AoriR[10] = 25.6f;
  rm.Aw = 5.24f;
  return rm;
}

TEST(RoomListRow, ColumnsAndMark) {
  Session s = makeSession(0);
  resultRoom(s, 7);
  const std::string expected =
      "   7   Wohnzimmer             EG       20  -8    25  1234   457  1690    66    67   0.46   12 "
      "    7   10    0    0   25   26   5.2    7";
  EXPECT_EQ(RoomListRow(s.project, 7), expected);
  // RoomOfRow reads the room number back from the row text.
  EXPECT_EQ(RoomOfRow(expected), 7);

  // The mark " - ": not calculated, or no heat load; a decimal comma on screen.
  struct Case {
    int16_t ok;
    float qhr;
    const char* mark;
  };
  // The mark is " - " when the room is not calculated or has no load, and blank only when both are
  // given.
  for (const Case& c : {Case{0, 1690.2f, " - "}, Case{-1, 0, " - "}, Case{-1, 1690.2f, "   "}}) {
    Room& rm = s.project.rooms[7];
    rm.RoomOk = c.ok;
    rm.Qhr = c.qhr;
    // The third argument sets the decimal separator, so 0.456 appears as 0,46.
    const std::string row = RoomListRow(s.project, 7, ',');
    EXPECT_EQ(row.substr(4, 3), c.mark) << c.ok << " " << c.qhr;
    EXPECT_NE(row.find("   0,46"), std::string::npos) << row;
  }
}

TEST(RoomListRow, DesignationAndZoneCutByCharacters) {
  Session s = makeSession(0);
  // The zone name is longer than its 8 columns and must be cut.
  s.project.zones[1].Zon = "Obergeschoss";  // longer than the 8 columns
  Room& rm = resultRoom(s, 4321);
  // Each character takes two bytes, so a cut by bytes would split a character; text::mid counts
  // characters.
  rm.Rbez = "Ääääääääääääääääääääääääääääää";  // 30 characters, 60 bytes
  const std::string row = RoomListRow(s.project, 4321);
  EXPECT_EQ(row.substr(0, 7), "4321   ");
  EXPECT_EQ(text::mid(row, 8, 23), text::left(rm.Rbez, 23));
  EXPECT_EQ(text::mid(row, 31, 8), "Obergesc");
  // The room number again at the end, so that every row is as long.
  EXPECT_EQ(text::length(row), text::length(RoomListRow(s.project, 4321)));
  EXPECT_EQ(text::right(row, 5), " 4321");
  // A room outside every zone shows no zone name.
  rm.RoomZone = 0;
  // Zone 0 shows 8 blanks instead of a name.
  EXPECT_EQ(text::mid(RoomListRow(s.project, 4321), 31, 8), "        ");
}

TEST(RoomList, ZonesAssignedByRangeLaterZoneWins) {
  Session s = makeSession(0);
  Project& p = s.project;
  p.basics.ZoneCount = 2;
  // Zone 2 takes zone 1's values and then overlaps it on 15..20.
  p.zones[1].R1 = 1, p.zones[1].R2 = 20;
  p.zones[2] = p.zones[1];
  p.zones[2].R1 = 15, p.zones[2].R2 = 30;
  // A room outside every range keeps its stored zone and is not reset to 0.
  p.rooms[40].RoomZone = 3;  // outside every range: keeps its value
  AssignRoomZones(p);
  EXPECT_EQ(p.rooms[14].RoomZone, 1);
  EXPECT_EQ(p.rooms[15].RoomZone, 2);
  EXPECT_EQ(p.rooms[30].RoomZone, 2);
  EXPECT_EQ(p.rooms[31].RoomZone, 0);
  EXPECT_EQ(p.rooms[40].RoomZone, 3);
  EXPECT_EQ(ZoneHoldingRoom(p, 16), 2);
  // ZoneHoldingRoom looks only at the ranges, so room 40 gets 0 despite its stored 3.
  EXPECT_EQ(ZoneHoldingRoom(p, 40), 0);
}

TEST(RoomList, FieldsAreLimited) {
  struct Case {
    const char* text;
    int value;
    bool replaced;
  };
  // The leading number is read, decimals are rounded with either separator, negatives and
  // non-numbers give 0, and more than 5000 is cut to 5000 and flagged.
  for (const Case& c :
       {Case{"", 0, false}, Case{"12", 12, false}, Case{" 7abc", 7, false}, Case{"5000", 5000, false},
        Case{"5001", 5000, true}, Case{"99999", 5000, true}, Case{"-3", 0, false}, Case{"x", 0, false},
        Case{"12,6", 13, false}, Case{"12.6", 13, false}}) {
    // replaced starts true so the test proves the function writes false.
    bool replaced = true;
    EXPECT_EQ(RoomListField(c.text, &replaced), c.value) << c.text;
    EXPECT_EQ(replaced, c.replaced) << c.text;
  }
}

// Zone 1 rooms 1..100 (Hr 2.5), zone 2 rooms 101..200 (Hr 2.7); rooms 1..3,
// 10..12 and 21 calculated.
class RoomListCommand : public ::testing::Test {
 protected:
  // Zone 2 copies zone 1 and then gets its own range 101..200 and room height 2.7.
  void SetUp() override {
    s = makeSession(0);
    Zone& z2 = s.project.zones[2];
    z2 = s.project.zones[1];
    z2.Zon = "OG";
    z2.R1 = 101;
    z2.R2 = 200;
    z2.Hr = 2.7f;
    s.project.basics.ZoneCount = 2;
    opaque(s, 1, 0.3f);
    for (int r : {1, 2, 3, 10, 11, 12, 21}) {
      room(s, r, "Raum " + std::to_string(r), 4, 5, 2.5f);
      line(s, r, 1, 4, 1, 4, 2.8f);
      MessageSink sink;
      NcalcRa(s, r, sink);
      // Each room must have a load, or the marks and overwrite questions below would test empty
      // rooms.
      ASSERT_NE(s.project.rooms[static_cast<size_t>(r)].Qhr, 0) << sink.error;
    }
    AssignRoomZones(s.project);
    // Results are set valid so deleting or copying can be seen resetting them to 0.
    s.project.basics.ResultsOk = -1;
  }
  // R0neu 0 means delete, any other value copies R0..R1 to R0neu onwards.
  RoomListOutcome run(int r0, int r1, int r0neu, int selected = 0) {
    return RunRoomListCommand(s, RoomListFields{r0, r1, r0neu}, selected, dialogs);
  }
  bool used(int r) const { return s.project.rooms[static_cast<size_t>(r)].isUsed(); }

  Session s;
  ScriptedAnswers dialogs;
};

TEST_F(RoomListCommand, ChooseTakesR0OrTheSelectedRow) {
  struct Case {
    int r0, selected, chosen;
  };
  // A typed R0 wins over the selected row; room 77 is chosen although it is empty.
  for (const Case& c : {Case{12, 0, 12}, Case{12, 3, 12}, Case{0, 3, 3}, Case{0, 0, 0}, Case{77, 0, 77}}) {
    const RoomListOutcome out = run(c.r0, 0, 0, c.selected);
    EXPECT_EQ(out.chosen, c.chosen) << c.r0 << " " << c.selected;
    EXPECT_EQ(out.clearR0, c.chosen != 0);
  }
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(RoomListCommand, DeleteAsksOnceForOneRoomTwiceForSeveral) {
  // R1 below R0: nothing at all.
  RoomListOutcome out = run(5, 3, 0);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_FALSE(out.refill || out.clearFields);

  dialogs.answers = {true};
  out = run(3, 3, 0);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].title, "Löschen Räume");
  EXPECT_EQ(dialogs.boxes[0].text, "Löschen von R= 3 bis R= 3 ?");
  EXPECT_FALSE(used(3));
  EXPECT_TRUE(out.refill && out.clearFields);
  EXPECT_EQ(s.app.Modified, -1);
  EXPECT_EQ(s.project.basics.ResultsOk, 0);
  // The deleted room keeps its zone number, which follows from its number and not from its data.
  EXPECT_EQ(s.project.rooms[3].RoomZone, 1);

  dialogs.boxes.clear();
  dialogs.answers = {true, true};
  run(10, 12, 0);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[1].text, "Sie löschen mehrere Räume !");
  EXPECT_FALSE(used(10) || used(11) || used(12));
}

TEST_F(RoomListCommand, DeleteCancelled) {
  // Cancel in the first box empties the fields, in the second it leaves them.
  dialogs.answers = {false};
  RoomListOutcome out = run(1, 2, 0);
  EXPECT_TRUE(out.clearFields);
  EXPECT_TRUE(used(1) && used(2));
  dialogs.answers = {true, false};
  out = run(1, 2, 0);
  EXPECT_FALSE(out.clearFields || out.refill);
  EXPECT_TRUE(used(1) && used(2));
  EXPECT_EQ(s.app.Modified, 0);
}

TEST_F(RoomListCommand, ImpossibleRangesRefused) {
  struct Case {
    int r0, r1, r0neu;
  };
  // Target overlapping the source at either end; last target above 5000.
  for (const Case& c : {Case{1, 3, 3}, Case{10, 12, 8}, Case{1, 3, 1}, Case{1, 3, 4999}}) {
    dialogs.boxes.clear();
    const RoomListOutcome out = run(c.r0, c.r1, c.r0neu);
    ASSERT_EQ(dialogs.boxes.size(), 1u) << c.r0neu;
    // A refusal only informs and asks nothing, so no answers are used.
    EXPECT_FALSE(dialogs.boxes[0].question);
    EXPECT_EQ(dialogs.boxes[0].title, "MIRTA-54");
    EXPECT_EQ(dialogs.boxes[0].text, "Unmögliche Eingabe");
    EXPECT_FALSE(out.clearFields || out.refill);
  }
  EXPECT_FALSE(used(4) || used(5));
}

TEST_F(RoomListCommand, CopyAcceptedAfterTheSource) {
  dialogs.answers = {true};
  // The targets 4..6 are empty, so only the copy itself is asked.
  const RoomListOutcome out = run(1, 3, 4);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].title, "Kopieren Räume");
  EXPECT_EQ(dialogs.boxes[0].text, "Kopieren von R= 1 bis R= 3    Kopie(n) von R= 4 bis R= 6");
  for (int t = 4; t <= 6; ++t) {
    EXPECT_EQ(s.project.rooms[static_cast<size_t>(t)].Rbez, "Raum " + std::to_string(t - 3));
    EXPECT_EQ(s.project.rooms[static_cast<size_t>(t)].Qhr, s.project.rooms[static_cast<size_t>(t - 3)].Qhr);
  }
  EXPECT_TRUE(out.refill && out.clearFields);
  EXPECT_EQ(s.app.Modified, -1);
  EXPECT_EQ(s.project.basics.ResultsOk, 0);
}

TEST_F(RoomListCommand, RefusedOverwriteStopsTheCopyThere) {
  dialogs.answers = {true, false};  // copy: OK; room 21 exists: Cancel
  // Rooms 20 and 22 are empty but 21 is calculated, so the copy asks before it.
  const RoomListOutcome out = run(10, 12, 20);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[1].text, "Raum R= 21 existiert bereits. Ueberschreiben ?");
  EXPECT_EQ(s.project.rooms[20].Rbez, "Raum 10");
  EXPECT_EQ(s.project.rooms[21].Rbez, "Raum 21");
  // Refusing the overwrite ends the copy, so room 22 is not written either.
  EXPECT_FALSE(used(22));
  EXPECT_TRUE(out.clearFields);
}

TEST_F(RoomListCommand, RoomWithOnlyADesignationIsNotOverwrittenWithoutAsking) {
  // A room with only a designation counts as existing, though it has no lines or load.
  s.project.rooms[5].Rbez = "Neu, noch ohne Zeilen";  // listed, no heat load yet
  dialogs.answers = {true, false};
  run(1, 1, 5);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[1].text, "Raum R= 5 existiert bereits. Ueberschreiben ?");
  EXPECT_EQ(s.project.rooms[5].Rbez, "Neu, noch ohne Zeilen");
}

TEST_F(RoomListCommand, TargetOutsideEveryZoneRefused) {
  // 199..201: room 201 lies in no zone, even with a zone number left over.
  s.project.rooms[201].RoomZone = 2;
  dialogs.answers = {true};
  const RoomListOutcome out = run(1, 3, 199);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[1].text, "Der Zielbereich R0neu... muss in einer definierten Zone liegen");
  // The range is checked before anything is copied, so 199 and 200 stay empty too.
  EXPECT_FALSE(used(199) || used(200) || used(201));
  EXPECT_FALSE(out.clearFields);
}

TEST_F(RoomListCommand, CopyIntoAnotherZoneTakesItsHeightsAndIsMarked) {
  dialogs.answers = {true, true};
  run(1, 2, 150);
  const Room& src = s.project.rooms[1];
  const Room& t = s.project.rooms[150];
  // The source's 2.5 m equals zone 1's height, so the copy takes zone 2's 2.7.
  EXPECT_FLOAT_EQ(t.Ll[2], 2.7f);               // room height = zone 1's: zone 2's
  EXPECT_FLOAT_EQ(t.lines[1].Bh, 2.7f + 0.3f);  // storey height likewise
  EXPECT_EQ(src.RoomOk, -1);
  // The copy is marked not calculated, while the source keeps its result.
  EXPECT_EQ(t.RoomOk, 0);
  EXPECT_EQ(RoomListRow(s.project, 150).substr(4, 3), " - ");
  // Within the same zone the mark stays.
  dialogs.answers = {true};
  run(1, 1, 50);
  EXPECT_EQ(RoomListRow(s.project, 50).substr(4, 3), "   ");
}

TEST_F(RoomListCommand, FrenchTexts) {
  s.settings.Sprak = 1;
  dialogs.answers = {true, false};
  run(10, 11, 0);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[0].title, "Supprimer des locaux");
  EXPECT_EQ(dialogs.boxes[0].text, "Supprimer de R= 10 jusqu'à R= 11 ?");
  EXPECT_EQ(dialogs.boxes[1].text, "Vous supprimez plusieurs locaux !");
  dialogs.boxes.clear();
  dialogs.answers = {true, false};
  run(1, 2, 20);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[0].title, "Copier des locaux");
  EXPECT_EQ(dialogs.boxes[0].text, "Copier de R= 1 jusqu'à R= 2    Copie(s) de R= 20 jusqu'à R= 21");
  EXPECT_EQ(dialogs.boxes[1].text, "Le local R= 21 existe déjà. Continuer ?");
  dialogs.boxes.clear();
  // The refusal comes before any question, so no answers are needed.
  run(1, 3, 2);
  EXPECT_EQ(dialogs.boxes.at(0).text, "Entrée impossible");
  dialogs.boxes.clear();
  dialogs.answers = {true};
  // Room 300 lies in no zone, so the second box refuses the target.
  run(1, 1, 300);
  EXPECT_EQ(dialogs.boxes.at(1).text,
            "Il faut que le domaine-cible R0nouv... soit contenu dans une zone définie");
}

}  // namespace
}  // namespace mirta
