/*
 * Builds the Change objects that the windows apply to the project document. Each Change pairs a
 * two-language label, the list of parts it may write, and an apply function that runs on the
 * Session. Room, component and basics edits wrap the caller's step: they take a fingerprint before
 * it, run it, then run the follow-up rule (room calculation, component change check, basics
 * change) against that fingerprint. Line and room edits also name the silenced-findings part,
 * because the lint bookkeeping moves with them. Project information, whole-project and catalog
 * edits only name their parts and run the step as it is.
 */
#include "document/document_edits.h"

#include <cmath>
#include <memory>
#include <utility>

#include "components/component_display.h"
#include "components/component_editor.h"
#include "lint/silencing.h"
#include "rooms/basics.h"
#include "rooms/room_calc.h"

namespace mirta::edits {

namespace {

// Casts an index to size_t for subscripting and does no range check of its own.
size_t at(int index) { return static_cast<size_t>(index); }

// Only rooms 1..kMaxRoom pass, so room 0 is never calculated through these edits, although
// roomPart and wholeProjectEdit accept index 0.
bool validRoom(int r) { return r >= 1 && r <= kMaxRoom; }
bool validComponent(int n) { return n >= 1 && n <= kMaxComponent; }

// Room r calculated; its messages go to sink when there is one.
void calculateRoom(Session& s, int r, MessageSink* sink) {
  // When the caller passes no sink, this local sink takes NcalcRa's messages, and they are dropped
  // when the function returns.
  MessageSink own;
  NcalcRa(s, r, sink ? *sink : own);
}

// The rule after a change of a room's inputs: the building results are no
// longer current.
void roomInputsRule(Session& s, int r, double before) {
  // The 0.001 tolerance keeps tiny fingerprint drift from clearing ResultsOk. For example, a
  // fingerprint of 12.3456 before and 12.3459 after differs by 0.0003, so the flag stays as it is.
  if (std::fabs(RoomFingerprint(s.project, r) - before) > 0.001) s.project.basics.ResultsOk = 0;
}

}  // namespace

// For example, ("Zeile einfügen", "Insérer une ligne", 4, 7) gives "Zeile einfügen Zeile 7, Raum
// 4". With c of 0 or below it gives "Zeile einfügen, Raum 4".
ChangeLabel roomLabel(const std::string& german, const std::string& french, int r, int c) {
  const std::string room = std::to_string(r);
  if (c <= 0) return {german + ", Raum " + room, french + ", local " + room};
  const std::string line = std::to_string(c);
  return {german + " Zeile " + line + ", Raum " + room, french + " ligne " + line + ", local " + room};
}

ChangeLabel componentLabel(const std::string& german, const std::string& french, int n) {
  const std::string number = std::to_string(n);
  return {german + ", Bauteil " + number, french + ", élément " + number};
}

// Any z of 0 or below returns the label unchanged. z = 2 appends ", Zone 2" to both languages.
ChangeLabel basicsLabel(const std::string& german, const std::string& french, int z) {
  if (z <= 0) return {german, french};
  const std::string zone = std::to_string(z);
  return {german + ", Zone " + zone, french + ", zone " + zone};
}

// The room calculation also writes the ground factor of the components it uses.
std::vector<PartRef> roomParts(int r) { return {roomPart(r), kZonesPart, kBasicsPart, kComponentsPart}; }

// The fingerprint must be read before the step. roomInputsRule runs only after the calculation, so
// it compares the room as the calculation left it. When the room is out of range, the step still
// runs, but with no calculation and no ResultsOk rule.
Change roomEdit(int r, ChangeLabel label, Step step, MessageSink* sink) {
  Change change{std::move(label), roomParts(r), {}};
  // sink is captured as a raw pointer, so it must stay alive for every apply of this change,
  // including later repeats.
  change.apply = [r, step = std::move(step), sink](Session& s) {
    if (!validRoom(r)) {
      if (step) step(s);
      return;
    }
    const double before = RoomFingerprint(s.project, r);
    if (step) step(s);
    calculateRoom(s, r, sink);
    roomInputsRule(s, r, before);
  };
  return change;
}

// The silenced findings of a room's lines follow the lines when one is
// inserted or deleted.
Change insertLine(int r, int c, MessageSink* sink) {
  Change change = roomEdit(
      r, roomLabel("Zeile einfügen", "Insérer une ligne", r, c),
      [r, c](Session& s) {
        // The lint records are shifted only when InsertLine reports success, so a refused insert
        // leaves the silenced findings untouched.
        if (InsertLine(s.project.rooms[at(r)], c)) lint::LineInserted(s.project, r, c);
      },
      sink);
  // Appended after roomEdit because the lint call writes the silenced findings, which roomParts
  // does not name.
  change.parts.push_back(kSilencedPart);
  return change;
}

Change deleteLine(int r, int c, MessageSink* sink) {
  Change change = roomEdit(
      r, roomLabel("Zeile löschen", "Supprimer la ligne", r, c),
      [r, c](Session& s) {
        if (DeleteLine(s.project.rooms[at(r)], c)) lint::LineDeleted(s.project, r, c);
      },
      sink);
  change.parts.push_back(kSilencedPart);
  return change;
}

// Only the room part is named: no calculation runs, so zones and basics stay untouched.
Change moveLine(int r, int c, LineMove move, MoveResult* result) {
  // Moving through the lines raises LineMax at most; the room is not calculated.
  Change change{roomLabel("Zeilen durchgehen", "Parcourir les lignes", r, c), {roomPart(r)}, {}};
  change.apply = [r, c, move, result](Session& s) {
    if (!validRoom(r)) return;
    const MoveResult m = MoveLine(s.project.rooms[at(r)], c, move);
    // result is written only when it is non-null, and it must outlive the apply just as sink does
    // elsewhere.
    if (result) *result = m;
  };
  return change;
}

// The change is filed under the target room, and that room is the one calculated after CopyLines.
// The source appears only in the label.
Change copyLines(const LineCopyRequest& request, MessageSink* sink) {
  return roomEdit(
      request.target,
      roomLabel("Zeilen kopieren aus Raum " + std::to_string(request.source),
                "Copier des lignes du local " + std::to_string(request.source), request.target),
      [request](Session& s) { CopyLines(s, request); }, sink);
}

Change deleteRoom(int r) {
  Change change{roomLabel("Raum löschen", "Supprimer le local", r), roomParts(r), {}};
  change.parts.push_back(kSilencedPart);
  change.apply = [r](Session& s) {
    if (!validRoom(r)) return;
    DelRaum(s.project, r);
    lint::RoomCleared(s.project, r);
    // No fingerprint is compared here, so clearing a room always marks the building results stale,
    // even for a room that was already empty.
    s.project.basics.ResultsOk = 0;
  };
  return change;
}

Change copyRoom(int target, int source) {
  Change change{roomLabel("Raum " + std::to_string(source) + " kopieren",
                          "Copier le local " + std::to_string(source), target),
                roomParts(target),
                {}};
  change.parts.push_back(kSilencedPart);
  change.apply = [target, source](Session& s) {
    // Both numbers are checked, but only the target's parts are named, since only the target is
    // written.
    if (!validRoom(target) || !validRoom(source)) return;
    CopVar(s.project, target, source);
    lint::RoomCleared(s.project, target);
    s.project.basics.ResultsOk = 0;
  };
  return change;
}

// The calculation runs alone: ResultsOk is not touched, so reopening a room never marks the
// building stale by itself.
Change openRoom(int r, MessageSink* sink) {
  Change change{roomLabel("Raum berechnen", "Calculer le local", r), roomParts(r), {}};
  change.apply = [r, sink](Session& s) {
    if (validRoom(r)) calculateRoom(s, r, sink);
  };
  return change;
}

// RoomFlags is named whole because the change check may reset RoomOk in any room that uses
// component n.
std::vector<PartRef> componentParts(int n) { return {componentPart(n), kRoomFlagsPart, kBasicsPart}; }

Change componentEdit(int n, ChangeLabel label, Step step) {
  Change change{std::move(label), componentParts(n), {}};
  change.apply = [n, step = std::move(step)](Session& s) {
    if (!validComponent(n)) {
      if (step) step(s);
      return;
    }
    // Read before the step, because applyChangeCheck compares against it to decide whether
    // anything really changed.
    const double before = componentFingerprint(s.project.components[at(n)]);
    if (step) step(s);
    // The change rule of the component editor: the component and the rooms
    // using it are recalculated later, the building results are stale.
    applyChangeCheck(s, n, before);
  };
  return change;
}

// There is no index to validate, so the before, step, ApplyBasicsChange sequence always runs. The
// rule may reset every room's RoomOk, hence kRoomFlagsPart.
Change basicsEdit(ChangeLabel label, Step step) {
  Change change{std::move(label), {kBasicsPart, kZonesPart, kRoomFlagsPart}, {}};
  change.apply = [step = std::move(step)](Session& s) {
    const double before = BasicsFingerprint(s.project);
    if (step) step(s);
    ApplyBasicsChange(s, before);
  };
  return change;
}

// The step is the apply itself, with no follow-up rule, because project information feeds no
// calculation.
Change projectInfoEdit(ChangeLabel label, Step step) {
  return Change{std::move(label), {kProjectInfoPart}, std::move(step)};
}

Change wholeProjectEdit(ChangeLabel label, Step step) {
  // Every room: an import may fill rooms that are empty now. The images of
  // the rooms that stay as they were are dropped after the step.
  std::vector<PartRef> parts{kComponentsPart, kZonesPart,       kBasicsPart,  kBuildingPart,
                             kRoomFlagsPart,  kProjectInfoPart, kSilencedPart};
  // Room 0 is included along with 1..kMaxRoom, so an import that writes the building totals room
  // is covered too.
  for (int r = 0; r <= kMaxRoom; ++r) parts.push_back(roomPart(r));
  return Change{std::move(label), std::move(parts), std::move(step)};
}

// The whole tables are named, so normalizedParts later drops any single component or material part
// listed next to them.
Change catalogEdit(ChangeLabel label, Step step) {
  return Change{
      std::move(label), {kMaterialsPart, kComponentsPart, kRoomFlagsPart, kBasicsPart}, std::move(step)};
}

}  // namespace mirta::edits
