/*
 * Builds the text of the component list, finds the defined components that no room uses, and
 * clears a component on request. The header and the rows both depend on designationWidth, which
 * listDesignationWidth derives from the window width, so both must be built with the same value to
 * line up. unusedComponents supplies the numbers that removalQuestion and removeComponent take.
 */
#include "components/component_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "components/component_calc.h"
#include "components/component_editor.h"
#include "model/calc_method.h"
#include "model/numeric.h"
#include "model/text.h"

namespace mirta {

int listDesignationWidth(double widthTwips) {
  // The negated comparison also sends a NaN width to the narrowest column. For example, 12000
  // twips gives 40 + 2040 / 109 = 58.72, which rounds to 59.
  if (!(widthTwips > 9960)) return 40;
  if (widthTwips > 14429) return 81;
  // CInt: rounded halves to even.
  return static_cast<int>(roundHalfEven(40 + (widthTwips - 9960) / 109));
}

std::string componentListHeader(int designationWidth, int sprak) {
  const std::string head = sprak == 1 ? "Art Elément                                     "
                                      : "Art Bauteil                                     ";
  // The header grows by the same number of blanks the designation column gains beyond 40, so its
  // captions stay above the row fields. A width below 40 adds nothing.
  return head + std::string(static_cast<size_t>(std::max(designationWidth - 40, 0)), ' ') +
         "U      B   g(90°)  A[m2]   ØT[W]";
}

std::vector<ComponentListRow> componentListRows(const Project& project, int designationWidth,
                                                char decimalSep) {
  // The dots are appended before the designation is cut to designationWidth, so a short
  // designation is filled with dots and a long one is cut.
  static const std::string kFill =
      "  ...............................................................................";
  // The area and heat-loss totals are shown only while ResultsOk is -1. Otherwise 14 blanks keep
  // the line at the same length.
  const bool totals = project.basics.ResultsOk == -1;
  std::vector<ComponentListRow> rows;
  // Component 0 is skipped. The loop stops at kMaxComponent or at the end of the vector, whichever
  // comes first.
  for (int n = 1; n <= kMaxComponent && n < static_cast<int>(project.components.size()); ++n) {
    const Component& c = project.components[static_cast<size_t>(n)];
    if (!c.isDefined()) continue;
    std::string line = text::padLeft(std::to_string(n), 3) + " ";
    line += text::left(c.Bauteilbez + kFill, static_cast<size_t>(designationWidth));
    line += methodOf(c) == CalcMethod::EnteredPsi   ? " L"
            : methodOf(c) == CalcMethod::EnteredChi ? " P"
                                                    : "  ";
    line += FormatNum(c.K, 5, 2, decimalSep);
    line += FormatNum(c.B, 7, 2, decimalSep);
    line += c.G > 0 ? FormatNum(c.G, 6, 2, decimalSep) : std::string("   .  ");
    if (totals)
      line += FormatNum(c.Asum, 7, 0, decimalSep) + FormatNum(c.Qtsum, 7, 0, decimalSep);
    else
      line += std::string(14, ' ');
    if (c.Status == 0 || c.K == 0) line += "  -";
    rows.push_back({n, std::move(line)});
  }
  return rows;
}

std::vector<int> unusedComponents(const Project& project) {
  std::vector<int> out;
  for (int n = 1; n <= kMaxComponent && n < static_cast<int>(project.components.size()); ++n) {
    if (project.components[static_cast<size_t>(n)].isDefined() && !componentUsed(project, n))
      out.push_back(n);
  }
  return out;
}

std::string removalQuestion(const Project& project, int number, int sprak) {
  // number must index an existing component, because this function does not test it.
  const Component& c = project.components[static_cast<size_t>(number)];
  return std::to_string(number) + "  " + text::left(c.Bauteilbez, 25) +
         (sprak == 1 ? "   supprimer?" : "   löschen?");
}

std::string removalTitle(int sprak) {
  return sprak == 1 ? "Supprimer éléments non utilisés" : "Nicht benötigte Bauteile löschen";
}

void removeComponent(Project& project, int number) {
  if (number < 1 || number > kMaxComponent) return;
  sCopVar(project, number, 0);
  Component& c = project.components[static_cast<size_t>(number)];
  // The building totals are set to 0 after sCopVar, whatever sCopVar left in them.
  c.Asum = 0;
  c.Qtsum = 0;
}

int listTypedNumber(double typed) {
  if (!std::isfinite(typed)) return 0;
  // The magnitude is compared, so -200 also gives kMaxComponent, while -5 stays -5. In-range
  // decimals round halves to even: 2.5 gives 2 and 3.5 gives 4.
  if (std::abs(typed) > kMaxComponent) return kMaxComponent;
  return static_cast<int>(roundHalfEven(typed));
}

}  // namespace mirta
