/*
 * Writes the session's project as one JSON object. It covers the basics, the building results with
 * their totals, the deviation texts, the defined components, zones 1 to ZoneCount and the used
 * rooms with their lines. When a RecalcReport is given, its messages follow. Each helper writes
 * one complete object into the shared JsonWriter, matching every open with its close. That lets
 * the helpers nest inside any array or keyed member. Field names are the data model's own, so the
 * output maps one-to-one onto the structures.
 */
#include "app/results_json.h"

#include "app/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace mirta {

namespace {

using Json = JsonWriter;

// Writes the key k with an object of error, warning and the notice list; used for the basics and
// building sinks.
void messages(Json& j, const char* k, const std::string& error, const std::string& warning,
              const std::vector<std::string>& notices) {
  j.key(k);
  j.open('{');
  j.field("error", error);
  j.field("warning", warning);
  j.strings("notices", notices);
  j.close('}');
}

const char* outcomeName(BuildingOutcome o) {
  switch (o) {
    case BuildingOutcome::Completed:
      return "completed";
    case BuildingOutcome::Stopped:
      return "stopped";
    case BuildingOutcome::Failed:
      return "failed";
    case BuildingOutcome::NotSupported:
      return "notSupported";
  }
  // Reached only by a value outside the four cases, which then writes an empty outcome.
  return "";
}

// Besides the component's inputs, Asum, Lsum, Qtsum and FTann are the building totals that
// ResetProjectData clears.
void component(Json& j, int n, const Component& c) {
  j.open('{');
  j.field("number", n);
  j.field("Bauteilbez", c.Bauteilbez);
  j.field("Wahl", c.Wahl);
  j.field("Erdwahl", c.Erdwahl);
  j.field("Status", c.Status);
  j.field("K", c.K);
  j.field("B", c.B);
  j.field("G", c.G);
  j.field("Tuer", c.Tuer);
  j.field("Fa1", c.Fa1);
  j.field("Farah", c.Farah);
  j.field("Deq", c.Deq);
  j.field("FTann", c.FTann);
  j.field("Asum", c.Asum);
  j.field("Lsum", c.Lsum);
  j.field("Qtsum", c.Qtsum);
  j.close('}');
}

// Serves both the totals in zone 0 and the zones 1..ZoneCount; the number field tells them apart.
void zone(Json& j, int z, const Zone& zn) {
  j.open('{');
  j.field("number", z);
  j.field("Zon", zn.Zon);
  j.field("R1", zn.R1);
  j.field("R2", zn.R2);
  j.field("Hub", zn.Hub);
  j.field("Cda", zn.Cda);
  j.field("Hr", zn.Hr);
  j.field("Dh", zn.Dh);
  j.field("Fqvz", zn.Fqvz);
  j.field("Tau", zn.Tau);
  j.field("Dttau", zn.Dttau);
  j.field("Vsuz", zn.Vsuz);
  j.field("Vmecz", zn.Vmecz);
  j.field("Arz", zn.Arz);
  j.field("Vrz", zn.Vrz);
  j.field("Aenvz", zn.Aenvz);
  j.field("Qhlz", zn.Qhlz);
  j.field("Anzfas", zn.Anzfas);
  j.field("AnzRmez", zn.AnzRmez);
  j.field("Nthz", zn.Nthz);
  j.field("Vvrz", zn.Vvrz);
  j.field("Qvz", zn.Qvz);
  j.field("Tsuz", zn.Tsuz);
  j.close('}');
}

void room(Json& j, int r, const Room& rm) {
  j.open('{');
  j.field("number", r);
  j.field("Rbez", rm.Rbez);
  j.field("RoomOk", rm.RoomOk);
  j.field("RoomZone", rm.RoomZone);
  j.field("Ti", rm.Ti);
  j.field("Te", rm.Te);
  j.field("Dtistern", rm.Dtistern);
  j.field("HasOpening", rm.HasOpening);
  j.field("Ar", rm.Ar);
  j.field("Vr", rm.Vr);
  j.field("Aenv", rm.Aenv);
  j.field("Vinf", rm.Vinf);
  j.field("Vda", rm.Vda);
  j.field("Vmin", rm.Vmin);
  j.field("Vsu", rm.Vsu);
  j.field("Vsufv", rm.Vsufv);
  j.field("Vsuj", rm.Vsuj);
  j.field("Tsuj", rm.Tsuj);
  j.field("Vsujfv", rm.Vsujfv);
  j.field("Vvr", rm.Vvr);
  j.field("Vmecinf", rm.Vmecinf);
  j.field("Frh", rm.Frh);
  j.floats("AoriR", rm.AoriR, 1, 10);
  j.field("Aw", rm.Aw);
  j.field("Ftb", rm.Ftb);
  j.field("Qtb", rm.Qtb);
  j.field("Figain", rm.Figain);
  j.field("Qgain", rm.Qgain);
  j.field("Qt", rm.lines[0].Qt);
  j.field("Qtn", rm.lines[0].Qtn);
  j.field("Qvr", rm.Qvr);
  j.field("Qrh", rm.Qrh);
  j.field("Qhr", rm.Qhr);
  j.field("Qhrn", rm.Qhrn);
  j.field("Qar", rm.Qar);
  j.field("QhrAr", rm.QhrAr);
  j.field("Nth", rm.Nth);
  j.field("LineMax", rm.LineMax);
  j.key("lines");
  j.open('[');
  // Capped at kMaxLine so a larger stored LineMax cannot read past the line table; LineMax 0 or
  // less gives an empty array.
  for (int l = 1; l <= std::min<int>(rm.LineMax, kMaxLine); ++l) {
    const RoomLine& line = rm.lines[static_cast<size_t>(l)];
    j.open('{');
    j.field("number", l);
    j.field("Ori", line.Ori);
    j.field("Art", line.Art);
    j.field("Lt", line.Lt);
    j.field("Bh", line.Bh);
    j.field("Anz", line.Anz);
    j.field("Aab", line.Aab);
    j.field("Dtkstern", line.Dtkstern);
    j.field("Fc", line.Fc);
    j.field("Tj", line.Tj);
    j.field("Tn", line.Tn);
    j.field("Qt", line.Qt);
    j.field("Qtn", line.Qtn);
    j.field("Fneu", line.Fneu);
    j.close('}');
  }
  j.close(']');
  j.close('}');
}

}  // namespace

