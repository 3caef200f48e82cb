// mirta54-cli compare FILE.dh --standard OTHER.txt [--csv OUT [--decimal-comma] | --xlsx OUT | --json OUT|-]:
// the project recalculated under another standard data file beside its own
// results. Neither the project nor its file is changed.
#include <iostream>
#include <memory>

#include "app/open_project.h"
#include "app/startup.h"
#include "cli/commands.h"
#include "compare/comparison_writers.h"
#include "compare/standard_comparison.h"
#include "model/messages.h"
#include "model/project.h"

namespace mirta::cli {

// Passed to usageError with the parse problem; exit code 3 covers each refusal that
// CompareWithStandardFile reports other than an unreadable file.
const char* const kCompareHelp =
    "usage: mirta54-cli compare FILE.dh --standard OTHER.txt [--csv OUT [--decimal-comma] | --xlsx OUT |\n"
    "                           --json OUT|-]\n"
    "Recalculates a copy of the project with another standard data file (another edition, or\n"
    "another supplement of the same language) and sets its room, zone and building results\n"
    "beside the project's, with absolute and relative differences and the inputs that differ\n"
    "because of the standard file (Te,Ref, hRef, Te,m, dTh, rho*cp, the air permeability, the\n"
    "ground table, dTtau of the zones). The project file is not changed.\n"
    "  --standard OTHER.txt  the standard data file to compare with (required)\n"
    "  --csv OUT             the table as CSV (\",\", a decimal point); OUT - : standard output\n"
    "  --decimal-comma       with --csv: \";\" and a decimal comma (and a UTF-8 mark)\n"
    "  --xlsx OUT            a workbook: the table and the inputs\n"
    "  --json OUT|-          JSON, to a file or to standard output (-)\n"
    "  without one of them (or with a lone -) the comparison is printed as text\n"
    "exit codes: 0 done, 1 a file could not be read or written, 2 wrong usage,\n"
    "            3 refused: not a standard file, another language, or a building calculation\n"
    "              (of the project or under the other file) stopped (the reason on standard error)\n";

namespace {

// Text is the default when no output option is given, or when only a lone "-" is given.
enum class Output { Text, Csv, Xlsx, Json };

// outputGiven keeps the four output choices exclusive, including "-", which leaves output at Text.
struct CompareArgs {
  std::string in, standard, out;
  Output output = Output::Text;
  bool outputGiven = false;
  bool decimalComma = false;
};

// The value lambda takes the next argument, or sets problem when none is left. After the loop the
// checks run in a fixed order and only the first failure is reported. For example, "--json -" sets
// Output::Json with out "-", while "--xlsx -" is refused.
bool parse(const Args& args, CompareArgs& c, std::string& problem) {
  auto value = [&](size_t& i, std::string& into) {
    if (i + 1 >= args.size()) {
      problem = args[i] + " needs a file";
      return false;
    }
    into = args[++i];
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--standard") {
      if (!c.standard.empty()) {
        problem = "more than one --standard";
        return false;
      }
      if (!value(i, c.standard)) return false;
    } else if (a == "--csv" || a == "--xlsx" || a == "--json" || a == "-") {
      if (c.outputGiven) {
        problem = "only one of --csv, --xlsx, --json, -";
        return false;
      }
      c.outputGiven = true;
      // No value is read after "-", so the next argument is parsed normally.
      if (a == "-") continue;  // the text, as without an option
      c.output = a == "--csv" ? Output::Csv : a == "--xlsx" ? Output::Xlsx : Output::Json;
      if (!value(i, c.out)) return false;
    } else if (a == "--decimal-comma") {
      c.decimalComma = true;
    } else if (a.empty() || a[0] == '-') {
      problem = a.empty() ? "an empty argument" : "unknown option " + a;
      return false;
    } else if (!c.in.empty()) {
      problem = "more than one project file";
      return false;
    } else {
      c.in = a;
    }
  }
  // The checks are tried in this order: project file, --standard, --decimal-comma only with --csv,
  // and no workbook to standard output.
  if (c.in.empty())
    problem = "no project file";
  else if (c.standard.empty())
    problem = "--standard OTHER.txt is needed";
  else if (c.decimalComma && c.output != Output::Csv)
    problem = "--decimal-comma goes with --csv";
  else if (c.out == "-" && c.output == Output::Xlsx)
    problem = "--xlsx cannot write to standard output";
  return problem.empty();
}

// Text maps to Csv, but it is never used for Text because runCompare returns before writing a file
// in that case.
ScheduleFormat formatOf(Output o) {
  return o == Output::Xlsx   ? ScheduleFormat::Xlsx
         : o == Output::Json ? ScheduleFormat::Json
                             : ScheduleFormat::Csv;
}

}  // namespace

// Opens the project as Open does, refuses a DOLP file, asks for the comparison, and then writes it
// in the chosen form. The comparison holds a value only when it was not refused.
int runCompare(const Args& args, const Folders& folders) {
  CompareArgs c;
  std::string problem;
  if (!parse(args, c, problem)) return usageError(kCompareHelp, problem);

  auto session = std::make_unique<Session>();
  useFolders(*session, folders);
  LoadStartupFiles(*session);  // the settings give the language of the messages
  MessageSink sink;
  OpenProjectResult opened = OpenProject(*session, c.in, sink);
  if (!opened.read.ok) {
    std::cerr << sink.error << "\n";
    return kExitFile;
  }
  if (opened.read.isDolp) {
    std::cerr << c.in << ": not a MIRTA project file (use convert)\n";
    return kExitFile;
  }
  const ComparisonResult result = CompareWithStandardFile(*session, c.standard);
  if (!result.comparison) {
    // An unreadable standard file is reported without the project path and exits with 1. Any other
    // refusal is prefixed with the project path and exits with 3.
    std::cerr << (result.refusal == ComparisonRefusal::FileUnreadable ? "" : c.in + ": ") << result.reason
              << "\n";
    return result.refusal == ComparisonRefusal::FileUnreadable ? kExitFile : kExitRefused;
  }
  const StandardComparison& cmp = *result.comparison;
  const bool french = session->french();
  // The CSV options matter only for CSV; parse has already refused --decimal-comma with any other
  // output.
  const CsvOptions options{.decimalComma = c.decimalComma};
  // The text form always goes to standard output, since an output of Text has no value.
  if (c.output == Output::Text) return writeOutput("-", ComparisonText(cmp, french)) ? kExitOk : kExitFile;
  // JSON and CSV to standard output are built in memory; a workbook never gets here because parse
  // refuses "--xlsx -".
  if (c.out == "-") {
    const std::string text = c.output == Output::Json ? ComparisonJson(cmp) : ComparisonCsv(cmp, options);
    return writeOutput("-", text) ? kExitOk : kExitFile;
  }
  std::string description;
  // WriteComparison fills description when it fails, and that text is shown after the file name.
  if (!WriteComparison(cmp, formatOf(c.output), c.out, options, french, description)) {
    std::cerr << "Fehler beim Speichern von " << c.out << ": " << description << "\n";
    return kExitFile;
  }
  return kExitOk;
}

}  // namespace mirta::cli
