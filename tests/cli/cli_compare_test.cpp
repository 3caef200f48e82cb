// mirta54-cli compare: the sample project under another standard data file,
// as text, CSV, JSON and XLSX, with the project file left as it was, and the
// refusals with their exit codes.
#include <nlohmann/json.hpp>

#include "cli_support.h"

namespace {

using namespace cli_test;

class CliCompare : public CliTest {
 protected:
  // The standard data files are looked up in the program's binary directory and quoted, so paths
  // with spaces survive the shell.
  static std::string standard(const char* name) { return quoted(fs::path(MIRTA_BIN_DIR) / name); }
};

TEST_F(CliCompare, SameStandardGivesZeroAndTheProjectFileStays) {
  const fs::path project = dir_ / "Beispiel.dh";
  // A copy of the sample is used, so the test can check that compare leaves the very file it was
  // given unchanged.
  fs::copy_file(sample(), project);
  const std::string before = slurp(project);
  const CliRun r =
      cli("compare " + quoted(project) + " --standard " + standard("Standard-SIA-d.txt") + " --json -");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  ASSERT_GT(j["rooms"].size(), 5u);
  // Under the same standard data every room difference must be exactly zero, not merely small.
  for (const auto& row : j["rooms"]) EXPECT_EQ(row["phi_hl_W_diff"], 0) << row["number"];
  EXPECT_EQ(j["building"]["phi_hl_W_diff"], 0);
  EXPECT_EQ(j["station"]["missing"], false);
  EXPECT_EQ(slurp(project), before);
}

TEST_F(CliCompare, GermanSupplementAsTextCsvAndXlsx) {
  const std::string din = standard("Standard-DIN.txt");
  const CliRun text = cli("compare " + quoted(sample()) + " --standard " + din);
  ASSERT_EQ(text.code, 0) << text.err;
  // When the other standard file lacks the project's reference place, compare keeps the project's
  // climate values and says so.
  EXPECT_NE(text.out.find("Referenzort «Zürich-MeteoSchweiz» fehlt in der verglichenen Standard-Datei: "
                          "Klimawerte des Projekts beibehalten"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("rho*cp: 0.32 → 0.34 Wh/(m³K)  (Δ +0.02)"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Gebäude"), std::string::npos);

  // With --decimal-comma the CSV separates fields with semicolons; rows end in CR LF, as the
  // building row checked below shows.
  const CliRun csv = cli("compare " + quoted(sample()) + " --standard " + din + " --csv " +
                         quoted(dir_ / "v.csv") + " --decimal-comma");
  ASSERT_EQ(csv.code, 0) << csv.err;
  EXPECT_EQ(csv.err, "");
  const std::string table = slurp(dir_ / "v.csv");
  EXPECT_EQ(table.rfind("\xEF\xBB\xBFkind;number;designation;zone;zone_name;theta_e_C_project", 0), 0u);
  EXPECT_NE(table.find("\r\nbuilding;;Gebäude;;;"), std::string::npos);

  const CliRun xlsx =
      cli("compare " + quoted(sample()) + " --standard " + din + " --xlsx " + quoted(dir_ / "v.xlsx"));
  ASSERT_EQ(xlsx.code, 0) << xlsx.err;
  // An XLSX workbook is a ZIP archive, and ZIP files begin with these two letters.
  EXPECT_EQ(slurp(dir_ / "v.xlsx").substr(0, 2), "PK");
}

TEST_F(CliCompare, RefusalsAndUsage) {
  struct Case {
    std::string args;
    int code;
    std::string err;
  };
  const std::string in = quoted(sample());
  // A standard file in another language is refused with exit 3, missing files with 1, and bad
  // options with 2. The case loop also requires empty standard output for each of them.
  const std::vector<Case> cases = {
      {"compare " + in + " --standard " + standard("Standard-SIA-f.txt"), 3, "anderen Sprache"},
      {"compare " + in + " --standard " + quoted(dir_ / "fehlt.txt"), 1, "Fehler beim Öffnen von "},
      {"compare " + quoted(dir_ / "fehlt.dh") + " --standard " + standard("Standard-DIN.txt"), 1, "fehlt.dh"},
      {"compare " + in, 2, "--standard OTHER.txt is needed"},
      {"compare " + in + " --standard " + standard("Standard-DIN.txt") + " --xlsx -", 2, "standard output"},
      {"compare " + in + " --standard " + standard("Standard-DIN.txt") + " --json a.json --csv b.csv", 2,
       "only one of"},
  };
  for (const Case& c : cases) {
    const CliRun r = cli(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
  const CliRun help = cli("compare --help");
  EXPECT_EQ(help.code, 0);
  // Help goes to standard output with exit 0, starting with the usage line.
  EXPECT_EQ(help.out.rfind("usage: mirta54-cli compare FILE.dh --standard OTHER.txt", 0), 0u);
}

}  // namespace
