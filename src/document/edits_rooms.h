// The changes of the room windows: a typed input of the room editor (with the
// defaults of an opened room and the supply temperatures), opening a room,
// the room list's command and the zone assignment of the list.
#pragma once

#include <string>

#include "document/document_edits.h"
#include "rooms/room_list.h"
#include "rooms/room_view.h"

namespace mirta::edits {

// A change that calculates a room may also write the components (the room
// calculation stores the ground factor FTann of the ground components its
// lines use, which the file keeps): the component table is named with the
// room's parts. Used for every change below that calculates a room.
Change calculatingRoom(Change change);

// "Länge Zeile 3, Raum 12" / "Longueur ligne 3, local 12": the input's name,
// with the line for a field of the line table.
ChangeLabel roomInputLabel(RoomInput input, int r, int c, int index = 0);

// A change of the room editor: the defaults of an opened room (sprak: the
// language, for Ti), the step, then the room calculation and the rule of its
// inputs (edits::roomEdit).
Change roomInputEdit(int r, ChangeLabel label, Step step, int sprak, MessageSink* sink = nullptr);
// The supply temperature fields: the step (which sets *tsu, the field's value)
// and the supply temperatures stored (the zone's Tsuz), then the calculation.
Change supplyTemperatureEdit(int r, ChangeLabel label, Step step, const int16_t* tsu, int sprak,
                             MessageSink* sink = nullptr);
// The designation typed or chosen (stored as RoomDesignationToStore gives it).
Change roomDesignationEdit(int r, const std::string& typed, int sprak, MessageSink* sink = nullptr);

// The room editor opens room r: a room in use gets its defaults and is
// calculated (a change only where that changes what is stored); a room not in
// use is left as it is (it is not saved, and merely looking at it is no change).
Change openRoomForEditing(int r, int sprak, MessageSink* sink = nullptr);

// The room list's command as planned (every question asked): rooms cleared or
// copied (the copy assigns the zones first), named in the label.
Change roomListEdit(const Project& project, const RoomListPlan& plan);
// The list's zone assignment (RoomZone of the rooms in use in a zone's
// range); names only the rooms whose zone changes.
Change assignRoomZones(const Project& project);

}  // namespace mirta::edits
