// The tables of the standard text that the basics and the room calculation
// read: the reference stations ("A.4.R") and the ground factors ("A.2.3").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirta {

// Index of the first line (0..8500) whose leading characters equal key, -1 when none.
int findSectionLine(const std::vector<std::string>& stdrd, std::string_view key);

// One reference station as the basics list shows it.
struct StationEntry {
  std::string name;  // list entry and StationName
  std::string row;   // the row as it stands in the standard text
};

struct StationList {
  std::vector<StationEntry> stations;
  int base = 0;  // StationBase: line of the first station row, 0 = no list
};

// Station rows of every "A.4.R" section, formatted for the standard sprak
// (0, 1: columns 1-28; 2: columns 7-11, a blank, columns 12-36; 3: the row).
StationList BuildStationList(const std::vector<std::string>& stdrd, int sprak);
std::string StationNameOfRow(std::string_view row, int sprak);
// Whether a station row gives a design temperature Te,Ref of its own: never
// for standard 3 (its rows are place names only), else when the Te,Ref
// columns hold a number.
bool StationGivesDesignTemperature(std::string_view row, int sprak);

// Ground factor table: depth limits z (m) and factors fT,ann, at most 8 rows.
struct GroundTable {
  static constexpr int kMaxRows = 8;
  std::vector<float> depth;
  std::vector<float> factor;
  bool tooManyRows = false;  // more than 8 rows: the room calculation fails on reading it
  int firstLine = -1;        // index in the standard text of the first row, -1 = no table
};

GroundTable ReadGroundTable(const std::vector<std::string>& stdrd);

// Factor of the first row whose depth limit is at least z; 0 when none.
float GroundFactor(const GroundTable& table, float z);
// Index of that row; -1 when none.
int GroundRow(const GroundTable& table, float z);

}  // namespace mirta
