// mirta54-cli check FILE [--json FILE|-]: what a project file holds, read
// without changing or writing anything.
#include <iostream>
#include <memory>

#include "app/lint_report.h"
#include "app/project_check.h"
#include "cli/commands.h"
#include "files/file_io.h"
#include "files/file_places.h"
#include "files/settings_file.h"
#include "model/numeric.h"
#include "model/project.h"

namespace mirta::cli {

// Passed to usageError with the parse problem; only exit codes 0, 1 and 2 are produced by
// runCheck.
const char* const kCheckHelp =
    "usage: mirta54-cli check FILE.dh [--lint] [--json FILE|-]\n"
    "Reads a project file (or a DOLP project file) and prints what it holds: title, file\n"
    "version, save date, standard, the numbers of materials, components, zones, rooms and\n"
    "room lines, BasicsOk, ResultsOk and the building heat load as stored, and what the\n"
    "reader mended or what Open would change. Nothing is written.\n"
    "  --lint          also the plausibility findings (advice: the exit code stays 0), of the\n"
    "                  project as Open reads it, in the language of its standard\n"
    "  --json FILE|-   also write it as JSON to FILE, or to standard output (-);\n"
    "                  the readable report then goes to standard error\n"
    "exit codes: 0 read, 1 not readable (the reader's message on standard error), 2 wrong usage\n";

namespace {

// lint stays false unless --lint is given; an empty json means no JSON output.
struct CheckArgs {
  std::string in, json;
  bool lint = false;
};

// Unlike calc, a lone "-" is refused here as an unknown option. A repeated --json keeps the last
// value, and the first plain argument is the project file.
bool parse(const Args& args, CheckArgs& c, std::string& problem) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      if (i + 1 >= args.size()) {
        problem = "--json needs a file or -";
        return false;
      }
      c.json = args[++i];
    } else if (args[i] == "--lint") {
      c.lint = true;
    } else if (!args[i].empty() && args[i][0] == '-') {
      problem = "unknown option " + args[i];
      return false;
    } else if (!c.in.empty()) {
      problem = "more than one project file";
      return false;
    } else {
      c.in = args[i];
    }
  }
  if (c.in.empty()) problem = "no project file";
  return problem.empty();
}

// Prints only what the check found in the file, with no recalculation. The silenced line appears
// only when the count is positive, and each mended condition gets its own line.
void printCheck(std::ostream& os, const ProjectCheck& c) {
  os << "file: " << c.path << "\n";
  os << "file version: " << c.fileHead << " (" << c.version << ")\n";
  os << "title: " << c.title << "\n";
  os << "saved: " << c.saveDate << "\n";
  os << "standard: " << c.standardTitle << "\n";
  os << "materials: " << c.materials << "\n";
  os << "components: " << c.components << "\n";
  os << "zones: " << c.zones << "\n";
  os << "rooms: " << c.rooms << "\n";
  os << "lines: " << c.lines << "\n";
  if (c.silenced > 0) os << "silenced findings: " << c.silenced << "\n";
  os << "BasicsOk: " << c.BasicsOk << "\n";
  os << "ResultsOk: " << c.ResultsOk << "\n";
  os << "Qhl: " << printfGeneral(c.Qhl, 6) << " W\n";
  if (c.dolp)
    os << "mended: a DOLP file: only the catalog, the project information and the components were read"
          " (convert takes it over)\n";
  if (c.resultsNotCurrent)
    os << "mended: written by " << c.fileHead << ": Open marks the results as not current (ResultsOk = 0)\n";
  if (c.roomsRecalculated)
    os << "mended: older than version 53: Open recalculates the rooms and sets BasicsOk and ResultsOk to 0\n";
  if (c.noDeviations) os << "mended: the file ends after the rooms (no deviations): Open keeps it unnamed\n";
  for (const std::string& n : c.notices) os << "notice: " << n << "\n";
}

}  // namespace

// Steps: parse, read the settings for the message language, check the file, print, optionally
// lint, and optionally write JSON.
int runCheck(const Args& args, const Folders& folders) {
  CheckArgs c;
  std::string problem;
  if (!parse(args, c, problem)) return usageError(kCheckHelp, problem);

  // The messages speak the language of the settings, when they can be read.
  auto session = std::make_unique<Session>();
  useFolders(*session, folders);
  std::string ignored;
  // The settings file's error text is dropped and its result not checked, so the check goes on
  // whatever the settings file holds.
  ReadSettingsFile(SettingsFilePath(*session), session->settings, ignored);

  // That session, still empty, is the one the file is read into.
  ProjectCheck check = CheckProjectFile(c.in, *session);
  if (!check.ok) {
    std::cerr << check.error << "\n";
    // On a failed read the JSON is still written (without lint) so its reader sees the failure;
    // that write's own result is ignored and the exit code is kExitFile.
    if (!c.json.empty()) writeOutput(c.json, ProjectCheckJson(check));
    return kExitFile;
  }
  std::ostream& os = c.json == "-" ? std::cerr : std::cout;
  printCheck(os, check);
  LintReport lint;
  if (c.lint) {
    // The lint reads the file again by its path with the session settings. A lint failure prints
    // one line and leaves the exit code at 0.
    lint = LintProjectFile(c.in, session->settings);
    os << (lint.ok ? LintText(lint) : "lint: " + lint.error + "\n");
  }
  // The lint results go into the JSON only when --lint was given; a failed JSON write is the only
  // way an otherwise readable file gives exit code 1.
  if (!c.json.empty() && !writeOutput(c.json, ProjectCheckJson(check, c.lint ? &lint : nullptr)))
    return kExitFile;
  return kExitOk;
}

}  // namespace mirta::cli
