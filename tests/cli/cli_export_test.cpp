// mirta54-cli export: the room schedule of the sample as CSV, XLSX and JSON,
// read back by independent readers (Python's csv module and openpyxl), and the
// refusal of a project whose results are not current.
#include <nlohmann/json.hpp>

#include "cli_support.h"

using namespace cli_test;

namespace {

// Debian's Python with python3-openpyxl (tools/setup.sh installs it).
const char* const kPython = "/usr/bin/python3";

class CliExport : public CliTest {};

}  // namespace

TEST_F(CliExport, CsvXlsxAndJsonHoldTheSameNumbers) {
  const fs::path json = dir_ / "s.json", csv = dir_ / "s.csv", xlsx = dir_ / "s.xlsx";
  for (const std::string& args :
       {"--json " + quoted(json), "--csv " + quoted(csv), "--xlsx " + quoted(xlsx)}) {
    const CliRun r = cli("export " + quoted(sample()) + " " + args);
    ASSERT_EQ(r.code, 0) << args << "\n" << r.err;
    EXPECT_EQ(r.err, "") << args;
  }
  const auto j = nlohmann::json::parse(slurp(json));
  ASSERT_FALSE(j["rooms"].empty());
  EXPECT_NEAR(j["building"]["phi_hl_W"].get<double>(), 3314.0, 0.5);  // the sample's heat load

  // Each reader prints, per row, the designation and the heat load; all three must agree with the JSON.
  std::string expected;
  auto add = [&](const nlohmann::json& row) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", row["phi_hl_W"].get<double>());
    expected += row["designation"].get<std::string>() + "|" + buf + "\n";
  };
  for (const auto& row : j["rooms"]) add(row);
  for (const auto& row : j["zones"]) add(row);
  add(j["building"]);

  const fs::path script =
      write("read.py",
            "import csv, sys\n"
            "if sys.argv[1] == 'csv':\n"
            "    rows = list(csv.DictReader(open(sys.argv[2], encoding='utf-8', newline='')))\n"
            "    for r in rows: print('%s|%.3f' % (r['designation'], float(r['phi_hl_W'])))\n"
            "else:\n"
            "    import openpyxl\n"
            "    ws = openpyxl.load_workbook(sys.argv[2]).active\n"
            "    rows = list(ws.iter_rows(values_only=True))\n"
            "    head = list(rows[0])\n"
            "    d, q = head.index('Bezeichnung'), head.index('\\u03a6hl [W]')\n"
            "    assert ws.freeze_panes == 'A2', ws.freeze_panes\n"
            "    for r in rows[1:]:\n"
            "        assert isinstance(r[q], float) or isinstance(r[q], int)\n"
            "        print('%s|%.3f' % (r[d], r[q]))\n");
  for (const auto& [kind, file] : {std::pair{"csv", csv}, std::pair{"xlsx", xlsx}}) {
    const CliRun r = shell(std::string(kPython) + " " + quoted(script) + " " + kind + " " + quoted(file));
    ASSERT_EQ(r.code, 0) << kind << "\n" << r.err;
    EXPECT_EQ(r.out, expected) << kind;
  }
}

TEST_F(CliExport, GermanCsvUsesSemicolonsAndDecimalCommas) {
  const fs::path csv = dir_ / "s.csv";
  const CliRun r = cli("export " + quoted(sample()) + " --csv " + quoted(csv) + " --decimal-comma");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string text = slurp(csv);
  EXPECT_EQ(text.rfind("\xEF\xBB\xBFkind;number;designation;", 0), 0u);
  EXPECT_NE(text.find("\r\nbuilding;"), std::string::npos);
  EXPECT_NE(text.find(",5"), std::string::npos) << "a decimal comma somewhere";
}

TEST_F(CliExport, NotCurrentResultsAreRefusedAndNothingIsWritten) {
  // The small house is stored before any building calculation.
  const fs::path out = dir_ / "s.csv";
  const CliRun r =
      cli("export " + quoted(fs::path(MIRTA_FIXTURES) / "small_house.dh") + " --csv " + quoted(out));
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("nicht aktuell"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(out));
  // After calc -o the same project exports.
  const fs::path calculated = dir_ / "calc.dh";
  ASSERT_EQ(
      cli("calc " + quoted(fs::path(MIRTA_FIXTURES) / "small_house.dh") + " -o " + quoted(calculated)).code,
      0);
  EXPECT_EQ(cli("export " + quoted(calculated) + " --csv " + quoted(out)).code, 0);
  EXPECT_TRUE(fs::exists(out));
}

TEST_F(CliExport, UsageErrors) {
  for (const char* args : {"", "--csv a.csv", "x.dh", "x.dh --xlsx a.xlsx --decimal-comma", "x.dh --csv -",
                           "x.dh --csv a.csv --json b.json"}) {
    const CliRun r = cli(std::string("export ") + args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.err.find("usage: mirta54-cli export"), std::string::npos) << args << "\n" << r.err;
  }
  EXPECT_EQ(cli("export " + quoted(dir_ / "none.dh") + " --csv " + quoted(dir_ / "a.csv")).code, 1);
}
