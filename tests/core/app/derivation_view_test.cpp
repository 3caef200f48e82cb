// The derivation window's text: calculated on a copy, so that looking at a
// room, its zone or the building never changes the project.
#include "app/derivation_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/open_project.h"
#include "app/startup.h"
#include "files/project_file.h"
#include "trace/derivation_text.h"

namespace mirta {
namespace {

// True when any line contains the text as a substring, not only as a whole line.
bool contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

// The serialized project serves as a fingerprint, so any change a derivation makes to the project
// shows as differing bytes. The write's success flag is not checked.
std::string bytes(const Session& s) {
  std::string b, description;
  WriteProjectBytes(s, b, description);
  return b;
}

class DerivationViewTest : public ::testing::Test {
 protected:
  // Startup files must be loaded before the sample opens. The loop then keeps the first room with
  // a positive load and a zone, and stops as soon as room is non-zero.
  void SetUp() override {
    s.programDir = MIRTA_DATA;
    ASSERT_TRUE(LoadStartupFiles(s).ok);
    MessageSink sink;
    ASSERT_TRUE(OpenProject(s, (std::filesystem::path(MIRTA_DATA) / "Beispiel.dh").string(), sink).read.ok);
    for (int r = 1; r <= kMaxRoom && room == 0; ++r)
      if (s.project.rooms[static_cast<size_t>(r)].Qhr > 0 &&
          s.project.rooms[static_cast<size_t>(r)].RoomZone > 0)
        room = r;
    ASSERT_GT(room, 0);
  }
  Session s;
  int room = 0;
};

TEST_F(DerivationViewTest, EachScopeNamesItsResultAndLeavesTheProjectAsItWas) {
  // A stale stored result: the derivation shows the calculation, the project keeps its value.
  s.project.rooms[static_cast<size_t>(room)].Qhr += 1000;
  const std::string before = bytes(s);
  // This reference reads the live project. Because the project stays unchanged, rm.Qhr still holds
  // the raised value, and the recalculated load is rm.Qhr - 1000.
  const Room& rm = s.project.rooms[static_cast<size_t>(room)];
  for (DerivationScope scope : {DerivationScope::Room, DerivationScope::Zone, DerivationScope::Building}) {
    const DerivationView v = DeriveForRoom(s, room, scope);
    EXPECT_EQ(v.scope, scope);
    EXPECT_FALSE(v.lines.empty());
    EXPECT_FALSE(v.title.empty());
    EXPECT_EQ(bytes(s), before) << static_cast<int>(scope);
  }
  EXPECT_EQ(DeriveForRoom(s, room, DerivationScope::Zone).number, rm.RoomZone);
  const DerivationView shown = DeriveForRoom(s, room, DerivationScope::Room);
  EXPECT_TRUE(contains(shown.lines, trace::fixed(rm.Qhr - 1000, 1))) << trace::fixed(rm.Qhr - 1000, 1);
  EXPECT_FALSE(contains(shown.lines, trace::fixed(rm.Qhr, 1)));
  EXPECT_EQ(shown.roomLoad, trace::fixed(rm.Qhr - 1000, 0));
}

TEST_F(DerivationViewTest, RoomsWithoutContentOrZoneSaySo) {
  int empty = 0;
  // Searching down from kMaxRoom finds the highest-numbered unused room.
  for (int r = kMaxRoom; r >= 1 && empty == 0; --r)
    if (!s.project.rooms[static_cast<size_t>(r)].isUsed()) empty = r;
  ASSERT_GT(empty, 0);
  for (bool french : {false, true}) {
    // Sprak 1 selects French, as the "vide" and "zone" expectations show.
    s.settings.Sprak = french ? 1 : 0;
    const DerivationView v = DeriveForRoom(s, empty, DerivationScope::Room);
    ASSERT_EQ(v.lines.size(), 1u);
    EXPECT_NE(v.lines[0].find(french ? "vide" : "leer"), std::string::npos);
    // The room loses its zone here, and the change stays for the second pass as well.
    s.project.rooms[static_cast<size_t>(room)].RoomZone = 0;
    const DerivationView z = DeriveForRoom(s, room, DerivationScope::Zone);
    ASSERT_EQ(z.lines.size(), 1u);
    EXPECT_NE(z.lines[0].find(french ? "zone" : "Zone"), std::string::npos);
  }
  // Room 0 yields no lines at all, not even the one-line message.
  EXPECT_TRUE(DeriveForRoom(s, 0, DerivationScope::Room).lines.empty());
}

}  // namespace
}  // namespace mirta
