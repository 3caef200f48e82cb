// Running mirta54-cli from the end-to-end tests: exit code, standard output
// and standard error, with Qt on the offscreen platform and without a run-time
// folder (where Qt would complain about it).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cli_test {

namespace fs = std::filesystem;

struct CliRun {
  int code = -1;
  std::string out, err;
};

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::string quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

// A temporary folder per test, removed afterwards.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mirta_cli_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  // mirta54-cli with the arguments as a shell would split them.
  CliRun cli(const std::string& args) { return shell("\"" + std::string(MIRTA_CLI) + "\" " + args); }

  // A command line, in the environment of cli().
  CliRun shell(const std::string& command) {
    CliRun r;
    const std::string cmd = "env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen " + command + " >" +
                            quoted(dir_ / "stdout.txt") + " 2>" + quoted(dir_ / "stderr.txt");
    const int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(dir_ / "stdout.txt");
    r.err = slurp(dir_ / "stderr.txt");
    return r;
  }

  fs::path write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  static fs::path sample() { return fs::path(MIRTA_DATA) / "Beispiel.dh"; }

  fs::path dir_;
};

}  // namespace cli_test
