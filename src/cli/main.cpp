// mirta54-cli: headless recalculation, conversion and printing of projects.
#include <filesystem>
#include <iostream>
#include <string>

#include "cli/commands.h"

namespace {

constexpr const char* kUsage =
    "usage: mirta54-cli COMMAND ...\n"
    "  calc IN.dh [-o OUT.dh] [--json FILE|-]   recalculate components, rooms and building\n"
    "  convert IN.dk|IN.csv OUT.dh [--replace-components-of BASE.dh] [--decimal-comma]\n"
    "                                           take over SIA 380/1 data\n"
    "  print FILE.dh (--pdf OUT.pdf | --text OUT.txt) [--part all|title|components|rooms|catalog]\n"
    "        [--rooms A-B] [--components A-B]   print the reports\n";

std::string programFolder(const char* argv0) {
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0);
  return exe.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  std::string command = argv[1];
  mirta::cli::Args args(argv + 2, argv + argc);
  std::string dir = programFolder(argv[0]);
  if (command == "calc") return mirta::cli::runCalc(args, dir);
  if (command == "convert") return mirta::cli::runConvert(args, dir);
  if (command == "print") return mirta::cli::runPrint(args, dir);
  if (command == "-h" || command == "--help" || command == "help") {
    std::cout << kUsage;
    return 0;
  }
  std::cerr << "unknown command: " << command << "\n" << kUsage;
  return 2;
}
