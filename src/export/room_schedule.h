// The room schedule of a calculated project: one row per room, per zone and
// for the building, with the stored results of the building calculation. It is
// the input of emitter sizing and hydraulic balancing, written as CSV, XLSX or
// JSON. Columns have stable names (with their unit in the name) that scripts
// may rely on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/project.h"

namespace mirta {

enum class ScheduleColumnId {
  Kind,
  Number,
  Designation,
  Zone,
  ZoneName,
  ThetaInt,
  ThetaE,
  Area,
  Volume,
  PhiT,
  PhiV,
  PhiHu,
  PhiGain,
  PhiHl,
  PhiHlPerArea,
  NTh,
  WindowArea,
};

struct ScheduleColumn {
  ScheduleColumnId id;
  const char* key;    // stable name, e.g. "phi_hl_W"
  const char* label;  // spreadsheet heading, e.g. "Φhl"
  const char* unit;   // "W", "m²", ... ("" for texts and numbers without unit)
  bool numeric;       // a number (or empty), not a text
  int decimals;       // shown in a spreadsheet (the value itself is not rounded)
};

// The columns in the order every writer uses.
const std::vector<ScheduleColumn>& ScheduleColumns();

// One cell: a text, a number, or empty (the value does not exist for the row).
struct ScheduleCell {
  std::optional<std::string> text;
  std::optional<double> number;
  bool empty() const { return !text && !number; }
};

struct ScheduleRow {
  std::vector<ScheduleCell> cells;  // one per column of ScheduleColumns()
};

struct RoomSchedule {
  std::string projectTitle;   // FileTitle
  std::string standardTitle;  // first line of the standard text
  std::vector<ScheduleRow> rooms;
  std::vector<ScheduleRow> zones;
  ScheduleRow building;
};

// Builds the schedule from the stored results. Refused (nullopt, reason set,
// in German or French by Sprak) while the building results are not current.
std::optional<RoomSchedule> BuildRoomSchedule(const Session& session, std::string& reason);

}  // namespace mirta
