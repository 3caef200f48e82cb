// mirta54-cli calc IN.dh [-o OUT.dh] [--json FILE|-]
// The complete headless recalculation: every defined component (batch mode),
// the basics check and the building calculation with both room passes.
// Exit code: 0 the building calculation completed, 3 it stopped with a message
// (or could not run), 1 a file could not be read or written, 2 usage.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/open_project.h"
#include "app/recalculate.h"
#include "app/results_json.h"
#include "app/startup.h"
#include "cli/commands.h"
#include "files/project_file.h"
#include "model/numeric.h"

namespace mirta::cli {
namespace {

constexpr const char* kCalcUsage = "usage: mirta54-cli calc IN.dh [-o OUT.dh] [--json FILE|-]\n";

struct CalcArgs {
  std::string in, out, json;
};

bool parse(const Args& args, CalcArgs& c) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      c.out = args[++i];
    } else if (args[i] == "--json" && i + 1 < args.size()) {
      c.json = args[++i];
    } else if (args[i].empty() || (args[i][0] == '-' && args[i] != "-") || !c.in.empty()) {
      return false;
    } else {
      c.in = args[i];
    }
  }
  return !c.in.empty();
}

std::string number(float v) { return printfGeneral(v, 6); }

void printLines(std::ostream& os, const std::string& prefix, const std::string& error,
                const std::string& warning, const std::vector<std::string>& notices) {
  if (!error.empty()) os << prefix << "error:" << error << "\n";
  if (!warning.empty()) os << prefix << "warning:" << warning << "\n";
  for (const std::string& n : notices) os << prefix << "notice: " << n << "\n";
}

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
  os << "Qhl: " << number(s.project.building.Qhl) << " W\n";
}

bool writeJson(const std::string& target, const std::string& text) {
  if (target == "-") {
    std::cout << text;
    return static_cast<bool>(std::cout);
  }
  std::ofstream f(target, std::ios::binary | std::ios::trunc);
  f << text;
  return static_cast<bool>(f);
}

}  // namespace

int runCalc(const Args& args, const std::string& programDir) {
  CalcArgs c;
  if (!parse(args, c)) {
    std::cerr << kCalcUsage;
    return 2;
  }
  // With the JSON on standard output the readable report goes to standard error.
  std::ostream& os = c.json == "-" ? std::cerr : std::cout;

  Session session;
  session.programDir = programDir;
  // The start-up files give the settings and a standard text; a project file
  // carries its own standard text, so a missing start-up file is not an error here.
  LoadStartupFiles(session);

  MessageSink openSink;
  OpenProjectResult opened = OpenProject(session, c.in, openSink);
  for (const std::string& n : openSink.notices) os << "notice: " << n << "\n";
  if (!opened.read.ok) {
    std::cerr << openSink.error << "\n";
    return 1;
  }
  if (opened.read.isDolp) {
    std::cerr << c.in << ": not a MIRTA project file (use convert)\n";
    return 1;
  }

  RecalcReport report = RecalculateAll(session);
  printReport(os, session, report);

  int code = report.result.outcome == BuildingOutcome::Completed ? 0 : 3;
  if (!c.json.empty() && !writeJson(c.json, ResultsJson(session, &report))) {
    std::cerr << "cannot write " << c.json << "\n";
    code = 1;
  }
  if (!c.out.empty()) {
    session.app.AutosaveRun = 0;
    session.app.ProjectPath = c.out;
    MessageSink saveSink;
    ProjectWriteResult written = WriteProjectFile(session, currentSaveTime(), saveSink);
    if (!written.ok) {
      std::cerr << saveSink.error << "\n";
      return 1;
    }
    os << "written: " << written.path << "\n";
  }
  return code;
}

}  // namespace mirta::cli
