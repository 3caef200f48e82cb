/*
 * Builds the lookup lists a field can open as fixed-width text rows: the material catalog, the
 * project's components, its ground floors, or a table read from the standard text. The *FromRow
 * readers take a value back out of a chosen row by column position, so the widths written by the
 * row builders must match the offsets they read. RowToOpenOn uses those readers to find the row
 * that already gives the field's current value.
 */
#include "lookup/lookup_lists.h"

#include <algorithm>
#include <cmath>

#include "files/standard_file.h"
#include "model/calc_method.h"
#include "model/numeric.h"
#include "model/text.h"

namespace mirta::lookup {
namespace {

std::string num(double v, int width, int decimals, char sep) {
  return FormatNum(static_cast<float>(v), static_cast<int16_t>(width), static_cast<int16_t>(decimals), sep);
}

// The leading number of columns [start, start + count) of a row, a decimal
// comma read as a point.
double columns(std::string_view row, size_t start, size_t count = std::string_view::npos) {
  // Commas become points so that rows written with a decimal comma read the same as rows written
  // with a point.
  std::string part = text::mid(row, start, count);
  for (char& c : part)
    if (c == ',') c = '.';
  return leadingNumber(part);
}

// Values outside 1..32767 give 0, which the matching treats as "no number"; fractions are cut, so
// 12.7 gives 12.
int wholeNumber(double v) { return v >= 1 && v <= 32767 ? static_cast<int>(v) : 0; }

void fillStandardTable(LookupList& list, const Session& session,
                       std::initializer_list<std::string_view> keys) {
  StandardTable table = ReadStandardTable(session.Stdrd, keys);
  // A negative keyLine means the table is not in the standard text, and the list keeps its title
  // but has no rows.
  if (table.keyLine < 0) return;
  list.heading1 = table.title;
  list.rows = std::move(table.rows);
  list.firstPrintLine = table.keyLine;
  // The print range runs from the key line to the last row; with no rows it covers the key line
  // and the line after it.
  list.lastPrintLine =
      list.rows.empty() ? table.keyLine + 1 : table.firstRow + static_cast<int>(list.rows.size()) - 1;
}

}  // namespace

std::vector<std::string> CodesRows(const std::vector<Material>& catalog, char decimalSep) {
  std::vector<std::string> rows;
  // Index 0 of the catalog is skipped, and last is capped by both kMaxMaterial and the catalog
  // size, so an empty catalog gives -1 and no rows.
  const int last = std::min<int>(kMaxMaterial, static_cast<int>(catalog.size()) - 1);
  for (int code = 1; code <= last; ++code) {
    const Material& m = catalog[static_cast<size_t>(code)];
    if (m.Mat.empty()) continue;
    // Entries with a density below 1 appear as their name alone, with no code, density or
    // conductivity columns.
    if (m.Rho < 1) {
      rows.push_back(m.Mat);
      continue;
    }
    rows.push_back(num(code, 4, 0, decimalSep) + " " + text::padRight(m.Mat, 50) +
                   num(m.Rho, 4, 0, decimalSep) + num(m.La, 8, 3, decimalSep) + "  " + m.Matbem);
  }
  return rows;
}

std::vector<std::string> ArtenRows(const Project& project, char decimalSep) {
  std::vector<std::string> rows;
  for (int n = 1; n <= kMaxComponent; ++n) {
    const Component& c = project.components[static_cast<size_t>(n)];
    if (c.K == 0) continue;
    // Psi components are marked " L" and chi components " P"; the two characters keep the U column
    // aligned.
    const char* kind = methodOf(c) == CalcMethod::EnteredPsi   ? " L"
                       : methodOf(c) == CalcMethod::EnteredChi ? " P"
                                                               : "  ";
    std::string row = num(n, 3, 0, decimalSep) + " " + text::padRight(c.Bauteilbez, 36) + kind +
                      num(c.K, 6, 2, decimalSep) + num(c.B, 6, 2, decimalSep);
    // The g column is added only when G is positive, so rows can differ in length.
    if (c.G > 0) row += num(c.G, 6, 2, decimalSep);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> AequiDickRows(const Project& project, char decimalSep) {
  std::vector<std::string> rows;
  for (int n = 1; n <= kMaxComponent; ++n) {
    const Component& c = project.components[static_cast<size_t>(n)];
    // Only ground-method components whose Erdwahl is 0, 1 or 2 get a row.
    if (methodOf(c) != CalcMethod::Ground || c.Erdwahl < 0 || c.Erdwahl > 2) continue;
    rows.push_back(num(n, 3, 0, decimalSep) + " " + text::padRight(c.Bauteilbez, 25) +
                   num(c.Lbo, 7, 2, decimalSep) + num(c.Bbo, 6, 2, decimalSep) +
                   num(c.Peri, 6, 1, decimalSep) + num(c.Deq, 6, 2, decimalSep) +
                   num(c.Zue, 6, 2, decimalSep));
  }
  return rows;
}

LookupList BuildLookupList(const Session& session, std::string_view key, char decimalSep) {
  LookupList list;
  list.key = std::string(key);
  const bool fr = session.french();
  // Headings and titles follow the session's language; an unknown key returns a list with known
  // false and no rows.
  auto tr = [fr](const char* german, const char* french) { return std::string(fr ? french : german); };
  if (key == "Codes") {
    list.known = true;
    list.title = "Codes";
    list.heading1 = tr("Code Baustoff                                           rho   lamda",
                       "Code matériau                                           rho   lamda");
    list.heading2 = "                                                      kg/m3    W/mK";
    list.rows = CodesRows(session.project.materials, decimalSep);
    list.catalogButton = true;
    list.wide = true;
  } else if (key == "Arten") {
    list.known = true;
    list.title = tr("Bauteilarten", "Eléments");
    list.heading1 = tr("Art  Bauteil                                 U     B     g",
                       "Art  Elément                                 U     B     g");
    list.rows = ArtenRows(session.project, decimalSep);
  } else if (key == "AequiDick") {
    list.known = true;
    list.title = tr("Daten der Böden gegen Erde ISO 13370", "Planchers en contact avec le sol ISO 13370");
    list.heading1 = tr("Art  Bauteil                   L[m]  B[m]  P[m]  df[m]  z[m]",
                       "Art  élément                   L[m]  B[m]  P[m]  df[m]  z[m]");
    list.rows = AequiDickRows(session.project, decimalSep);
  } else if (key == "Innentemp") {
    list.known = true;
    list.title = tr("Innentemperaturen", "Températures intérieures");
    list.printButton = true;
    fillStandardTable(list, session, {"A.4.2", "D.2"});
  } else if (key == "MindestLW") {
    list.known = true;
    list.title = tr("Mindestluftwechsel", "Renouvellement d'air minimum");
    list.printButton = true;
    list.wide = true;
    fillStandardTable(list, session, {"A.2.11"});
  }
  return list;
}

int CodeFromCodesRow(std::string_view row) { return wholeNumber(columns(row, 1, 4)); }

int ComponentFromArtenRow(std::string_view row) { return wholeNumber(columns(row, 1, 3)); }

GroundDepth GroundDepthFromAequiDickRow(std::string_view row) {
  // AequiDickRows writes 3 + 1 + 25 + 7 + 6 + 6 = 48 characters before the df field, so columns 49
  // to 54 hold df and columns 55 to 60 hold z.
  return GroundDepth{columns(row, 49, 6), columns(row, 55, 6)};
}

// The temperature is read from column 50 to the end of the row.
double TemperatureFromInnentempRow(std::string_view row) { return columns(row, 50); }

double AirChangeFromMindestLWRow(std::string_view row) { return columns(row, 57, 5); }

namespace {

// Equal as the fields store them: single precision, whole numbers for codes,
// component numbers and temperatures.
bool sameValue(double fromRow, double inField, bool whole) {
  // Whole values compare after rounding to the nearest integer, so 20.4 matches 20. Other values
  // compare as floats, so a double parsed from the row matches the single-precision field it was
  // stored in.
  if (whole) return std::nearbyint(fromRow) == std::nearbyint(inField);
  return static_cast<float>(fromRow) == static_cast<float>(inField);
}

bool rowGivesField(std::string_view key, std::string_view row, const std::vector<double>& field) {
  // A code or component number of 0 means the row gave none, so such a row never matches, even
  // when the field holds 0.
  if (key == "Codes") return CodeFromCodesRow(row) != 0 && sameValue(CodeFromCodesRow(row), field[0], true);
  if (key == "Arten")
    return ComponentFromArtenRow(row) != 0 && sameValue(ComponentFromArtenRow(row), field[0], true);
  if (key == "AequiDick") {
    const GroundDepth depth = GroundDepthFromAequiDickRow(row);
    // z is compared only when the field supplies a second value.
    return sameValue(depth.df, field[0], false) && (field.size() < 2 || sameValue(depth.z, field[1], false));
  }
  if (key == "Innentemp") return sameValue(TemperatureFromInnentempRow(row), field[0], true);
  if (key == "MindestLW") return sameValue(AirChangeFromMindestLWRow(row), field[0], false);
  return false;
}

}  // namespace

int RowToOpenOn(const LookupList& list, const std::vector<double>& fieldValues) {
  // With no rows there is nothing to open, so -1 is returned; with no field value, or when no row
  // matches, the list opens on the first row.
  if (list.rows.empty()) return -1;
  if (fieldValues.empty()) return 0;
  for (size_t i = 0; i < list.rows.size(); ++i)
    if (rowGivesField(list.key, list.rows[i], fieldValues)) return static_cast<int>(i);
  return 0;
}

}  // namespace mirta::lookup
