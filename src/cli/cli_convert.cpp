// mirta54-cli convert IN.dk|IN.csv OUT.dh [--replace-components-of BASE.dh]
//                     [--decimal-comma]
// Takes over the SIA 380/1 data of a DOLP project file or an Ostrel CSV
// export: into a new project, or replacing the components of BASE.dh.
#include <iostream>

#include "app/open_project.h"
#include "app/startup.h"
#include "cli/commands.h"
#include "files/project_file.h"
#include "import/import_command.h"

namespace mirta::cli {
namespace {

constexpr const char* kConvertUsage =
    "usage: mirta54-cli convert IN.dk|IN.csv OUT.dh [--replace-components-of BASE.dh] [--decimal-comma]\n"
    "  --decimal-comma   numbers of a CSV export are written with a decimal comma\n";

struct ConvertArgs {
  std::string in, out, base;
  char decimalSep = '.';
};

bool parse(const Args& args, ConvertArgs& c) {
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--replace-components-of" && i + 1 < args.size()) {
      c.base = args[++i];
    } else if (args[i] == "--decimal-comma") {
      c.decimalSep = ',';
    } else if (!args[i].empty() && args[i][0] == '-') {
      return false;
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2) return false;
  c.in = positional[0];
  c.out = positional[1];
  return true;
}

void printMessages(const MessageSink& sink) {
  for (const auto& n : sink.notices) std::cout << n << "\n";
  if (!sink.error.empty()) std::cerr << sink.error << "\n";
}

}  // namespace

int runConvert(const Args& args, const std::string& programDir) {
  ConvertArgs c;
  if (!parse(args, c)) {
    std::cerr << kConvertUsage;
    return 2;
  }
  Session session;
  session.programDir = programDir;
  StartupResult startup = LoadStartupFiles(session);
  if (!startup.ok) {
    std::cerr << startup.message << "\n";
    return 1;
  }

  MessageSink sink;
  if (!c.base.empty()) {
    session.app.DlgPath = c.base;
    ProjectReadResult base = ReadProjectFile(session, sink);
    if (base.ok && base.needsRoomRecalc) RecalculateRoomsOfOldFile(session, sink);
    printMessages(sink);
    if (!base.ok) return 1;
    sink.clear();
    session.app.ImportOpt = 2;
  } else {
    session.app.ImportOpt = 1;  // a new project: the session is still empty
  }

  AcceptChosenFile(session, c.in);
  if (session.app.ImportType == 0) {
    std::cerr << "convert: " << c.in << ": neither a DOLP file (*.dk) nor an Ostrel export (*.csv)\n";
    return 2;
  }
  ImportCommandResult result = ReadImportFile(session, c.decimalSep, sink);
  if (result.needsRoomRecalc) RecalculateRoomsOfOldFile(session, sink);
  printMessages(sink);
  if (!result.ok) return 1;

  sink.clear();
  session.app.ProjectPath = c.out;
  ProjectWriteResult written = WriteProjectFile(session, currentSaveTime(), sink);
  printMessages(sink);
  if (!written.ok) return 1;
  std::cout << written.path << "\n";
  return 0;
}

}  // namespace mirta::cli
