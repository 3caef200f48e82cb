// Which reports the print dialog offers, and why not: the dialog and the
// command line decide by the same rules.
#pragma once

#include <string>

#include "model/project.h"

namespace mirta::reports {

struct PrintAvailability {
  bool components = false;  // cmdBauteile and its range boxes
  bool rooms = false;       // cmdRaeume and its range boxes
  bool title = false;       // cmdTitel and cmdAlle
  std::string message;      // reasons, shown red when not empty
};

PrintAvailability EvaluatePrintAvailability(const Project& project, int sprak);

// The texts of a pair of range boxes ("von"/"bis") before a report is
// printed: empty when they can be used, else what is wrong, in the language
// of sprak. A usable box holds 1 to 4 digits; numbers beyond the last
// component or room are limited by the report itself. A first number above
// the last would print no component or room at all and is refused too.
enum class RangeKind { Components, Rooms };
std::string RangeProblem(RangeKind kind, const std::string& first, const std::string& last, int sprak);

}  // namespace mirta::reports
