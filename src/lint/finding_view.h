// How a finding is listed and where it leads: the columns of its row in the
// findings panel and the window and field that shows what it is about.
#pragma once

#include <string>

#include "lint/finding.h"
#include "lint/lint.h"

namespace mirta::lint {

struct FindingRow {
  std::string severity;  // "Warnung"/"Hinweis", "Attention"/"Remarque"
  std::string text;      // in the program's language
  std::string value;     // the value that fired the rule with its unit; empty where it is only a number
  std::string reason;    // the reason of a silenced finding, empty otherwise
};

// sprak: the language/standard 0..3 (1 is French); decimal: the decimal separator of the display.
FindingRow findingRow(const Finding& finding, int sprak, char decimal = '.');

// "1 Warnung, 3 Hinweise, 0 unterdrückt" / "1 avertissement, 3 remarques, 0 masquée".
std::string countLine(const FindingCounts& counts, int sprak);

// The window that shows what a finding is about.
enum class FindingWindow {
  Rooms,      // the room editor: number = room, line = line (0: the room's header)
  Component,  // the component editor: number = component
  Basics,     // the basics window: number = zone (0: the basics themselves)
  Catalog,    // the material catalog: number = material code
  Building,   // the building calculation
};

struct FindingTarget {
  FindingWindow window = FindingWindow::Basics;
  int number = 0;
  int line = 0;
  bool operator==(const FindingTarget&) const = default;
};

FindingTarget targetOf(const Finding& finding);

}  // namespace mirta::lint
