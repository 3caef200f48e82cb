// mirta54-cli print end to end: the sample project to PDF and to page text,
// the refusals of the print dialog's rules, and usage errors.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "files/project_file.h"
#include "model/project.h"

namespace fs = std::filesystem;

namespace {

struct CliRun {
  int code = -1;
  std::string err;
};

// Reads the whole file as bytes. A file that cannot be opened inserts nothing, so the result is an
// empty string rather than an error.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class CliPrint : public ::testing::Test {
 protected:
  // The folder name joins the gtest random seed with the test's name, so each test gets its own
  // folder. TearDown removes it together with the captured stderr and any written outputs.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mirta_cli_print_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    sample_ = fs::path(MIRTA_FIXTURES) / "reports" / "sample.dh";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The arguments are pasted into a shell command line unchanged, so callers must quote paths
  // themselves. Standard output is thrown away, and only stderr is kept for the assertions.
  CliRun print(const std::string& args) {
    fs::path err = dir_ / "stderr.txt";
    std::string cmd = std::string("QT_QPA_PLATFORM=offscreen \"") + MIRTA_CLI + "\" print " + args + " 2>\"" +
                      err.string() + "\" >/dev/null";
    int status = std::system(cmd.c_str());
    CliRun r;
    // A command that did not exit normally is reported as -1, which never matches the codes 0 to 3
    // that the tests expect.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = readFile(err);
    return r;
  }

  // A copy of the sample project with a change, for the refusals.
  fs::path changedSample(const std::function<void(mirta::Session&)>& change) {
    // EXPECT rather than ASSERT is used because this helper returns a path. A failed read or write
    // still records the failure while the test goes on.
    auto s = std::make_unique<mirta::Session>();
    mirta::MessageSink sink;
    s->app.DlgPath = sample_.string();
    EXPECT_TRUE(mirta::ReadProjectBytes(*s, readFile(sample_), sink).ok);
    change(*s);
    std::string bytes, description;
    EXPECT_TRUE(mirta::WriteProjectBytes(*s, bytes, description));
    fs::path out = dir_ / "changed.dh";
    // The temporary stream is flushed and closed at the end of this statement, before the path is
    // handed to the cli. Every call writes the same changed.dh, so each refusal case replaces the
    // previous copy.
    std::ofstream(out, std::ios::binary) << bytes;
    return out;
  }

  fs::path dir_;
  fs::path sample_;
};

TEST_F(CliPrint, AllPartsToPdfShowTheReportsTexts) {
  fs::path pdf = dir_ / "all.pdf";
  // Without --part, all parts are printed.
  CliRun r = print("\"" + sample_.string() + "\" --pdf \"" + pdf.string() + "\"");
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_TRUE(fs::exists(pdf));
  fs::path txt = dir_ / "all.txt";
  ASSERT_EQ(std::system(("pdftotext -layout \"" + pdf.string() + "\" \"" + txt.string() + "\"").c_str()), 0);
  // pdftotext places words by position: compare with runs of blanks collapsed.
  auto collapse = [](const std::string& in) {
    std::string out;
    for (char c : in)
      if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    return out;
  };
  // Both the extracted text and each expected string are collapsed, so the report's wide gaps such
  // as "VON   GEBÄUDEN" still match however pdftotext spaces them.
  std::string text = collapse(readFile(txt));
  for (const char* expected :
       {"NORM - HEIZLAST   VON   GEBÄUDEN   EN 12831-1", "Norm-Heizlast des Gebäudes", "5100 W", "BAUTEILE",
        "Bauteile-Verzeichnis", "HEIZLEISTUNGSBEDARF PRO RAUM", "Wohnen/Essen", "3.2", "Zelmorik  MIRTA-54"})
    EXPECT_NE(text.find(collapse(expected)), std::string::npos) << expected;
  EXPECT_EQ(text.find("BAUSTOFF - KATALOG"), std::string::npos);  // the catalog is not part of print-all
}

