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

}  // namespace mirta::reports
