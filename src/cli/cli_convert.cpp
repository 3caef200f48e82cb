// mirta54-cli convert IN.dh OUT.dh: a project brought up to the current file
// version the way Open does it.
// mirta54-cli convert IN.dk|IN.csv OUT.dh [--replace-components-of BASE.dh]
//                     [--decimal-comma]
// Takes over the SIA 380/1 data of a DOLP project file or an Ostrel CSV
// export: into a new project, or replacing the components of BASE.dh.
// mirta54-cli convert IN.xml OUT.dh [--into BASE.dh] [--report FILE]
// Takes over the rooms, zones and components of a gbXML building model.
#include <iostream>
#include <memory>

#include "app/import_gbxml.h"
#include "app/open_project.h"
#include "app/startup.h"
#include "cli/commands.h"
#include "files/project_file.h"
#include "import/import_command.h"
#include "model/text.h"

namespace mirta::cli {

// Passed to usageError both for parse problems and for options that do not fit the kind of IN that
// runConvert detects.
const char* const kConvertHelp =
    "usage: mirta54-cli convert IN.dh|IN.dk|IN.csv|IN.xml OUT.dh [--replace-components-of BASE.dh] "
    "[--decimal-comma] [--into BASE.dh] [--report FILE]\n"
    "IN.dh: reads a project and writes it as OUT.dh in the current file version; an older file\n"
    "is brought up to date the way Open does it (its rooms recalculated, the results marked).\n"
    "IN.dk, IN.csv: takes over the SIA 380/1 data of a DOLP project file or an Ostrel export\n"
    "into a new project with the catalog and standard of the program folder.\n"
    "  --replace-components-of BASE.dh   instead, replace the components of the project BASE.dh\n"
    "  --decimal-comma                   numbers of a CSV export are written with a decimal comma\n"
    "IN.xml, IN.gbxml: takes over the rooms, zones and components of a gbXML building model into a\n"
    "new project and prints the import report.\n"
    "  --into BASE.dh                    instead, add them to the project BASE.dh (after its last room)\n"
    "  --report FILE                     write the import report to FILE (- for standard output)\n"
    "OUT.dh must end in .dh; it is replaced only by a complete new file.\n"
    "exit codes: 0 written, 1 a file could not be read or written, 2 wrong usage\n";

namespace {

// base is used only for IN.dk and IN.csv, and into and report only for gbXML. decimalSep becomes
// ',' with --decimal-comma.
struct ConvertArgs {
  std::string in, out, base;
  std::string into, report;  // gbXML only
  char decimalSep = '.';
};

// Options may come anywhere and a repeated option keeps its last value. A lone "-" is an unknown
// option. Exactly two plain arguments are needed, IN first and OUT second.
bool parse(const Args& args, ConvertArgs& c, std::string& problem) {
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--replace-components-of") {
      if (i + 1 >= args.size()) {
        problem = "--replace-components-of needs a project file";
        return false;
      }
      c.base = args[++i];
    } else if (args[i] == "--into" || args[i] == "--report") {
      if (i + 1 >= args.size()) {
        problem = args[i] + " needs a file";
        return false;
      }
      (args[i] == "--into" ? c.into : c.report) = args[i + 1];
      ++i;
    } else if (args[i] == "--decimal-comma") {
      c.decimalSep = ',';
    } else if (!args[i].empty() && args[i][0] == '-') {
      problem = "unknown option " + args[i];
      return false;
    } else {
      positional.push_back(args[i]);
    }
  }
  // For example "convert a.dk" gives "give IN and OUT.dh", and three plain arguments give "more
  // than two files".
  if (positional.size() != 2) {
    problem = positional.size() < 2 ? "give IN and OUT.dh" : "more than two files";
    return false;
  }
  c.in = positional[0];
  c.out = positional[1];
  return true;
}

// Notices go to standard output and the error to standard error, so a failed step still shows what
// came before it.
void printMessages(const MessageSink& sink) {
  for (const auto& n : sink.notices) std::cout << n << "\n";
  if (!sink.error.empty()) std::cerr << sink.error << "\n";
}

// The shared last step of every conversion. The messages are printed before ok is checked, and the
// written path is printed only on success.
int writeProject(Session& session, const std::string& out) {
  MessageSink sink;
  session.app.AutosaveRun = 0;
  session.app.ProjectPath = out;
  ProjectWriteResult written = WriteProjectFile(session, currentSaveTime(), sink);
  printMessages(sink);
  if (!written.ok) return kExitFile;
  std::cout << written.path << "\n";
  return kExitOk;
}

