// The building heat-load calculation NcalcGeb: checks, zone sums, the zone
// time constants, both room passes, zone ventilation, building and component
// totals, areas by orientation, temperature extremes and the deviations from
// the standard values.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/project.h"
#include "trace/calc_trace.h"

namespace mirta {

enum class BuildingOutcome {
  Completed,     // reached the end (ResultsOk = -1 unless Qhl is 0)
  Stopped,       // stopped with a red message (sink.error)
  Failed,        // a run-time failure ended the run (notice "Fehler ...")
  NotSupported,  // the loaded standard data cannot be used: nothing was done
};

// Messages of one room from the last pass that calculated it.
struct RoomMessages {
  int room = 0;
  std::string error;
  std::string warning;
  std::vector<std::string> notices;
};

struct BuildingCalcResult {
  BuildingOutcome outcome = BuildingOutcome::Completed;
  // Areas with B > 0 by orientation 1..10 for each zone 1..150 (not saved).
  std::vector<std::array<float, 11>> Aoriz = std::vector<std::array<float, 11>>(kMaxZone + 1);
  // Room messages of the second pass (of the first pass for rooms the second
  // pass did not reach), rooms with a message only, ascending.
  std::vector<RoomMessages> roomMessages;

  bool stoppedWithMessage() const { return outcome == BuildingOutcome::Stopped; }
};

// Recalculates the building. The sink's error line receives the stop message
// of the input checks (components, basics, zone assignment, rooms, air
// balance; it is cleared when the run ends with a heat load); run-time
// failures become notices. roomEditor, when given, receives
// the messages of the first room pass as the room editor's lines would. A
// trace, when given, receives the terms of every room (of its last pass), of
// every zone and of the building.
BuildingCalcResult NcalcGeb(Session& session, MessageSink& sink, MessageSink* roomEditor = nullptr,
                            trace::TraceSink* trace = nullptr);

// Deviation texts (entries 0..6 of Abwei) listing where the project departs
// from the given standard.
// Used by NcalcGeb; exposed for the building window and the tests.
void ListDeviations(Session& session);

}  // namespace mirta
