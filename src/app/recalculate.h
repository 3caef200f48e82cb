// The complete recalculation of a project: every defined component (batch
// mode), the basics check and the building calculation. Used by the command
// line and by the program's "recalculate everything".
#pragma once

#include <string>
#include <vector>

#include "building/building_calc.h"
#include "model/messages.h"
#include "model/project.h"

namespace mirta {

struct ComponentMessages {
  int number = 0;
  std::string error;
  std::string warning;
  std::vector<std::string> notices;
};

struct RecalcReport {
  std::vector<ComponentMessages> components;  // every defined component, ascending
  MessageSink basics;                         // CheckBasics
  MessageSink building;                       // NcalcGeb: stop message and notices
  BuildingCalcResult result;
};

// A trace, when given, receives the terms of the building calculation.
RecalcReport RecalculateAll(Session& session, trace::TraceSink* trace = nullptr);

}  // namespace mirta
