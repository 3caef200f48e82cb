// The order of the import command and what each answer does.
#include "import/import_command.h"

#include <gtest/gtest.h>

#include <deque>

#include "files/project_file.h"
#include "import_test_support.h"

namespace mirta {
namespace {

// Answers prepared by the test; records what was asked.
class ScriptedHost final : public ImportHost {
 public:
  // Holds the session so that resetProject can change it the way a host would; the session must
  // outlive the host.
  explicit ScriptedHost(Session& s) : s_(s) {}
  // Returned by chooseOption; the cases use 0 to stop at the first question and 1 or 2 to go on.
  int16_t option = 0;
  // When false, resetProject writes Handover and answers false, which the cases expect to end in
  // ResetRefused.
  bool resetAccepted = true;
  // nullopt stands for a cancelled file dialog and leads to FileCancelled.
  std::optional<std::string> file;
  // Names of the questions in the order they came, compared as a whole with the expected list of
  // each case.
  std::vector<std::string> asked;
  std::string proposed, title, filter;

  int16_t chooseOption(int16_t) override {
    asked.push_back("option");
    return option;
  }
  bool resetProject() override {
    asked.push_back("reset");
    if (!resetAccepted) {
      s_.app.Handover = "NeuExit";
      return false;
    }
    // An accepted reset empties component 1, the one the test fills before running the command.
    s_.project.components[1] = Component{};
    return true;
  }
  // Keeps the proposed path, title and filter and returns the prepared file answer.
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
  // Option 0 stops after the first question, option 1 asks for the reset before the file and
  // option 2 goes straight to the file; a chosen .txt file ends in OtherExtension.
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
    // A non-empty Handover beforehand lets the emptiness check below show that the command clears
    // it on those two stops, even after the host has written its own text on a refused reset.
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
    // ImportOpt is 0 after every stop, whichever option was answered.
    EXPECT_EQ(s.app.ImportOpt, 0);
    if (c.stage == ImportStage::ResetRefused || c.stage == ImportStage::FileCancelled) {
      EXPECT_TRUE(s.app.Handover.empty());
    }
    EXPECT_TRUE(sink.error.empty());
    // None of these stops changes the catalog entry set up by sessionWithCatalog.
    EXPECT_EQ(s.project.materials[5].Mat, "Gipsputz weiss");

    // A project file opened afterwards is read as a project, not as an import.
    Session saved;
    // A saved project with values of its own, so the read can be told apart from what the stopped
    // import left.
    saved.project.Obj[0] = "Projekt";
    saved.project.basics.Hum = 450;
    saved.project.components[2].Bauteilbez = "Wand gegen Keller";
    saved.project.components[2].B = 0.5f;
    saved.project.components[2].Status = -1;
    std::string bytes, description;
    // The project is written to bytes in memory and read back into the session the command ran on.
    ASSERT_TRUE(WriteProjectBytes(saved, bytes, description)) << description;
    s.app.DlgPath = "/daten/projekt.dh";
    MessageSink openSink;
    ProjectReadResult read = ReadProjectBytes(s, bytes, openSink);
    ASSERT_TRUE(read.ok) << openSink.error;
    // The earlier import attempt leaves no flag that would make this read be post-processed as an
    // import.
    EXPECT_FALSE(read.needsImportPostProcessing);
    EXPECT_EQ(s.project.Obj[0], "Projekt");
    EXPECT_EQ(s.project.basics.Hum, 450);
    EXPECT_EQ(s.project.components[2].Status, -1);  // not marked as an imported B value
  }
}

// The proposed path joins PathK and *.dk with exactly one slash, whether or not PathK ends in one;
// an empty PathK falls back to the program directory.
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

// Sprak values 0, 2 and 3 all give the German title and filter, 1 the French ones; the filter
// takes the language number directly, the title reads it from the session.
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

// Both options read short.csv: option 1 takes the project name from the file, while option 2 keeps
// the existing Obj[0].
TEST(ImportCommand, CsvByExtensionWithBothOptions) {
  for (int16_t option : {1, 2}) {
    Session s = testing::sessionWithCatalog();
    s.project.Obj[0] = "Bisher";
    // Modified is set beforehand, so option 2 leaving it at -1 shows the replaced components count
    // as a change.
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
    // DlgPath gets the full chosen path and FileTitle the bare name without directory or
    // extension.
    EXPECT_EQ(s.app.DlgPath, testing::fixture("short.csv"));
    EXPECT_EQ(s.app.FileTitle, "short");
    // A new project made by import counts as unchanged; replaced components do not.
    EXPECT_EQ(s.app.Modified, option == 1 ? 0 : -1);
  }
}

}  // namespace
}  // namespace mirta
