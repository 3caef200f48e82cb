// What the component editor shows and the small edits it makes on a
// component, kept here so that the window only paints and binds fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/project.h"

namespace mirta {

// --- Method list -----------------------------------------------------------

constexpr int kMethodCount = 9;
// The nine entries of the method list; entry index = Wahl + Erdwahl.
std::array<std::string, kMethodCount> methodListEntries(int sprak);
int methodIndex(const Component& c);
// Index above 5: Wahl 5 with Erdwahl = index - 5; else Wahl = index, Erdwahl 0.
void applyMethodIndex(Component& c, int index);
// Values each method forces when it is shown (g, Rsi/Rse, layer count, ground fields).
void applyMethodForcedValues(Component& c);

// --- Displayed values ----------------------------------------------------

// K in txtK: blank when 0; entered values (methods 2..4) with up to 4
// decimals; computed values width 5 / 2 decimals from 0.3 up, else width 6 / 3.
std::string componentValueText(const Component& c, char decimalSep = '.');
// lblRoru: " Ro[m2K/W]" Ro "    Ru[m2K/W]" Ru (width 7, 3 decimals); blank when Ro = 0.
std::string roRuText(const Component& c, char decimalSep = '.');
// lblKukon: " Uo[W/m2K]" + U0 (width 6, 2 decimals); blank when Kukon = 0.
std::string kukonText(const Component& c, char decimalSep = '.');
// Rtb of a section and the total thickness D(0): width 6, 3 decimals, blank when 0.
std::string resistanceText(float value, char decimalSep = '.');
// Resistance of a shown layer row: width 6, 3 decimals, also when 0 (a ground
// layer or a layer of thickness 0 shows " 0.000").
std::string layerResistanceText(float value, char decimalSep = '.');
// lblFa2: fraction of section 2, Int((1 - Fa1) * 10000 + 0.5) / 10000.
double section2Fraction(const Component& c);
// Section 2 is shown for layered and ground components with a fraction above 0.
bool section2Visible(const Component& c);
// Equivalent thickness as shown: Int(Deq * 100 + 0.5) / 100.
double equivalentThicknessShown(const Component& c);
// Window fractions (Ff, frame, the opening = 1): width 5, 2 decimals.
std::string fractionText(float value, char decimalSep = '.');

// --- Layer table -----------------------------------------------------------

// Layers up to the first empty section-1 code (what the calculation counts).
int countedLayers(const Component& c);
// Row j (1..9) is editable when it is row 1 or row j - 1 has a section-1 code.
bool layerRowEnabled(const Component& c, int row);
// Delete row (1..9): the rows below move up, row 9 is emptied.
void deleteLayerRow(Component& c, int row);
// Insert an empty row (1..9): the rows from it move down, row 9 is lost.
void insertLayerRow(Component& c, int row);

// --- Window input defaults -------------------------------------------------

// Pane width Bg proposed for ng panes in an opening of width Bw.
double defaultPaneWidth(double bw, int ng);
// Pane height Hg proposed for an opening of height Hw.
double defaultPaneHeight(double hw);
// Glass perimeter Lg = 2 (Bg + Hg) ng.
double defaultGlassPerimeter(const Component& c);

// --- Change check and copy box -----------------------------------------------

// Sum of the editable values; a change of more than 0.001 marks the project modified.
double componentFingerprint(const Component& c);
// Copy box: " Löschen" / " Supprimer", then every other component with K != 0
// as its number, two blanks and its designation.
std::vector<std::string> copyBoxEntries(const Project& project, int current, int sprak);
// Source component of a copy box entry (its first three characters; 0 for the first entry).
int copyBoxSource(const std::string& entry);

}  // namespace mirta
