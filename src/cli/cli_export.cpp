// mirta54-cli export FILE.dh (--csv OUT.csv [--decimal-comma] | --xlsx OUT.xlsx | --json OUT.json|-):
// the room schedule of a calculated project, from its stored results.
#include <iostream>
#include <memory>

#include "app/open_project.h"
#include "app/startup.h"
#include "cli/commands.h"
#include "export/room_schedule.h"
#include "export/schedule_writers.h"
#include "model/messages.h"
#include "model/project.h"

namespace mirta::cli {

// On a usage error usageError prints only the first line of this text, the usage line. With --help
// main prints all of it.
const char* const kExportHelp =
    "usage: mirta54-cli export FILE.dh (--csv OUT.csv [--decimal-comma] | --xlsx OUT.xlsx | --json "
    "OUT.json|-)\n"
    "Writes the room schedule of a calculated project: one row per room, per zone and for the\n"
    "building, with the results as the building calculation stored them (see the README for\n"
    "the columns). Nothing is recalculated: run calc -o first when the results are not current.\n"
    "  --csv OUT.csv      CSV, UTF-8, a header row of column names, \",\" and a decimal point\n"
    "  --decimal-comma    with --csv: \";\" and a decimal comma (and a UTF-8 mark) for German\n"
    "                     spreadsheets\n"
    "  --xlsx OUT.xlsx    a spreadsheet: numbers as numbers, units in the header, header frozen\n"
    "  --json OUT.json|-  JSON, to a file or to standard output (-)\n"
    "exit codes: 0 written, 1 a file could not be read or written, 2 wrong usage,\n"
    "            3 the results are not current (the reason on standard error)\n";

namespace {

// Filled by parse. formatGiven is kept apart from format because format starts as Csv, so format
// alone cannot show whether --csv, --xlsx or --json was actually given.
struct ExportArgs {
  std::string in, out;
  ScheduleFormat format = ScheduleFormat::Csv;
  bool formatGiven = false;
  bool decimalComma = false;
};

// Reads the arguments in one pass and stops at the first error, which is stored in problem. A
// format option always takes the next argument as its file, even one starting with '-'. For
// example "--json -" sets out to "-", and the loop's ++i keeps that value from being read as an
// option.
bool parse(const Args& args, ExportArgs& e, std::string& problem) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--csv" || a == "--xlsx" || a == "--json") {
      if (e.formatGiven) {
        problem = "only one of --csv, --xlsx, --json";
        return false;
      }
      if (i + 1 >= args.size()) {
        problem = a + " needs a file";
        return false;
      }
      e.formatGiven = true;
      e.format = a == "--csv"    ? ScheduleFormat::Csv
                 : a == "--xlsx" ? ScheduleFormat::Xlsx
                                 : ScheduleFormat::Json;
      // The pre-increment moves i past the file name, so the loop does not look at it again.
      e.out = args[++i];
    } else if (a == "--decimal-comma") {
      e.decimalComma = true;
    } else if (!a.empty() && a[0] == '-') {
      problem = "unknown option " + a;
      return false;
    } else if (!e.in.empty()) {
      problem = "more than one project file";
      return false;
    } else {
      e.in = a;
    }
  }
  // Only the first failing check sets problem, so a user sees one problem at a time. The result is
  // true only when problem is still empty.
  if (e.in.empty())
    problem = "no project file";
  else if (!e.formatGiven)
    problem = "one of --csv, --xlsx, --json is needed";
  else if (e.decimalComma && e.format != ScheduleFormat::Csv)
    problem = "--decimal-comma goes with --csv";
  else if (e.out == "-" && e.format != ScheduleFormat::Json)
    problem = "only --json writes to standard output";
  return problem.empty();
}

}  // namespace

// Parses, reads the settings and the project, builds the schedule from the stored results and
// writes it. Exit codes: wrong usage is 2, a read or write failure is 1, results that are not
// current give 3, and success is 0.
int runExport(const Args& args, const Folders& folders) {
  ExportArgs e;
  std::string problem;
  if (!parse(args, e, problem)) return usageError(kExportHelp, problem);

  auto session = std::make_unique<Session>();
  useFolders(*session, folders);
  LoadStartupFiles(*session);  // the settings give the language of the messages
  MessageSink sink;
  OpenProjectResult opened = OpenProject(*session, e.in, sink);
  if (!opened.read.ok) {
    std::cerr << sink.error << "\n";
    return kExitFile;
  }
  // A file the reader marks isDolp is refused with kExitFile and a hint to run convert; nothing is
  // written.
  if (opened.read.isDolp) {
    std::cerr << e.in << ": not a MIRTA project file (use convert)\n";
    return kExitFile;
  }
  std::string reason;
  // An empty result means the stored results cannot be used. reason then explains why, and the
  // command exits with kExitRefused.
  const auto schedule = BuildRoomSchedule(*session, reason);
  if (!schedule) {
    std::cerr << e.in << ": " << reason << "\n";
    return kExitRefused;
  }
  // parse only lets "-" through together with --json, so only the JSON text can reach standard
  // output here. writeOutput reports the failure itself.
  if (e.out == "-") return writeOutput("-", ScheduleJson(*schedule)) ? kExitOk : kExitFile;
  std::string description;
  // On failure WriteSchedule fills description, which is printed with the target path.
  if (!WriteSchedule(*schedule, e.format, e.out, {.decimalComma = e.decimalComma}, description)) {
    std::cerr << "Fehler beim Speichern von " << e.out << ": " << description << "\n";
    return kExitFile;
  }
  return kExitOk;
}

}  // namespace mirta::cli
