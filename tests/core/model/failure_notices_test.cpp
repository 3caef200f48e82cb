// A failure of a calculation that runs at every activation of its window is
// told once per state of the project; the state key follows every change of
// the project's data and of the language, and nothing else.
#include "model/failure_notices.h"

#include <gtest/gtest.h>

#include "files/project_state.h"
#include "files_support.h"

namespace mirta {
namespace {

TEST(FailureNotices, OncePerStateAndWindow) {
  FailureNotices told;
  EXPECT_TRUE(told.firstTelling("frmWlbgeb", 7));
  EXPECT_FALSE(told.firstTelling("frmWlbgeb", 7));  // the activation that closing the box causes
  EXPECT_FALSE(told.firstTelling("frmWlbgeb", 7));
  EXPECT_TRUE(told.firstTelling("frmRaum 3", 7));  // another window or room tells its own
  EXPECT_TRUE(told.firstTelling("frmWlbgeb", 8));  // the project changed
  EXPECT_TRUE(told.firstTelling("frmWlbgeb", 7));  // and changed back
  told.succeeded("frmWlbgeb");
  EXPECT_TRUE(told.firstTelling("frmWlbgeb", 7));  // failing again after a success
  EXPECT_FALSE(told.firstTelling("frmRaum 3", 7));
}

TEST(ProjectStateKey, FollowsTheProjectData) {
  Session s;
  s.Stdrd = testing::smallStandard(0);
  testing::fillProject(s);
  const std::uint64_t before = ProjectStateKey(s);
  EXPECT_EQ(ProjectStateKey(s), before);
  Session copy = s;
  EXPECT_EQ(ProjectStateKey(copy), before);

  copy.project.rooms[1].lines[1].Lt += 0.01f;
  EXPECT_NE(ProjectStateKey(copy), before);
  copy = s;
  copy.project.basics.N50 = 4;
  EXPECT_NE(ProjectStateKey(copy), before);
  copy = s;
  copy.settings.Sprak = 1;
  EXPECT_NE(ProjectStateKey(copy), before);
  copy = s;
  copy.app.Modified = -1;  // window and application state are not project data
  copy.app.SelNr = 12;
  EXPECT_EQ(ProjectStateKey(copy), before);
}

}  // namespace
}  // namespace mirta
