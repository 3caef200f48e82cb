// Where the settings, catalogs, standard files and the autosave live: the
// program folder when the user may write there, the user's own folders when
// not (the writability check is injected, so the tests run as any user).
#include "files/file_places.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/startup.h"
#include "files/catalog_file.h"
#include "files/project_file.h"
#include "files/settings_file.h"
#include "files/standard_file.h"

namespace mirta {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

class FilePlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("mirta_places_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    program_ = root_ / "programm";
    fs::create_directories(program_);
    for (const char* name :
         {"Userh.txt", "Baukat.txt", "Catmat.txt", "Standard-SIA-d.txt", "Standard-SIA-f.txt"})
      fs::copy_file(fs::path(MIRTA_DATA) / name, program_ / name);
    user_ = {(root_ / "config" / "mirta54").string(), (root_ / "data" / "mirta54").string()};
  }
  void TearDown() override { fs::remove_all(root_); }

  // A new start of the program on the folders.
  std::unique_ptr<Session> start(bool programWritable, FolderChoice* choice = nullptr) {
    auto s = std::make_unique<Session>();
    s->programDir = program_.string();
    const std::string program = program_.string();
    FolderChoice c = ChooseFolders(*s, user_, [&](const std::string& folder) {
      return programWritable || folder != program ? FolderWritable(folder) : false;
    });
    if (choice) *choice = c;
    return s;
  }

  fs::path root_, program_;
  UserFolders user_;
};

TEST_F(FilePlaces, WritableProgramFolderBehavesAsBefore) {
  FolderChoice choice;
  auto s = start(true, &choice);
  EXPECT_FALSE(choice.userFolders);
  EXPECT_FALSE(choice.readOnly);
  EXPECT_FALSE(fs::exists(user_.config)) << "no user folder is made";
  const std::string p = program_.string();
  EXPECT_EQ(SettingsFilePath(*s), p + "/Userh.txt");
  EXPECT_EQ(CatalogFilePath(*s, 0), p + "/Baukat.txt");
  EXPECT_EQ(CatalogFilePath(*s, 1), p + "/Catmat.txt");
  EXPECT_EQ(StandardFilePath(*s, 2), p + "/Standard-DIN.txt");
  EXPECT_EQ(AutosaveFilePath(*s), p + "/autosave.dh");
  EXPECT_EQ(DialogStartFolder(*s, ""), p);
  EXPECT_EQ(DialogStartFolder(*s, "/gibt/es/nicht/"), "/gibt/es/nicht/") << "the stored folder, as before";
  ASSERT_TRUE(LoadStartupFiles(*s).ok);
  s->settings.Pglen = 12.5f;
  ASSERT_TRUE(WriteSettingsFile(SettingsFilePath(*s), s->settings, 0).ok);
  EXPECT_NE(slurp(program_ / "Userh.txt").find("12.5"), std::string::npos);
}

