// Printing a table of the standard text from a lookup list (internal
// temperatures, minimum air change rates): the section from its key line
// through its last row, then the software lines and the date.
#pragma once

#include <ctime>
#include <string>

#include "model/project.h"
#include "reports/printer.h"

namespace mirta::reports {

// "d.m.yyyy" of a local time (13.12.2026, 1.2.2026).
std::string ShortDate(std::time_t when);

// Prints lines firstLine..lastLine of the standard text in the normal font at
// the left margin, Rand(0) empty lines at the top of every page, a new page
// when the position passes the page length minus one line; when four lines
// are left, three empty lines, "Software  " + Titel, the copyright line and
// the date. Ends the print job. Nothing is printed for an absent section.
void PrintStandardTable(Printer& printer, const Session& session, int firstLine, int lastLine,
                        const std::string& date);

}  // namespace mirta::reports
