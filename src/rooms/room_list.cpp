/*
 * Builds and runs the room list: zone numbers are stamped onto rooms from each zone's R1..R2
 * range, each listed room becomes one fixed-width text row, and the list's command is turned into
 * a RoomListPlan before anything is written. PlanRoomListCommand asks every question through
 * RoomListDialogs and returns what to delete or copy. ApplyRoomListPlan then clears rooms,
 * reassigns zones and copies through DelRaum and CopVar. RunRoomListCommand chains the two and
 * marks the session modified only when the plan writes. Captions and messages are German unless
 * the language setting is 1, which selects French.
 */
#include "rooms/room_list.h"

#include <algorithm>
#include <cmath>

#include "model/numeric.h"
#include "model/text.h"
#include "rooms/room_ops.h"

namespace mirta {

namespace {

// Clamped to 0..kMaxZone so the zone loops never index past the zones array, whatever count is
// stored.
int zoneCount(const Project& p) { return std::clamp<int>(p.basics.ZoneCount, 0, kMaxZone); }

std::string num(float v, int width, int decimals, char sep) {
  return FormatNum(v, static_cast<int16_t>(width), static_cast<int16_t>(decimals), sep);
}

// Language 1 selects the French text; every other value, including out-of-range ones, gives
// German.
std::string lang(int sprak, const char* german, const char* french) { return sprak == 1 ? french : german; }

}  // namespace

// Zones are walked in ascending order, so where ranges overlap the higher zone number is written
// last and wins; rooms outside every range keep their RoomZone.
void AssignRoomZones(Project& project) {
  for (int z = 1; z <= zoneCount(project); ++z) {
    const Zone& zone = project.zones[static_cast<size_t>(z)];
    // Clamping keeps a zone with R1 below 1 or R2 above kMaxRoom from writing outside the rooms
    // array; a zone with R1 > R2 writes nothing.
    const int first = std::max<int>(zone.R1, 1);
    const int last = std::min<int>(zone.R2, kMaxRoom);
    for (int r = first; r <= last; ++r)
      project.rooms[static_cast<size_t>(r)].RoomZone = static_cast<int16_t>(z);
  }
}

int ZoneHoldingRoom(const Project& project, int r) {
  // Searching downward returns the highest-numbered matching zone, which is the same zone
  // AssignRoomZones leaves on an overlapping room.
  for (int z = zoneCount(project); z >= 1; --z) {
    const Zone& zone = project.zones[static_cast<size_t>(z)];
    if (zone.R1 <= r && r <= zone.R2) return z;
  }
  return 0;
}

std::vector<int> ListedRooms(const Project& project) {
  std::vector<int> rooms;
  for (int r = 1; r <= kMaxRoom; ++r)
    if (project.rooms[static_cast<size_t>(r)].isUsed()) rooms.push_back(r);
  return rooms;
}

std::string RoomListRow(const Project& project, int r, char sep) {
  if (r < 1 || r > kMaxRoom) return {};
  const Room& rm = project.rooms[static_cast<size_t>(r)];
  const int z = rm.RoomZone;
  // A RoomZone outside 1..kMaxZone shows an empty zone name instead of indexing the zones array.
  const std::string zon = z >= 1 && z <= kMaxZone ? project.zones[static_cast<size_t>(z)].Zon : std::string();
  // The room number in the first four characters is what RoomOfRow reads back to find the room of
  // a selected row.
  std::string row = num(static_cast<float>(r), 4, 0, sep);
  // The marker is blank only when the room is marked OK and has a nonzero heat load; otherwise it
  // is " - ".
  row += rm.RoomOk != 0 && rm.Qhr != 0 ? "   " : " - ";
  row += text::padRight(rm.Rbez, 23);
  row += text::padRight(zon, 8);
  row += num(rm.Ti, 3, 0, sep);
  row += num(rm.Te, 4, 0, sep);
  row += num(rm.Ar, 6, 0, sep);
  row += num(rm.lines[0].Qt, 6, 0, sep);
  row += num(rm.Qvr, 6, 0, sep);
  row += num(rm.Qhr, 6, 0, sep);
  row += num(rm.Qar, 6, 0, sep);
  row += num(rm.QhrAr, 6, 0, sep);
  row += num(rm.Nth, 7, 2, sep);
  row += num(rm.Ftb, 5, 0, sep);
  row += ' ';
  // Orientation areas are summed in pairs to match the heads A1,2 to A7,8: k = 1, 3, 5, 7 gives
  // AoriR[1]+AoriR[2], AoriR[3]+AoriR[4], and so on, while 9 and 10 follow singly.
  for (int k = 1; k <= 7; k += 2) row += num(rm.AoriR[k] + rm.AoriR[k + 1], 5, 0, sep);
  row += num(rm.AoriR[9], 5, 0, sep);
  row += num(rm.AoriR[10], 5, 0, sep);
  row += num(rm.Aw, 6, 1, sep);
  row += num(static_cast<float>(r), 5, 0, sep);
  return row;
}

int RoomOfRow(const std::string& row) {
  // A row starting "  12" yields 12; a value outside 1..kMaxRoom, or no number at all, gives 0.
  const double v = leadingNumber(text::left(row, 4));
  return v >= 1 && v <= kMaxRoom ? static_cast<int>(v) : 0;
}

RoomListCaptions RoomListTexts(int sprak) {
  RoomListCaptions c;
  c.title = lang(sprak, "      Räume-Verzeichnis      ", "      Liste des locaux      ");
  c.heads = lang(sprak,
                 "R     Raum                   Zone     Ti  Te    Ar    ØT    Øv   Øhl   Øar  Øhl/Ar  nth  "
                 "Ftb   A1,2 A3,4 A5,6 A7,8  A9  A10    Aw   R",
                 " R    Local                  Zone     Ti  Te    Ar    ØT    Øv   Øhl   Øar  Øhl/Ar  nth  "
                 "Ftb   A1,2 A3,4 A5,6 A7,8  A9  A10    Aw   R");
  c.units =
      "                                      °C  °C    m2     W     W     W     W   W/m2   1/h    %    m2   "
      "m2 "
      "  m2   m2   m2   m2    m2";
  c.r0neu = lang(sprak, "R0 neu", "R0nouv");
  c.wahl = lang(sprak, "&Wahl", "&Choix");
  c.help = lang(
      sprak,
      " Raum WÄHLEN: R0 + Wahl      Räume LÖSCHEN: R0...R1 + Wahl      Räume KOPIEREN: R0...R1 + R0neu + "
      "Wahl",
      " Choisir local: R0 + Choix     Supprimer locaux: R0...R1 + Choix     Copier locaux: R0...R1 + "
      "R0nouv + Choix");
  return c;
}

int RoomListField(const std::string& textValue, bool* replaced) {
  if (replaced) *replaced = false;
  const double v = leadingScreenNumber(textValue);
  // Written as !(v > 0) so that zero, negatives and NaN all return 0.
  if (!(v > 0)) return 0;
  // Entries above kMaxRoom are capped and reported through replaced so the field can show the
  // capped value.
  if (v > kMaxRoom) {
    if (replaced) *replaced = true;
    return kMaxRoom;
  }
  return static_cast<int>(roundHalfEven(v));
}

// A positive number gets a blank where the minus sign would go: 7 gives " 7", -3 gives "-3".
std::string SignedNumber(int n) { return (n < 0 ? "-" : " ") + std::to_string(std::abs(n)); }

namespace {

bool within(int n, int first, int last) { return first <= n && n <= last; }

RoomListPlan deleteRooms(const Session& s, const RoomListFields& f, RoomListDialogs& dialogs) {
  const int sprak = s.settings.Sprak;
  RoomListPlan plan;
  RoomListOutcome& out = plan.outcome;
  const std::string title = lang(sprak, "Löschen Räume", "Supprimer des locaux");
  const std::string question = lang(sprak, "Löschen von R=", "Supprimer de R=") + SignedNumber(f.R0) +
                               lang(sprak, " bis R=", " jusqu'à R=") + SignedNumber(f.R1) + " ?";
  // Cancelling the first question clears the fields and writes nothing.
  if (!dialogs.confirm(title, question)) {
    out.clearFields = true;
    return plan;
  }
  // The second confirmation is asked only for a range of more than one room; cancelling it returns
  // an empty plan and leaves the fields as entered.
  if (f.R1 != f.R0 && !dialogs.confirm(title, lang(sprak, "Sie löschen mehrere Räume !",
                                                   "Vous supprimez plusieurs locaux !")))
    return plan;
  // R0=3, R1=5 deletes rooms 3, 4 and 5, in the ascending order RoomListPlan expects.
  for (int r = f.R0; r <= f.R1; ++r) plan.deleted.push_back(r);
  out.refill = true;
  out.clearFields = true;
  return plan;
}

RoomListPlan copyRooms(const Session& s, const RoomListFields& f, RoomListDialogs& dialogs) {
  const int sprak = s.settings.Sprak;
  RoomListPlan plan;
  RoomListOutcome& out = plan.outcome;
  // n is the last target room: R0=10, R1=12, R0neu=20 gives n=22, so targets 20..22 take sources
  // 10..12.
  const int n = f.R0neu + f.R1 - f.R0;
  // The copy is refused when the target range would end past kMaxRoom, or when its first or last
  // room lies inside the source range; the fields then stay as entered.
  if (n > kMaxRoom || within(f.R0neu, f.R0, f.R1) || within(n, f.R0, f.R1)) {
    dialogs.inform(s.app.Titel, lang(sprak, "Unmögliche Eingabe", "Entrée impossible"));
    return plan;
  }
  const std::string question = lang(sprak, "Kopieren von R=", "Copier de R=") + SignedNumber(f.R0) +
                               lang(sprak, " bis R=", " jusqu'à R=") + SignedNumber(f.R1) + "    " +
                               lang(sprak, "Kopie(n) von R=", "Copie(s) de R=") + SignedNumber(f.R0neu) +
                               lang(sprak, " bis R=", " jusqu'à R=") + SignedNumber(n);
  if (!dialogs.confirm(lang(sprak, "Kopieren Räume", "Copier des locaux"), question)) {
    out.clearFields = true;
    return plan;
  }
  // The target rooms take the zone (and its heights) of the range they lie in.
  for (int t = f.R0neu; t <= n; ++t) {
    // A single target outside every zone refuses the whole copy before any overwrite question is
    // asked.
    if (ZoneHoldingRoom(s.project, t) == 0) {
      dialogs.inform(s.app.Titel,
                     lang(sprak, "Der Zielbereich R0neu... muss in einer definierten Zone liegen",
                          "Il faut que le domaine-cible R0nouv... soit contenu dans une zone définie"));
      return plan;
    }
  }
  out.clearFields = true;
  // Targets and sources do not overlap: a copy does not change whether a
  // later target is in use, so every question is asked before the copy.
  for (int t = f.R0neu; t <= n; ++t) {
    // A room with a designation but no heat load yet is a room too: it is
    // listed, so it is not overwritten without asking either.
    if (s.project.rooms[static_cast<size_t>(t)].isUsed()) {
      const std::string exists =
          lang(sprak, "Raum R=", "Le local R=") + SignedNumber(t) +
          lang(sprak, " existiert bereits. Ueberschreiben ?", " existe déjà. Continuer ?");
      // Declining an overwrite stops at that room: copies already planned for lower targets stay
      // in the plan, and later targets are not asked about.
      if (!dialogs.confirm(s.app.Titel, exists)) break;
    }
    // The source comes from the same offset: with R0=10 and R0neu=20, target 21 takes room 11.
    plan.copies.emplace_back(t, t + f.R0 - f.R0neu);
    out.refill = true;
  }
  return plan;
}

}  // namespace

std::vector<int> RoomListPlan::roomsWritten() const {
  std::vector<int> rooms = deleted;
  for (const auto& [target, source] : copies) rooms.push_back(target);
  return rooms;
}

RoomListPlan PlanRoomListCommand(const Session& session, const RoomListFields& f, int selectedRoom,
                                 RoomListDialogs& dialogs) {
  RoomListPlan plan;
  // With neither R1 nor R0neu entered, the command only chooses a room (R0 if entered, else the
  // selected row) and shows no dialog.
  if (f.R1 == 0 && f.R0neu == 0) {
    const int room = f.R0 > 0 ? f.R0 : selectedRoom;
    if (room >= 1 && room <= kMaxRoom) {
      plan.outcome.chosen = room;
      plan.outcome.clearR0 = true;
    }
    return plan;
  }
  // Delete and copy need R0 > 0 and R1 >= R0; any other combination returns an empty plan with no
  // outcome flags set.
  if (f.R0 > 0 && f.R1 >= f.R0)
    return f.R0neu == 0 ? deleteRooms(session, f, dialogs) : copyRooms(session, f, dialogs);
  return plan;
}

void ApplyRoomListPlan(Project& project, const RoomListPlan& plan) {
  // A plan that writes nothing leaves ResultsOk as it is.
  if (!plan.writes()) return;
  for (int r : plan.deleted) DelRaum(project, r);
  // Zones are assigned before copying so that CopVar sees each target's new RoomZone, which drives
  // its height adaptation and whether RoomOk carries over.
  if (!plan.copies.empty()) AssignRoomZones(project);
  for (const auto& [target, source] : plan.copies) {
    // Clearing the target first removes lines beyond the source's LineMax, which CopVar does not
    // touch. It also zeroes the target zone's supply temperature before CopVar copies the source
    // zone's value into it.
    DelRaum(project, target);
    CopVar(project, target, source);
  }
  project.basics.ResultsOk = 0;
}

std::vector<int> RoomsWithOtherZone(const Project& project, bool usedOnly) {
  // -1 marks rooms outside every zone; AssignRoomZones leaves those unchanged, so they are never
  // reported.
  std::vector<int16_t> zone(static_cast<size_t>(kMaxRoom) + 1, -1);
  // Filled in the same ascending order and with the same clamping as AssignRoomZones, so the later
  // zone wins on overlap there as well.
  for (int z = 1; z <= zoneCount(project); ++z) {
    const Zone& zn = project.zones[static_cast<size_t>(z)];
    for (int r = std::max<int>(zn.R1, 1); r <= std::min<int>(zn.R2, kMaxRoom); ++r)
      zone[static_cast<size_t>(r)] = static_cast<int16_t>(z);
  }
  std::vector<int> rooms;
  for (int r = 1; r <= kMaxRoom; ++r) {
    const int16_t z = zone[static_cast<size_t>(r)];
    const Room& room = project.rooms[static_cast<size_t>(r)];
    if (z >= 0 && room.RoomZone != z && (!usedOnly || room.isUsed())) rooms.push_back(r);
  }
  return rooms;
}

RoomListOutcome RunRoomListCommand(Session& session, const RoomListFields& f, int selectedRoom,
                                   RoomListDialogs& dialogs) {
  const RoomListPlan plan = PlanRoomListCommand(session, f, selectedRoom, dialogs);
  // Modified is set to -1 only when rooms were deleted or copied; a mere choice leaves it alone.
  if (plan.writes()) {
    ApplyRoomListPlan(session.project, plan);
    session.app.Modified = -1;
  }
  return plan.outcome;
}

}  // namespace mirta