std::string ResultsJson(const Session& session, const RecalcReport* report) {
  const Project& p = session.project;
  const Basics& b = p.basics;
  const BuildingResults& g = p.building;
  Json j;
  j.open('{');
  j.field("Sprak", session.settings.Sprak);
  j.key("basics");
  j.open('{');
  j.field("Hum", b.Hum);
  j.field("Humst", b.Humst);
  j.field("Tenorm", b.Tenorm);
  j.field("Te0", b.Te0);
  j.field("Dthum", b.Dthum);
  j.field("Cpvol", b.Cpvol);
  j.field("Gleinat", b.Gleinat);
  j.field("N50", b.N50);
  j.field("Glage", b.Glage);
  j.field("Station", b.Station);
  j.field("StationBase", b.StationBase);
  j.field("StationName", b.StationName);
  j.field("BasicsOk", b.BasicsOk);
  j.field("ResultsOk", b.ResultsOk);
  j.field("ZoneCount", b.ZoneCount);
  j.close('}');
  j.key("building");
  j.open('{');
  j.field("Qhl", g.Qhl);
  j.field("Tem", g.Tem);
  j.field("Temin", g.Temin);
  j.field("Temax", g.Temax);
  j.field("Tumin", g.Tumin);
  j.field("Tumax", g.Tumax);
  j.field("Tjmin", g.Tjmin);
  j.field("Tjmax", g.Tjmax);
  j.field("AnzRme", g.AnzRme);
  j.floats("Aori", g.Aori, 1, 10);
  // Room 0 holds the building's summed room values, written here next to the building results.
  const Room& t = p.rooms[0];
  j.field("Qt", t.lines[0].Qt);
  j.field("Qtn", t.lines[0].Qtn);
  j.field("Qvr", t.Qvr);
  j.field("Qrh", t.Qrh);
  j.field("Qgain", t.Qgain);
  j.field("Qhr", t.Qhr);
  j.field("Qtb", t.Qtb);
  j.field("Ftb", t.Ftb);
  j.field("Aw", t.Aw);
  j.key("totals");
  // Zone 0 goes under "totals" inside "building"; the zones array below starts at 1.
  zone(j, 0, p.zones[0]);
  j.close('}');
  j.key("Abwei");
  j.open('[');
  // Every deviation text is written, empty ones included, so positions are kept.
  for (const std::string& a : p.Abwei) j.value(a);
  j.close(']');
  j.key("components");
  j.open('[');
  // Undefined components are skipped; the written number keeps the slot index, so gaps remain
  // visible.
  for (int i = 1; i <= kMaxComponent; ++i)
    if (p.components[static_cast<size_t>(i)].isDefined())
      component(j, i, p.components[static_cast<size_t>(i)]);
  j.close(']');
  j.key("zones");
  j.open('[');
  // ZoneCount is capped at kMaxZone; a count of 0 gives an empty array.
  for (int z = 1; z <= std::min<int>(b.ZoneCount, kMaxZone); ++z) zone(j, z, p.zones[static_cast<size_t>(z)]);
  j.close(']');
  j.key("rooms");
  j.open('[');
  // Only used rooms are written, each with its slot number.
  for (int r = 1; r <= kMaxRoom; ++r)
    if (p.rooms[static_cast<size_t>(r)].isUsed()) room(j, r, p.rooms[static_cast<size_t>(r)]);
  j.close(']');
  // Without a report no messages member appears.
  if (report) {
    j.key("messages");
    j.open('{');
    j.key("components");
    j.open('[');
    for (const ComponentMessages& c : report->components) {
      j.open('{');
      j.field("number", c.number);
      j.field("error", c.error);
      j.field("warning", c.warning);
      j.strings("notices", c.notices);
      j.close('}');
    }
    j.close(']');
    messages(j, "basics", report->basics.error, report->basics.warning, report->basics.notices);
    j.key("rooms");
    j.open('[');
    // Room messages come from the building calculation's result, in its order, not from the room
    // table.
    for (const RoomMessages& m : report->result.roomMessages) {
      j.open('{');
      j.field("number", m.room);
      j.field("error", m.error);
      j.field("warning", m.warning);
      j.strings("notices", m.notices);
      j.close('}');
    }
    j.close(']');
    messages(j, "building", report->building.error, report->building.warning, report->building.notices);
    j.field("outcome", outcomeName(report->result.outcome));
    j.close('}');
  }
  j.close('}');
  // A trailing newline ends the output, as in ProjectCheckJson.
  j.out += '\n';
  return j.out;
}

}  // namespace mirta
