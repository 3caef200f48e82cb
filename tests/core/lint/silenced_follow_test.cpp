// Silenced findings follow the lines and rooms they are about when lines are
// inserted or deleted and rooms cleared; the findings of other rooms, of
// components and of the project stay as they are.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lint/lint.h"
#include "lint/silencing.h"

namespace mirta::lint {
namespace {

SilencedFinding entry(const char* rule, int number, int line) {
  return {rule, static_cast<int16_t>(number), static_cast<int16_t>(line), "reason"};
}

// Room 5 with findings on its lines 2, 3 and 50 and on the room itself, a
// line of room 6, component 5 and the project.
std::vector<SilencedFinding> sample() {
  return {entry(rule::kLineTooLarge, 5, 2),  entry(rule::kLineTooLarge, 5, 3),
          entry(rule::kLineTooLarge, 5, 50), entry(rule::kTiUnusual, 5, 0),
          entry(rule::kLineTooLarge, 6, 2),  entry(rule::kWallU, 5, 0),
          entry(rule::kSimultaneity, 0, 0),  entry("rule-of-a-newer-version", 5, 2)};
}

std::string lines(const std::vector<SilencedFinding>& list) {
  std::string out;
  for (const SilencedFinding& s : list)
    out += s.rule + ":" + std::to_string(s.number) + "." + std::to_string(s.line) + " ";
  return out;
}

struct FollowCase {
  const char* name;
  std::function<bool(Project&)> operation;
  bool changed;
  std::string after;
};

TEST(SilencedFollowTest, LinesAndRoomsCarryTheirSilencedFindings) {
  const std::string others =
      "line-too-large:6.2 wall-u:5.0 simultaneity-fiz:0.0 rule-of-a-newer-version:5.2 ";
  const FollowCase cases[] = {
      {"insert before line 3", [](Project& p) { return LineInserted(p, 5, 3); }, true,
       "line-too-large:5.2 line-too-large:5.4 room-ti-unusual:5.0 " + others},
      {"insert before line 1 pushes line 50 out", [](Project& p) { return LineInserted(p, 5, 1); }, true,
       "line-too-large:5.3 line-too-large:5.4 room-ti-unusual:5.0 " + others},
      {"insert after the last finding", [](Project& p) { return LineInserted(p, 5, 51); }, false,
       "line-too-large:5.2 line-too-large:5.3 line-too-large:5.50 room-ti-unusual:5.0 " + others},
      {"delete line 2", [](Project& p) { return LineDeleted(p, 5, 2); }, true,
       "line-too-large:5.2 line-too-large:5.49 room-ti-unusual:5.0 " + others},
      {"delete a line without findings after them", [](Project& p) { return LineDeleted(p, 5, 51); }, false,
       "line-too-large:5.2 line-too-large:5.3 line-too-large:5.50 room-ti-unusual:5.0 " + others},
      {"room cleared", [](Project& p) { return RoomCleared(p, 5); }, true, others},
      {"another room cleared", [](Project& p) { return RoomCleared(p, 7); }, false,
       "line-too-large:5.2 line-too-large:5.3 line-too-large:5.50 room-ti-unusual:5.0 " + others},
  };
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Project p;
    p.silenced = sample();
    EXPECT_EQ(c.operation(p), c.changed);
    EXPECT_EQ(lines(p.silenced), c.after);
  }
}

}  // namespace
}  // namespace mirta::lint
