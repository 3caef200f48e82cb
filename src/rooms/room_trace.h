// Records the room calculation's terms in a trace. Called by the room
// calculation only when a trace sink was given.
#pragma once

#include <string>

#include "model/messages.h"
#include "model/project.h"
#include "trace/calc_trace.h"

namespace mirta {

// The ground table row a line read: its index and its text.
struct GroundLine {
  int row = -1;
  std::string text;
};

trace::RoomTrace& beginRoomTrace(trace::TraceSink& sink, const Session& s, int r);
void traceTemperatures(trace::RoomTrace& t, const Session& s, const Room& room, const Zone& zone);
void traceGeometry(trace::RoomTrace& t, const Room& room);
void traceLine(trace::RoomTrace& t, const Room& room, int j, const Component& c, float A, float windowU,
               const GroundLine& ground);
void traceBridges(trace::RoomTrace& t, const Room& room);
void traceInfiltration(trace::RoomTrace& t, const Session& s, const Room& room, const Zone& zone);
void traceVentilation(trace::RoomTrace& t, const Session& s, const Room& room, const Zone& zone, float q);
void traceResult(trace::RoomTrace& t, const Room& room);
void endRoomTrace(trace::RoomTrace& t, const Room& room, const MessageSink& sink);

}  // namespace mirta
