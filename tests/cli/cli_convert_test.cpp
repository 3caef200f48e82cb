// mirta54-cli convert, end to end on the import fixtures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/project_file.h"

namespace {

namespace fs = std::filesystem;

// Unlike the calc test's runner, this one keeps standard error apart from standard output.
struct CliRun {
  int code = -1;
  std::string out, err;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class CliConvert : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mirta_convert_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  CliRun convert(const std::string& args) {
    CliRun r;
    // The command goes through the shell with both streams redirected into files in the test
    // folder. Every path is quoted because output names such as "aus csv.dh" contain spaces.
    const std::string cmd = std::string("\"") + MIRTA_CLI + "\" convert " + args + " >\"" +
                            (dir_ / "out.txt").string() + "\" 2>\"" + (dir_ / "err.txt").string() + "\"";
    int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(dir_ / "out.txt");
    r.err = slurp(dir_ / "err.txt");
    return r;
  }

  // ReadProjectFile takes its path from s.app.DlgPath. A failed read only fails an expectation,
  // with the reader's message, and the session is returned anyway.
  mirta::Session read(const fs::path& p) {
    mirta::Session s;
    s.app.DlgPath = p.string();
    mirta::MessageSink sink;
    EXPECT_TRUE(mirta::ReadProjectFile(s, sink).ok) << sink.error;
    return s;
  }

  // The path is returned already quoted, ready to be joined into the command line.
  static std::string fixture(const std::string& name) {
    return "\"" + std::string(MIRTA_FIXTURES) + "/import/" + name + "\"";
  }

  fs::path dir_;
};

TEST_F(CliConvert, NewProjectFromCsvAndFromDolp) {
  const fs::path csvOut = dir_ / "aus csv.dh";
  // --decimal-comma makes values such as "0,7" in the CSV read as numbers.
  CliRun r = convert(fixture("full.csv") + " \"" + csvOut.string() + "\" --decimal-comma");
  ASSERT_EQ(r.code, 0) << r.err;
  mirta::Session s = read(csvOut);
  EXPECT_EQ(s.project.Obj[0], "MFH Sonnenweg");
  EXPECT_EQ(s.project.basics.Hum, 1235);
  EXPECT_EQ(s.project.components[15].Bauteilbez, "Fenster Holz-Metall");
  EXPECT_FLOAT_EQ(s.project.components[15].K, 1.1f);
  EXPECT_EQ(s.project.components[20].Bauteilbez, "Boden gegen Erdreich neu");
  EXPECT_EQ(s.project.components[2].Status, 0);  // import flag 2

  const fs::path dkOut = dir_ / "aus dolp.dh";
  r = convert(fixture("dolp52.dk") + " \"" + dkOut.string() + "\"");
  ASSERT_EQ(r.code, 0) << r.err;
  // A project converted from the .dk fixture prints a reminder to check the B values on standard
  // output.
  EXPECT_THAT(r.out, ::testing::HasSubstr("Kontrollieren Sie die B-Werte der Bauteile zu unbeheizt"));
  s = read(dkOut);
  EXPECT_EQ(s.project.Obj[0], "Schulhaus Dorf");
  EXPECT_EQ(s.project.materials[998].Mat, "Dämmung Glaswolle");
  EXPECT_FLOAT_EQ(s.project.components[1].B, 0.46f);
}

TEST_F(CliConvert, ReplaceComponentsOfBase) {
  const fs::path base = dir_ / "base.dh";
  ASSERT_EQ(convert(fixture("dolp52.dk") + " \"" + base.string() + "\"").code, 0);
  const fs::path out = dir_ / "ersetzt.dh";
  // The base is produced first from the .dk fixture. The short CSV then replaces only its
  // components, while the base's project information stays.
  CliRun r = convert(fixture("short.csv") + " \"" + out.string() + "\" --replace-components-of \"" +
                     base.string() + "\"");
  ASSERT_EQ(r.code, 0) << r.err;
  mirta::Session s = read(out);
  EXPECT_EQ(s.project.Obj[0], "Schulhaus Dorf");  // the base's project information
  EXPECT_EQ(s.project.basics.Hum, 812);
  EXPECT_EQ(s.project.components[15].Bauteilbez, "Fenster Holz-Metall");
  EXPECT_EQ(s.project.components[7].Bauteilbez, "");  // slot 7 of the export is empty
  // The name differs from the one full.csv gives for slot 20, which shows that the short export's
  // component was taken.
  EXPECT_EQ(s.project.components[20].Bauteilbez, "Boden gegen Erdreich");
}

TEST_F(CliConvert, Failures) {
  const std::string out = " \"" + (dir_ / "x.dh").string() + "\"";
  // A missing input file exits with 1, and no output file may appear.
  CliRun r = convert(fixture("fehlt.csv") + out);
  EXPECT_EQ(r.code, 1);
  EXPECT_THAT(r.err, ::testing::HasSubstr("Fehler beim Öffnen von "));
  EXPECT_FALSE(fs::exists(dir_ / "x.dh"));

  // An input file the command does not accept is a usage error (exit 2), as is a missing output
  // argument.
  r = convert(fixture("make_fixtures.py") + out);
  EXPECT_EQ(r.code, 2);
  r = convert(fixture("short.csv"));  // no output file
  EXPECT_EQ(r.code, 2);
  // a word where the short export has a number: read with a decimal point, "0,7" is not one
  r = convert(fixture("full.csv") + out);
  EXPECT_EQ(r.code, 1);
  // A parse failure leaves nothing behind at the output path.
  EXPECT_FALSE(fs::exists(dir_ / "x.dh"));
}

}  // namespace
