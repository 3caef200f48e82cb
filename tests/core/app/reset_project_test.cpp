// Clearing the project for New, Open and the import of a whole project: what is
// cleared, what stays, and the choice to keep the components.
#include "app/reset_project.h"

#include <gtest/gtest.h>

#include <memory>

#include "../model/files_support.h"

namespace mirta {
namespace {

TEST(ResetProject, ClearsTheProjectAndKeepsCatalogStandardAndSettings) {
  for (bool keepComponents : {false, true}) {
    SCOPED_TRACE(keepComponents ? "keeping the components" : "clearing the components");
    auto s = std::make_unique<Session>();
    testing::fillProject(*s);
    s->settings.Sprak = 1;
    s->settings.PathW = "/daten/projekte";
    s->app.DlgPath = "/daten/projekte/haus.dh";
    s->app.ProjectPath = "/daten/projekte/haus.dh";
    s->app.FileTitle = "haus";
    s->app.Modified = -1;

    // What a reset leaves: an empty project with the catalog, the standard text
    // and the settings of before; the zones keep their areas, volumes and heat
    // loads, the rooms their zone; kept components lose their building totals.
    auto expected = std::make_unique<Session>();
    expected->project.materials = s->project.materials;
    expected->Stdrd = s->Stdrd;
    expected->settings = s->settings;
    for (int z = 0; z <= kMaxZone; ++z) {
      expected->project.zones[z].Arz = s->project.zones[z].Arz;
      expected->project.zones[z].Vrz = s->project.zones[z].Vrz;
      expected->project.zones[z].Qhlz = s->project.zones[z].Qhlz;
    }
    for (int r = 0; r <= kMaxRoom; ++r) expected->project.rooms[r].RoomZone = s->project.rooms[r].RoomZone;
    if (keepComponents) {
      for (int i = 1; i <= kMaxComponent; ++i) {
        Component c = s->project.components[i];
        c.Asum = c.Lsum = c.Qtsum = c.FTann = 0;
        expected->project.components[i] = c;
      }
    }

    ResetProjectData(*s, keepComponents);
    testing::expectSameProject(*expected, *s);
    EXPECT_EQ(s->settings.PathW, "/daten/projekte");
    EXPECT_TRUE(s->app.DlgPath.empty());
    EXPECT_TRUE(s->app.ProjectPath.empty());
    EXPECT_TRUE(s->app.FileTitle.empty());
    EXPECT_EQ(s->app.Modified, 0);
  }
}

// The answer kept at New does not reach the resets of Open and the import.
TEST(ResetProject, ClearsComponentsUnlessToldToKeepThem) {
  auto s = std::make_unique<Session>();
  testing::fillProject(*s);
  s->app.KeepComponents = -1;  // New was answered with Yes before
  ResetProjectData(*s);
  for (int i = 1; i <= kMaxComponent; ++i) EXPECT_FALSE(s->project.components[i].isDefined()) << i;
}

}  // namespace
}  // namespace mirta
