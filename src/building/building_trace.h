// Records the building calculation's zone and building terms in a trace.
// Called by the building calculation only when a trace sink was given.
#pragma once

#include "model/project.h"
#include "trace/calc_trace.h"

namespace mirta {

void beginBuildingTrace(trace::TraceSink& sink, const Session& s);
void traceZoneSums(trace::ZoneTrace& t, const Zone& zone);
void traceLeakage(trace::ZoneTrace& t, const Zone& zone, float height, int row, int column);
void traceTimeConstant(trace::ZoneTrace& t, const Zone& zone, float H, int sprak, int zoneCount);
void traceZoneRoom(trace::ZoneTrace& t, int r, const Room& room, float q, float qth, float dT, float cp);
void traceZoneVentilation(trace::ZoneTrace& t, const Zone& zone, float cp);
void traceHeatLoad(trace::TraceSink& sink, const Project& p, int zoneCount);

}  // namespace mirta
