// mirta54-cli convert IN.xml: a gbXML building model to a project, end to end.
#include <gtest/gtest.h>

#include "cli_support.h"

namespace cli_test {
namespace {

// gbXML fixtures sit in their own folder under the test fixtures.
fs::path gbxml(const std::string& name) { return fs::path(MIRTA_FIXTURES) / "gbxml" / name; }

class CliGbxml : public CliTest {};

TEST_F(CliGbxml, IntoABaseProjectThatThenCalculates) {
  const fs::path out = dir_ / "house.dh";
  const fs::path report = dir_ / "report.txt";
  // `--into` merges the converted spaces into small_house.dh, and `--report` sends the conversion
  // report to a file.
  CliRun r = cli("convert " + quoted(gbxml("house_feet.xml")) + " " + quoted(out) + " --into " +
                 quoted(fs::path(MIRTA_FIXTURES) / "small_house.dh") + " --report " + quoted(report));
  ASSERT_EQ(r.code, 0) << r.err;
  // With the report in a file, standard output carries only the written project's path and a
  // newline.
  EXPECT_EQ(r.out, out.string() + "\n");
  const std::string text = slurp(report);
  // The report names the room numbers the new spaces took and the number of lines, and lists the
  // shade surface by its id.
  EXPECT_NE(text.find("Räume 30 bis 36 mit 52 Zeilen"), std::string::npos) << text;
  EXPECT_NE(text.find("Surface \"su-37\" (Shade): Beschattungsfläche"), std::string::npos) << text;

  CliRun calc = cli("calc " + quoted(out));
  EXPECT_EQ(calc.code, 0) << calc.out << calc.err;
  // The merged project keeps the base's basics, so the building calculation completes.
  EXPECT_NE(calc.out.find("building: completed"), std::string::npos) << calc.out;
}

TEST_F(CliGbxml, ANewProjectPrintsTheReportAndAsksForTheBasics) {
  const fs::path out = dir_ / "new.dh";
  CliRun r = cli("convert " + quoted(gbxml("house.xml")) + " " + quoted(out));
  ASSERT_EQ(r.code, 0) << r.err;
  // Without `--report` the summary table goes to standard output; the column spacing is matched
  // exactly.
  EXPECT_NE(r.out.find("Spaces                 8           7             1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Grundlagen ergänzen"), std::string::npos);
  // Until the station and n50 are entered the building calculation stops on the basics.
  CliRun calc = cli("calc " + quoted(out));
  // A new project has no station or n50 yet, so calc ends with exit code 3.
  EXPECT_EQ(calc.code, 3);
}

TEST_F(CliGbxml, ARefusedFileWritesNothing) {
  // A file with known contents shows that a refused conversion leaves the target untouched.
  const fs::path out = write("kept.dh", "old contents");
  CliRun r = cli("convert " + quoted(gbxml("bad_missing_id.xml")) + " " + quoted(out));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("Zeile 4, Space: das Attribut id fehlt"), std::string::npos) << r.err;
  EXPECT_EQ(slurp(out), "old contents");
  // `--decimal-comma` with a gbXML input, and `--report` with a project-file input, are usage
  // errors.
  EXPECT_EQ(cli("convert " + quoted(gbxml("house.xml")) + " " + quoted(out) + " --decimal-comma").code, 2);
  EXPECT_EQ(cli("convert " + quoted(sample()) + " " + quoted(out) + " --report x.txt").code, 2);
}

}  // namespace
}  // namespace cli_test