TEST_F(CliPrint, TextOfOnePartWithRanges) {
  fs::path out = dir_ / "rooms.txt";
  // Room lines R 2 and R 11 must be present and other rooms' names absent, so both ends of the
  // range are included.
  CliRun r = print("\"" + sample_.string() + "\" --text \"" + out.string() + "\" --part rooms --rooms 2-11");
  ASSERT_EQ(r.code, 0) << r.err;
  std::string text = readFile(out);
  EXPECT_NE(text.find("R 2     Küche"), std::string::npos);
  EXPECT_NE(text.find("R 11    Zimmer 1"), std::string::npos);
  EXPECT_EQ(text.find("Wohnen/Essen"), std::string::npos);
  EXPECT_EQ(text.find("Zimmer 2"), std::string::npos);

  out = dir_ / "catalog.txt";
  r = print("\"" + sample_.string() + "\" --text \"" + out.string() + "\" --part catalog");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(readFile(out).find("BAUSTOFF - KATALOG"), std::string::npos);
}

// Each case breaks one flag that the chosen part depends on. The cli must then exit with 3, name
// the reason on stderr and create no PDF.
TEST_F(CliPrint, RefusesWhatTheDialogWouldRefuse) {
  struct Case {
    const char* part;
    std::function<void(mirta::Session&)> change;
    const char* reason;
  } cases[] = {
      {"all", [](mirta::Session& s) { s.project.basics.ResultsOk = 0; }, "Menü Gebäude inkorrekt"},
      {"title", [](mirta::Session& s) { s.project.basics.ResultsOk = 0; }, "Menü Gebäude inkorrekt"},
      {"components", [](mirta::Session& s) { s.project.components[4].Status = 0; }, "Inkorrekter Bauteil 4"},
      {"rooms", [](mirta::Session& s) { s.project.rooms[11].RoomOk = 0; }, "Inkorrekter Raum 11"},
  };
  for (const auto& c : cases) {
    fs::path project = changedSample(c.change);
    // The same output path serves every case. A PDF wrongly written by one case would also fail
    // the later cases' checks.
    fs::path pdf = dir_ / "refused.pdf";
    CliRun r = print("\"" + project.string() + "\" --pdf \"" + pdf.string() + "\" --part " + c.part);
    EXPECT_EQ(r.code, 3) << c.part;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.part << ": " << r.err;
    EXPECT_FALSE(fs::exists(pdf)) << c.part;
  }
  // The catalog is always offered.
  fs::path project = changedSample([](mirta::Session& s) { s.project.basics.ResultsOk = 0; });
  EXPECT_EQ(
      print("\"" + project.string() + "\" --text \"" + (dir_ / "c.txt").string() + "\" --part catalog").code,
      0);
}

TEST_F(CliPrint, UsageAndFileErrors) {
  // Code 2 marks usage errors. Code 1 is used below for files that cannot be read or written.
  EXPECT_EQ(print("\"" + sample_.string() + "\"").code, 2);  // neither --pdf nor --text
  EXPECT_EQ(print("\"" + sample_.string() + "\" --text a --pdf b").code, 2);
  EXPECT_EQ(print("\"" + sample_.string() + "\" --text a --part index").code, 2);
  // A lone room number is refused, so --rooms needs the FROM-TO form.
  EXPECT_EQ(print("\"" + sample_.string() + "\" --text a --rooms 5").code, 2);
  EXPECT_EQ(print("\"" + sample_.string() + "\" --text a --rooms 20-10").code,
            2);  // as the dialog refuses it
  // A missing input file gives code 1, and the message must name the file.
  CliRun r = print("\"" + (dir_ / "missing.dh").string() + "\" --text \"" + (dir_ / "x.txt").string() + "\"");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("missing.dh"), std::string::npos);
  // An output path inside folders that do not exist gives code 1 and a "Fehler " message.
  r = print("\"" + sample_.string() + "\" --pdf \"" + (dir_ / "no" / "such" / "dir.pdf").string() + "\"");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("Fehler "), std::string::npos);
}

}  // namespace
