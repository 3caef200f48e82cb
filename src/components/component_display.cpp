/*
 * Turns a component's fields into the texts and values the component editor shows, and makes the
 * editor's small edits on a component. The method list maps an entry index to Wahl and Erdwahl and
 * back. The layer table moves a row's thickness, codes and resistances together. The window
 * defaults propose pane sizes from the opening. componentFingerprint sums the editable fields so
 * that a value taken before editing can be compared with one taken after, and copyBoxEntries and
 * copyBoxSource build the copy box lines and read them back.
 */
#include "components/component_display.h"

#include <charconv>
#include <cmath>

#include "model/calc_method.h"
#include "model/numeric.h"
#include "model/text.h"

namespace mirta {
namespace {

// Shortest text of a single-precision value with the given decimal separator,
// always in positional notation (0.0005, never 5e-04).
std::string plainNumber(double value, char decimalSep) {
  char buf[48];
  // The value is narrowed to float first, so to_chars gives the shortest text of the stored
  // single-precision value: 0.32f reads "0.32", not the long expansion of the nearest double.
  const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::fixed);
  std::string s(buf, res.ptr);
  for (char& ch : s) {
    // Only the decimal point is replaced; with ',' the value 0.32 becomes "0,32".
    if (ch == '.') ch = decimalSep;
  }
  return s;
}

// Code of the first character of a UTF-8 text (its code point).
unsigned firstCharacterCode(const std::string& s) {
  const std::string first = text::left(s, 1);
  if (first.empty()) return 0;
  const auto b = [&first](size_t i) { return static_cast<unsigned char>(first[i]); };
  // The byte count of first gives the length of the character; an ASCII byte, or a lone byte, is
  // returned as it is.
  if (b(0) < 0x80 || first.size() == 1) return b(0);
  // Two-byte form: "Ü" as C3 9C gives (0x03 << 6) | 0x1C = 220.
  if (first.size() == 2) return ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
  if (first.size() == 3) return ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
  return ((b(0) & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) | (b(3) & 0x3Fu);
}

void clearLayerRow(Component& c, int row) {
  // Both sections (index 0 and 1) of the row lose their code and resistance, and the row loses its
  // thickness.
  for (int s = 0; s < 2; ++s) {
    c.Co[row][s] = 0;
    c.R[row][s] = 0;
  }
  c.D[row] = 0;
}

// A layer moves with its results, so that its resistances stay beside it
// until the next calculation.
void moveLayerRow(Component& c, int to, int from) {
  for (int s = 0; s < 2; ++s) {
    c.Co[to][s] = c.Co[from][s];
    c.R[to][s] = c.R[from][s];
  }
  c.D[to] = c.D[from];
}

}  // namespace

std::array<std::string, kMethodCount> methodListEntries(int sprak) {
  // Sprak 1 gives the French list; any other value gives the German one.
  if (sprak == 1) {
    return {"1  U homogène/inhomogène calcul",
            "2  U fenêtre calcul",
            "3  U  entrée",
            "4  Psi  entrée",
            "5  Chi  entrée",
            "6.1 U plancher/terre",
            "6.2 U plancher/terre,isol.périph.horizont.",
            "6.3 U plancher/terre,isol.périph.verticale",
            "6.4 U mur / terre"};
  }
  return {"1  U homogen/inhomogen rechnen",
          "2  U Fenster rechnen",
          "3  U  eingeben",
          "4  Psi  eingeben",
          "5  Chi  eingeben",
          "6.1 U Boden/Erde",
          "6.2 U Boden/Erde,waagr.Randdämmung",
          "6.3 U Boden/Erde,senkr.Randdämmung",
          "6.4 U Wand /Erde"};
}

int methodIndex(const Component& c) { return c.Wahl + c.Erdwahl; }

void applyMethodIndex(Component& c, int index) {
  // Index 5 takes the else branch: Wahl 5 with Erdwahl 0, the "6.1" entry, so methodIndex returns
  // 5 again.
  if (index > 5) {
    setMethod(c, CalcMethod::Ground);
    c.Erdwahl = static_cast<int16_t>(index - 5);
  } else {
    c.Wahl = static_cast<int16_t>(index);
    c.Erdwahl = 0;
  }
}

void applyMethodForcedValues(Component& c) {
  switch (methodOf(c)) {
    case CalcMethod::Layers:
      c.G = 0;
      break;
    case CalcMethod::EnteredU:
      c.R[0][0] = c.R[10][0] = 0;
      c.Anzschicht = 0;
      break;
    case CalcMethod::EnteredPsi:
    case CalcMethod::EnteredChi:
      c.G = 0;
      c.Fa1 = 0;
      c.R[0][0] = c.R[10][0] = 0;
      c.Anzschicht = 0;
      break;
    case CalcMethod::Ground:
      c.G = 0;
      // Ground fields the variant does not use are zeroed: Drand, Dn and Rn for Erdwahl 0 and 3,
      // Deqb for Erdwahl up to 2, Zue for 1 and 2, Wall for 3.
      if (c.Erdwahl == 0 || c.Erdwahl == 3) c.Drand = c.Dn = c.Rn = 0;
      if (c.Erdwahl <= 2) c.Deqb = 0;
      if (c.Erdwahl == 1 || c.Erdwahl == 2) c.Zue = 0;
      if (c.Erdwahl == 3) c.Wall = 0;
      break;
    default:
      break;
  }
}

std::string componentValueText(const Component& c, char decimalSep) {
  if (c.K == 0) return "";
  // Entered values are rounded to four decimals before the shortest text: 0.123456 gives
  // floor(1234.56 + 0.5) / 10000 = 0.1235.
  if (isEnteredValue(methodOf(c))) return plainNumber(std::floor(c.K * 10000.0 + 0.5) / 10000.0, decimalSep);
  return c.K >= 0.3f ? FormatNum(c.K, 5, 2, decimalSep) : FormatNum(c.K, 6, 3, decimalSep);
}

std::string roRuText(const Component& c, char decimalSep) {
  if (c.Ro == 0) return "";
  return " Ro[m2K/W]" + FormatNum(c.Ro, 7, 3, decimalSep) + "    Ru[m2K/W]" +
         FormatNum(c.Ru, 7, 3, decimalSep);
}

std::string kukonText(const Component& c, char decimalSep) {
  if (c.Kukon == 0) return "";
  return " Uo[W/m2K]" + FormatNum(c.Kukon, 6, 2, decimalSep);
}

std::string resistanceText(float value, char decimalSep) {
  return value == 0 ? std::string() : FormatNum(value, 6, 3, decimalSep);
}

std::string layerResistanceText(float value, char decimalSep) { return FormatNum(value, 6, 3, decimalSep); }

// Rounding removes the single-precision noise of 1 - Fa1: Fa1 = 0.35f is slightly below 0.35, and
// the result shows 0.65.
double section2Fraction(const Component& c) { return std::floor((1.0 - c.Fa1) * 10000.0 + 0.5) / 10000.0; }

bool section2Visible(const Component& c) { return c.Fa1 > 0 && hasLayers(methodOf(c)); }

// For example, Deq = 1.236 gives floor(123.6 + 0.5) / 100 = 1.24.
double equivalentThicknessShown(const Component& c) { return std::floor(c.Deq * 100.0 + 0.5) / 100.0; }

std::string fractionText(float value, char decimalSep) { return FormatNum(value, 5, 2, decimalSep); }

int countedLayers(const Component& c) {
  for (int j = 1; j <= kMaxLayer; ++j) {
    // Counting stops at the first row whose section-1 code is 0, so filled rows after an empty one
    // are not counted; with every row filled the result is kMaxLayer.
    if (c.Co[j][0] == 0) return j - 1;
  }
  return kMaxLayer;
}

bool layerRowEnabled(const Component& c, int row) {
  if (row < 1 || row > kMaxLayer) return false;
  return row == 1 || c.Co[row - 1][0] != 0;
}

void deleteLayerRow(Component& c, int row) {
  if (row < 1 || row > kMaxLayer) return;
  // Deleting row 3 moves row 4 to 3, row 5 to 4 and so on to the last row, which is then cleared.
  for (int j = row; j < kMaxLayer; ++j) moveLayerRow(c, j, j + 1);
  clearLayerRow(c, kMaxLayer);
}

void insertLayerRow(Component& c, int row) {
  if (row < 1 || row > kMaxLayer) return;
  // Moving from the bottom up keeps each row from being overwritten before it has moved: inserting
  // at 3 moves row 8 to 9 first and row 3 to 4 last.
  for (int j = kMaxLayer; j > row; --j) moveLayerRow(c, j, j - 1);
  clearLayerRow(c, row);
}

double defaultPaneWidth(double bw, int ng) {
  // An ng of 0 or below gives 0 instead of dividing by it.
  if (ng <= 0) return 0;
  // 0.08 comes off the width once and 0.12 for each gap between panes; the rest is shared and
  // rounded to thousandths: bw = 1.2, ng = 2 gives (1.2 - 0.08 - 0.12) / 2 = 0.5.
  return std::floor(((bw - 0.08 - (ng - 1) * 0.12) / ng) * 1000.0 + 0.5) / 1000.0;
}

// For example, hw = 1.5 gives 1.36.
double defaultPaneHeight(double hw) { return std::floor((hw - 0.14) * 1000.0 + 0.5) / 1000.0; }

double defaultGlassPerimeter(const Component& c) {
  return 2.0 * (static_cast<double>(c.Bglas) + c.Hglas) * c.Anzglas;
}

double componentFingerprint(const Component& c) {
  // K enters with a minus sign and every other field with a plus, each widened to double.
  double sum = c.Wahl - static_cast<double>(c.K) + c.Fa1 + c.G + c.B + c.R[0][0] + c.R[10][0];
  sum += static_cast<double>(c.Bmau) + c.Hmau + c.Uglas + c.Bglas + c.Hglas + c.Anzglas + c.Urah + c.Farah +
         c.Psivrb + c.Lvrb;
  sum += static_cast<double>(c.Erdwahl) + c.Lbo + c.Bbo + c.Peri + c.Wall + c.Deqb + c.Zue + c.Drand + c.Dn +
         c.Rn;
  // Of the designation, only the code of its first character enters the sum.
  sum += firstCharacterCode(c.Bauteilbez);
  // Layers are summed up to the stored Anzschicht, and never beyond kMaxLayer.
  for (int j = 1; j <= c.Anzschicht && j <= kMaxLayer; ++j)
    sum += static_cast<double>(c.D[j]) + c.Co[j][0] + c.Co[j][1];
  return sum;
}

std::vector<std::string> copyBoxEntries(const Project& project, int current, int sprak) {
  std::vector<std::string> entries{sprak == 1 ? " Supprimer" : " Löschen"};
  // The first entry is always the clear entry. The current component and components with K = 0 are
  // left out, and the loop stays inside the components vector.
  for (int i = 1; i <= kMaxComponent && i < static_cast<int>(project.components.size()); ++i) {
    const Component& c = project.components[static_cast<size_t>(i)];
    if (i != current && c.K != 0) entries.push_back(std::to_string(i) + "  " + c.Bauteilbez);
  }
  return entries;
}

// Three characters hold numbers up to 150: "12  Wand" reads as 12.
int copyBoxSource(const std::string& entry) { return static_cast<int>(leadingNumber(text::left(entry, 3))); }

}  // namespace mirta