TEST_F(FilePlaces, ReadOnlyProgramFolderKeepsTheUsersFilesInTheUsersFolders) {
  const std::string deliveredSettings = slurp(program_ / "Userh.txt");
  const std::string deliveredCatalog = slurp(program_ / "Baukat.txt");
  FolderChoice choice;
  auto s = start(false, &choice);
  ASSERT_TRUE(choice.userFolders);
  EXPECT_FALSE(choice.readOnly);
  // First start: the user's copies of the settings and both catalogs.
  for (const char* name : {"Userh.txt", "Baukat.txt", "Catmat.txt"})
    EXPECT_EQ(slurp(fs::path(user_.config) / name), slurp(program_ / name)) << name;
  EXPECT_FALSE(fs::exists(fs::path(user_.config) / "Standard-SIA-d.txt")) << "standard files are not copied";
  ASSERT_TRUE(LoadStartupFiles(*s).ok);

  // Settings saved there and read back at the next start.
  s->settings.Pglen = 12.5f;
  s->settings.PathW = "/gibt/es/nicht/";
  ASSERT_TRUE(WriteSettingsFile(SettingsFilePath(*s), s->settings, 0).ok);
  // A catalog edit saved there.
  s->project.materials[2].Mat = "Ziegel, eigene Werte";
  std::string description;
  ASSERT_TRUE(WriteCatalogFile(CatalogFilePath(*s, 0), s->project.materials, description)) << description;
  // The autosave on exit written there.
  s->app.AutosaveRun = -1;
  MessageSink sink;
  ASSERT_TRUE(WriteProjectFile(*s, SaveTime{}, sink).ok) << sink.error;
  EXPECT_TRUE(fs::exists(fs::path(user_.data) / "autosave.dh"));
  EXPECT_FALSE(fs::exists(program_ / "autosave.dh"));
  // The program folder is untouched.
  EXPECT_EQ(slurp(program_ / "Userh.txt"), deliveredSettings);
  EXPECT_EQ(slurp(program_ / "Baukat.txt"), deliveredCatalog);

  // The next start keeps the user's copies and reads them.
  auto again = start(false);
  ASSERT_TRUE(LoadStartupFiles(*again).ok);
  EXPECT_EQ(again->settings.Pglen, 12.5f);
  EXPECT_EQ(again->project.materials[2].Mat, "Ziegel, eigene Werte");
  // A stored dialog folder that does not exist: the user's home folder.
  const char* home = std::getenv("HOME");
  if (home) {
    EXPECT_EQ(DialogStartFolder(*again, again->settings.PathW), home);
  }
  EXPECT_EQ(DialogStartFolder(*again, root_.string()), root_.string());

  // A standard file of the user's is taken before the delivered one.
  EXPECT_EQ(StandardFilePath(*again, 0), (program_ / "Standard-SIA-d.txt").string());
  std::string own = slurp(program_ / "Standard-SIA-d.txt");
  own.replace(0, own.find("\r\n"), "Eigene Norm");
  std::ofstream(fs::path(user_.config) / "Standard-SIA-d.txt", std::ios::binary) << own;
  ASSERT_TRUE(LoadStartupFiles(*again).ok);
  EXPECT_EQ(again->Stdrd[0], "Eigene Norm");
}

TEST_F(FilePlaces, UserFolderThatCannotBeMadeLeavesTheProgramFolderReadOnly) {
  std::ofstream(root_ / "datei") << "x";  // a file where a folder would have to be
  user_.config = (root_ / "datei" / "mirta54").string();
  FolderChoice choice;
  auto s = start(false, &choice);
  EXPECT_TRUE(choice.readOnly);
  EXPECT_FALSE(choice.userFolders);
  EXPECT_NE(choice.message.find(user_.config), std::string::npos) << choice.message;
  EXPECT_NE(choice.message.find("Programmordner"), std::string::npos) << choice.message;
  EXPECT_EQ(SettingsFilePath(*s), (program_ / "Userh.txt").string());
  EXPECT_EQ(AutosaveFilePath(*s), (program_ / "autosave.dh").string());
  EXPECT_TRUE(LoadStartupFiles(*s).ok) << "the program runs on with the program folder";
}

TEST_F(FilePlaces, DamagedUserSettingsOfferTheDeliveredOnesAndStayAsTheyAre) {
  start(false);
  const fs::path own = fs::path(user_.config) / "Userh.txt";
  std::ofstream(own, std::ios::binary) << "0,7\r\n";
  auto s = start(false);
  EXPECT_EQ(slurp(own), "0,7\r\n") << "a damaged copy is not replaced by a new start";
  StartupResult r = LoadStartupFiles(*s);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.deliveredSettingsOffered);
  EXPECT_EQ(r.message.rfind("Fehler beim Oeffnen von " + own.string() + ": Dateiende vor Zeile", 0), 0u)
      << r.message;
  r = LoadStartupFiles(*s, true);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(slurp(own), "0,7\r\n");

  // The delivered settings themselves damaged: nothing else to offer.
  std::ofstream(program_ / "Userh.txt", std::ios::binary) << "";
  auto writable = start(true);
  r = LoadStartupFiles(*writable);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.deliveredSettingsOffered);
}

}  // namespace
}  // namespace mirta
