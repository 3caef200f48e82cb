// The changes the windows hand to the project document: each names the parts
// it may write and carries the rules that follow it today (what is
// recalculated, which flags change). A window builds one of these and applies
// it; it never writes the project itself.
//
//   document.apply(edits::roomEdit(r, edits::roomFieldLabel(RoomFieldName::Lt, r, c), write, &sink));
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "document/project_document.h"
#include "model/messages.h"
#include "rooms/room_editor.h"
#include "rooms/room_ops.h"

namespace mirta::edits {

using Step = std::function<void(Session&)>;

// ---- Names of changes ----------------------------------------------------

// "<what> Zeile <c>, Raum <r>" / "<what> ligne <c>, local <r>"; without the
// line when c is 0.
ChangeLabel roomLabel(const std::string& german, const std::string& french, int r, int c = 0);
// "<what>, Bauteil <n>" / "<what>, élément <n>".
ChangeLabel componentLabel(const std::string& german, const std::string& french, int n);
// "<what>, Zone <z>" / "<what>, zone <z>"; the basics alone when z is 0.
ChangeLabel basicsLabel(const std::string& german, const std::string& french, int z = 0);

// ---- Rooms ---------------------------------------------------------------

// The parts a change of room r may write: the room, the zone table (the
// supply temperature of its zone) and the basics (ResultsOk).
std::vector<PartRef> roomParts(int r);
// A change of room r: the step, then the room calculation; when the room's
// inputs changed, the building results are no longer current. sink (may be
// null, must outlive the apply) receives the calculation's messages.
Change roomEdit(int r, ChangeLabel label, Step step, MessageSink* sink = nullptr);
// Line c inserted or deleted (then the room is calculated). Nothing changes
// where the editor refuses it (line 50).
Change insertLine(int r, int c, MessageSink* sink = nullptr);
Change deleteLine(int r, int c, MessageSink* sink = nullptr);
// One of the move buttons; result receives the line and the focus (may be null).
Change moveLine(int r, int c, LineMove move, MoveResult* result);
// Lines copied from another room by the copy-lines dialog.
Change copyLines(const LineCopyRequest& request, MessageSink* sink = nullptr);
// Room r cleared, or room source copied onto room target.
Change deleteRoom(int r);
Change copyRoom(int target, int source);
// Room r calculated as the editor does on opening it: a change only where the
// results written differ from the saved ones.
Change openRoom(int r, MessageSink* sink = nullptr);

// ---- Components ----------------------------------------------------------

// The parts a change of component n may write: the component, RoomOk of the
// rooms using it, the basics (ResultsOk).
std::vector<PartRef> componentParts(int n);
// A change of component n: the step; when the component's values changed, it
// and the rooms using it must be recalculated and the building results are no
// longer current.
Change componentEdit(int n, ChangeLabel label, Step step);

// ---- Basics, project information, whole-project steps ---------------------

// A change of the basics or the zone table: when their values changed, every
// room must be recalculated and the building results are no longer current.
Change basicsEdit(ChangeLabel label, Step step);
// A change of the project information lines.
Change projectInfoEdit(ChangeLabel label, Step step);
// A step that may write anything of the project but the catalog (an import
// into the current project, the building calculation): its parts are every
// component, every room, the zones, basics, building results, project
// information and silenced findings. Kept images are only those of the parts
// that changed.
Change wholeProjectEdit(ChangeLabel label, Step step);
// A catalog change (store, insert, delete, take-over, another catalog): the
// catalog, the components whose layers use a changed code, the rooms using
// them and the basics.
Change catalogEdit(ChangeLabel label, Step step);

}  // namespace mirta::edits
