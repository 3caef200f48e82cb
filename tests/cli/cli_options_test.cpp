// mirta54-cli's own options end to end: --help of every command, --version,
// --program-dir with another catalog and other settings, usage errors, and
// nothing but the program's output on standard error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_support.h"
#include "files/project_file.h"

namespace {

using cli_test::CliRun;
using cli_test::CliTest;
using cli_test::quoted;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

// The fixture builds a program folder of its own, so `--program-dir` can be pointed at a catalog
// and settings that differ from the delivered ones.
class CliOptions : public CliTest {
 protected:
  // A program folder of its own: the delivered start-up files, with material
  // 2 of the German catalog renamed and the language set by sprak.
  fs::path programFolder(int sprak) {
    const fs::path folder = dir_ / "programm";
    fs::create_directories(folder);
    // Files are overwritten, so a second call in the same test rebuilds the same folder with
    // another language.
    for (const char* name : {"Baukat.txt", "Catmat.txt", "Standard-SIA-d.txt", "Standard-SIA-f.txt"})
      fs::copy_file(fs::path(MIRTA_DATA) / name, folder / name, fs::copy_options::overwrite_existing);
    std::string catalog = cli_test::slurp(folder / "Baukat.txt");
    // Anchoring on CR LF matches only the line that begins with material 2, not some other line
    // that merely contains the name.
    const size_t at = catalog.find("\r\n2,\"Vollziegel\"");
    EXPECT_NE(at, std::string::npos);
    // The 16 characters replaced are exactly those found: CR, LF, "2," and the quoted name.
    catalog.replace(at, 16, "\r\n2,\"Anderer Ziegel\"");
    std::ofstream(folder / "Baukat.txt", std::ios::binary) << catalog;
    std::string settings = cli_test::slurp(fs::path(MIRTA_DATA) / "Userh.txt");
    // The first three characters become "0," followed by the language, e.g. sprak 1 gives "0,1".
    settings.replace(0, 3, "0," + std::to_string(sprak));
    std::ofstream(folder / "Userh.txt", std::ios::binary) << settings;
    return folder;
  }
};

TEST_F(CliOptions, HelpOfEveryCommand) {
  struct Case {
    std::string command;
    std::vector<std::string> mentions;
  };
  // Each command's help must mention these options and its exit code list.
  const Case cases[] = {
      {"check", {"--json FILE|-", "BasicsOk", "exit codes: 0"}},
      {"calc", {"-o OUT.dh", "--json FILE|-", "exit codes: 0"}},
      {"convert", {"IN.dh", "--replace-components-of BASE.dh", "--decimal-comma", "exit codes: 0"}},
      {"print",
       {"--pdf OUT.pdf", "--text OUT.txt", "--part", "--rooms A-B", "--components A-B", "exit codes: 0"}},
  };
  for (const Case& c : cases) {
    // The last form checks that help wins even after a file argument.
    for (const std::string& form :
         {c.command + " --help", c.command + " -h", "help " + c.command, c.command + " x.dh --help"}) {
      CliRun r = cli(form);
      EXPECT_EQ(r.code, 0) << form;
      EXPECT_EQ(r.err, "") << form;
      // Help goes to standard output with exit code 0 and nothing on standard error.
      EXPECT_THAT(r.out, StartsWith("usage: mirta54-cli " + c.command + " ")) << form;
      for (const std::string& m : c.mentions) EXPECT_THAT(r.out, HasSubstr(m)) << form;
    }
  }
  CliRun r = cli("--help");
  EXPECT_EQ(r.code, 0);
  // The top-level help must list the global options, the four commands and the meaning of exit
  // code 3.
  for (const char* m : {"--program-dir DIR", "--version", "check", "calc", "convert", "print", "3 the data"})
    EXPECT_THAT(r.out, HasSubstr(m));
  r = cli("--version");
  EXPECT_EQ(r.code, 0);
  // MatchesRegex must match the whole output: the name, major.minor and one newline.
  EXPECT_THAT(r.out, ::testing::MatchesRegex("mirta54-cli [0-9]+\\.[0-9]+\n"));
}

TEST_F(CliOptions, UsageErrorsExitWithTwo) {
  // Missing arguments, an unknown command or option, an option without a value and two files are
  // all usage errors.
  for (const char* args :
       {"", "frobnicate", "--frobnicate calc x.dh", "--program-dir", "calc", "calc a.dh --json",
        "calc a.dh --wrong", "print a.dh", "convert a.dh", "check a.dh b.dh"}) {
    CliRun r = cli(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_THAT(r.err, HasSubstr("usage: mirta54-cli")) << args;
    // On a usage error, standard output stays empty.
    EXPECT_EQ(r.out, "") << args;
  }
  // A `--program-dir` that does not exist is a usage error too, not a file error.
  CliRun r = cli("--program-dir " + quoted(dir_ / "fehlt") + " calc " + quoted(sample()));
  EXPECT_EQ(r.code, 2);
  EXPECT_THAT(r.err, HasSubstr("is not a folder"));
}

TEST_F(CliOptions, ProgramDirGivesTheCatalogAndTheSettings) {
  const fs::path csv = fs::path(MIRTA_FIXTURES) / "import" / "full.csv";
  const fs::path own = dir_ / "eigen.dh", delivered = dir_ / "geliefert.dh";
  // The same CSV is converted once with the altered folder and once with the delivered files.
  CliRun r = cli("--program-dir " + quoted(programFolder(0)) + " convert " + quoted(csv) + " " + quoted(own) +
                 " --decimal-comma");
  ASSERT_EQ(r.code, 0) << r.err;
  r = cli("convert " + quoted(csv) + " " + quoted(delivered) + " --decimal-comma");
  ASSERT_EQ(r.code, 0) << r.err;
  // Material 2's name in the result shows which catalog the conversion used.
  auto materialTwo = [](const fs::path& file) {
    auto s = std::make_unique<mirta::Session>();
    s->app.DlgPath = file.string();
    mirta::MessageSink sink;
    EXPECT_TRUE(mirta::ReadProjectFile(*s, sink).ok) << sink.error;
    return s->project.materials[2].Mat;
  };
  EXPECT_EQ(materialTwo(own), "Anderer Ziegel");
  EXPECT_EQ(materialTwo(delivered), "Vollziegel");

  // The settings of that folder: French messages.
  r = cli("--program-dir " + quoted(programFolder(1)) + " check " + quoted(dir_ / "fehlt.dh"));
  EXPECT_EQ(r.code, 1);
  EXPECT_THAT(r.err, HasSubstr("fichier ou dossier introuvable"));
}

TEST_F(CliOptions, SuccessfulRunsWriteNothingToStandardError) {
  const fs::path out = dir_ / "neu.dh";
  // Four kinds of successful run, each of which must keep standard error empty.
  for (const std::string& args :
       {"calc " + quoted(sample()) + " -o " + quoted(out),
        "print " + quoted(sample()) + " --pdf " + quoted(dir_ / "bericht.pdf"),
        "print " + quoted(sample()) + " --text " + quoted(dir_ / "bericht.txt") + " --part rooms",
        "check " + quoted(sample())}) {
    CliRun r = cli(args);
    EXPECT_EQ(r.code, 0) << args;
    EXPECT_EQ(r.err, "") << args;
  }
  // More than 1000 bytes shows that a real PDF was written, not an empty file.
  EXPECT_GT(fs::file_size(dir_ / "bericht.pdf"), 1000u);
}

}  // namespace

namespace {

// An installed program: the program folder (the executable and the delivered
// files) is not writable by the user who runs it. As root the program runs as
// the unprivileged user "nobody" (uid 65534), otherwise the folder's write
// bits are removed.
TEST_F(CliOptions, ReadOnlyProgramFolderUsesTheUsersSettings) {
  const fs::path program = dir_ / "installiert";
  fs::create_directories(program);
  // The executable is copied into the folder, so the folder beside it is its program folder.
  fs::copy_file(MIRTA_CLI, program / "mirta54-cli");
  for (const char* name :
       {"Userh.txt", "Baukat.txt", "Catmat.txt", "Standard-SIA-d.txt", "Standard-SIA-f.txt"})
    fs::copy_file(fs::path(MIRTA_DATA) / name, program / name);
  const fs::path home = dir_ / "home";
  fs::create_directories(home);
  // The home folder is opened to everyone, so the unprivileged user can create its config and data
  // folders.
  fs::permissions(home, fs::perms::all);
  // Root ignores permission bits, so as root the run is moved to uid 65534 with setpriv instead of
  // removing write bits.
  const bool root = ::geteuid() == 0;
  std::string asUser =
      "XDG_CONFIG_HOME=" + quoted(home / "config") + " XDG_DATA_HOME=" + quoted(home / "data") + " ";
  if (root)
    asUser += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  else
    fs::permissions(program, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  const std::string cli = asUser + quoted(program / "mirta54-cli") + " check " + quoted(dir_ / "fehlt.dh");

  // First start: the user's copies are made and used.
  CliRun r = shell(cli);
  EXPECT_EQ(r.code, 1);
  EXPECT_THAT(r.err, HasSubstr("Datei oder Ordner nicht gefunden")) << r.err;
  const fs::path own = home / "config" / "mirta54" / "Userh.txt";
  ASSERT_TRUE(fs::exists(own)) << r.err;
  EXPECT_TRUE(fs::exists(home / "config" / "mirta54" / "Baukat.txt"));

  // The user's settings say French: the program reads them, not the delivered ones.
  std::string settings = cli_test::slurp(own);
  // "0,1" in the user's copy switches the messages to French.
  settings.replace(0, 3, "0,1");
  std::ofstream(own, std::ios::binary) << settings;
  r = shell(cli);
  EXPECT_EQ(r.code, 1);
  EXPECT_THAT(r.err, HasSubstr("fichier ou dossier introuvable")) << r.err;
  // The program folder's own Userh.txt must stay as delivered.
  EXPECT_EQ(cli_test::slurp(program / "Userh.txt"), cli_test::slurp(fs::path(MIRTA_DATA) / "Userh.txt"));

  // --program-dir takes precedence: the delivered settings of that folder.
  r = shell(asUser + quoted(program / "mirta54-cli") + " --program-dir " + quoted(program) + " check " +
            quoted(dir_ / "fehlt.dh"));
  EXPECT_THAT(r.err, HasSubstr("Datei oder Ordner nicht gefunden")) << r.err;
  fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
}

}  // namespace
