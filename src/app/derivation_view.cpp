/*
 * Builds the text a derivation window shows for a room, its zone or the building. DeriveForRoom
 * copies the session and runs the room or building calculation on the copy with a trace sink. It
 * then turns that trace into lines through the trace module, so the caller's session is only read.
 * Texts are German or French by the session's language.
 */
#include "app/derivation_view.h"

#include "building/building_calc.h"
#include "rooms/room_calc.h"
#include "trace/calc_trace.h"
#include "trace/derivation_text.h"

namespace mirta {
namespace {

// "Raum 5" or "Local 5", followed by two spaces and the designation when it has one; r must
// already be a valid room index.
std::string roomTitle(const Session& s, int r, bool fr) {
  std::string t = (fr ? "Local " : "Raum ") + std::to_string(r);
  const std::string& name = s.project.rooms[static_cast<size_t>(r)].Rbez;
  if (!name.empty()) t += "  " + name;
  return t;
}

// Error, then warning, then each notice in order; an empty error or warning adds no line.
void addMessages(std::vector<std::string>& lines, const MessageSink& sink) {
  if (!sink.error.empty()) lines.push_back(sink.error);
  if (!sink.warning.empty()) lines.push_back(sink.warning);
  for (const std::string& n : sink.notices) lines.push_back(n);
}

}  // namespace

DerivationView DeriveForRoom(const Session& session, int r, DerivationScope scope) {
  const bool fr = session.french();
  DerivationView v;
  v.scope = scope;
  // An out-of-range room gives a view with only its scope set: number 0, empty title and no lines.
  if (r < 1 || r > kMaxRoom) return v;
  const Room& room = session.project.rooms[static_cast<size_t>(r)];
  // The calculation writes results into the copy, so the caller's project stays as it was.
  Session copy = session;
  trace::TraceSink sink;
  MessageSink messages;
  switch (scope) {
    case DerivationScope::Room:
      v.number = r;
      v.title = roomTitle(session, r, fr);
      if (!room.isUsed()) {
        v.lines.push_back(fr ? "Local " + std::to_string(r) + " : non calculé (vide)"
                             : "Raum " + std::to_string(r) + ": nicht berechnet (leer)");
        return v;
      }
      NcalcRa(copy, r, messages, &sink);
      v.lines = trace::RoomDerivation(sink, r, fr);
      // The load comes from the copy just calculated, written with no decimals.
      v.roomLoad = trace::fixed(copy.project.rooms[static_cast<size_t>(r)].Qhr, 0);
      return v;
    case DerivationScope::Zone:
      // The number is the zone even when it is below 1, in which case the title becomes the
      // room's.
      v.number = room.RoomZone;
      v.title = "Zone " + std::to_string(room.RoomZone);
      if (room.RoomZone < 1) {
        v.title = roomTitle(session, r, fr);
        v.lines.push_back(fr ? "Ce local n'appartient à aucune zone." : "Dieser Raum gehört zu keiner Zone.");
        return v;
      }
      // A zone's values come only from a whole building run; the sink collects every zone the run
      // reaches.
      NcalcGeb(copy, messages, nullptr, &sink);
      if (sink.zones.count(room.RoomZone)) {
        v.lines = trace::ZoneDerivation(sink, room.RoomZone, fr);
      } else {  // the building run stopped before the zone: its message says why
        v.lines.push_back(fr ? "Zone " + std::to_string(room.RoomZone) + " : non calculée"
                             : "Zone " + std::to_string(room.RoomZone) + ": nicht berechnet");
        addMessages(v.lines, messages);
      }
      return v;
    case DerivationScope::Building:
      v.title = fr ? "Bâtiment" : "Gebäude";
      NcalcGeb(copy, messages, nullptr, &sink);
      v.lines = trace::BuildingDerivation(sink, fr);  // with the message of a stop
      return v;
  }
  return v;
}

}  // namespace mirta
