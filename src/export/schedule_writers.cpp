/*
 * Writes a RoomSchedule, or any TableSheet, as CSV, JSON or XLSX. All three forms flatten the
 * schedule with scheduleSheet, in the order rooms, zones, building. Numbers go through
 * ScheduleNumberText, which prints a stored value at float precision, so the CSV text, the XLSX
 * cell value and the JSON number agree. The XLSX form is built in a temporary file and then copied
 * to the target with writeFileReplacing, the same call the CSV and JSON texts use.
 */
#include "export/schedule_writers.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "export/table_json.h"
#include "files/file_io.h"

namespace mirta {

namespace {

// The schedule as a table: rooms, zones, the building.
TableSheet scheduleSheet(const RoomSchedule& s) {
  TableSheet sheet;
  sheet.name = "Raumliste";
  for (const ScheduleColumn& c : ScheduleColumns())
    sheet.columns.push_back({c.key, c.label, c.unit, c.numeric, c.decimals});
  sheet.rows.reserve(s.rooms.size() + s.zones.size() + 1);
  sheet.rows.insert(sheet.rows.end(), s.rooms.begin(), s.rooms.end());
  sheet.rows.insert(sheet.rows.end(), s.zones.begin(), s.zones.end());
  sheet.rows.push_back(s.building);
  return sheet;
}

std::string numberText(double value, char decimalSep) { return ScheduleNumberText(value, decimalSep); }

std::string csvField(const std::string& text, char separator) {
  // A field is quoted when it holds a quote, a line break or the separator. For example, with ','
  // the text Raum "A" becomes "Raum ""A""", each inner quote doubled.
  const bool quote = text.find_first_of(std::string("\"\r\n") + separator) != std::string::npos;
  if (!quote) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string temporaryXlsxPath() {
  std::random_device rd;
  std::error_code ec;
  // An error from the temp directory lookup falls back to the current directory; the random number
  // keeps parallel exports from sharing a name.
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  if (ec) dir = ".";
  return (dir / ("mirta-schedule-" + std::to_string(rd()) + ".xlsx")).string();
}

bool isTotal(const ScheduleRow& row) {
  if (row.cells.empty() || !row.cells[0].text) return false;
  // The first column holds the row kind, so zone and building rows are recognized by its text and
  // written in bold.
  return *row.cells[0].text == "zone" || *row.cells[0].text == "building";
}

void writeSheet(lxw_workbook* workbook, const TableSheet& s) {
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, s.name.c_str());
  lxw_format* heading = workbook_add_format(workbook);
  format_set_bold(heading);
  format_set_bottom(heading, LXW_BORDER_THIN);
  format_set_text_wrap(heading);
  format_set_align(heading, LXW_ALIGN_VERTICAL_TOP);
  const auto& columns = s.columns;
  std::vector<lxw_format*> numberFormats;
  for (const TableColumn& column : columns) {
    lxw_format* f = workbook_add_format(workbook);
    std::string pattern = "0";
    // The decimals become a number format: 0 gives "0" and 2 gives "0.00". Only the display is
    // rounded, not the stored value.
    if (column.decimals > 0) pattern += "." + std::string(static_cast<size_t>(column.decimals), '0');
    format_set_num_format(f, pattern.c_str());
    numberFormats.push_back(f);
  }
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);

