// Writers of the room schedule: CSV (UTF-8), XLSX and JSON. Every file is
// saved safely: written completely first, then renamed over the target, so a
// failed write leaves no partial file and an old file intact.
#pragma once

#include <string>
#include <vector>

#include "export/room_schedule.h"

namespace mirta {

enum class ScheduleFormat { Csv, Xlsx, Json };

struct CsvOptions {
  // For German spreadsheets: ";" between fields, a decimal comma, and a
  // byte-order mark so that the spreadsheet reads the file as UTF-8.
  bool decimalComma = false;
};

// A table as the writers take it: the room schedule is one, the comparison
// under another standard file another. Every row holds one cell per column; a
// row whose first cell reads "zone" or "building" is a total (bold in a
// spreadsheet).
struct TableColumn {
  std::string key;    // stable name, the CSV heading and the JSON key
  std::string label;  // spreadsheet heading
  std::string unit;   // shown after the label in a spreadsheet ("" for none)
  bool numeric = true;
  int decimals = 0;  // shown in a spreadsheet (the value itself is not rounded)
};

struct TableSheet {
  std::string name;  // worksheet name
  std::vector<TableColumn> columns;
  std::vector<ScheduleRow> rows;
};

// CSV: a heading row of column keys, then the rows (CR LF).
std::string TableCsv(const TableSheet& sheet, CsvOptions options = {});
// A workbook with one worksheet per sheet: numbers as numbers, units in the
// heading row, heading frozen. Written safely like every schedule file.
bool WriteTableXlsx(const std::vector<TableSheet>& sheets, const std::string& title, const std::string& path,
                    std::string& description);

// The format a file name asks for by its extension (.csv, .xlsx, .json; any
// case); Csv when there is none of them.
ScheduleFormat ScheduleFormatOfPath(const std::string& path);

std::string ScheduleCsv(const RoomSchedule& schedule, CsvOptions options = {});
// A number of the schedule as text: the shortest decimal that reads back to
// the stored single-precision value (0.96, not 0.96000000834), never in
// exponent notation; decimalSep between the whole and the fraction.
std::string ScheduleNumberText(double stored, char decimalSep = '.');
// The value of a spreadsheet cell or JSON number: the double of that decimal,
// so that the reader shows the decimal (0.96, not 0.9599999785).
double ScheduleCellValue(double stored);
std::string ScheduleJson(const RoomSchedule& schedule);

// The file proposed for the schedule of a project saved (or to be saved) as
// projectPath: beside it, "<name>_Raumliste.csv" ("<name>_locaux.csv" in French).
std::string ProposedSchedulePath(const std::string& projectPath, bool french);

// Writes the schedule to path. On failure returns false with the reason.
bool WriteSchedule(const RoomSchedule& schedule, ScheduleFormat format, const std::string& path,
                   CsvOptions options, std::string& description);

}  // namespace mirta
