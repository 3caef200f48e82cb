/*
 * Turns a finding into the columns of the findings panel, builds the summary of counts and maps
 * each subject to the window and number that show it. Texts are German unless sprak is 1.
 */
#include "lint/finding_view.h"

#include <algorithm>

#include "lint/lint.h"
#include "model/numeric.h"

namespace mirta::lint {
namespace {

// Decimals a value is shown with, by its unit (as the finding texts give it).
int decimalsFor(const std::string& unit) {
  // Example: 1234.56 with unit "W" shows as "1235", and an empty or unlisted unit gets 2 decimals.
  if (unit == "W/m2" || unit == "W") return 0;
  if (unit ==
          "\xC2\xB0"
          "C" ||
      unit == "m3/h")
    return 1;
  if (unit == "W/m2K" || unit == "W/mK") return 3;
  return 2;
}

// Rules whose value is only the number of what they are about.
bool valueIsNumber(const std::string& rule) {
  // For these rules the value column is left empty.
  return rule == rule::kRoomNoZone || rule == rule::kZoneEmpty || rule == rule::kComponentUnused;
}

}  // namespace

FindingRow findingRow(const Finding& finding, int sprak, char decimal) {
  // Only sprak 1 is French; 0, 2 and 3 give German.
  const bool french = sprak == 1;
  FindingRow row;
  const bool warning = finding.severity == Severity::Warning;
  row.severity = french ? (warning ? "Attention" : "Remarque") : (warning ? "Warnung" : "Hinweis");
  row.text = finding.text(french ? 1 : 0);
  if (!valueIsNumber(finding.rule)) {
    row.value = printfFixed(finding.value, decimalsFor(finding.unit));
    // The separator is replaced after formatting, so 0.125 with ',' becomes "0,125 W/m2K".
    std::replace(row.value.begin(), row.value.end(), '.', decimal);
    if (!finding.unit.empty()) row.value += " " + finding.unit;
  }
  if (finding.silenced) row.reason = finding.reason;
  return row;
}

std::string countLine(const FindingCounts& counts, int sprak) {
  const bool french = sprak == 1;
  auto count = [](int k, const char* one, const char* many) {
    // Only 1 takes the singular, so a count of 0 gives "0 Warnungen".
    return std::to_string(k) + " " + (k == 1 ? one : many);
  };
  if (french)
    return count(counts.warnings, "avertissement", "avertissements") + ", " +
           count(counts.hints, "remarque", "remarques") + ", " +
           count(counts.silenced,
                 "masqu\xC3\xA9"
                 "e",
                 "masqu\xC3\xA9"
                 "es");
  // The German silenced word is the same in both forms.
  return count(counts.warnings, "Warnung", "Warnungen") + ", " + count(counts.hints, "Hinweis", "Hinweise") +
         ", " +
         count(counts.silenced,
               "unterdr\xC3\xBC"
               "ckt",
               "unterdr\xC3\xBC"
               "ckt");
}

FindingTarget targetOf(const Finding& finding) {
  switch (finding.subject) {
    case Subject::Room:
      return {FindingWindow::Rooms, finding.number, 0};
    case Subject::Line:
      return {FindingWindow::Rooms, finding.number, finding.line};
    case Subject::Component:
      return {FindingWindow::Component, finding.number, 0};
    case Subject::Zone:
      return {FindingWindow::Basics, finding.number, 0};
    case Subject::Material:
      return {FindingWindow::Catalog, finding.number, 0};
    case Subject::Project:
      // Project findings fall through to the choice by rule below.
      break;
  }
  // Only the building comparison opens the building window; other project findings go to the
  // basics with zone 0.
  if (finding.rule == rule::kBuildingVsRooms) return {FindingWindow::Building, 0, 0};
  return {FindingWindow::Basics, 0, 0};  // n50/q50 and fi-z are basics of the building
}

}  // namespace mirta::lint
