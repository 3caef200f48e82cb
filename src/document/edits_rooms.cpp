/*
 * Builds the changes of the room windows. Each change that calculates a room also names the
 * component table, since the room calculation can write it. Editor inputs apply the opened room's
 * defaults, run their step, then go through roomEdit, which calculates. The room-list command and
 * the zone assignment each name only the parts they write, including the silenced findings of
 * rooms that were overwritten.
 */
#include "document/edits_rooms.h"
#include "lint/silencing.h"

#include <utility>

#include "rooms/room_editor.h"

namespace mirta::edits {

namespace {

size_t at(int index) { return static_cast<size_t>(index); }
// Rooms are numbered from 1 to kMaxRoom.
bool validRoom(int r) { return r >= 1 && r <= kMaxRoom; }

// "3" or "3 bis 5" / "3 à 5".
std::pair<std::string, std::string> range(int first, int last) {
  if (first == last) return {std::to_string(first), std::to_string(first)};
  return {std::to_string(first) + " bis " + std::to_string(last),
          std::to_string(first) + " à " + std::to_string(last)};
}

}  // namespace

Change calculatingRoom(Change change) {
  change.parts.push_back(kComponentsPart);
  return change;
}

ChangeLabel roomInputLabel(RoomInput input, int r, int c, int index) {
  const InputName name = RoomInputName(input, index);
  return roomLabel(name.german, name.french, r, name.perLine ? c : 0);
}

Change roomInputEdit(int r, ChangeLabel label, Step step, int sprak, MessageSink* sink) {
  return calculatingRoom(roomEdit(
      r, std::move(label),
      [r, sprak, step = std::move(step)](Session& s) {
        // The defaults go in before the step, so the step and the calculation see an opened room.
        if (validRoom(r)) ApplyRoomOpenDefaults(s.project.rooms[at(r)], sprak);
        if (step) step(s);
      },
      sink));
}

// The step runs first because it sets *tsu. A null tsu stores 0.
Change supplyTemperatureEdit(int r, ChangeLabel label, Step step, const int16_t* tsu, int sprak,
                             MessageSink* sink) {
  return roomInputEdit(
      r, std::move(label),
      [r, tsu, step = std::move(step)](Session& s) {
        if (step) step(s);
        StoreSupplyTemperatures(s.project, r, tsu ? *tsu : int16_t{0});
      },
      sprak, sink);
}

Change roomDesignationEdit(int r, const std::string& typed, int sprak, MessageSink* sink) {
  return roomInputEdit(
      r, roomInputLabel(RoomInput::Designation, r, 0),
      [r, text = RoomDesignationToStore(typed)](Session& s) {
        if (validRoom(r)) s.project.rooms[at(r)].Rbez = text;
      },
      sprak, sink);
}

Change openRoomForEditing(int r, int sprak, MessageSink* sink) {
  Change change = calculatingRoom(openRoom(r, sink));
  // openRoom's step is kept and runs only for a room in use, after its defaults. An unused room
  // gets no defaults and no calculation.
  change.apply = [r, sprak, sink, calculate = std::move(change.apply)](Session& s) {
    if (!validRoom(r) || !s.project.rooms[at(r)].isUsed()) return;
    ApplyRoomOpenDefaults(s.project.rooms[at(r)], sprak);
    calculate(s);
  };
  return change;
}

Change roomListEdit(const Project& project, const RoomListPlan& plan) {
  std::vector<PartRef> parts{kZonesPart, kBasicsPart};
  for (int r : plan.roomsWritten()) parts.push_back(roomPart(r));
  ChangeLabel label;
  // Deletion takes priority for the label. The range runs from the first to the last entry of the
  // list.
  if (!plan.deleted.empty()) {
    const auto [german, french] = range(plan.deleted.front(), plan.deleted.back());
    label = plan.deleted.size() == 1
                ? ChangeLabel{"Raum " + german + " löschen", "Supprimer le local " + french}
                : ChangeLabel{"Räume " + german + " löschen", "Supprimer les locaux " + french};
  } else if (!plan.copies.empty()) {
    const auto [sg, sf] = range(plan.copies.front().second, plan.copies.back().second);
    const auto [tg, tf] = range(plan.copies.front().first, plan.copies.back().first);
    label =
        plan.copies.size() == 1
            ? ChangeLabel{"Raum " + sg + " kopieren auf " + tg, "Copier le local " + sf + " sur " + tf}
            : ChangeLabel{"Räume " + sg + " kopieren auf " + tg, "Copier les locaux " + sf + " sur " + tf};
    // The copy assigns the zones of the rooms first.
    for (int r : RoomsWithOtherZone(project)) parts.push_back(roomPart(r));
  }
  // Named because the step clears the silenced findings of every room it writes.
  parts.push_back(kSilencedPart);
  Change change{std::move(label), std::move(parts), {}};
  change.apply = [plan](Session& s) {
    ApplyRoomListPlan(s.project, plan);
    // Silenced findings of a room that was cleared or overwritten no longer apply.
    for (int r : plan.roomsWritten()) lint::RoomCleared(s.project, r);
  };
  return change;
}

Change assignRoomZones(const Project& project) {
  // Rooms not in use are not saved: their zone is assigned when they are
  // calculated or copied into.
  const std::vector<int> rooms = RoomsWithOtherZone(project, true);
  std::vector<PartRef> parts;
  for (int r : rooms) parts.push_back(roomPart(r));
  Change change{{"Zonen der Räume", "Zones des locaux"}, std::move(parts), {}};
  // Nothing to assign: no step (a step that names no part would count as a change).
  if (!rooms.empty())
    change.apply = [rooms](Session& s) {
      for (int r : rooms)
        s.project.rooms[at(r)].RoomZone = static_cast<int16_t>(ZoneHoldingRoom(s.project, r));
    };
  return change;
}

}  // namespace mirta::edits
