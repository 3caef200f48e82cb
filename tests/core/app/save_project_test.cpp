// Save as: the default extension, and a failed save that changes nothing.
#include "app/save_project.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace mirta {
namespace {

namespace fs = std::filesystem;

TEST(SaveProject, DefaultExtension) {
  struct Case {
    const char* path;
    const char* extension;
    const char* expected;
  };
  // Only the last path part is checked for a dot: a dot in a folder name, with either separator,
  // does not count as an extension, a name starting with a dot still gets one, and any extension
  // in another case stays as it is.
  const Case cases[] = {
      {"/daten/Neu1", ".dh", "/daten/Neu1.dh"},
      {"/daten/Neu1.dh", ".dh", "/daten/Neu1.dh"},
      {"/daten/Neu1.DH", ".dh", "/daten/Neu1.DH"},
      {"/daten/Neu1.txt", ".dh", "/daten/Neu1.txt"},  // an extension of its own: the name rules judge it
      {"/daten.alt/Neu1", ".dh", "/daten.alt/Neu1.dh"},
      {"C:\\daten.alt\\Neu1", ".dh", "C:\\daten.alt\\Neu1.dh"},
      {"/daten/.hidden", ".dh", "/daten/.hidden.dh"},
      {"Bericht", ".pdf", "Bericht.pdf"},
      {"/daten/Bericht.pdf", ".pdf", "/daten/Bericht.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithDefaultExtension(c.path, c.extension), c.expected) << c.path;
}

// Each test gets a folder of its own, named by the process id, which TearDown removes; the session
// starts with a project already saved as "Alt.dh" and with unsaved changes.
struct SaveAsFixture : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("mirta_save_as_" + std::to_string(::getpid()));
  std::unique_ptr<Session> s = std::make_unique<Session>();
  SaveTime now{5, 6, 2026, 14, 30};

  void SetUp() override {
    fs::create_directories(dir);
    s->programDir = dir.string();
    s->project.Obj[0] = "Villa";
    s->project.Obj[35] = "01.01.2026";
    s->app.ProjectPath = (dir / "Alt.dh").string();
    s->app.FileTitle = "Alt";
    s->app.Modified = -1;
  }
  void TearDown() override { fs::remove_all(dir); }
};

// The missing ".dh" is added before writing, and the added extension also appears in the session's
// path, while the title keeps the bare name.
TEST_F(SaveAsFixture, NameWithoutExtensionGetsDh) {
  MessageSink sink;
  const ProjectWriteResult r = SaveProjectAs(*s, (dir / "Neu1").string(), now, sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_TRUE(fs::exists(dir / "Neu1.dh"));
  EXPECT_EQ(s->app.ProjectPath, (dir / "Neu1.dh").string());
  EXPECT_EQ(s->app.FileTitle, "Neu1");
  EXPECT_EQ(s->app.Modified, 0);
}

TEST_F(SaveAsFixture, FailedSaveLeavesNameCaptionAndModified) {
  // A folder named "Ordner.dh" makes the path "Ordner" fail only after ".dh" is added.
  fs::create_directories(dir / "Ordner.dh");
  const std::string cases[] = {
      (dir / "fehlt" / "Neu.dh").string(),  // a folder that does not exist
      (dir / "Ordner").string(),            // "Ordner.dh" is a folder
      (dir / "autosave.dh").string(),       // names the save rules refuse
      (dir / "Neu.txt").string(),
  };
  // Each refused path must leave the old name and path, the unsaved-changes flag and the stored
  // save date in Obj[35] unchanged, so nothing is stamped before the write succeeds.
  for (const auto& path : cases) {
    SCOPED_TRACE(path);
    MessageSink sink;
    EXPECT_FALSE(SaveProjectAs(*s, path, now, sink).ok);
    EXPECT_FALSE(sink.error.empty());
    EXPECT_EQ(s->app.ProjectPath, (dir / "Alt.dh").string());
    EXPECT_EQ(s->app.FileTitle, "Alt");
    EXPECT_EQ(s->project.Obj[35], "01.01.2026");
    EXPECT_EQ(s->app.Modified, -1);
  }
}

}  // namespace
}  // namespace mirta
