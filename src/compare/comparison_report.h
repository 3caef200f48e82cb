// The printed comparison under another standard file, on the page framework
// of the reports: the head lines (standards, station, inputs that differ) and
// one line per room, zone and the building in the order given.
#pragma once

#include <string>
#include <vector>

#include "compare/standard_comparison.h"
#include "model/project.h"
#include "reports/printer.h"

namespace mirta {

// The fixed-width lines of the table, heading first (at most 90 characters),
// whole watts and degrees as the window shows them.
std::vector<std::string> ComparisonPrintLines(const std::vector<const ComparedRow*>& rows, bool french,
                                              char decimalSep);

// Prints the comparison as one report (a new page with the page head when a
// page is full) and ends the print job. printStamp: "dd.mm.yyyy hh:mm".
void PrintComparison(reports::Printer& printer, const Session& session, const StandardComparison& comparison,
                     const std::vector<const ComparedRow*>& rows, const std::string& printStamp);

}  // namespace mirta
