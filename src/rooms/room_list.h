// The room list: zone assignment on activation, the text of each row, the
// captions, and what the list's command (choose, delete or copy a range of
// rooms) does with its confirmations, refusals and messages.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/project.h"

namespace mirta {

// RoomZone of every room R1..R2 of zones 1..ZoneCount = the zone (ascending,
// a later zone wins where ranges overlap); other rooms keep their value.
void AssignRoomZones(Project& project);

// The zone (1..ZoneCount) whose range R1..R2 holds room r, the last one when
// ranges overlap; 0 when no defined zone holds it.
int ZoneHoldingRoom(const Project& project, int r);

// Rooms shown in the list: every room with a designation or a heat load, ascending.
std::vector<int> ListedRooms(const Project& project);

// One row of the list for room r (1..5000), numbers with the decimal separator.
std::string RoomListRow(const Project& project, int r, char decimalSep = '.');

// The room number at the start of a row (its first 4 characters); 0 when none.
int RoomOfRow(const std::string& row);

struct RoomListCaptions {
  std::string title;  // without the program title and the file name
  std::string heads;
  std::string units;
  std::string r0neu;
  std::string wahl;
  std::string help;
};
RoomListCaptions RoomListTexts(int sprak);

// A field of the list: the rounded leading number (point or comma), 0 for an empty or
// negative entry; above 5000 gives 5000 and *replaced = true (the field then
// shows 5000).
int RoomListField(const std::string& text, bool* replaced = nullptr);

struct RoomListFields {
  int R0 = 0, R1 = 0, R0neu = 0;
};

// What the window answers and shows while the command runs.
class RoomListDialogs {
 public:
  virtual ~RoomListDialogs() = default;
  // An OK/Cancel question with Cancel preselected; true for OK.
  virtual bool confirm(const std::string& title, const std::string& text) = 0;
  // A message with an OK button.
  virtual void inform(const std::string& title, const std::string& text) = 0;
};

struct RoomListOutcome {
  int chosen = 0;            // > 0: open this room in the room editor (SelNr)
  bool refill = false;       // rooms were deleted or copied
  bool clearFields = false;  // empty R0, R1 and R0neu
  bool clearR0 = false;      // empty R0 only (after a choice)
};

// What the list's command will write, decided (with every question asked)
// before anything is written.
struct RoomListPlan {
  RoomListOutcome outcome;
  std::vector<int> deleted;                 // rooms cleared, ascending
  std::vector<std::pair<int, int>> copies;  // (target, source), ascending targets
  bool writes() const { return !deleted.empty() || !copies.empty(); }
  // Every room the plan writes (the targets also get their zone).
  std::vector<int> roomsWritten() const;
};

// The list's command (cmdWahl, Enter, double click). selectedRoom: the room of
// the selected row, 0 when none. Asks its questions and tells its refusals
// through dialogs; writes nothing.
RoomListPlan PlanRoomListCommand(const Session& session, const RoomListFields& fields, int selectedRoom,
                                 RoomListDialogs& dialogs);
// Writes what the plan says: rooms cleared, or the zones assigned and the
// rooms copied; the building results are no longer current.
void ApplyRoomListPlan(Project& project, const RoomListPlan& plan);

// The rooms whose RoomZone AssignRoomZones would change; usedOnly: only the
// rooms in use (the others are not saved).
std::vector<int> RoomsWithOtherZone(const Project& project, bool usedOnly = false);

// Plan and apply at once; sets Modified when anything changed.
RoomListOutcome RunRoomListCommand(Session& session, const RoomListFields& fields, int selectedRoom,
                                   RoomListDialogs& dialogs);

// A room number in a message: its sign position (blank when positive), then the digits.
std::string SignedNumber(int n);

}  // namespace mirta
