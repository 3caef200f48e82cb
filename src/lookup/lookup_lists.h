// The lookup lists of frmMulti: for a key ("Codes", "Arten", "AequiDick",
// "Innentemp", "MindestLW") the window title, the heading lines and the rows,
// and the values the callers cut out of a chosen row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace mirta::lookup {

struct LookupList {
  bool known = false;  // the key names one of the five lists
  std::string key;
  std::string title;  // window title
  std::string heading1, heading2;
  std::vector<std::string> rows;
  bool catalogButton = false;  // "Codes": the catalog editor can be opened
  bool printButton = false;    // the two standard tables can be printed
  bool wide = false;           // "Codes" and "MindestLW" open wider
  // Standard tables: the lines of the standard text to print (key line through
  // the last row); -1 when the section is absent.
  int firstPrintLine = -1, lastPrintLine = -1;
};

// decimalSep: the user's decimal separator for the numbers of the lists built
// from the project (the standard tables are listed unchanged).
LookupList BuildLookupList(const Session& session, std::string_view key, char decimalSep = '.');

// The single lists.
std::vector<std::string> CodesRows(const std::vector<Material>& catalog, char decimalSep = '.');
std::vector<std::string> ArtenRows(const Project& project, char decimalSep = '.');
std::vector<std::string> AequiDickRows(const Project& project, char decimalSep = '.');

// What the callers take from a chosen row (the row as handed back in Handover;
// an empty row gives 0). Numbers shown with a decimal comma are read as well.
// "Codes": the material code in columns 1-4.
int CodeFromCodesRow(std::string_view row);
// "Arten": the component number in columns 1-3.
int ComponentFromArtenRow(std::string_view row);
// "AequiDick": df in columns 49-54 and z in columns 55-60.
struct GroundDepth {
  double df = 0, z = 0;
};
GroundDepth GroundDepthFromAequiDickRow(std::string_view row);
// "Innentemp": the internal temperature, the number from column 50 on.
double TemperatureFromInnentempRow(std::string_view row);
// "MindestLW": the minimum air change rate in columns 57-61.
double AirChangeFromMindestLWRow(std::string_view row);

// The row a list opens on: the first row that, chosen, would give the field
// the value it holds (read as the caller reads a chosen row; "AequiDick"
// compares df and z, the other lists one number); the first row when none
// does or the field is blank (fieldValues empty); -1 for an empty list.
//   RowToOpenOn(list, {18});          // "Innentemp": the first row of 18 °C
//   RowToOpenOn(list, {0.5f, 1.2f});  // "AequiDick": df 0.5 and z 1.2
int RowToOpenOn(const LookupList& list, const std::vector<double>& fieldValues);

}  // namespace mirta::lookup
