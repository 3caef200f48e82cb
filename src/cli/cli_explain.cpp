// mirta54-cli explain FILE.dh (--room N | --zone N | --building) [--json FILE|-]
// The derivation of a room, zone or building result: the project is
// recalculated in memory with the calculation trace on (the file is not
// changed) and the terms are printed as a hand calculation, in the language
// of the project's standard data, or written as JSON.
#include <cmath>
#include <iostream>

#include "app/derivation_json.h"
#include "app/open_project.h"
#include "app/recalculate.h"
#include "app/startup.h"
#include "cli/commands.h"
#include "rooms/room_calc.h"
#include "trace/derivation_text.h"

namespace mirta::cli {

// Passed to usageError with the parse problem; exit code 3 also covers a zone or building shown
// whose building run did not complete.
const char* const kExplainHelp =
    "usage: mirta54-cli explain FILE.dh (--room N | --zone N | --building) [--json FILE|-]\n"
    "Recalculates the project in memory (the file is not changed) and shows how a result is\n"
    "obtained: each step with its symbol, the formula with the numbers put in and the result.\n"
    "  --room N        the room heat load of room N: lines, ventilation, heat-up, gains\n"
    "  --zone N        the zone sums, time constant, simultaneity and ventilation of zone N\n"
    "  --building      the building heat load from its zones and rooms\n"
    "  --json FILE|-   write the derivation as JSON to FILE, or to standard output (-); the\n"
    "                  text then goes to standard error\n"
    "exit codes: 0 shown, 1 the file could not be read or written, 2 wrong usage,\n"
    "            3 no such room or zone, or the building calculation stopped\n";

namespace {

// None remains until an option chooses a target, and parse refuses a command line that ends that
// way.
enum class Target { None, Room, Zone, Building };

struct ExplainArgs {
  std::string in, json;
  Target target = Target::None;
  int number = 0;
};

// At most five digits and nothing else, so stoi cannot overflow or throw. For example "12" gives
// 12, while "-3" and "1e2" are refused; "0" is accepted and later reported as no such room.
bool parseNumber(const std::string& text, int& out) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  out = std::stoi(text);
  return true;
}

// The choose lambda allows only one of --room, --zone and --building. The value of --json is taken
// as it stands, even when it begins with a dash.
bool parse(const Args& args, ExplainArgs& c, std::string& problem) {
  auto choose = [&](Target t) {
    if (c.target != Target::None) {
      problem = "choose one of --room, --zone, --building";
      return false;
    }
    c.target = t;
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--room" || a == "--zone" || a == "--json") {
      if (i + 1 >= args.size()) {
        problem = a + " needs a value";
        return false;
      }
      const std::string& v = args[++i];
      if (a == "--json") {
        c.json = v;
        continue;
      }
      // The target is chosen before the number is checked, so "--room x" fails on the number, not
      // on the choice.
      if (!choose(a == "--room" ? Target::Room : Target::Zone)) return false;
      if (!parseNumber(v, c.number)) {
        problem = a + " needs a number, not " + v;
        return false;
      }
    } else if (a == "--building") {
      if (!choose(Target::Building)) return false;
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
  if (c.in.empty())
    problem = "no project file";
  else if (c.target == Target::None)
    problem = "choose one of --room, --zone, --building";
  return problem.empty();
}

}  // namespace

int runExplain(const Args& args, const Folders& folders) {
  ExplainArgs c;
  std::string problem;
  if (!parse(args, c, problem)) return usageError(kExplainHelp, problem);
  std::ostream& os = c.json == "-" ? std::cerr : std::cout;

  Session session;
  useFolders(session, folders);
  LoadStartupFiles(session);
  MessageSink openSink;
  OpenProjectResult opened = OpenProject(session, c.in, openSink);
  if (!opened.read.ok) {
    std::cerr << openSink.error << "\n";
    return kExitFile;
  }
  if (opened.read.isDolp) {
    std::cerr << c.in << ": not a MIRTA project file (use convert)\n";
    return kExitFile;
  }
  // The messages of this command are French only when Sprak is 1; every other value gives German.
  const bool french = session.settings.Sprak == 1;
  // The stored Qhl and ResultsOk are read before RecalculateAll overwrites them, for the closing
  // note.
  const float storedQhl = session.project.building.Qhl;
  const bool storedCurrent = session.project.basics.ResultsOk == -1;

  trace::TraceSink sink;
  // The trace sink collects the terms of each room, zone and the building during this one
  // recalculation.
  const RecalcReport report = RecalculateAll(session, &sink);
  // Refused before any output, since the trace would be empty.
  if (report.result.outcome == BuildingOutcome::NotSupported) {
    std::cerr << c.in << ": the standard data of this project are not supported\n";
    return kExitRefused;
  }

  std::vector<std::string> lines;
  std::string json;
  int code = kExitOk;
  switch (c.target) {
    case Target::Room:
      // A building run that stopped before its last room pass: the room alone.
      if (c.number >= 1 && c.number <= kMaxRoom && !sink.rooms.count(c.number) &&
          session.project.rooms[static_cast<size_t>(c.number)].Qhr != 0) {
        MessageSink roomSink;
        NcalcRa(session, c.number, roomSink, &sink);
      }
      // For example "--room 0", or a room that stays without a trace after that, gives exit code
      // 3.
      if (c.number < 1 || c.number > kMaxRoom || !sink.rooms.count(c.number)) {
        std::cerr << (french ? "Local " : "Raum ") << c.number
                  << (french ? " : non calculé (vide)\n" : ": nicht berechnet (leer)\n");
        return kExitRefused;
      }
      lines = trace::RoomDerivation(sink, c.number, french);
      json = RoomDerivationJson(sink, c.number);
      break;
    case Target::Zone:
      // The zone number is not bounds-checked; only its presence in the trace decides.
      if (!sink.zones.count(c.number)) {
        std::cerr << "Zone " << c.number << (french ? " : non calculée\n" : ": nicht berechnet\n");
        return kExitRefused;
      }
      lines = trace::ZoneDerivation(sink, c.number, french);
      json = ZoneDerivationJson(sink, c.number);
      // The zone is still shown, but an incomplete building run makes the exit code 3.
      if (!sink.building.complete) code = kExitRefused;
      break;
    case Target::Building:
      lines = trace::BuildingDerivation(sink, french);
      json = BuildingDerivationJson(sink);
      if (!sink.building.complete) code = kExitRefused;
      break;
    case Target::None:
      break;
  }
  for (const std::string& l : lines) os << l << "\n";
  // The note appears when the file's results were not marked current, or when a complete run's Qhl
  // differs from the stored one by more than 0.5 W. For example, stored 4200 against 4200.4 gives
  // no note.
  if (!storedCurrent || (sink.building.complete && std::abs(storedQhl - session.project.building.Qhl) > 0.5f))
    os << (french ? "Remarque : les résultats enregistrés dans le fichier n'étaient pas à jour.\n"
                  : "Hinweis: die in der Datei gespeicherten Ergebnisse waren nicht aktuell.\n");
  // The JSON is written after the text is printed; a failed write returns 1 in place of code.
  if (!c.json.empty() && !writeOutput(c.json, json)) return kExitFile;
  return code;
}

}  // namespace mirta::cli
