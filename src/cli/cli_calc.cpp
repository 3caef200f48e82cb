// mirta54-cli calc IN.dh [-o OUT.dh] [--json FILE|-]
// The complete headless recalculation: every defined component (batch mode),
// the basics check and the building calculation with both room passes.
// Exit code: 0 the building calculation completed, 3 it stopped with a message
// (or could not run), 1 a file could not be read or written, 2 usage.
#include <iostream>

#include "app/open_project.h"
#include "app/recalculate.h"
#include "app/results_json.h"
#include "app/startup.h"
#include "cli/commands.h"
#include "files/project_file.h"
#include "model/numeric.h"

namespace mirta::cli {

// Passed to usageError with the problem found by parse; the exit codes listed here are the
// kExitOk, kExitFile and kExitRefused values that runCalc returns.
const char* const kCalcHelp =
    "usage: mirta54-cli calc IN.dh [-o OUT.dh] [--json FILE|-]\n"
    "Recalculates every defined component, the basics and the building with both room passes,\n"
    "and prints the messages and the building heat load Qhl.\n"
    "  -o OUT.dh       save the recalculated project as OUT.dh (the name must end in .dh; the old\n"
    "                  file is replaced only by a complete new one)\n"
    "  --json FILE|-   write the results and messages as JSON to FILE, or to standard output (-);\n"
    "                  the readable report then goes to standard error\n"
    "exit codes: 0 the building calculation completed, 1 a file could not be read or written,\n"
    "            2 wrong usage, 3 the calculation stopped with a message or could not run\n";

namespace {

// The parsed command line: an empty out or json means that option was not given.
struct CalcArgs {
  std::string in, out, json;
};

// Walks the arguments once. -o and --json take the next argument as their value, and a repeated
// option keeps the last one. A lone "-" counts as the project file, and any other empty or
// dash-led argument is refused. Returns false with problem set at the first fault; for example
// "calc a.dh b.dh" stops with "more than one project file".
bool parse(const Args& args, CalcArgs& c, std::string& problem) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o" || a == "--json") {
      if (i + 1 >= args.size()) {
        problem = a + " needs a value";
        return false;
      }
      (a == "-o" ? c.out : c.json) = args[++i];
    } else if (a.empty() || (a[0] == '-' && a != "-")) {
      problem = a.empty() ? "an empty argument" : "unknown option " + a;
      return false;
    } else if (!c.in.empty()) {
      problem = "more than one project file";
      return false;
    } else {
      c.in = a;
    }
  }
  // The empty problem doubles as the result, so a missing project file is the only fault found
  // after the loop.
  if (c.in.empty()) problem = "no project file";
  return problem.empty();
}

// Every K and Qhl in the report goes through this one formatter with 6 significant digits, so the
// numbers look alike.
std::string number(float v) { return printfGeneral(v, 6); }

// An empty error or warning prints nothing and each notice gets its own line, so a step without
// messages shows only its heading.
void printLines(std::ostream& os, const std::string& prefix, const std::string& error,
                const std::string& warning, const std::vector<std::string>& notices) {
  if (!error.empty()) os << prefix << "error:" << error << "\n";
  if (!warning.empty()) os << prefix << "warning:" << warning << "\n";
  for (const std::string& n : notices) os << prefix << "notice: " << n << "\n";
}

// Prints the components in the report's order, then the basics, the rooms that have messages, the
// building outcome and Qhl. K and Status are read from the session after the recalculation, so
// c.number indexes project.components directly.
void printReport(std::ostream& os, const Session& s, const RecalcReport& report) {
  for (const ComponentMessages& c : report.components) {
    const Component& comp = s.project.components[static_cast<size_t>(c.number)];
    os << "component " << c.number << ": K=" << number(comp.K) << " Status=" << comp.Status << "\n";
    printLines(os, "  ", c.error, c.warning, c.notices);
  }
  os << "basics: BasicsOk=" << s.project.basics.BasicsOk << "\n";
  printLines(os, "  ", report.basics.error, report.basics.warning, report.basics.notices);
  for (const RoomMessages& m : report.result.roomMessages) {
    os << "room " << m.room << ":\n";
    printLines(os, "  ", m.error, m.warning, m.notices);
  }
  switch (report.result.outcome) {
    case BuildingOutcome::Completed:
      os << "building: completed\n";
      break;
    case BuildingOutcome::Stopped:
      os << "building: stopped\n";
      break;
    case BuildingOutcome::Failed:
      os << "building: failed\n";
      break;
    case BuildingOutcome::NotSupported:
      os << "building: not calculated (the standard data of this project are not supported)\n";
      break;
  }
  printLines(os, "  ", report.building.error, report.building.warning, report.building.notices);
  // Qhl is printed whatever the outcome, so after a stopped run it is the value the project holds
  // at that point.
  os << "Qhl: " << number(s.project.building.Qhl) << " W\n";
}

}  // namespace

// Steps in order: parse, start-up files, open, recalculate, print, then the optional JSON and the
// optional save. A failed JSON write sets kExitFile but does not stop the save.
int runCalc(const Args& args, const Folders& folders) {
  CalcArgs c;
  std::string problem;
  if (!parse(args, c, problem)) return usageError(kCalcHelp, problem);
  // With the JSON on standard output the readable report goes to standard error.
  std::ostream& os = c.json == "-" ? std::cerr : std::cout;

  Session session;
  useFolders(session, folders);
  // The start-up files give the settings and a standard text; a project file
  // carries its own standard text, so a missing start-up file is not an error here.
  LoadStartupFiles(session);

  MessageSink openSink;
  OpenProjectResult opened = OpenProject(session, c.in, openSink);
  // The open notices are printed before the read result is checked, so they also appear when the
  // file cannot be read.
  for (const std::string& n : openSink.notices) os << "notice: " << n << "\n";
  if (!opened.read.ok) {
    std::cerr << openSink.error << "\n";
    return kExitFile;
  }
  // A DOLP file reads successfully but is refused here, because only convert takes it over.
  if (opened.read.isDolp) {
    std::cerr << c.in << ": not a MIRTA project file (use convert)\n";
    return kExitFile;
  }

  RecalcReport report = RecalculateAll(session);
  printReport(os, session, report);

  // Only Completed gives 0; Stopped, Failed and NotSupported all give kExitRefused.
  int code = report.result.outcome == BuildingOutcome::Completed ? kExitOk : kExitRefused;
  if (!c.json.empty() && !writeOutput(c.json, ResultsJson(session, &report))) code = kExitFile;
  if (!c.out.empty()) {
    // The save reaches OUT.dh through the session's ProjectPath, so it is set, and AutosaveRun
    // reset, before WriteProjectFile.
    session.app.AutosaveRun = 0;
    session.app.ProjectPath = c.out;
    MessageSink saveSink;
    ProjectWriteResult written = WriteProjectFile(session, currentSaveTime(), saveSink);
    // A failed save returns kExitFile even after a completed calculation, replacing code.
    if (!written.ok) {
      std::cerr << saveSink.error << "\n";
      return kExitFile;
    }
    os << "written: " << written.path << "\n";
  }
  return code;
}

}  // namespace mirta::cli
