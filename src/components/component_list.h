// The component list: its header and rows, and the removal of components
// that no room uses.
#pragma once

#include <string>
#include <vector>

#include "model/project.h"

namespace mirta {

// Width of the designation column for a list window of widthTwips (1/1440 inch):
// 40 up to 9960, 81 above 14429, else CInt(40 + (width - 9960) / 109).
int listDesignationWidth(double widthTwips);

std::string componentListHeader(int designationWidth, int sprak);

struct ComponentListRow {
  int number = 0;
  std::string text;
};

// One row per defined component in number order: number, designation filled
// with dots, " L" (Psi) / " P" (Chi), K, B, g, the building totals while the
// building results are valid, and "  -" for an invalid or zero value.
std::vector<ComponentListRow> componentListRows(const Project& project, int designationWidth,
                                                char decimalSep = '.');

// Defined components that no room uses, in number order.
std::vector<int> unusedComponents(const Project& project);

// Question of the removal: number, two blanks, 25 characters of the designation, "   löschen?".
std::string removalQuestion(const Project& project, int number, int sprak);
std::string removalTitle(int sprak);
// Clears the component (a copy of component 0) and its building totals.
void removeComponent(Project& project, int number);

// A number typed into the list's number field: a value above 150 in
// magnitude becomes 150; decimals rounded halves to even.
int listTypedNumber(double typed);

}  // namespace mirta
