// The derivation of a room, zone or building result as JSON (the schema is
// in docs/explain-json.md): stable keys, units in the key names.
#pragma once

#include <string>

#include "trace/calc_trace.h"

namespace mirta {

// An empty string when the trace holds no such room or zone.
std::string RoomDerivationJson(const trace::TraceSink& sink, int r);
std::string ZoneDerivationJson(const trace::TraceSink& sink, int z);
std::string BuildingDerivationJson(const trace::TraceSink& sink);

}  // namespace mirta
