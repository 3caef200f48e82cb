// mirta54-cli explain end to end on the delivered samples: the text in the
// project's language, the JSON whose terms add up to the result the calc
// command reports, and the usage, missing-room and file errors.
#include <cstdlib>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {

using namespace cli_test;

// The number that follows the first "key": in the JSON, from position `from`.
double jsonNumber(const std::string& json, const std::string& key, size_t from = 0) {
  // The needle carries the quotes and the colon, so a key that merely ends in the same letters,
  // such as a longer name ending in phi_V_W, is never matched; `from` lets a caller pick the
  // occurrence inside a given section.
  const std::string needle = "\"" + key + "\":";
  const size_t pos = json.find(needle, from);
  // A missing key fails the test but still yields 0, so the caller's arithmetic runs on and
  // reports its own mismatch.
  EXPECT_NE(pos, std::string::npos) << key;
  // strtod starts just after the colon and stops at the first character that cannot belong to a
  // number, such as the comma or brace after the value.
  return pos == std::string::npos ? 0 : std::strtod(json.c_str() + pos + needle.size(), nullptr);
}

class CliExplain : public CliTest {};

TEST_F(CliExplain, RoomTextAndJsonAddUpToTheRoomResult) {
  const CliRun text = cli("explain " + quoted(sample()) + " --room 1");
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_NE(text.out.find("Herleitung Raum 1"), std::string::npos);
  EXPECT_NE(text.out.find("Werte aus den Normdaten"), std::string::npos);
  EXPECT_NE(text.out.find("A.2.3"), std::string::npos) << "the ground factor names its table";

  // With `--json -` the JSON takes standard output, so the derivation text must move to standard
  // error.
  const CliRun json = cli("explain " + quoted(sample()) + " --room 1 --json -");
  ASSERT_EQ(json.code, 0) << json.err;
  ASSERT_EQ(json.out.substr(0, 1), "{");
  EXPECT_NE(json.err.find("Herleitung Raum 1"), std::string::npos) << "the text goes to standard error";
  const std::string& j = json.out;
  // These two positions anchor the later lookups, because the same keys can occur more than once
  // in the document; phi_V_W is simply taken from its first occurrence.
  const size_t transmission = j.find("\"transmission\":");
  const size_t result = j.find("\"result\":");
  ASSERT_NE(transmission, std::string::npos);
  ASSERT_NE(result, std::string::npos);
  const double qt = jsonNumber(j, "phi_T_W", transmission);
  const double qv = jsonNumber(j, "phi_V_W");
  const double qrh = jsonNumber(j, "phi_RH_W", result);
  const double gain = jsonNumber(j, "phi_gain_W", result);
  EXPECT_GT(qt, 0);
  EXPECT_GT(qv, 0);
  // The room balance: transmission plus ventilation plus reheat minus gains must equal the heat
  // load within 0.001 W, e.g. 500 + 200 + 0 − 50 gives 650.
  EXPECT_NEAR(qt + qv + qrh - gain, jsonNumber(j, "phi_HL_W", result), 1e-3);
}

TEST_F(CliExplain, BuildingJsonGivesTheHeatLoadOfCalc) {
  const CliRun calc = cli("calc " + quoted(sample()));
  ASSERT_EQ(calc.code, 0) << calc.err;
  const size_t at = calc.out.find("Qhl: ");
  ASSERT_NE(at, std::string::npos);
  // The offset 5 is the length of "Qhl: ", so strtod starts at the first digit.
  const double qhl = std::strtod(calc.out.c_str() + at + 5, nullptr);

  const fs::path out = dir_ / "building.json";
  // Here the JSON goes to a file, so the text derivation stays on standard output.
  const CliRun run = cli("explain " + quoted(sample()) + " --building --json " + quoted(out));
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("Herleitung Gebäude"), std::string::npos);
  const std::string j = slurp(out);
  // Searching from the last "phi_T_n_W" reads the phi_HL_W that follows it; the tolerance is 0.01
  // W plus 1e-5 of the load, about 0.043 W for 3314 W.
  EXPECT_NEAR(jsonNumber(j, "phi_HL_W", j.rfind("\"phi_T_n_W\"")), qhl, 0.01 + 1e-5 * qhl);
  // Transmission and ventilation come from the last occurrence of their keys, reheat and gains
  // from the first.
  const double sum = jsonNumber(j, "phi_T_n_W", j.rfind("\"phi_T_n_W\"")) +
                     jsonNumber(j, "phi_V_W", j.rfind("\"phi_V_W\"")) + jsonNumber(j, "phi_RH_W") -
                     jsonNumber(j, "phi_gain_W");
  EXPECT_NEAR(sum, qhl, 0.01 + 1e-5 * qhl);
  // The brace right after the bracket requires the array to hold at least one object.
  EXPECT_NE(j.find("\"standard_values\":[{"), std::string::npos);
}