  // Widths start at 6 characters, grow with the byte length of headings and texts, and are capped
  // at 40 plus 2 of padding below.
  std::vector<size_t> widths(columns.size(), 6);
  for (size_t c = 0; c < columns.size(); ++c) {
    std::string title = columns[c].label;
    if (!columns[c].unit.empty()) title += " [" + columns[c].unit + "]";
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), title.c_str(), heading);
    widths[c] = std::max(widths[c], title.size());
  }
  lxw_row_t r = 1;
  for (const ScheduleRow& row : s.rows) {
    const bool total = isTotal(row);
    for (size_t c = 0; c < columns.size() && c < row.cells.size(); ++c) {
      const ScheduleCell& cell = row.cells[c];
      const auto col = static_cast<lxw_col_t>(c);
      if (cell.text) {
        worksheet_write_string(sheet, r, col, cell.text->c_str(), total ? bold : nullptr);
        widths[c] = std::max(widths[c], cell.text->size());
      } else if (cell.number) {
        // The written value is the float-precision number, so the cell matches what CSV and JSON
        // show.
        worksheet_write_number(sheet, r, col, ScheduleCellValue(*cell.number), numberFormats[c]);
        widths[c] = std::max(widths[c], numberText(*cell.number, '.').size());
      }
    }
    ++r;
  }
  for (size_t c = 0; c < columns.size(); ++c)
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                         static_cast<double>(std::min<size_t>(widths[c], 40) + 2), nullptr);
  // Freezing at row 1 keeps the heading row visible while scrolling.
  worksheet_freeze_panes(sheet, 1, 0);
}

}  // namespace

std::string ScheduleNumberText(double stored, char decimalSep) {
  char buf[64];
  // Narrowing to float and printing with plain fixed format gives the shortest text that reads
  // back as that float. A stored 21.1f, which as a double is 21.1000003814..., prints as "21.1".
  const auto f = static_cast<float>(stored);
  const auto res = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
  std::string s(buf, res.ptr);
  // A negative zero would print as "-0"; it is shown as "0".
  if (s == "-0") s = "0";
  if (decimalSep != '.') std::replace(s.begin(), s.end(), '.', decimalSep);
  return s;
}

double ScheduleCellValue(double stored) {
  // Parsing the text back turns the widened float into the double closest to its short form, for
  // example 21.1 instead of 21.1000003814...
  const std::string text = ScheduleNumberText(stored, '.');
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string ProposedSchedulePath(const std::string& projectPath, bool french) {
  std::filesystem::path p(projectPath);
  std::string stem = p.stem().string();
  // An empty stem or one with wildcard characters falls back to the generic project name. With the
  // German suffix, "Haus.x" becomes "Haus_Raumliste.csv" in the same folder.
  if (stem.empty() || stem.find_first_of("*?") != std::string::npos) stem = french ? "Projet" : "Projekt";
  p.replace_filename(stem + (french ? "_locaux.csv" : "_Raumliste.csv"));
  return p.string();
}

ScheduleFormat ScheduleFormatOfPath(const std::string& path) {
  // The extension test ignores case, and any path that is neither .xlsx nor .json is written as
  // CSV.
  const std::string p = lower(path);
  if (endsWith(p, ".xlsx")) return ScheduleFormat::Xlsx;
  if (endsWith(p, ".json")) return ScheduleFormat::Json;
  return ScheduleFormat::Csv;
}

bool WriteTableXlsx(const std::vector<TableSheet>& sheets, const std::string& title, const std::string& path,
                    std::string& description) {
  const std::string temp = temporaryXlsxPath();
  lxw_workbook* workbook = workbook_new(temp.c_str());
  if (!workbook) {
    description = "cannot create the temporary file " + temp;
    return false;
  }
  for (const TableSheet& sheet : sheets) writeSheet(workbook, sheet);
  lxw_doc_properties properties{};
  // A writable copy of the title is made because the properties field takes a non-const char
  // pointer; it stays alive until workbook_close.
  std::string docTitle = title;
  properties.title = docTitle.data();
  workbook_set_properties(workbook, &properties);

  // The workbook is written to the temporary file only when it is closed, so errors are checked
  // here, and the temporary file is removed on failure and after it is read.
  const lxw_error err = workbook_close(workbook);
  if (err != LXW_NO_ERROR) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    description = lxw_strerror(err);
    return false;
  }
  std::string bytes;
  const bool read = readWholeFile(temp, bytes, description);
  std::error_code ec;
  std::filesystem::remove(temp, ec);
  return read && writeFileReplacing(path, bytes, description);
}

