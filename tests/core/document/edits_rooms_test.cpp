// The changes of the room windows: undone and redone byte for byte in the
// saved file, their names, opening a room (a change only where it changes
// what is saved) and the room list's command planned before it writes.
#include "document/edits_rooms.h"
#include "document_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/project_file.h"
#include "rooms/room_calc.h"

namespace mirta {
namespace {

using testing::saved;

std::unique_ptr<Session> load(const std::string& path) { return testing::loadProject(path); }

int firstRoomWithLines(const Project& p) {
  for (int r = 1; r <= kMaxRoom; ++r)
    if (p.rooms[static_cast<size_t>(r)].LineMax >= 2) return r;
  return 0;
}

int lastFreeRoomInAZone(const Project& p) {
  for (int r = kMaxRoom; r >= 1; --r)
    if (!p.rooms[static_cast<size_t>(r)].isUsed() && ZoneHoldingRoom(p, r) > 0) return r;
  return 0;
}

// Answers every question with the next answer (yes when none is left).
class Answers final : public RoomListDialogs {
 public:
  explicit Answers(std::vector<bool> answers = {}) : answers_(std::move(answers)) {}
  bool confirm(const std::string&, const std::string& text) override {
    questions.push_back(text);
    if (answers_.empty()) return true;
    const bool a = answers_.front();
    answers_.erase(answers_.begin());
    return a;
  }
  void inform(const std::string&, const std::string& text) override { informed.push_back(text); }
  std::vector<std::string> questions, informed;

 private:
  std::vector<bool> answers_;
};

class RoomEditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = load(std::string(MIRTA_DATA) + "/Beispiel.dh");
    doc = std::make_unique<ProjectDocument>(*s);
    doc->setVerifyParts(true);
    r = firstRoomWithLines(s->project);
    ASSERT_GT(r, 0);
  }
  Room& room(int n) { return s->project.rooms[static_cast<size_t>(n)]; }
  // Apply, undo and redo give the saved file of before and after.
  void roundTrip(Change change) {
    const int16_t modified = s->app.Modified;
    const std::string before = saved(*s);
    ASSERT_TRUE(doc->apply(std::move(change))) << "the change changed nothing";
    const std::string after = saved(*s);
    ASSERT_NE(before, after);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(saved(*s), before);
    EXPECT_EQ(s->app.Modified, modified);
    ASSERT_TRUE(doc->redo());
    EXPECT_EQ(saved(*s), after);
    ASSERT_TRUE(doc->undo());
  }

  std::unique_ptr<Session> s;
  std::unique_ptr<ProjectDocument> doc;
  int r = 0;
};

TEST_F(RoomEditsTest, EveryChangeOfTheRoomWindowsIsUndoneAndRedoneByteForByte) {
  const int n = r;
  roundTrip(edits::roomInputEdit(
      n, edits::roomInputLabel(RoomInput::Lt, n, 2),
      [n](Session& x) { x.project.rooms[static_cast<size_t>(n)].lines[2].Lt += 0.5f; }, 0));
  roundTrip(edits::roomDesignationEdit(n, "Atelier mit einer sehr langen Bezeichnung", 0));
  int16_t tsu = 18;
  room(n).Vsu = 0;
  ASSERT_TRUE(doc->apply(edits::roomInputEdit(
      n, {"Vsu", "Vsu"}, [n](Session& x) { x.project.rooms[static_cast<size_t>(n)].Vsu = 50; }, 0)));
  roundTrip(edits::supplyTemperatureEdit(n, edits::roomInputLabel(RoomInput::Tsu, n, 0), {}, &tsu, 0));
  const int target = lastFreeRoomInAZone(s->project);
  ASSERT_GT(target, 0);
  Answers yes;
  const RoomListPlan copy = PlanRoomListCommand(*s, {n, n, target}, 0, yes);
  ASSERT_TRUE(copy.writes());
  roundTrip(edits::roomListEdit(s->project, copy));
  const RoomListPlan remove = PlanRoomListCommand(*s, {n, n + 1, 0}, 0, yes);
  ASSERT_EQ(remove.deleted, (std::vector<int>{n, n + 1}));
  roundTrip(edits::roomListEdit(s->project, remove));
}

