// mirta54-cli: headless check, recalculation, conversion and printing of projects.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "files/file_io.h"
#include "files/file_places.h"
#include "model/project.h"

namespace mirta::cli {

// Printed in full by --help, -h or a bare "help". usageError prints only its first line.
const char* const kMainHelp =
    "usage: mirta54-cli [--program-dir DIR] COMMAND ...\n"
    "  check FILE.dh [--lint] [--json FILE|-]   what a project file holds, without changing it\n"
    "  calc IN.dh [-o OUT.dh] [--json FILE|-]   recalculate components, rooms and building\n"
    "  convert IN.dh OUT.dh                     bring a project up to the current file version\n"
    "  convert IN.dk|IN.csv OUT.dh [--replace-components-of BASE.dh] [--decimal-comma]\n"
    "                                           take over SIA 380/1 data\n"
    "  print FILE.dh (--pdf OUT.pdf | --text OUT.txt) [--part all|title|components|rooms|catalog]\n"
    "        [--rooms A-B] [--components A-B] [--lint]   print the reports\n"
    "  export FILE.dh (--csv OUT.csv [--decimal-comma] | --xlsx OUT.xlsx | --json OUT.json|-)\n"
    "                                           the room schedule of a calculated project\n"
    "  compare FILE.dh --standard OTHER.txt [--csv OUT|--xlsx OUT|--json OUT|-]\n"
    "                                           the project under another standard data file\n"
    "options:\n"
    "  --program-dir DIR   take Userh.txt, the catalogs and the standard files from DIR\n"
    "                      instead of the folder of the program\n"
    "  --help, -h          this text; COMMAND --help: the options of a command\n"
    "  --version           the version of the program\n"
    "exit codes: 0 done, 1 a file could not be read or written, 2 wrong usage,\n"
    "            3 the data do not allow it (the calculation stopped, the print was refused)\n";

namespace {
// Filled with the whole argv at the start of main. handOverToPdfPrinter reuses it to start the
// same command in another program.
std::vector<std::string> processCommandLine;
}

const std::vector<std::string>& commandLine() { return processCommandLine; }

void useFolders(Session& session, const Folders& folders) {
  session.programDir = folders.programDir;
  session.userConfigDir = folders.userConfigDir;
  session.userDataDir = folders.userDataDir;
}

// Prints the help text only up to and including its first newline. If there is no newline, find
// returns npos, npos + 1 is 0, and nothing is printed after the problem line.
int usageError(const char* help, const std::string& problem) {
  std::string usage(help);
  usage = usage.substr(0, usage.find('\n') + 1);
  if (!problem.empty()) std::cerr << "mirta54-cli: " << problem << "\n";
  std::cerr << usage;
  return kExitUsage;
}

// For "-" success depends on the state of std::cout after the flush. Otherwise writeFileReplacing
// does the write, and its description is printed on failure.
bool writeOutput(const std::string& target, const std::string& text) {
  if (target == "-") {
    std::cout << text << std::flush;
    return static_cast<bool>(std::cout);
  }
  std::string description;
  if (writeFileReplacing(target, text, description)) return true;
  std::cerr << "Fehler beim Speichern von " << target << ": " << description << "\n";
  return false;
}

}  // namespace mirta::cli

namespace {

using namespace mirta::cli;

// Searched in order by findCommand. Each name must match exactly, with no prefixes or case
// folding.
const Command kCommands[] = {
    {"check", runCheck, kCheckHelp},       {"calc", runCalc, kCalcHelp},
    {"convert", runConvert, kConvertHelp}, {"print", runPrint, kPrintHelp},
    {"export", runExport, kExportHelp},    {"compare", runCompare, kCompareHelp},
    {"explain", runExplain, kExplainHelp},
};

const Command* findCommand(const std::string& name) {
  for (const Command& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

// Resolves the running executable through /proc/self/exe. If that fails, argv0 is made absolute
// against the current directory. The result is the folder that contains the executable.
std::string programFolder(const char* argv0) {
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0);
  return exe.parent_path().string();
}

bool isHelp(const std::string& a) { return a == "--help" || a == "-h"; }

}  // namespace

int main(int argc, char** argv) {
  mirta::cli::processCommandLine.assign(argv, argv + argc);
  Args all(argv + 1, argv + argc);
  std::string programDir;
  size_t i = 0;
  // Global options come before the command.
  for (; i < all.size(); ++i) {
    const std::string& a = all[i];
    if (a == "--program-dir") {
      if (i + 1 >= all.size()) return usageError(kMainHelp, "--program-dir needs a folder");
      programDir = all[++i];
      std::error_code ec;
      // The error_code form returns false for a missing or unreadable path instead of throwing.
      if (!std::filesystem::is_directory(programDir, ec))
        return usageError(kMainHelp, "--program-dir: " + programDir + " is not a folder");
    } else if (isHelp(a)) {
      std::cout << kMainHelp;
      return kExitOk;
    } else if (a == "--version") {
      std::cout << "mirta54-cli " << MIRTA_VERSION << "\n";
      return kExitOk;
    } else if (!a.empty() && a[0] == '-') {
      return usageError(kMainHelp, "unknown option " + a);
    } else {
      break;
    }
  }
  if (i >= all.size()) return usageError(kMainHelp, "no command");
  std::string name = all[i];
  Args args(all.begin() + static_cast<long>(i) + 1, all.end());
  // "help X" is turned into "X --help", so it prints that command's help through the check below.
  // "help" alone prints the main help.
  if (name == "help") {
    if (args.empty()) {
      std::cout << kMainHelp;
      return kExitOk;
    }
    name = args[0];
    args = {"--help"};
  }
  const Command* command = findCommand(name);
  if (!command) return usageError(kMainHelp, "unknown command: " + name);
  // A --help or -h anywhere among the command's arguments prints its help and skips running it,
  // even after other arguments or invalid ones.
  for (const std::string& a : args) {
    if (isHelp(a)) {
      std::cout << command->help;
      return kExitOk;
    }
  }
  Folders folders;
  // With --program-dir the user folders stay empty, so every file comes from that folder.
  if (!programDir.empty()) {
    folders.programDir = programDir;  // given: every file from there
  } else {
    folders.programDir = programFolder(argv[0]);
    mirta::UserFolders chosen;
    const mirta::FolderChoice choice =
        mirta::ChooseFolders(folders.programDir, 0, mirta::XdgUserFolders(), chosen);
    // A read-only result is only reported; the command still runs with the chosen folders.
    if (choice.readOnly) std::cerr << choice.message << "\n";
    folders.userConfigDir = chosen.config;
    folders.userDataDir = chosen.data;
  }
  return command->run(args, folders);
}
