// mirta54-cli check --lint end to end: the findings of a project as text and
// as JSON, exit code 0 with findings, silenced findings with their reasons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_support.h"
#include "files/project_file.h"

namespace {

using cli_test::CliRun;
using cli_test::CliTest;
using cli_test::quoted;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// The fixture writes variants of the sample into the test folder and remembers the changed room,
// so expected texts can name it.
class CliLint : public CliTest {
 protected:
  // The sample project with its bath at 20 °C (German) and, when given, that
  // finding silenced.
  fs::path coldBath(const std::string& silencedReason = "") {
    mirta::Session s;
    s.app.DlgPath = sample().string();
    mirta::MessageSink sink;
    // The sample is read through the project reader, not through the command-line tool.
    EXPECT_TRUE(mirta::ReadProjectFile(s, sink).ok) << sink.error;
    int bath = 0;
    // The first room whose designation starts with "Bad" is chosen; the loop ends as soon as bath
    // is nonzero, and index 0 is never examined.
    for (int r = 1; r <= mirta::kMaxRoom && bath == 0; ++r)
      if (s.project.rooms[static_cast<size_t>(r)].Rbez.rfind("Bad", 0) == 0) bath = r;
    EXPECT_NE(bath, 0);
    // An inside temperature of 20 is what raises the room-ti-unusual warning.
    s.project.rooms[static_cast<size_t>(bath)].Ti = 20;
    if (!silencedReason.empty())
      s.project.silenced.push_back({"room-ti-unusual", static_cast<int16_t>(bath), 0, silencedReason});
    std::string bytes, description;
    // The project is serialised in memory and then stored as a file in the test folder.
    EXPECT_TRUE(mirta::WriteProjectBytes(s, bytes, description)) << description;
    bathRoom_ = bath;
    return write("kaltes_bad.dh", bytes);
  }
  int bathRoom_ = 0;
};

TEST_F(CliLint, FindingsAreAdviceTheExitCodeStaysZero) {
  const fs::path file = coldBath();
  CliRun r = cli("check " + quoted(file) + " --lint");
  // Findings are advice: one warning still leaves exit code 0.
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("title: "));  // the check itself comes first
  EXPECT_THAT(r.out, HasSubstr("lint: 1 warnings, "));
  EXPECT_THAT(r.out, HasSubstr("warning room-ti-unusual room " + std::to_string(bathRoom_) + ": Raum " +
                               std::to_string(bathRoom_) + " \xC2\xAB"));
  EXPECT_THAT(r.out, HasSubstr("Ti 20 \xC2\xB0"
                               "C ist tief"));
  // Without JSON output, nothing at all goes to standard error.
  EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST_F(CliLint, WithoutLintTheCheckIsAsBefore) {
  CliRun r = cli("check " + quoted(sample()));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_THAT(r.out, Not(HasSubstr("lint:")));
  CliRun j = cli("check " + quoted(sample()) + " --json -");
  ASSERT_EQ(j.code, 0) << j.err;
  // The JSON holds no "lint" key unless `--lint` is given.
  EXPECT_FALSE(nlohmann::json::parse(j.out).contains("lint"));
}

TEST_F(CliLint, JsonListsEveryFindingWithBothTexts) {
  // With a reason given, the cold bath is written as a silenced finding.
  const fs::path file = coldBath("Gästebad, selten benutzt");
  CliRun r = cli("check " + quoted(file) + " --lint --json -");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto doc = nlohmann::json::parse(r.out);
  ASSERT_TRUE(doc.contains("lint")) << r.out;
  const auto& lint = doc["lint"];
  EXPECT_EQ(lint["standard"], 0);
  EXPECT_EQ(lint["resultsCurrent"], true);
  // A silenced finding counts under silenced, not warnings, so warnings is 0 and silenced is 1.
  EXPECT_EQ(lint["warnings"], 0);
  EXPECT_EQ(lint["silenced"], 1);
  EXPECT_EQ(doc["counts"]["silenced"], 1) << "the check counts what the file keeps";
  bool seen = false;
  for (const auto& f : lint["findings"]) {
    // Every finding, not only the bath's, must carry all eleven keys.
    for (const char* key :
         {"rule", "severity", "subject", "number", "line", "value", "unit", "de", "fr", "silenced", "reason"})
      EXPECT_TRUE(f.contains(key)) << key << " in " << f.dump();
    // Only the bath's finding is checked value by value.
    if (f["rule"] != "room-ti-unusual") continue;
    seen = true;
    EXPECT_EQ(f["severity"], "warning");
    EXPECT_EQ(f["subject"], "room");
    EXPECT_EQ(f["number"], bathRoom_);
    EXPECT_EQ(f["value"], 20.0);
    EXPECT_EQ(f["unit"],
              "\xC2\xB0"
              "C");
    EXPECT_EQ(f["silenced"], true);
    EXPECT_EQ(f["reason"], "Gästebad, selten benutzt");
    // The French text uses "Local" before the room number.
    EXPECT_THAT(f["fr"].get<std::string>(), HasSubstr("Local " + std::to_string(bathRoom_)));
  }
  // Without this flag a missing finding would pass, since the loop body would simply never run for
  // it.
  EXPECT_TRUE(seen) << r.out;
  // The readable report goes to standard error, the silenced finding with its reason.
  EXPECT_THAT(r.err, HasSubstr("silenced warning room-ti-unusual"));
  EXPECT_THAT(r.err, HasSubstr("[Gästebad, selten benutzt]"));
}

TEST_F(CliLint, TheFrenchSampleSpeaksFrench) {
  CliRun r = cli("check " + quoted(fs::path(MIRTA_DATA) / "Exemple.dh") + " --lint");
  ASSERT_EQ(r.code, 0) << r.err;
  // The French sample yields no warnings, and its summary is French.
  EXPECT_THAT(r.out, HasSubstr("lint: 0 warnings"));
  EXPECT_THAT(r.out, HasSubstr("Charge du b\xC3\xA2timent"));
}

TEST_F(CliLint, AnUnreadableFileIsExitOne) {
  // A header followed by a blank line cannot be read as a project, which gives exit 1 and a German
  // error text.
  const fs::path file = write("kaputt.dh", "MIRTA-54\r\n\r\n");
  CliRun r = cli("check " + quoted(file) + " --lint");
  EXPECT_EQ(r.code, 1);
  EXPECT_THAT(r.err, HasSubstr("Fehler beim"));
}

}  // namespace

