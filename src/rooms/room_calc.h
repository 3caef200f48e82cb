// The room heat-load calculation NcalcRa and the window U value and glazed
// fraction of a window line whose size differs from its component's
// reference window (FUW, FFF).
#pragma once

#include <array>

#include "model/messages.h"
#include "model/project.h"
#include "rooms/standard_tables.h"
#include "trace/calc_trace.h"

namespace mirta {

// What the room editor needs besides the project fields.
struct RoomCalcInfo {
  std::array<float, kMaxLine + 1> A{};  // net area of each line (m2), not saved
  bool highRoom = false;                // mean height >= 4 m: dTk* and dTi* may be entered
  bool failed = false;                  // a run-time failure was reported ("Fehler ...")
};

// Calculates room r (1..5000) of the session's project. The sink's error and
// warning lines are cleared first and receive the room's messages; a run-time
// failure adds the notice "Fehler " + description. Success is RoomOk[r] = -1.
// Room numbers outside 1..5000 do nothing. A trace, when given, receives the
// room's terms as they are computed.
RoomCalcInfo NcalcRa(Session& session, int r, MessageSink& sink, trace::TraceSink* trace = nullptr);

// The same with the ground table already read from the standard text (the
// building calculation reads it once for all rooms).
RoomCalcInfo NcalcRa(Session& session, int r, MessageSink& sink, const GroundTable& groundTable,
                     trace::TraceSink* trace = nullptr);

// U (W/m2K) of a window line of width bw and height hw made of component c.
float FUW(const Component& c, float bw, float hw);
// Glazed fraction of such a line.
float FFF(const Component& c, float bw, float hw);

}  // namespace mirta