// A project file of this program to the current version: Open, then Save.
int convertProject(const ConvertArgs& c, const Folders& folders) {
  auto session = std::make_unique<Session>();
  useFolders(*session, folders);
  // The project carries its own catalog and standard text; the start-up files
  // give the settings (the language of the messages) when they can be read.
  LoadStartupFiles(*session);
  MessageSink sink;
  OpenProjectResult opened = OpenProject(*session, c.in, sink);
  printMessages(sink);
  // A failed read stops before any save. A DOLP file read under .dh is refused with a hint, since
  // runConvert sends .dk files down the import path.
  if (!opened.read.ok) return kExitFile;
  if (opened.read.isDolp) {
    std::cerr << c.in << ": a DOLP project file; give it the extension .dk to take it over\n";
    return kExitFile;
  }
  return writeProject(*session, c.out);
}

// Compares the extension without regard to case, so "B.GBXML" counts as well.
bool isGbxml(const std::string& path) {
  return text::endsWithNoCase(path, ".xml") || text::endsWithNoCase(path, ".gbxml");
}

// A gbXML building model into a new project or into BASE.dh.
int convertGbxml(const ConvertArgs& c, const Folders& folders) {
  auto session = std::make_unique<Session>();
  useFolders(*session, folders);
  StartupResult startup = LoadStartupFiles(*session);
  // Here a start-up failure ends the command with exit code 1, whereas convertProject goes on
  // without the start-up files.
  if (!startup.ok) {
    std::cerr << startup.message << "\n";
    return kExitFile;
  }
  gbxml::ImportTarget target = gbxml::ImportTarget::NewProject;
  // With --into, the base project is opened into the same session and the model is added to it;
  // otherwise it goes into a new project.
  if (!c.into.empty()) {
    MessageSink sink;
    OpenProjectResult opened = OpenProject(*session, c.into, sink);
    printMessages(sink);
    if (!opened.read.ok) return kExitFile;
    target = gbxml::ImportTarget::CurrentProject;
  }
  GbxmlImportResult imported = ImportGbxml(*session, c.in, target);
  if (!imported.ok) {
    std::cerr << imported.error << "\n";
    return kExitFile;
  }
  // Without --report, the import report is printed before the written project path. A failed
  // report file stops the command before OUT.dh is written.
  if (c.report.empty()) {
    std::cout << imported.reportText << "\n";
  } else if (!writeOutput(c.report, imported.reportText + "\n")) {
    std::cerr << "Fehler beim Speichern von " << c.report << "\n";
    return kExitFile;
  }
  return writeProject(*session, c.out);
}

}  // namespace

int runConvert(const Args& args, const Folders& folders) {
  ConvertArgs c;
  std::string problem;
  if (!parse(args, c, problem)) return usageError(kConvertHelp, problem);
  if (isGbxml(c.in)) {
    if (!c.base.empty() || c.decimalSep != '.')
      return usageError(kConvertHelp, "--replace-components-of and --decimal-comma are for IN.dk and IN.csv");
    return convertGbxml(c, folders);
  }
  if (!c.into.empty() || !c.report.empty())
    return usageError(kConvertHelp, "--into and --report are for a gbXML file (IN.xml)");
  if (text::endsWithNoCase(c.in, ".dh")) {
    if (!c.base.empty() || c.decimalSep != '.')
      return usageError(kConvertHelp, "--replace-components-of and --decimal-comma are for IN.dk and IN.csv");
    return convertProject(c, folders);
  }
  auto owned = std::make_unique<Session>();
  Session& session = *owned;
  useFolders(session, folders);
  StartupResult startup = LoadStartupFiles(session);
  // The import path needs the start-up files and stops with exit code 1 when they fail to load.
  if (!startup.ok) {
    std::cerr << startup.message << "\n";
    return kExitFile;
  }

  MessageSink sink;
  if (!c.base.empty()) {
    // The base project is read through DlgPath and, for an old file, its rooms are recalculated as
    // Open does. The sink is cleared after printing so the base messages are not printed twice.
    session.app.DlgPath = c.base;
    ProjectReadResult base = ReadProjectFile(session, sink);
    if (base.ok && base.needsRoomRecalc) RecalculateRoomsOfOldFile(session, sink);
    printMessages(sink);
    if (!base.ok) return kExitFile;
    sink.clear();
    // ImportOpt 2 goes with replacing the base's components and 1 with a new project, matching the
    // two cases of --replace-components-of.
    session.app.ImportOpt = 2;
  } else {
    session.app.ImportOpt = 1;  // a new project: the session is still empty
  }

  AcceptChosenFile(session, c.in);
  // AcceptChosenFile leaves ImportType at 0 when IN is none of the accepted kinds, and that is
  // reported as wrong usage with exit code 2.
  if (session.app.ImportType == 0) {
    return usageError(kConvertHelp,
                      c.in + ": neither a project (*.dh), a DOLP file (*.dk) nor an Ostrel export (*.csv)");
  }
  ImportCommandResult result = ReadImportFile(session, c.decimalSep, sink);
  // The room recalculation runs whenever the reader asks for it, before ok is checked; its
  // messages are printed together with the import's.
  if (result.needsRoomRecalc) RecalculateRoomsOfOldFile(session, sink);
  printMessages(sink);
  if (!result.ok) return kExitFile;
  return writeProject(session, c.out);
}

}  // namespace mirta::cli