namespace {

using cli_test::CliRun;
using cli_test::quoted;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

class CliPrintLint : public cli_test::CliTest {};

TEST_F(CliPrintLint, AFindingsPageAfterTheTitlePage) {
  const fs::path plain = dir_ / "plain.txt", with = dir_ / "lint.txt";
  // The plain title print is the baseline that must not contain the findings heading.
  ASSERT_EQ(cli("print " + quoted(sample()) + " --text " + quoted(plain) + " --part title").code, 0);
  CliRun r = cli("print " + quoted(sample()) + " --text " + quoted(with) + " --part title --lint");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string a = cli_test::slurp(plain), b = cli_test::slurp(with);
  EXPECT_EQ(a.find("Plausibilit"), std::string::npos);
  // The text output marks page breaks, so the heading must lie between the page 2 and page 3
  // markers.
  const size_t page2 = b.find("--- page 2 ---"), page3 = b.find("--- page 3 ---");
  ASSERT_NE(page3, std::string::npos) << b;
  const size_t heading = b.find(
      "Plausibilit\xC3\xA4tspr\xC3\xBC"
      "fung");
  EXPECT_GT(heading, page2);
  EXPECT_LT(heading, page3);
  EXPECT_THAT(b, HasSubstr("0 Warnungen, 2 Hinweise, 0 unterdr\xC3\xBC"
                           "ckt"));
}

TEST_F(CliPrintLint, OnlyWithTheTitlePage) {
  // `--lint` with any part but the title is a usage error, and no file is created.
  CliRun r = cli("print " + quoted(sample()) + " --text " + quoted(dir_ / "x.txt") + " --part rooms --lint");
  EXPECT_EQ(r.code, 2);
  EXPECT_THAT(r.err, HasSubstr("--lint"));
  EXPECT_FALSE(fs::exists(dir_ / "x.txt"));
}

}  // namespace
