// mirta54-cli calc end to end on the small-house fixture: the heat load and
// zone results against an independent calculation, exit codes, the output
// file also after a stop, JSON, and a recalculation that changes nothing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CliRun {
  int exitCode = -1;
  std::string out;
};

CliRun runCli(const std::string& args) {
  CliRun run;
  std::string command = std::string(MIRTA_CLI) + " calc " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Every number that follows "key": in the text, in order.
std::vector<double> jsonNumbers(const std::string& json, const std::string& key) {
  std::vector<double> values;
  const std::string needle = "\"" + key + "\":";
  for (size_t pos = json.find(needle); pos != std::string::npos; pos = json.find(needle, pos + 1))
    values.push_back(std::strtod(json.c_str() + pos + needle.size(), nullptr));
  return values;
}

class CliCalc : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("mirta_cli_calc_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string fixture() const { return std::string(MIRTA_FIXTURES) + "/small_house.dh"; }
  fs::path dir;
};

// Expected values: tests/fixtures/rooms/small_house_expected.py, a calculation
// written from the rules independently of the program (double precision; the
// program computes in single precision, hence the tolerances). Its output:
//   zone 1: tau=145.577 dTtau=-1.2163 Qvz=313.900 Qhlz=625.501 Vvrz=37.360
//   zone 2: tau=138.676 dTtau=-1.3199 Qvz=505.088 Qhlz=1133.661 Vvrz=56.381
//   zone 3: tau=37.759 dTtau=-2.8336 Qvz=518.296 Qhlz=1162.986 Vvrz=49.742
//   building: QT=1584.863 Qv=1337.284 Qrh=64.000 Qgain=28.000 Qhl=2958.148
//   rooms 1, 2, 10..13: Te = -8; rooms 20..23: Te = -10 (zone 3: nearest(-7 - 2.83))
TEST_F(CliCalc, SmallHouseAgainstIndependentCalculation) {
  const fs::path out = dir / "out.dh";
  const fs::path json = dir / "out.json";
  CliRun run = runCli(fixture() + " -o " + out.string() + " --json " + json.string());
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("building: completed"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Qhl: 2958.1"), std::string::npos) << run.out;
  ASSERT_TRUE(fs::exists(out));
  const std::string j = readFile(json);
  ASSERT_FALSE(j.empty());

  std::vector<double> qhl = jsonNumbers(j, "Qhl");
  ASSERT_EQ(qhl.size(), 1u);
  EXPECT_NEAR(qhl[0], 2958.148, 0.01);
  EXPECT_NEAR(jsonNumbers(j, "Qrh")[0], 64, 1e-3);
  EXPECT_NEAR(jsonNumbers(j, "Qgain")[0], 28, 1e-3);
  // "Qtn" appears for the building first, then per room and per line.
  EXPECT_NEAR(jsonNumbers(j, "Qtn")[0], 1584.863, 0.01);
  // "Qhlz" / "Tau": the building totals first, then zones 1..3.
  std::vector<double> qhlz = jsonNumbers(j, "Qhlz");
  ASSERT_EQ(qhlz.size(), 4u);
  EXPECT_NEAR(qhlz[0], 625.501 + 1133.661 + 1162.986, 0.02);
  EXPECT_NEAR(qhlz[1], 625.501, 0.01);
  EXPECT_NEAR(qhlz[2], 1133.661, 0.01);
  EXPECT_NEAR(qhlz[3], 1162.986, 0.01);
  std::vector<double> tau = jsonNumbers(j, "Tau");
  ASSERT_EQ(tau.size(), 4u);
  EXPECT_NEAR(tau[1], 145.577, 0.01);
  EXPECT_NEAR(tau[2], 138.676, 0.01);
  EXPECT_NEAR(tau[3], 37.759, 0.01);
  std::vector<double> qvz = jsonNumbers(j, "Qvz");
  EXPECT_NEAR(qvz[0], 1337.284, 0.01);
  std::vector<double> te = jsonNumbers(j, "Te");  // rooms 1, 2, 10, 11, 12, 13, 20, 21, 22, 23
  ASSERT_EQ(te.size(), 10u);
  for (size_t i = 0; i < te.size(); ++i) EXPECT_EQ(te[i], i < 6 ? -8 : -10) << i;
  EXPECT_NE(j.find("\"ResultsOk\":-1"), std::string::npos);
  // Room 12 has nmin 0.8, above the Swiss 0.71: the only deviation.
  EXPECT_NE(j.find("\"Abwei\":[\"Luftwechsel nmin Raum 12\",\"\""), std::string::npos);
}

TEST_F(CliCalc, RecalculatingTheResultChangesNothing) {
  const fs::path once = dir / "once.dh";
  const fs::path twice = dir / "twice.dh";
  ASSERT_EQ(runCli(fixture() + " -o " + once.string()).exitCode, 0);
  ASSERT_EQ(runCli(once.string() + " -o " + twice.string()).exitCode, 0);
  EXPECT_EQ(readFile(once), readFile(twice));  // the save date is the same day
}

TEST_F(CliCalc, StopWritesTheOutputAndExitsWithThree) {
  // Zone 3 shrunk to rooms 20..22: room 23 keeps its zone from the file, but its
  // calculation finds no zone (" Zone ??"), so the room check stops the run.
  std::string text = readFile(fixture());
  const std::string zone3 = "\r\n20,29,6,0,10,0,2.4,0.3\r\n";
  size_t pos = text.find(zone3);
  ASSERT_NE(pos, std::string::npos);
  text.replace(pos, zone3.size(), "\r\n20,22,6,0,10,0,2.4,0.3\r\n");
  const fs::path in = dir / "stop.dh";
  std::ofstream(in, std::ios::binary) << text;
  const fs::path out = dir / "stop_out.dh";
  CliRun run = runCli(in.string() + " -o " + out.string());
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.out.find("building: stopped"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("error: inkorrekter Raum 23"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("room 23:\n  error: Zone ??"), std::string::npos) << run.out;
  EXPECT_TRUE(fs::exists(out));
}

TEST_F(CliCalc, JsonOnStandardOutput) {
  CliRun run = runCli(fixture() + " --json -");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.front(), '{');
  EXPECT_EQ(run.out.find("building: completed"), std::string::npos);  // the report went to stderr
  EXPECT_NE(run.out.find("\"outcome\":\"completed\""), std::string::npos);
}

TEST_F(CliCalc, FileErrorsExitWithOne) {
  EXPECT_EQ(runCli((dir / "missing.dh").string()).exitCode, 1);
  EXPECT_EQ(runCli(fixture() + " -o " + (dir / "out.txt").string()).exitCode, 1);  // save name refused
  EXPECT_EQ(runCli("").exitCode, 2);
}

}  // namespace
