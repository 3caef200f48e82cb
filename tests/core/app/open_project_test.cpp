// Opening project files: an older version has its rooms recalculated; the
// complete recalculation of the small house completes.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../model/files_support.h"
#include "app/open_project.h"
#include "app/recalculate.h"

namespace mirta {
namespace {

namespace fs = std::filesystem;

std::string fixtureText() {
  std::ifstream f(std::string(MIRTA_FIXTURES) + "/small_house.dh", std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

TEST(OpenProject, OlderVersionRecalculatesItsRooms) {
  std::string text = fixtureText();
  ASSERT_EQ(text.rfind("MIRTA-54\r\n", 0), 0u);
  text.replace(0, 8, "MIRTA-52");
  // Basics stored as checked: the rooms must be calculated with them before the flags are cleared.
  const std::string basics = "GRUNDLAGEN/GEB\xC4UDE\r\n\r\n0,0\r\n";
  const size_t at = text.find(basics);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, basics.size(), "GRUNDLAGEN/GEB\xC4UDE\r\n\r\n-1,0\r\n");
  // An out-of-date result that the recalculation must replace.
  const fs::path path = fs::temp_directory_path() / ("mirta_open_52_" + std::to_string(::getpid()) + ".dh");
  std::ofstream(path, std::ios::binary) << text;
  Session s;
  MessageSink sink;
  OpenProjectResult res = OpenProject(s, path.string(), sink);
  fs::remove(path);
  ASSERT_TRUE(res.read.ok) << sink.error;
  EXPECT_EQ(res.roomsRecalculated, 10);
  ASSERT_FALSE(sink.notices.empty());
  EXPECT_EQ(sink.notices[0],
            "Die DH-Datei ist nicht kompatibel zur aktuellen Norm, öffnen Sie die aktuelle Standard-Datei");
  EXPECT_EQ(s.project.basics.BasicsOk, 0);
  EXPECT_EQ(s.project.basics.ResultsOk, 0);
  EXPECT_NE(s.project.rooms[10].Qhr, 0);
  // The rooms were calculated with the basics as read (valid), not as already cleared.
  EXPECT_EQ(s.project.rooms[10].RoomOk, -1);
}

TEST(RecalculateAll, SmallHouseCompletes) {
  const fs::path path = fs::temp_directory_path() / ("mirta_open_54_" + std::to_string(::getpid()) + ".dh");
  std::ofstream(path, std::ios::binary) << fixtureText();
  Session s;
  MessageSink sink;
  OpenProjectResult res = OpenProject(s, path.string(), sink);
  fs::remove(path);
  ASSERT_TRUE(res.read.ok) << sink.error;
  EXPECT_EQ(res.roomsRecalculated, 0);
  RecalcReport report = RecalculateAll(s);
  EXPECT_EQ(report.components.size(), 9u);
  EXPECT_EQ(report.basics.error, "");
  EXPECT_EQ(report.result.outcome, BuildingOutcome::Completed) << report.building.error;
  EXPECT_NEAR(s.project.building.Qhl, 2958.148, 0.01);  // see tests/cli/cli_calc_test.cpp
}

// The small house opened from a file and recalculated completely.
void openCalculatedSmallHouse(Session& s) {
  const fs::path path = fs::temp_directory_path() / ("mirta_calc_" + std::to_string(::getpid()) + ".dh");
  std::ofstream(path, std::ios::binary) << fixtureText();
  MessageSink sink;
  const bool read = OpenProject(s, path.string(), sink).read.ok;
  fs::remove(path);
  ASSERT_TRUE(read) << sink.error;
  ASSERT_EQ(RecalculateAll(s).result.outcome, BuildingOutcome::Completed);
}

TEST(RecalculateAll, FirstRunAfterAComponentChangeIsFinal) {
  // A wall changed to a wall against a heated neighbour (B 1 -> 0): the rooms
  // using it are marked as not calculated, as the component editor does, and
  // keep their old envelope areas until they are calculated again. The
  // building calculation must not sum those old areas into the zones' envelope
  // (which distributes the infiltration): the first run already gives the
  // result that every later run confirms.
  Session s;
  openCalculatedSmallHouse(s);
  if (HasFatalFailure()) return;
  s.project.components[1].B = 0;
  for (int r = 1; r <= kMaxRoom; ++r) {
    Room& room = s.project.rooms[static_cast<size_t>(r)];
    for (int j = 1; j <= room.LineMax; ++j)
      if (room.lines[static_cast<size_t>(j)].Art == 1) room.RoomOk = 0;
  }
  MessageSink first, second;
  ASSERT_EQ(NcalcGeb(s, first).outcome, BuildingOutcome::Completed) << first.error;
  const float qhl = s.project.building.Qhl;
  const float aenv = s.project.zones[1].Aenvz;
  ASSERT_EQ(NcalcGeb(s, second).outcome, BuildingOutcome::Completed) << second.error;
  EXPECT_EQ(s.project.building.Qhl, qhl);
  EXPECT_EQ(s.project.zones[1].Aenvz, aenv);
}

TEST(RecalculateAll, ZoneCheckUsesTheRoomsCurrentZone) {
  // The zones were changed so that a room without a zone now lies in one: the
  // change marked every room as not calculated, and the room still holds its
  // old zone 0. The building calculation must not stop on it.
  Session s;
  openCalculatedSmallHouse(s);
  if (HasFatalFailure()) return;
  for (int r = 1; r <= kMaxRoom; ++r) s.project.rooms[static_cast<size_t>(r)].RoomOk = 0;
  s.project.rooms[1].RoomZone = 0;
  MessageSink building;
  EXPECT_EQ(NcalcGeb(s, building).outcome, BuildingOutcome::Completed) << building.error;
  EXPECT_GT(s.project.rooms[1].RoomZone, 0);
}

// Open reads into a fresh project: components of the project before (kept at
// a New) are not carried over, and a file that cannot be read leaves the
// project in memory exactly as it was.
TEST(OpenProject, ReadsIntoAFreshProjectAndKeepsTheOldOneOnError) {
  const fs::path dir = fs::temp_directory_path() / ("mirta_open_fresh_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string text = fixtureText();
  const std::string whole = (dir / "haus.dh").string();
  const std::string damaged = (dir / "kaputt.dh").string();
  std::ofstream(whole, std::ios::binary) << text;
  std::ofstream(damaged, std::ios::binary) << text.substr(0, text.size() / 3);

  auto s = std::make_unique<Session>();
  testing::fillProject(*s);
  s->app.KeepComponents = -1;
  for (int i = 16; i <= 46; ++i) {
    s->project.components[i].Bauteilbez = "Fremd " + std::to_string(i);
    s->project.components[i].K = 1;
  }
  s->app.ProjectPath = "/daten/alt.dh";
  s->app.FileTitle = "alt";
  s->app.Modified = -1;
  const auto before = std::make_unique<Session>(*s);

  MessageSink failed;
  EXPECT_FALSE(OpenProject(*s, damaged, failed).read.ok);
  EXPECT_FALSE(failed.error.empty());
  testing::expectSameProject(*before, *s);
  EXPECT_EQ(s->app.ProjectPath, "/daten/alt.dh");
  EXPECT_EQ(s->app.FileTitle, "alt");
  EXPECT_EQ(s->app.Modified, -1);

  MessageSink sink;
  ASSERT_TRUE(OpenProject(*s, whole, sink).read.ok) << sink.error;
  fs::remove_all(dir);
  for (int i = 16; i <= 46; ++i) {
    if (s->project.components[i].Bauteilbez.rfind("Fremd", 0) == 0)
      ADD_FAILURE() << "component " << i << " kept";
  }
  EXPECT_EQ(s->app.ProjectPath, whole);
  EXPECT_EQ(s->app.FileTitle, "haus");
  EXPECT_EQ(s->app.Modified, 0);
}

}  // namespace
}  // namespace mirta
