// mirta54-cli print: the reports of a project as a PDF file or as page text,
// with the user settings (file_places.h decides their folder). Refuses what the print dialog
// would not offer, with the dialog's reasons.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/open_project.h"
#include "cli/commands.h"
#include "cli/pdf_output.h"
#include "files/file_places.h"
#include "files/settings_file.h"
#include "model/text.h"
#include "reports/print_availability.h"
#include "reports/recording_printer.h"
#include "reports/reports.h"

namespace mirta::cli {

const char* const kPrintHelp =
    "usage: mirta54-cli print FILE.dh (--pdf OUT.pdf | --text OUT.txt) [--part PART] [--rooms A-B] "
    "[--components A-B] [--lint] [--explain]\n"
    "Prints the reports of a project with the settings (fonts, margins, address) of the program\n"
    "folder. A part the print dialog would refuse is refused with the dialog's reasons.\n"
    "  --pdf OUT.pdf        print into a PDF file (no half file is left behind on an error)\n"
    "  --text OUT.txt       the pages as text, one block per page\n"
    "  --part PART          all (default), title, components, rooms or catalog\n"
    "  --rooms A-B          the rooms A to B of the rooms report (default 1-5000)\n"
    "  --components A-B     the components A to B of the components report (default 1-150)\n"
    "  --lint               a page of plausibility findings after the title page (part all or title)\n"
    "  --explain            the rooms report ends with the derivation of each room and the values\n"
    "                       taken from the standard data (part all or rooms)\n"
    "exit codes: 0 printed, 1 a file could not be read or written, 2 wrong usage,\n"
    "            3 the print was refused (the reasons on standard error)\n";

namespace {

// All runs every report through PrintAllParts. Each other value runs exactly one report (see
// runReports).
enum class Part { All, Title, Components, Rooms, Catalog };

// pdf and text are exclusive and one of them is required, which parse checks after reading all
// arguments. ranges starts at 1 for both reports, ends at kMaxComponent and kMaxRoom, and is
// overwritten by --components and --rooms.
struct PrintOptions {
  std::string project;
  std::string pdf;
  std::string text;
  Part part = Part::All;
  reports::PrintRanges ranges{1, kMaxComponent, 1, kMaxRoom};
  bool lint = false;
  bool explain = false;
};

// "A-B" with whole numbers below 32000, A not above B (a range the print
// dialog would refuse: it prints no room or component).
bool parseRange(const std::string& s, int16_t& first, int16_t& last) {
  // The search for the separator starts at index 1, so a leading '-' is never taken as it. "-5-10"
  // splits into "-5" and "10", and "-5" then fails the digit check. "12-40" gives 12 and 40.
  // "40-12" and "7" are rejected.
  auto dash = s.find('-', 1);
  if (dash == std::string::npos) return false;
  auto number = [](const std::string& t, int16_t& out) {
    // At most five digits keeps std::stoi within int. The 32000 limit then keeps the value inside
    // int16_t, so "99999" is rejected, not wrapped.
    if (t.empty() || t.size() > 5) return false;
    for (char c : t)
      if (c < '0' || c > '9') return false;
    int v = std::stoi(t);
    if (v >= 32000) return false;
    out = static_cast<int16_t>(v);
    return true;
  };
  return number(s.substr(0, dash), first) && number(s.substr(dash + 1), last) && first <= last;
}

// Returns the options, or nullopt with problem set. Options may repeat, and the last value wins
// because each one simply overwrites its field. A second word that is not an option is an error.
std::optional<PrintOptions> parse(const Args& args, std::string& problem) {
  PrintOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as this option's value and advances i past it. "--text -" therefore
    // accepts "-" as a file name. A missing value sets problem and returns null.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        problem = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--pdf" || a == "--text" || a == "--part" || a == "--rooms" || a == "--components") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (a == "--pdf") o.pdf = *v;
      if (a == "--text") o.text = *v;
      if (a == "--part") {
        if (*v == "all")
          o.part = Part::All;
        else if (*v == "title")
          o.part = Part::Title;
        else if (*v == "components")
          o.part = Part::Components;
        else if (*v == "rooms")
          o.part = Part::Rooms;
        else if (*v == "catalog")
          o.part = Part::Catalog;
        else {
          problem = "unknown part " + *v;
          return std::nullopt;
        }
      }
      if (a == "--rooms" && !parseRange(*v, o.ranges.Ranfa, o.ranges.Rende)) {
        problem = "bad room range " + *v;
        return std::nullopt;
      }
      if (a == "--components" && !parseRange(*v, o.ranges.Aranf, o.ranges.Arend)) {
        problem = "bad component range " + *v;
        return std::nullopt;
      }
    } else if (a == "--lint") {
      o.lint = true;
    } else if (a == "--explain") {
      o.explain = true;
    } else if (!a.empty() && a[0] == '-') {
      problem = "unknown option " + a;
      return std::nullopt;
    } else if (o.project.empty()) {
      o.project = a;
    } else {
      problem = "more than one project file";
      return std::nullopt;
    }
  }
  // Checked only after all arguments are read, so the order of options does not matter.
  // pdf.empty() == text.empty() catches both "neither given" and "both given".
  if (o.project.empty())
    problem = "no project file";
  else if (o.pdf.empty() == o.text.empty())
    problem = "give either --pdf or --text";
  else if (o.lint && o.part != Part::All && o.part != Part::Title)
    problem = "--lint prints after the title page: --part all or title";
  else if (o.explain && o.part != Part::All && o.part != Part::Rooms)
    problem = "--explain prints after the rooms: --part all or rooms";
  if (!problem.empty()) return std::nullopt;
  return o;
}