TEST_F(CliExplain, FrenchProjectExplainsInFrench) {
  // No language option is passed, so the French wording must come from the project itself.
  const fs::path exemple = fs::path(MIRTA_DATA) / "Exemple.dh";
  const CliRun room = cli("explain " + quoted(exemple) + " --room 1");
  ASSERT_EQ(room.code, 0) << room.err;
  EXPECT_NE(room.out.find("Dérivation local 1"), std::string::npos);
  EXPECT_NE(room.out.find("Valeurs des données normatives"), std::string::npos);
  const CliRun zone = cli("explain " + quoted(exemple) + " --zone 1");
  ASSERT_EQ(zone.code, 0) << zone.err;
  EXPECT_NE(zone.out.find("Constante de temps"), std::string::npos);
}

TEST_F(CliExplain, ErrorsAndTheirExitCodes) {
  struct Case {
    std::string args;
    int code;
  };
  // Usage errors exit with 2, a room or zone the project does not hold with 3, and file read or
  // write failures with 1.
  const std::vector<Case> cases = {
      {quoted(sample()), 2},                                                         // no target
      {quoted(sample()) + " --room 1 --zone 1", 2},                                  // two targets
      {quoted(sample()) + " --room x", 2},                                           // not a number
      {quoted(sample()) + " --room", 2},                                             // no value
      {quoted(sample()) + " --room 4999", 3},                                        // an empty room
      {quoted(sample()) + " --zone 149", 3},                                         // no such zone
      {quoted(dir_ / "missing.dh") + " --building", 1},                              // no file
      {quoted(sample()) + " --room 1 --json " + quoted(dir_ / "no" / "x.json"), 1},  // cannot write
  };
  for (const Case& c : cases) {
    const CliRun run = cli("explain " + c.args);
    // Arguments and standard error are printed with each failure, so the failing row of the table
    // can be told apart.
    EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.err;
  }
}

TEST_F(CliExplain, PrintAppendsTheDerivationToTheRoomsReport) {
  const fs::path out = dir_ / "rooms.txt";
  // `--rooms 1-1` limits the report to room 1, and `--explain` appends the derivations.
  const CliRun run =
      cli("print " + quoted(sample()) + " --text " + quoted(out) + " --part rooms --rooms 1-1 --explain");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string text = slurp(out);
  // Later searches start at the appendix heading, so room titles in the report body do not count.
  const size_t appendix = text.find("HERLEITUNG");
  ASSERT_NE(appendix, std::string::npos);
  EXPECT_NE(text.find("Herleitung Raum 1", appendix), std::string::npos);
  // Room 2 lies outside the range, so its derivation must not appear.
  EXPECT_EQ(text.find("Herleitung Raum 2", appendix), std::string::npos) << "only the rooms of the range";
  EXPECT_NE(text.find("Werte aus den Normdaten", appendix), std::string::npos);
  // `--explain` with the components part alone is a usage error.
  EXPECT_EQ(cli("print " + quoted(sample()) + " --text " + quoted(out) + " --part components --explain").code,
            2);
}

}  // namespace