std::string TableCsv(const TableSheet& sheet, CsvOptions options) {
  // A decimal comma switches the field separator to ';' so numbers like 12,5 need no quoting; the
  // comma form also starts with three prefix bytes.
  const char sep = options.decimalComma ? ';' : ',';
  const char decimal = options.decimalComma ? ',' : '.';
  std::string out = options.decimalComma ? "\xEF\xBB\xBF" : "";
  const auto& columns = sheet.columns;
  for (size_t c = 0; c < columns.size(); ++c) {
    if (c) out += sep;
    out += columns[c].key;
  }
  out += "\r\n";
  for (const ScheduleRow& row : sheet.rows) {
    for (size_t c = 0; c < columns.size(); ++c) {
      if (c) out += sep;
      // A row shorter than the columns still gets every separator, leaving the missing fields
      // empty.
      if (c >= row.cells.size()) continue;
      const ScheduleCell& cell = row.cells[c];
      if (cell.text) out += csvField(*cell.text, sep);
      if (cell.number) out += numberText(*cell.number, decimal);
    }
    out += "\r\n";
  }
  return out;
}

std::string ScheduleCsv(const RoomSchedule& schedule, CsvOptions options) {
  return TableCsv(scheduleSheet(schedule), options);
}

nlohmann::ordered_json JsonNumber(double v) {
  // Integers as integers; other values as the shortest float that reads back.
  if (v == std::floor(v) && std::fabs(v) < 1e9) return static_cast<long long>(v);
  return ScheduleCellValue(v);
}

nlohmann::ordered_json TableRowJson(const std::vector<TableColumn>& columns, const ScheduleRow& row) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (size_t c = 0; c < columns.size(); ++c) {
    const ScheduleCell* cell = c < row.cells.size() ? &row.cells[c] : nullptr;
    if (cell && cell->text)
      j[columns[c].key] = *cell->text;
    else if (cell && cell->number)
      j[columns[c].key] = JsonNumber(*cell->number);
    else
      j[columns[c].key] = nullptr;
  }
  return j;
}

nlohmann::ordered_json TableColumnsJson(const std::vector<TableColumn>& columns) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const TableColumn& c : columns) out.push_back({{"key", c.key}, {"unit", c.unit}});
  return out;
}

std::string JsonDocumentText(const nlohmann::ordered_json& document) {
  // Designations come from cp1252 files, so they are valid UTF-8; replace rather than throw regardless.
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string ScheduleJson(const RoomSchedule& schedule) {
  const TableSheet sheet = scheduleSheet(schedule);
  nlohmann::ordered_json j;
  j["project"] = schedule.projectTitle;
  j["standard"] = schedule.standardTitle;
  j["columns"] = TableColumnsJson(sheet.columns);
  nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
  for (const ScheduleRow& row : schedule.rooms) rooms.push_back(TableRowJson(sheet.columns, row));
  j["rooms"] = rooms;
  nlohmann::ordered_json zones = nlohmann::ordered_json::array();
  for (const ScheduleRow& row : schedule.zones) zones.push_back(TableRowJson(sheet.columns, row));
  j["zones"] = zones;
  j["building"] = TableRowJson(sheet.columns, schedule.building);
  return JsonDocumentText(j);
}

bool WriteSchedule(const RoomSchedule& schedule, ScheduleFormat format, const std::string& path,
                   CsvOptions options, std::string& description) {
  switch (format) {
    case ScheduleFormat::Csv:
      return writeFileReplacing(path, ScheduleCsv(schedule, options), description);
    case ScheduleFormat::Json:
      return writeFileReplacing(path, ScheduleJson(schedule), description);
    case ScheduleFormat::Xlsx:
      // An XLSX document with no project title gets "Raumliste" as its title.
      return WriteTableXlsx({scheduleSheet(schedule)},
                            schedule.projectTitle.empty() ? std::string("Raumliste") : schedule.projectTitle,
                            path, description);
  }
  // Reached only for a format value outside the enum's cases.
  return false;
}

}  // namespace mirta
