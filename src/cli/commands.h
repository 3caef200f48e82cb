// The subcommands of mirta54-cli. Each returns the process exit code.
#pragma once

#include <string>
#include <vector>

namespace mirta {
struct Session;
}

namespace mirta::cli {

using Args = std::vector<std::string>;  // arguments after the subcommand name

// Where the files come from: the program folder, and the user's folders when
// the program folder is not writable (none with --program-dir).
struct Folders {
  std::string programDir;
  std::string userConfigDir;
  std::string userDataDir;
};
// Gives a session these folders.
void useFolders(Session& session, const Folders& folders);

// The exit codes, the same for every command.
enum ExitCode : int {
  kExitOk = 0,       // done
  kExitFile = 1,     // a file could not be read or written
  kExitUsage = 2,    // wrong usage
  kExitRefused = 3,  // the data do not allow it (the calculation stopped, the print was refused)
};

struct Command {
  const char* name;
  int (*run)(const Args& args, const Folders& folders);
  const char* help;  // its first line is the usage line
};

int runCalc(const Args& args, const Folders& folders);
int runCheck(const Args& args, const Folders& folders);
int runConvert(const Args& args, const Folders& folders);
int runPrint(const Args& args, const Folders& folders);
int runExport(const Args& args, const Folders& folders);
int runCompare(const Args& args, const Folders& folders);
int runExplain(const Args& args, const Folders& folders);

extern const char* const kCalcHelp;
extern const char* const kCheckHelp;
extern const char* const kConvertHelp;
extern const char* const kPrintHelp;
extern const char* const kExportHelp;
extern const char* const kCompareHelp;
extern const char* const kExplainHelp;

// A usage error of a command: the problem (when given), its usage line and a
// hint to --help on standard error; returns kExitUsage.
int usageError(const char* help, const std::string& problem);

// Writes text to FILE (replacing it safely) or to standard output for "-".
bool writeOutput(const std::string& target, const std::string& text);

// This process's command line (argv), kept by main for a command that hands
// its work over to another program (pdf_output.h).
const std::vector<std::string>& commandLine();

}  // namespace mirta::cli
