/*
 * Turns the stored building-calculation results into schedule rows: one per room with a heat load,
 * one per zone with R2 above zero, and one for the building. Slot 0 of rooms and zones holds the
 * building sums. Every row is built from emptyRow and filled through set, which indexes cells by
 * the column id. This relies on ScheduleColumns listing the columns in the enum's order. Cells
 * never set stay empty.
 */
#include "export/room_schedule.h"

#include "model/text.h"

namespace mirta {

namespace {

using Id = ScheduleColumnId;

ScheduleCell text(const std::string& s) { return ScheduleCell{s, std::nullopt}; }
ScheduleCell num(double v) { return ScheduleCell{std::nullopt, v}; }

// Every row has as many cells as there are columns, so writers can index by column position.
ScheduleRow emptyRow() { return ScheduleRow{std::vector<ScheduleCell>(ScheduleColumns().size())}; }

// The enum value is the cell index, which holds because the column table below is written in enum
// order.
void set(ScheduleRow& row, Id id, ScheduleCell cell) { row.cells[static_cast<size_t>(id)] = std::move(cell); }

// Heat load per floor area as the building window shows it (0 area: none).
std::optional<double> perArea(float heatLoad, float area) {
  // A zero area leaves the per-area cell empty instead of writing an infinite or undefined value.
  if (area == 0) return std::nullopt;
  return static_cast<double>(heatLoad) / static_cast<double>(area);
}

ScheduleRow roomRow(const Project& p, int r) {
  const Room& room = p.rooms[static_cast<size_t>(r)];
  ScheduleRow row = emptyRow();
  set(row, Id::Kind, text("room"));
  set(row, Id::Number, num(r));
  // Designations of older files may end in the blank the designation list
  // used to add for a number to follow; a schedule cell never does.
  set(row, Id::Designation, text(text::trimRight(room.Rbez)));
  // A zone number outside 1 to kMaxZone leaves both zone cells empty instead of indexing zones
  // with it.
  if (room.RoomZone >= 1 && room.RoomZone <= kMaxZone) {
    set(row, Id::Zone, num(room.RoomZone));
    set(row, Id::ZoneName, text(p.zones[static_cast<size_t>(room.RoomZone)].Zon));
  }
  set(row, Id::ThetaInt, num(room.Ti));
  set(row, Id::ThetaE, num(room.Te));
  set(row, Id::Area, num(room.Ar));
  set(row, Id::Volume, num(room.Vr));
  set(row, Id::PhiT, num(room.lines[0].Qt));
  set(row, Id::PhiV, num(room.Qvr));
  set(row, Id::PhiHu, num(room.Qrh));
  set(row, Id::PhiGain, num(room.Qgain));
  set(row, Id::PhiHl, num(room.Qhr));
  set(row, Id::PhiHlPerArea, num(room.QhrAr));
  set(row, Id::NTh, num(room.Nth));
  set(row, Id::WindowArea, num(room.Aw));
  return row;
}

ScheduleRow zoneRow(const Project& p, int z) {
  const Zone& zone = p.zones[static_cast<size_t>(z)];
  ScheduleRow row = emptyRow();
  set(row, Id::Kind, text("zone"));
  set(row, Id::Number, num(z));
  set(row, Id::Designation, text(zone.Zon));
  set(row, Id::Zone, num(z));
  set(row, Id::ZoneName, text(zone.Zon));
  set(row, Id::Area, num(zone.Arz));
  set(row, Id::Volume, num(zone.Vrz));
  set(row, Id::PhiV, num(zone.Qvz));
  set(row, Id::PhiHl, num(zone.Qhlz));
  if (auto q = perArea(zone.Qhlz, zone.Arz)) set(row, Id::PhiHlPerArea, num(*q));
  set(row, Id::NTh, num(zone.Nthz));
  return row;
}

ScheduleRow buildingRow(const Session& s) {
  const Project& p = s.project;
  // Index 0 of zones and rooms is read as the building totals, not as a numbered zone or room.
  const Zone& total = p.zones[0];
  const Room& sums = p.rooms[0];
  ScheduleRow row = emptyRow();
  set(row, Id::Kind, text("building"));
  set(row, Id::Designation, text(s.french() ? "Bâtiment" : "Gebäude"));
  set(row, Id::Area, num(total.Arz));
  set(row, Id::Volume, num(total.Vrz));
  set(row, Id::PhiT, num(sums.lines[0].Qtn));
  set(row, Id::PhiV, num(total.Qvz));
  set(row, Id::PhiHu, num(sums.Qrh));
  set(row, Id::PhiGain, num(sums.Qgain));
  set(row, Id::PhiHl, num(p.building.Qhl));
  if (auto q = perArea(p.building.Qhl, total.Arz)) set(row, Id::PhiHlPerArea, num(*q));
  set(row, Id::NTh, num(total.Nthz));
  set(row, Id::WindowArea, num(sums.Aw));
  return row;
}

}  // namespace

const std::vector<ScheduleColumn>& ScheduleColumns() {
  // Built once on first call; the order of entries must match ScheduleColumnId, since set and
  // emptyRow index cells by that enum. The last field is the count of decimals shown.
  static const std::vector<ScheduleColumn> columns = {
      {Id::Kind, "kind", "Art", "", false, 0},
      {Id::Number, "number", "Nr.", "", true, 0},
      {Id::Designation, "designation", "Bezeichnung", "", false, 0},
      {Id::Zone, "zone", "Zone", "", true, 0},
      {Id::ZoneName, "zone_name", "Zonenname", "", false, 0},
      {Id::ThetaInt, "theta_int_C", "θint", "°C", true, 0},
      {Id::ThetaE, "theta_e_C", "θe", "°C", true, 0},
      {Id::Area, "area_m2", "Ar", "m²", true, 2},
      {Id::Volume, "volume_m3", "Vr", "m³", true, 2},
      {Id::PhiT, "phi_t_W", "ΦT", "W", true, 0},
      {Id::PhiV, "phi_v_W", "Φv", "W", true, 0},
      {Id::PhiHu, "phi_hu_W", "Φhu", "W", true, 0},
      {Id::PhiGain, "phi_gain_W", "Φgain", "W", true, 0},
      {Id::PhiHl, "phi_hl_W", "Φhl", "W", true, 0},
      {Id::PhiHlPerArea, "phi_hl_per_area_W_m2", "Φhl/Ar", "W/m²", true, 1},
      {Id::NTh, "n_th_per_h", "nth", "1/h", true, 2},
      {Id::WindowArea, "window_area_m2", "Aw", "m²", true, 2},
  };
  return columns;
}

std::optional<RoomSchedule> BuildRoomSchedule(const Session& session, std::string& reason) {
  const Project& p = session.project;
  // Only -1 counts as current results; any other value refuses the schedule and returns the reason
  // in the session's language.
  if (p.basics.ResultsOk != -1) {
    reason = session.french()
                 ? "Les résultats ne sont pas à jour: calculez d'abord le bâtiment (fenêtre Bâtiment)."
                 : "Die Resultate sind nicht aktuell: zuerst das Gebäude berechnen (Fenster Gebäude).";
    return std::nullopt;
  }
  RoomSchedule schedule;
  schedule.projectTitle = session.app.FileTitle;
  // An empty standard text list gives an empty title instead of an out-of-range access.
  schedule.standardTitle = session.Stdrd.empty() ? std::string() : session.Stdrd[0];
  // A room exists when it has a heat load, as the building calculation counts them.
  for (int r = 1; r <= kMaxRoom; ++r)
    if (p.rooms[static_cast<size_t>(r)].Qhr != 0) schedule.rooms.push_back(roomRow(p, r));
  for (int z = 1; z <= kMaxZone; ++z)
    if (p.zones[static_cast<size_t>(z)].R2 > 0) schedule.zones.push_back(zoneRow(p, z));
  schedule.building = buildingRow(session);
  return schedule;
}

}  // namespace mirta
