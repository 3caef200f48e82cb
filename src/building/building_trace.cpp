/*
 * Copies the building calculation's intermediate values into a trace sink. beginBuildingTrace
 * resets the sink and stores the basics inputs. The zone functions fill one ZoneTrace from a Zone
 * after its sums, leakage, time-constant, room and ventilation steps. traceHeatLoad closes the
 * building record with the totals. Each function only copies or derives from the values it is
 * given, so it has to run after the calculation step that set them.
 */
#include "building/building_trace.h"

#include <algorithm>

namespace mirta {

// Has to run first: it clears sink.zones and replaces the whole building record, so anything
// traced before is dropped.
void beginBuildingTrace(trace::TraceSink& sink, const Session& s) {
  sink.zones.clear();
  sink.building = trace::BuildingTrace{};
  sink.building.present = true;
  sink.language = s.settings.Sprak;
  const Basics& b = s.project.basics;
  using trace::Place;
  // The shielding class is an integer in the basics and is stored as float so it fits the numeric
  // input list.
  sink.building.inputs = {{"n50", Place::Basics, 0, 0, b.N50},
                          {"fi,z", Place::Basics, 0, 0, b.Gleinat},
                          {"rho cp", Place::Basics, 0, 0, b.Cpvol},
                          {"shielding", Place::Basics, 0, 0, static_cast<float>(b.Glage)}};
}

void traceZoneSums(trace::ZoneTrace& t, const Zone& zone) {
  t.name = zone.Zon;
  t.R1 = zone.R1;
  t.R2 = zone.R2;
  t.Arz = zone.Arz;
  t.Vrz = zone.Vrz;
  t.Aenvz = zone.Aenvz;
  t.Vsuz = zone.Vsuz;
  t.Vmecz = zone.Vmecz;
  t.rooms = zone.AnzRmez;
  // Room terms start empty here and traceZoneRoom appends one per room afterwards, so calling this
  // again for a zone drops its earlier room terms.
  t.roomTerms.clear();
}

void traceLeakage(trace::ZoneTrace& t, const Zone& zone, float height, int row, int column) {
  t.exposedFacades = zone.Anzfas;
  t.height = height;
  t.leakRow = row;
  t.leakColumn = column;
  t.fqvz = zone.Fqvz;
}

void traceTimeConstant(trace::ZoneTrace& t, const Zone& zone, float H, int sprak, int zoneCount) {
  t.H = H;
  t.Cda = zone.Cda;
  t.tau = zone.Tau;
  t.dTtau = zone.Dttau;
  // Languages 0 and 1 share rule 0; any other Sprak value is stored as its own rule number.
  t.timeConstantRule = sprak == 0 || sprak == 1 ? 0 : sprak;
  // Recomputes f for the trace. For Sprak 0 or 1 it is 0.62 + 0.00036·Vrz capped at 0.8, so Vrz
  // 300 gives 0.728 and Vrz 500 gives 0.8. For Sprak 2 it is 0.76 below 4 zones, else 0.8.
  // Otherwise it is 0.
  if (sprak == 0 || sprak == 1)
    t.f = std::min(0.62f + 0.00036f * zone.Vrz, 0.8f);
  else if (sprak == 2)
    t.f = zoneCount < 4 ? 0.76f : 0.8f;
  else
    t.f = 0;
}

void traceZoneRoom(trace::ZoneTrace& t, int r, const Room& room, float q, float qth, float dT, float cp) {
  trace::ZoneRoomTerm term;
  term.room = r;
  term.opening = room.HasOpening == 1;
  term.Vinf = room.Vinf;
  term.Vmecinf = room.Vmecinf;
  term.Vmin = room.Vmin;
  term.Vsu = room.Vsu;
  term.Vsuj = room.Vsuj;
  term.Vsufv = room.Vsufv;
  term.Vsujfv = room.Vsujfv;
  term.q = q;
  term.qvth = qth;
  term.dT = dT;
  term.Qtn = room.lines[0].Qtn;
  // The ventilation term is derived here rather than read from the room: qth 20, cp 0.34 and dT 30
  // give 204.
  term.Qv = qth * cp * dT;
  t.roomTerms.push_back(term);
}

void traceZoneVentilation(trace::ZoneTrace& t, const Zone& zone, float cp) {
  t.cp = cp;
  t.Qhlz = zone.Qhlz;
  t.Vvrz = zone.Vvrz;
  t.Qvz = zone.Qvz;
}

void traceHeatLoad(trace::TraceSink& sink, const Project& p, int zoneCount) {
  trace::BuildingTrace& t = sink.building;
  const Room& total = p.rooms[0];
  t.Qtn = total.lines[0].Qtn;
  t.Qvz = p.zones[0].Qvz;
  t.Qrh = total.Qrh;
  t.Qgain = total.Qgain;
  t.Qhl = p.building.Qhl;
  t.complete = true;
  t.zones.clear();
  // The zone list is rebuilt as 1..zoneCount, so a zoneCount of 0 leaves it empty.
  for (int z = 1; z <= zoneCount; ++z) t.zones.push_back(z);
}

}  // namespace mirta