// The dialog's decision for the chosen part: empty when it may be printed,
// else the reasons of its message line.
std::string refusal(const Session& s, Part part) {
  // Catalog is always printable. All and Title depend only on a.title, Components on a.components
  // and Rooms on a.rooms.
  auto a = reports::EvaluatePrintAvailability(s.project, s.settings.Sprak);
  bool allowed = part == Part::Catalog || ((part == Part::All || part == Part::Title) && a.title) ||
                 (part == Part::Components && a.components) || (part == Part::Rooms && a.rooms);
  if (allowed) return "";
  // When the availability message is blank, a fixed reason is used in the language given by
  // s.french(). Components gets the "no component" text, and every other refused part gets the "no
  // room with heat load" text.
  std::string reasons = text::trim(a.message);
  if (reasons.empty())
    reasons = part == Part::Components
                  ? (s.french() ? "Aucun élément défini" : "Kein Bauteil definiert")
                  : (s.french() ? "Aucun local avec charge thermique" : "Kein Raum mit Heizlast");
  return reasons;
}

void runReports(reports::ReportJob& job, Part part) {
  switch (part) {
    case Part::All:
      reports::PrintAllParts(job);
      break;
    case Part::Title:
      reports::PrintTitle(job);
      break;
    case Part::Components:
      reports::PrintComponents(job);
      break;
    case Part::Rooms:
      reports::PrintRooms(job);
      break;
    case Part::Catalog:
      reports::PrintCatalog(job);
      break;
  }
}

// Runs the chosen reports into the recording printer, then renders every recorded job into one
// string. The file is opened only after rendering, so a PrintError from the reports (caught in
// runPrint) leaves no text file behind.
int printText(const Session& s, reports::ReportJob& job, reports::RecordingPrinter& printer,
              const PrintOptions& o) {
  runReports(job, o.part);
  reports::TextRenderOptions render;
  // Renders with the job's normal font, and without positions or font marks, so the output is only
  // the page text.
  render.normalSize = job.normalFont().size;
  render.normalFont = job.normalFont();
  render.showPositions = false;
  render.showFontMarks = false;
  std::string out;
  for (const auto& printed : printer.jobs()) out += reports::renderJob(printed, render);
  (void)s;
  std::ofstream file(o.text, std::ios::binary);
  file << out;
  file.close();
  // The stream is closed before its state is tested, so an error while flushing on close also
  // counts as a write failure.
  if (!file) {
    std::cerr << "print: " << o.text << " cannot be written\n";
    return kExitFile;
  }
  return kExitOk;
}

}  // namespace

// The order matters. Usage is checked first, then a PDF print is handed over before any file is
// read. The settings come before the project because ReportJob takes fonts, margins and address
// from them. The refusal check runs before any output is created.
int runPrint(const Args& args, const Folders& folders) {
  std::string problem;
  auto options = parse(args, problem);
  if (!options) return usageError(kPrintHelp, problem);
  const PrintOptions& o = *options;
  // A PDF file is printed by the program that has Qt's PDF printer.
  if (!o.pdf.empty() && !pdfPrinterLinked()) return handOverToPdfPrinter();

  auto session = std::make_unique<Session>();
  Session& s = *session;
  useFolders(s, folders);
  const std::string settingsPath = SettingsFilePath(s);
  std::string description;
  std::vector<std::string> ignored;
  // Settings that cannot be read stop the command with kExitFile. Lines listed in ignored are only
  // reported on standard error.
  if (!ReadSettingsFile(settingsPath, s.settings, description, &ignored)) {
    std::cerr << "Fehler beim Oeffnen von " << settingsPath << ": " << description << "\n";
    return kExitFile;
  }
  for (const std::string& line : ignored) std::cerr << settingsPath << ": " << line << "\n";
  MessageSink sink;
  OpenProjectResult opened = OpenProject(s, o.project, sink);
  if (!opened.read.ok) {
    std::cerr << sink.error << "\n";
    return kExitFile;
  }
  for (const auto& notice : sink.notices) std::cerr << notice << "\n";

  if (std::string reasons = refusal(s, o.part); !reasons.empty()) {
    std::cerr << "print: refused: " << reasons << "\n";
    return kExitRefused;
  }

  // A local copy, because ReportJob and printPdf take the ranges by non-const reference.
  reports::PrintRanges ranges = o.ranges;
  // The stamp is taken once from the current time and used on every page of this print.
  std::string stamp = reports::makePrintStamp(std::time(nullptr));
  try {
    if (!o.text.empty()) {
      reports::RecordingPrinter printer;
      reports::ReportJob job(printer, s, ranges, stamp);
      // Both flags are set before printText runs the reports, so the findings page and the
      // derivation are recorded with the rest.
      job.withFindings = o.lint;
      job.withDerivation = o.explain;
      return printText(s, job, printer, o);
    }
    // In the PDF program the job exists only inside printPdf. This callback gets the same flags
    // and part as the text path.
    return printPdf(s, o.pdf, ranges, stamp, [&o](reports::ReportJob& job) {
      job.withFindings = o.lint;
      job.withDerivation = o.explain;
      runReports(job, o.part);
    });
  } catch (const reports::PrintError& e) {
    std::cerr << "Fehler " << e.what() << "\n";
    return kExitFile;
  }
}

}  // namespace mirta::cli