TEST_F(RoomEditsTest, ATypedValueIsOneChangeWithItsCalculationNamedByFieldLineAndRoom) {
  const int n = r;
  MessageSink sink;
  const float before = room(n).lines[2].Qt;
  ASSERT_TRUE(doc->apply(edits::roomInputEdit(
      n, edits::roomInputLabel(RoomInput::Lt, n, 2),
      [n](Session& x) { x.project.rooms[static_cast<size_t>(n)].lines[2].Lt *= 2; }, 0, &sink)));
  EXPECT_NE(room(n).lines[2].Qt, before);  // calculated in the same change
  EXPECT_EQ(s->project.basics.ResultsOk, 0);
  const std::string rn = std::to_string(n);
  EXPECT_EQ(doc->undoLabel()->german, "Länge Zeile 2, Raum " + rn);
  EXPECT_EQ(doc->undoLabel()->french, "Longueur ligne 2, local " + rn);
  // Fields of the room name no line; the dimensions their part.
  EXPECT_EQ(edits::roomInputLabel(RoomInput::Vda, n, 2).german, "Mindestluftwechsel, Raum " + rn);
  EXPECT_EQ(edits::roomInputLabel(RoomInput::Ll, n, 2, 5).german, "Höhe 2, Raum " + rn);
  EXPECT_EQ(edits::roomInputLabel(RoomInput::Ll, n, 2, 6).french, "Longueur 3, local " + rn);
  ASSERT_TRUE(doc->undo());
  EXPECT_EQ(room(n).lines[2].Qt, before);
}

TEST_F(RoomEditsTest, OpeningARoomIsAChangeOnlyWhereItChangesWhatIsSaved) {
  // A calculated room in use: nothing to keep.
  EXPECT_FALSE(doc->apply(edits::openRoomForEditing(r, 0)));
  // An empty room: looking at it writes nothing.
  const int empty = lastFreeRoomInAZone(s->project);
  const Room untouched = room(empty);
  EXPECT_FALSE(doc->apply(edits::openRoomForEditing(empty, 0)));
  EXPECT_EQ(room(empty), untouched);
  EXPECT_EQ(s->app.Modified, 0);
  // A room in use without Ti gets the default of the language and its results.
  room(r).Ti = 0;
  const std::string before = saved(*s);
  doc->reset();
  ASSERT_TRUE(doc->apply(edits::openRoomForEditing(r, 2)));
  EXPECT_EQ(room(r).Ti, 20);
  ASSERT_TRUE(doc->undo());
  EXPECT_EQ(saved(*s), before);
  // The first change of an empty room stores the default Ti with it.
  ASSERT_TRUE(doc->apply(edits::roomDesignationEdit(empty, "Bad", 1)));
  EXPECT_EQ(room(empty).Ti, 21);
  EXPECT_EQ(room(empty).Rbez, "Bad");
}

TEST_F(RoomEditsTest, SupplyTemperaturesGoToTheZoneOnlyWithASupplyFlow) {
  const int z = room(r).RoomZone;
  ASSERT_GE(z, 1);
  const int16_t zoneBefore = s->project.zones[static_cast<size_t>(z)].Tsuz;
  int16_t tsu = static_cast<int16_t>(zoneBefore + 3);
  room(r).Vsu = 0;
  room(r).Vsuj = 0;
  room(r).Tsuj = 12;
  doc->apply(edits::supplyTemperatureEdit(r, {"Tsu", "Tsu"}, {}, &tsu, 0));
  EXPECT_EQ(s->project.zones[static_cast<size_t>(z)].Tsuz, zoneBefore);  // no supply flow
  EXPECT_EQ(room(r).Tsuj, 0);                                            // no transfer flow
  EXPECT_EQ(ShownSupplyTemperature(s->project, r), 0);
  room(r).Vsu = 40;
  doc->apply(edits::supplyTemperatureEdit(r, {"Tsu", "Tsu"}, {}, &tsu, 0));
  EXPECT_EQ(s->project.zones[static_cast<size_t>(z)].Tsuz, tsu);
  EXPECT_EQ(ShownSupplyTemperature(s->project, r), tsu);
}

