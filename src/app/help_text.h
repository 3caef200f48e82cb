// Help texts (*.hlp): the 380 lines the help viewer reads, the text it shows
// (runs of empty lines shortened to four) and the printed help with its
// paragraph breaks and footer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace mirta::reports {
class Printer;
}

namespace mirta {

constexpr int kHelpLines = 380;
// Empty lines of a run that the viewer shows; further ones are dropped.
constexpr int kHelpEmptyLinesShown = 4;

// The first 380 lines of a Windows-1252 text (CR LF, LF or CR line ends) as
// UTF-8, without their line ends; lines after the end of the text are empty.
std::vector<std::string> HelpLinesFromBytes(std::string_view cp1252Bytes);
// The same from a file; false with the system's description when it cannot be
// read (the lines are then all empty).
bool ReadHelpFile(const std::string& path, std::vector<std::string>& lines, std::string& description);

// The text the viewer shows: the lines joined by "\n", with at most four empty
// lines of a run kept. Trailing empty lines are treated the same way.
std::string HelpDisplayText(const std::vector<std::string>& lines);

// Prints the help lines on printer with the normal print font of settings:
// every page begins with Rand(0) empty lines, text starts in column Rand(1) + 1;
// two empty lines followed by text are a paragraph break that starts a new
// page when less than four lines are left; the end of the text (five empty
// lines) gets four empty lines and the footer when there is room for it.
// date: "dd.mm.yyyy". Ends the job.
void PrintHelp(reports::Printer& printer, const std::vector<std::string>& lines, const UserSettings& settings,
               const std::string& titel, const std::string& date);

// "dd.mm.yyyy" of a time.
std::string HelpPrintDate(long long unixSeconds);

}  // namespace mirta
