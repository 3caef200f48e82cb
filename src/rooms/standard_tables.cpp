/*
 * Reads two tables out of the lines of the standard text: the reference stations of every "A.4.R"
 * section, named according to the standard's sprak, and the ground factor table of "A.2.3" with
 * its depth limits. Each scan stops at kLastLine or at the end of the text, whichever comes first,
 * and a table's rows run until a "---" row. GroundRow and GroundFactor look up a depth in a table
 * that ReadGroundTable has filled.
 */
#include "rooms/standard_tables.h"

#include <algorithm>

#include "model/numeric.h"
#include "model/project.h"
#include "model/text.h"

namespace mirta {

namespace {
constexpr int kLastLine = kStdrdLines - 1;  // 8500
bool isEndRow(const std::string& line) { return line == "---"; }
}  // namespace

int findSectionLine(const std::vector<std::string>& stdrd, std::string_view key) {
  // For an empty text, size() − 1 is −1, so the loop never runs and the result is −1.
  const int last = std::min(kLastLine, static_cast<int>(stdrd.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const std::string& line = stdrd[static_cast<size_t>(i)];
    if (line.size() >= key.size() && line.compare(0, key.size(), key) == 0) return i;
  }
  return -1;
}

std::string StationNameOfRow(std::string_view row, int sprak) {
  if (sprak == 2) return text::mid(row, 7, 5) + " " + text::mid(row, 12, 25);
  if (sprak == 3) return std::string(row);
  return text::mid(row, 1, 28);
}

bool StationGivesDesignTemperature(std::string_view row, int sprak) {
  if (sprak == 3) return false;
  const std::string columns = sprak == 2 ? text::mid(row, 80, 7) : text::mid(row, 36, 7);
  // A number starts with a digit, or with a sign or point before one.
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // Example: "  -12.5" finds '-' at 2, and k moves to the '1' at 3, a digit, so the result is
  // true. " -." ends after the point, so the result is false.
  const size_t i = columns.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  if (digit(columns[i])) return true;
  size_t k = i;
  if (columns[k] == '-' || columns[k] == '+') ++k;
  if (k < columns.size() && columns[k] == '.') ++k;
  return k > i && k < columns.size() && digit(columns[k]);
}

StationList BuildStationList(const std::vector<std::string>& stdrd, int sprak) {
  StationList list;
  const int last = std::min(kLastLine, static_cast<int>(stdrd.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    if (!text::startsWith(stdrd[static_cast<size_t>(i)], "A.4.R")) continue;
    // Station rows start three lines below each heading. base is set again for each section found,
    // so it holds the last section's line while the stations of all sections collect in one list.
    list.base = i + 3;
    for (int k = i + 3; k <= last && !isEndRow(stdrd[static_cast<size_t>(k)]); ++k) {
      const std::string& row = stdrd[static_cast<size_t>(k)];
      list.stations.push_back({StationNameOfRow(row, sprak), row});
    }
  }
  return list;
}

GroundTable ReadGroundTable(const std::vector<std::string>& stdrd) {
  GroundTable table;
  int key = findSectionLine(stdrd, "A.2.3");
  if (key < 0) return table;
  table.firstLine = key + 2;
  const int last = std::min(kLastLine, static_cast<int>(stdrd.size()) - 1);
  for (int k = key + 2; k <= last && !isEndRow(stdrd[static_cast<size_t>(k)]); ++k) {
    // A ninth row sets the flag and stops the read, keeping the first eight rows.
    if (static_cast<int>(table.depth.size()) == GroundTable::kMaxRows) {
      table.tooManyRows = true;
      break;
    }
    const std::string& row = stdrd[static_cast<size_t>(k)];
    table.depth.push_back(static_cast<float>(leadingNumber(text::mid(row, 1, 7))));
    table.factor.push_back(static_cast<float>(leadingNumber(text::mid(row, 8, 7))));
  }
  return table;
}

// The first row in stored order whose limit reaches z wins. With limits 0.5, 1 and 2 and z = 0.8,
// row 1 (limit 1) is returned.
int GroundRow(const GroundTable& table, float z) {
  for (size_t i = 0; i < table.depth.size(); ++i)
    if (table.depth[i] >= z) return static_cast<int>(i);
  return -1;
}

float GroundFactor(const GroundTable& table, float z) {
  const int i = GroundRow(table, z);
  return i < 0 ? 0.0f : table.factor[static_cast<size_t>(i)];
}

}  // namespace mirta