TEST_F(RoomEditsTest, TheRoomListAsksEverythingBeforeItWritesAndNamesTheRooms) {
  const int target = lastFreeRoomInAZone(s->project);
  const std::string before = saved(*s);
  // Refused at the first question: nothing planned, nothing written.
  Answers no({false});
  const RoomListPlan refused = PlanRoomListCommand(*s, {r, r, 0}, 0, no);
  EXPECT_FALSE(refused.writes());
  EXPECT_EQ(no.questions.size(), 1u);
  EXPECT_EQ(saved(*s), before);
  // A copy over a room in use asks; "no" stops the copy there.
  room(target).Rbez = "belegt";
  Answers stop({true, false});
  const RoomListPlan plan = PlanRoomListCommand(*s, {r, r, target}, 0, stop);
  EXPECT_FALSE(plan.writes());
  EXPECT_EQ(stop.questions.size(), 2u);
  room(target).Rbez.clear();
  Answers yes;
  const RoomListPlan copy = PlanRoomListCommand(*s, {r, r, target}, 0, yes);
  const Change change = edits::roomListEdit(s->project, copy);
  EXPECT_EQ(change.label.german, "Raum " + std::to_string(r) + " kopieren auf " + std::to_string(target));
  EXPECT_EQ(change.label.french, "Copier le local " + std::to_string(r) + " sur " + std::to_string(target));
  ASSERT_TRUE(doc->apply(change));
  EXPECT_EQ(room(target).Rbez, room(r).Rbez);
  const RoomListPlan remove = PlanRoomListCommand(*s, {1, 3, 0}, 0, yes);
  EXPECT_EQ(edits::roomListEdit(s->project, remove).label.german, "Räume 1 bis 3 löschen");
  EXPECT_EQ(edits::roomListEdit(s->project, remove).label.french, "Supprimer les locaux 1 à 3");
  // Choosing a room writes nothing.
  const RoomListPlan choose = PlanRoomListCommand(*s, {r, 0, 0}, 0, yes);
  EXPECT_EQ(choose.outcome.chosen, r);
  EXPECT_FALSE(choose.writes());
}

TEST_F(RoomEditsTest, TheZoneAssignmentNamesOnlyTheRoomsWhoseZoneChanges) {
  // The rooms in use have their zones; the rooms not in use are not saved.
  EXPECT_FALSE(doc->apply(edits::assignRoomZones(s->project)));
  EXPECT_EQ(s->app.Modified, 0);
  const int z = room(r).RoomZone;
  room(r).RoomZone = 0;
  const Change change = edits::assignRoomZones(s->project);
  ASSERT_EQ(change.parts.size(), 1u);
  EXPECT_EQ(change.parts[0], roomPart(r));
  doc->apply(change);
  EXPECT_EQ(room(r).RoomZone, z);
}

// The net areas read from a calculated room equal those of the calculation.
TEST(RoomAreas, EqualWhatTheCalculationFound) {
  for (const std::string& file :
       {std::string(MIRTA_DATA) + "/Beispiel.dh", std::string(MIRTA_FIXTURES) + "/small_house.dh",
        std::string(MIRTA_FIXTURES) + "/decimal_house.dh"}) {
    auto s = load(file);
    int checked = 0;
    for (int r = 1; r <= kMaxRoom; ++r) {
      if (!s->project.rooms[static_cast<size_t>(r)].isUsed()) continue;
      MessageSink sink;
      const RoomCalcInfo info = NcalcRa(*s, r, sink);
      const RoomAreas areas = AreasOfCalculatedRoom(s->project, r);
      EXPECT_EQ(areas.highRoom, info.highRoom) << r;
      for (int j = 0; j <= kMaxLine; ++j)
        EXPECT_EQ(areas.A[static_cast<size_t>(j)], info.A[static_cast<size_t>(j)])
            << file << " " << r << " " << j;
      ++checked;
    }
    EXPECT_GT(checked, 3);
  }
}

}  // namespace
}  // namespace mirta
