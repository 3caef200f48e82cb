// The order of the import command and what each answer does.
#include "app/import_project.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../import/import_test_support.h"
#include "../model/files_support.h"
#include "files/project_file.h"

namespace mirta {
namespace {

// Answers prepared by the test; records what was asked.
class ScriptedHost final : public ImportHost {
 public:
  explicit ScriptedHost(Session& s) : s_(s) {}
  int16_t option = 0;
  bool resetAccepted = true;
  std::optional<std::string> file;
  std::vector<std::string> asked;
  std::string proposed, title, filter;

  int16_t chooseOption(int16_t) override {
    asked.push_back("option");
    return option;
  }
  bool confirmReset() override {
    asked.push_back("reset");
    if (!resetAccepted) s_.app.Handover = "NeuExit";
    return resetAccepted;
  }
  std::optional<std::string> chooseFile(const std::string& p, const std::string& t,
                                        const std::string& f) override {
    asked.push_back("file");
    proposed = p;
    title = t;
    filter = f;
    return file;
  }

 private:
  Session& s_;
};

TEST(ImportCommand, StopsWhereTheUserStops) {
  struct Case {
    int16_t option;
    bool resetAccepted;
    std::optional<std::string> file;
    ImportStage stage;
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {0, true, "x.csv", ImportStage::OptionCancelled, {"option"}},
      {1, false, "x.csv", ImportStage::ResetRefused, {"option", "reset"}},
      {1, true, std::nullopt, ImportStage::FileCancelled, {"option", "reset", "file"}},
      {2, true, std::nullopt, ImportStage::FileCancelled, {"option", "file"}},  // no reset for option 2
      {2, true, "/daten/projekt.txt", ImportStage::OtherExtension, {"option", "file"}},
  };
  for (const auto& c : cases) {
    Session s = testing::sessionWithCatalog();
    s.project.components[1].Bauteilbez = "Wand";
    s.app.Handover = "Abbrechen gedrückt";
    ScriptedHost host(s);
    host.option = c.option;
    host.resetAccepted = c.resetAccepted;
    host.file = c.file;
    MessageSink sink;
    ImportCommandResult r = RunImportCommand(s, host, '.', sink);
    SCOPED_TRACE("option " + std::to_string(c.option));
    EXPECT_EQ(r.stage, c.stage);
    EXPECT_EQ(host.asked, c.asked);
    EXPECT_EQ(s.app.ImportOpt, 0);
    if (c.stage == ImportStage::ResetRefused || c.stage == ImportStage::FileCancelled) {
      EXPECT_TRUE(s.app.Handover.empty());
    }
    if (c.stage == ImportStage::OtherExtension) {
      // Another kind of file: nothing read, and the user learns which files are.
      EXPECT_EQ(sink.error,
                "Nicht übernommen: /daten/projekt.txt\nDie Übernahme liest DOLP-Dateien (*.dk) und "
                "Ostrel-Dateien (*.csv).");
    } else {
      EXPECT_TRUE(sink.error.empty());
    }
    EXPECT_EQ(s.project.materials[5].Mat, "Gipsputz weiss");
    EXPECT_EQ(s.project.components[1].Bauteilbez, "Wand");  // nothing cleared before a file was read

    // A project file opened afterwards is read as a project, not as an import.
    Session saved;
    saved.project.Obj[0] = "Projekt";
    saved.project.basics.Hum = 450;
    saved.project.components[2].Bauteilbez = "Wand gegen Keller";
    saved.project.components[2].B = 0.5f;
    saved.project.components[2].Status = -1;
    std::string bytes, description;
    ASSERT_TRUE(WriteProjectBytes(saved, bytes, description)) << description;
    s.app.DlgPath = "/daten/projekt.dh";
    MessageSink openSink;
    ProjectReadResult read = ReadProjectBytes(s, bytes, openSink);
    ASSERT_TRUE(read.ok) << openSink.error;
    EXPECT_FALSE(read.needsImportPostProcessing);
    EXPECT_EQ(s.project.Obj[0], "Projekt");
    EXPECT_EQ(s.project.basics.Hum, 450);
    EXPECT_EQ(s.project.components[2].Status, -1);  // not marked as an imported B value
  }
}

TEST(ImportCommand, OtherFilesAreNamedInBothLanguages) {
  EXPECT_EQ(ImportOtherFileMessage(1, "/d/plan.pdf"),
            "Pas importé : /d/plan.pdf\nL'importation lit les fichiers DOLP (*.dk) et les fichiers Ostrel "
            "(*.csv).");
  for (int sprak : {0, 2, 3})
    EXPECT_EQ(ImportOtherFileMessage(sprak, "x.DH").rfind("Nicht übernommen: x.DH\n", 0), 0u);
}

TEST(ImportCommand, OpenDialogStartsInPathK) {
  struct Case {
    std::string pathK;
    std::string proposed;
  };
  const Case cases[] = {
      {"/daten/sia", "/daten/sia/*.dk"},
      {"/daten/sia/", "/daten/sia/*.dk"},
      {"", "/opt/mirta/*.dk"},
  };
  for (const auto& c : cases) {
    Session s;
    s.programDir = "/opt/mirta";
    s.settings.PathK = c.pathK;
    EXPECT_EQ(ImportProposedPath(s), c.proposed);
  }
}

TEST(ImportCommand, DialogTextsByLanguage) {
  Session s;
  for (int16_t sprak : {0, 2, 3}) {
    s.settings.Sprak = sprak;
    EXPECT_EQ(ImportDialogTitle(s), "MIRTA-54      Oeffnen Sia 380/1");
    EXPECT_EQ(ImportFileFilter(sprak), "DOLP-Dateien  *.dk|*.dk|Ostrel-Dateien  *.csv|*.csv");
  }
  s.settings.Sprak = 1;
  EXPECT_EQ(ImportDialogTitle(s), "MIRTA-54      Ouvrir Sia 380/1");
  EXPECT_EQ(ImportFileFilter(1), "Fichiers DOLP  *.dk|*.dk|Fichiers Ostrel  *.csv|*.csv");
}

TEST(ImportCommand, CsvByExtensionWithBothOptions) {
  for (int16_t option : {1, 2}) {
    Session s = testing::sessionWithCatalog();
    s.project.Obj[0] = "Bisher";
    s.app.Modified = -1;
    ScriptedHost host(s);
    host.option = option;
    host.file = testing::fixture("short.csv");
    MessageSink sink;
    ImportCommandResult r = RunImportCommand(s, host, '.', sink);
    SCOPED_TRACE("option " + std::to_string(option));
    EXPECT_EQ(r.stage, ImportStage::Read);
    ASSERT_TRUE(r.ok) << sink.error;
    EXPECT_EQ(s.project.components[15].Bauteilbez, "Fenster Holz-Metall");
    EXPECT_EQ(s.project.Obj[0], option == 1 ? "MFH Sonnenweg" : "Bisher");
    EXPECT_EQ(s.app.ImportOpt, 0);
    EXPECT_EQ(s.app.ImportType, 0);
    EXPECT_EQ(s.app.DlgPath, testing::fixture("short.csv"));
    EXPECT_EQ(s.app.FileTitle, "short");
    // A new project made by import counts as unchanged; replaced components do not.
    EXPECT_EQ(s.app.Modified, option == 1 ? 0 : -1);
  }
}

// A file that cannot be read, of either kind and with either option, leaves
// the project in memory exactly as it was: no empty catalog, no half-replaced
// components under the old file name that Ctrl+S would overwrite.
TEST(ImportCommand, DamagedFileLeavesTheProjectAsItWas) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("mirta_damaged_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const std::string name : {"dolp52.dk", "short.csv"}) {
    // The first third of the file: it ends in the middle of its data.
    std::ifstream in(testing::fixture(name), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string damaged = (dir / name).string();
    std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    for (int16_t option : {1, 2}) {
      SCOPED_TRACE(name + " option " + std::to_string(option));
      auto s = std::make_unique<Session>();
      testing::fillProject(*s);
      s->app.ProjectPath = "/daten/Beispiel.dh";
      s->app.DlgPath = "/daten/Beispiel.dh";
      s->app.FileTitle = "Beispiel";
      s->app.Modified = -1;
      const auto before = std::make_unique<Session>(*s);
      ScriptedHost host(*s);
      host.option = option;
      host.file = damaged;
      MessageSink sink;
      const ImportCommandResult r = RunImportCommand(*s, host, '.', sink);
      EXPECT_EQ(r.stage, ImportStage::Read);
      EXPECT_FALSE(r.ok);
      EXPECT_NE(sink.error.find("Fehler beim"), std::string::npos) << sink.error;
      testing::expectSameProject(*before, *s);
      EXPECT_EQ(s->app.ProjectPath, "/daten/Beispiel.dh");
      EXPECT_EQ(s->app.FileTitle, "Beispiel");
      EXPECT_EQ(s->app.Modified, -1);
      EXPECT_EQ(s->app.ImportOpt, 0);
      EXPECT_EQ(s->app.ImportType, 0);
    }
  }
  fs::remove_all(dir);
}

// Option 1 makes a new project of the file: components kept at an earlier New
// are not carried into it.
TEST(ImportCommand, WholeProjectStartsFromEmptyComponents) {
  Session s = testing::sessionWithCatalog();
  s.app.KeepComponents = -1;  // the last New kept the components
  for (int i = 16; i <= 46; ++i) {
    s.project.components[i].Bauteilbez = "Alt " + std::to_string(i);
    s.project.components[i].K = 1.5f;
  }
  ScriptedHost host(s);
  host.option = 1;
  host.file = testing::fixture("short.csv");
  MessageSink sink;
  ASSERT_TRUE(RunImportCommand(s, host, '.', sink).ok) << sink.error;
  for (int i = 16; i <= 46; ++i) {
    if (s.project.components[i].Bauteilbez.rfind("Alt ", 0) == 0)
      ADD_FAILURE() << "component " << i << " kept";
  }
}

}  // namespace
}  // namespace mirta
