// The comparison under another standard file as a table: its columns (stable
// keys, headings in German or French), one row per room, zone and the
// building, the inputs that differ, the order by difference, and the cell
// texts the comparison window shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "compare/standard_comparison.h"
#include "export/schedule_writers.h"

namespace mirta {

// kind, number, designation, zone, zone_name, then for θe, Φhl, ΦT and Φv
// "<q>_project", "<q>_other", "<q>_diff" and, except for θe (a relative
// change of a Celsius temperature means nothing), "<q>_diff_pct".
std::vector<TableColumn> ComparisonColumns(bool french);
// Index of the first column of a quantity (its project value).
size_t ComparisonColumnOf(ComparedQuantity q);

ScheduleRow ComparisonTableRow(const ComparedRow& row);
// Rooms, zones and the building in that order.
TableSheet ComparisonSheet(const StandardComparison& comparison, bool french);
// The station line and every input: name, unit, project, other, difference, differs.
TableSheet ComparisonInputsSheet(const StandardComparison& comparison, bool french);

enum class ComparisonSort {
  Number,             // as calculated: ascending numbers
  Difference,         // largest absolute difference first
  RelativeDifference  // largest absolute relative difference first (none, and θe, last)
};

// The order of rows by the difference of one quantity; rows without it keep
// their place at the end, ties keep ascending numbers.
std::vector<size_t> ComparisonOrder(const std::vector<ComparedRow>& rows, ComparedQuantity q,
                                    ComparisonSort sort);

// The orders the comparison window offers, in its list's order.
struct ComparisonSortChoice {
  ComparedQuantity quantity;
  ComparisonSort sort;
  const char* german;
  const char* french;
};
const std::vector<ComparisonSortChoice>& ComparisonSortChoices();
// The choice a click on a column heading asks for: the difference columns
// sort by their difference, the percent columns by the relative difference,
// "number" by number; none for the other columns.
std::optional<size_t> ComparisonSortChoiceOfColumn(size_t column);

// The whole table in display order: rooms (sorted), zones (sorted), the building.
std::vector<const ComparedRow*> ComparisonDisplayRows(const StandardComparison& comparison,
                                                      ComparedQuantity q, ComparisonSort sort);

// "Raum", "Zone", "Gebäude" ("Local", "Zone", "Bâtiment"): the kind as the window shows it.
std::string ComparisonKindLabel(ComparedRowKind kind, bool french);

// Text of a cell of the table as the window shows it: whole watts and
// degrees, differences with a sign, relative differences with one decimal
// and "%"; "" for an empty cell.
std::string ComparisonCellText(const ComparedRow& row, size_t column, char decimalSep);

// The lines that head the window, the print and the text output: the two
// standard titles, the station line and each input that differs ("keine
// Abweichung der Eingaben" / "aucune différence des entrées" when none).
std::vector<std::string> ComparisonHeadLines(const StandardComparison& comparison, bool french,
                                             char decimalSep);

}  // namespace mirta
