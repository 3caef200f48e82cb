/*
 * Builds the comparison's table: five lead columns (kind, number, designation, zone, zone name),
 * then three or four parts per quantity (project, other, difference and, except for θe, percent).
 * Both the exported table (columns, ScheduleRow cells, sheets) and the window's texts (cell text,
 * head lines, sort orders) are derived from the same column layout, so ComparisonColumnOf and
 * partsOf must stay in step with ComparisonColumns. The sort helpers return indices or pointers
 * into the given StandardComparison without copying rows.
 */
#include "compare/comparison_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mirta {

namespace {

// Naming of one compared quantity; kQuantities is indexed like ComparedQuantity, so entry i labels
// the columns that ComparisonColumnOf gives for quantity i.
struct QuantityInfo {
  const char* key;   // with unit: "phi_hl_W"
  const char* base;  // without: "phi_hl"
  const char* label;
  const char* unit;
};

// With this order θe takes columns 5–7, Φhl 8–11, ΦT 12–15 and Φv 16–19, twenty columns in all.
constexpr QuantityInfo kQuantities[kComparedQuantities] = {
    {"theta_e_C", "theta_e", "θe", "°C"},
    {"phi_hl_W", "phi_hl", "Φhl", "W"},
    {"phi_t_W", "phi_t", "ΦT", "W"},
    {"phi_v_W", "phi_v", "Φv", "W"},
};
// Count of the columns before the first quantity; every quantity column index is offset by it.
constexpr size_t kLeadColumns = 5;

// A relative change of a Celsius temperature means nothing: θe has no percent column.
bool hasPercent(size_t q) { return static_cast<ComparedQuantity>(q) != ComparedQuantity::ThetaE; }
// Number of columns a quantity occupies: project, other, difference, plus percent where one
// exists.
size_t partsOf(size_t q) { return hasPercent(q) ? 4 : 3; }
// Total width of a table row: 5 + 3 + 4 + 4 + 4 = 20 for the four quantities listed.
size_t columnCount() {
  size_t n = kLeadColumns;
  for (size_t q = 0; q < kComparedQuantities; ++q) n += partsOf(q);
  return n;
}

// Stable lower-case key of a row kind for cells and text; ComparisonKindLabel gives the translated
// label instead.
const char* kindText(ComparedRowKind k) {
  switch (k) {
    case ComparedRowKind::Room:
      return "room";
    case ComparedRowKind::Zone:
      return "zone";
    case ComparedRowKind::Building:
      break;
  }
  return "building";
}

ScheduleCell text(const std::string& s) { return ScheduleCell{s, std::nullopt}; }
ScheduleCell num(double v) { return ScheduleCell{std::nullopt, v}; }

// Formats v with a fixed number of decimals, optionally with a sign. Values that round to zero are
// first set to exactly 0, so -0.04 with one decimal becomes 0, prints "+0.0", and the plus is
// stripped to give "0.0".
std::string fixed(double v, int decimals, char decimalSep, bool sign) {
  if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0;  // no "-0"
  char buf[64];
  std::snprintf(buf, sizeof buf, sign ? "%+.*f" : "%.*f", decimals, v);
  std::string s(buf);
  if (s == "+0" || (sign && v == 0)) s = s.substr(1);
  // The decimal point is swapped only after formatting, so snprintf never depends on the locale's
  // separator.
  if (decimalSep != '.') std::replace(s.begin(), s.end(), '.', decimalSep);
  return s;
}

}  // namespace

// Sums the widths of all quantities before q; for Φhl this is 5 + 3 = 8.
size_t ComparisonColumnOf(ComparedQuantity q) {
  size_t c = kLeadColumns;
  for (size_t i = 0; i < static_cast<size_t>(q); ++i) c += partsOf(i);
  return c;
}

std::vector<TableColumn> ComparisonColumns(bool fr) {
  std::vector<TableColumn> c = {
      {"kind", fr ? "Type" : "Art", "", false, 0},
      {"number", fr ? "N°" : "Nr.", "", true, 0},
      {"designation", fr ? "Désignation" : "Bezeichnung", "", false, 0},
      {"zone", "Zone", "", true, 0},
      {"zone_name", fr ? "Nom de zone" : "Zonenname", "", false, 0},
  };
  for (size_t i = 0; i < kComparedQuantities; ++i) {
    const QuantityInfo& q = kQuantities[i];
    const std::string label = q.label;
    c.push_back({std::string(q.key) + "_project", label + (fr ? " projet" : " Projekt"), q.unit, true, 0});
    c.push_back({std::string(q.key) + "_other", label + (fr ? " comparé" : " Vergleich"), q.unit, true, 0});
    c.push_back({std::string(q.key) + "_diff", "Δ" + label, q.unit, true, 1});
    // The percent column's key uses the base name without unit, because its unit is "%" rather
    // than the quantity's.
    if (hasPercent(i)) c.push_back({std::string(q.base) + "_diff_pct", "Δ" + label, "%", true, 1});
  }
  return c;
}

// Cells start empty, so a building row leaves number empty, a row without zone leaves both zone
// cells empty, and an absent quantity leaves all its parts empty.
ScheduleRow ComparisonTableRow(const ComparedRow& row) {
  ScheduleRow out;
  out.cells.resize(columnCount());
  out.cells[0] = text(kindText(row.kind));
  if (row.kind != ComparedRowKind::Building) out.cells[1] = num(row.number);
  out.cells[2] = text(row.designation);
  if (row.zone > 0) {
    out.cells[3] = num(row.zone);
    out.cells[4] = text(row.zoneName);
  }
  for (size_t q = 0; q < kComparedQuantities; ++q) {
    const auto& v = row.values[q];
    if (!v) continue;
    const size_t c = ComparisonColumnOf(static_cast<ComparedQuantity>(q));
    out.cells[c] = num(v->project);
    out.cells[c + 1] = num(v->other);
    out.cells[c + 2] = num(v->difference());
    if (!hasPercent(q)) continue;
    // The percent cell stays empty when relative() gives none, i.e. when the project value is 0.
    if (auto rel = v->relative()) out.cells[c + 3] = num(*rel);
  }
  return out;
}

TableSheet ComparisonSheet(const StandardComparison& cmp, bool fr) {
  TableSheet sheet;
  sheet.name = fr ? "Comparaison" : "Vergleich";
  sheet.columns = ComparisonColumns(fr);
  for (const ComparedRow& r : cmp.rooms) sheet.rows.push_back(ComparisonTableRow(r));
  for (const ComparedRow& r : cmp.zones) sheet.rows.push_back(ComparisonTableRow(r));
  sheet.rows.push_back(ComparisonTableRow(cmp.building));
  return sheet;
}

TableSheet ComparisonInputsSheet(const StandardComparison& cmp, bool fr) {
  TableSheet sheet;
  sheet.name = fr ? "Entrées" : "Eingaben";
  sheet.columns = {
      {"name", fr ? "Entrée" : "Eingabe", "", false, 0},
      {"unit", fr ? "Unité" : "Einheit", "", false, 0},
      {"project", fr ? "Projet" : "Projekt", "", false, 0},
      {"other", fr ? "Comparé" : "Vergleich", "", false, 0},
      {"difference", "Δ", "", true, 2},
      {"differs", fr ? "Diffère" : "Abweichend", "", false, 0},
  };
  ScheduleRow station;
  station.cells = {text(fr ? "Lieu de référence" : "Referenzort"),
                   text(""),
                   text(cmp.stationName),
                   text(cmp.stationLine),
                   ScheduleCell{},
                   text(cmp.stationMissing ? (fr ? "absent" : "fehlt") : "")};
  sheet.rows.push_back(station);
  for (const ComparedInput& i : cmp.inputs) {
    ScheduleRow r;
    r.cells = {text(i.name),
               text(i.unit),
               text(i.project),
               text(i.other),
               i.difference ? num(*i.difference) : ScheduleCell{},
               text(i.differs ? (fr ? "oui" : "ja") : (fr ? "non" : "nein"))};
    sheet.rows.push_back(std::move(r));
  }
  return sheet;
}

// Returns indices into rows. For Number the incoming order is returned unchanged, which is
// ascending by number as CompareWithStandard builds it.
std::vector<size_t> ComparisonOrder(const std::vector<ComparedRow>& rows, ComparedQuantity q,
                                    ComparisonSort sort) {
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (sort == ComparisonSort::Number) return order;
  // The measure of a row; none sorts last.
  auto measure = [&](size_t i) -> std::optional<double> {
    const auto& v = rows[i].value(q);
    if (!v) return std::nullopt;
    if (sort == ComparisonSort::Difference) return std::fabs(v->difference());
    if (!hasPercent(static_cast<size_t>(q))) return std::nullopt;
    const auto rel = v->relative();
    return rel ? std::optional<double>(std::fabs(*rel)) : std::nullopt;
  };
  // stable_sort keeps equal and unmeasured rows in their incoming number order. Example: absolute
  // differences 30, none and 10 for rows 0, 1 and 2 give the order 0, 2, 1.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const auto ma = measure(a), mb = measure(b);
    // A row with a measure goes before one without; two rows without one compare equal and keep
    // their order.
    if (!ma || !mb) return ma.has_value() && !mb.has_value();
    return *ma > *mb;
  });
  return order;
}

const std::vector<ComparisonSortChoice>& ComparisonSortChoices() {
  using Q = ComparedQuantity;
  using S = ComparisonSort;
  // Built once; entry 0 must stay the Number choice because ComparisonSortChoiceOfColumn returns 0
  // for the number column.
  static const std::vector<ComparisonSortChoice> choices = {
      {Q::PhiHl, S::Number, "Nummer", "Numéro"},
      {Q::PhiHl, S::Difference, "Differenz Φhl", "Différence Φhl"},
      {Q::PhiHl, S::RelativeDifference, "Differenz Φhl in %", "Différence Φhl en %"},
      {Q::PhiT, S::Difference, "Differenz ΦT", "Différence ΦT"},
      {Q::PhiT, S::RelativeDifference, "Differenz ΦT in %", "Différence ΦT en %"},
      {Q::PhiV, S::Difference, "Differenz Φv", "Différence Φv"},
      {Q::PhiV, S::RelativeDifference, "Differenz Φv in %", "Différence Φv en %"},
      {Q::ThetaE, S::Difference, "Differenz θe", "Différence θe"},
  };
  return choices;
}

// Maps a clicked column to an index into ComparisonSortChoices. Difference choices match the
// quantity's third part, relative ones the fourth: column 10 gives "Differenz Φhl" (first 8 + 2),
// column 11 its percent choice.
std::optional<size_t> ComparisonSortChoiceOfColumn(size_t column) {
  if (column == 1) return 0;
  const auto& choices = ComparisonSortChoices();
  for (size_t i = 0; i < choices.size(); ++i) {
    const size_t first = ComparisonColumnOf(choices[i].quantity);
    const size_t wanted = choices[i].sort == ComparisonSort::Difference ? first + 2 : first + 3;
    if (choices[i].sort != ComparisonSort::Number && column == wanted) return i;
  }
  return std::nullopt;
}

// The pointers point into cmp and hold only while cmp is neither destroyed nor changed; rooms and
// zones are sorted separately, and the building always comes last.
std::vector<const ComparedRow*> ComparisonDisplayRows(const StandardComparison& cmp, ComparedQuantity q,
                                                      ComparisonSort sort) {
  std::vector<const ComparedRow*> out;
  for (size_t i : ComparisonOrder(cmp.rooms, q, sort)) out.push_back(&cmp.rooms[i]);
  for (size_t i : ComparisonOrder(cmp.zones, q, sort)) out.push_back(&cmp.zones[i]);
  out.push_back(&cmp.building);
  return out;
}

std::string ComparisonKindLabel(ComparedRowKind kind, bool fr) {
  switch (kind) {
    case ComparedRowKind::Room:
      return fr ? "Local" : "Raum";
    case ComparedRowKind::Zone:
      return "Zone";
    case ComparedRowKind::Building:
      break;
  }
  return fr ? "Bâtiment" : "Gebäude";
}

// The five lead columns are handled directly; others are mapped to a quantity and a part within
// it.
std::string ComparisonCellText(const ComparedRow& row, size_t column, char decimalSep) {
  switch (column) {
    case 0:
      return kindText(row.kind);
    case 1:
      return row.kind == ComparedRowKind::Building ? "" : std::to_string(row.number);
    case 2:
      return row.designation;
    case 3:
      return row.zone > 0 ? std::to_string(row.zone) : "";
    case 4:
      return row.zone > 0 ? row.zoneName : "";
    default:
      break;
  }
  // Columns past the last quantity, or a lead column not caught above, give an empty text.
  if (column < kLeadColumns || column >= columnCount()) return "";
  size_t q = 0;
  while (column >= ComparisonColumnOf(static_cast<ComparedQuantity>(q)) + partsOf(q)) ++q;
  // Example: column 14 lies in ΦT's range 12–15, so part is 2, the signed difference with one
  // decimal.
  const size_t part = column - ComparisonColumnOf(static_cast<ComparedQuantity>(q));
  const auto& v = row.values[q];
  if (!v) return "";
  switch (part) {
    case 0:
      return fixed(v->project, 0, decimalSep, false);
    case 1:
      return fixed(v->other, 0, decimalSep, false);
    case 2:
      // A θe difference is shown in whole degrees, the other differences with one decimal.
      return fixed(v->difference(), static_cast<ComparedQuantity>(q) == ComparedQuantity::ThetaE ? 0 : 1,
                   decimalSep, true);
    default:
      break;
  }
  const auto rel = v->relative();
  return rel ? fixed(*rel, 1, decimalSep, true) + " %" : "";
}

// Builds the head lines: the two standards (with the other file's path), the station line, then
// one line per differing input.
std::vector<std::string> ComparisonHeadLines(const StandardComparison& cmp, bool fr, char decimalSep) {
  std::vector<std::string> lines;
  lines.push_back((fr ? "Projet:          " : "Projekt:         ") + cmp.projectStandard);
  lines.push_back((fr ? "Comparé avec:    " : "Verglichen mit:  ") + cmp.otherStandard + "   (" +
                  cmp.otherPath + ")");
  lines.push_back(cmp.stationLine);
  bool any = false;
  for (const ComparedInput& i : cmp.inputs) {
    if (!i.differs) continue;
    any = true;
    auto shown = [&](std::string v) {
      // Only numeric inputs (those with a difference) get the decimal separator replaced; free
      // texts such as the ground table keep their dots.
      if (i.difference && decimalSep != '.') std::replace(v.begin(), v.end(), '.', decimalSep);
      return v;
    };
    std::string line = i.name + ": " + shown(i.project) + " → " + shown(i.other);
    if (!i.unit.empty()) line += " " + i.unit;
    if (i.difference) {
      std::string d = ComparedNumberText(*i.difference);
      // A positive difference gets an explicit plus; a negative one already carries its minus.
      if (*i.difference > 0) d = "+" + d;
      if (decimalSep != '.') std::replace(d.begin(), d.end(), '.', decimalSep);
      line += "  (Δ " + d + ")";
    }
    lines.push_back(line);
  }
  // A single placeholder line stands in when no input differs, so the head never ends at the
  // station line.
  if (!any) lines.push_back(fr ? "Entrées: aucune différence" : "Eingaben: keine Abweichung");
  return lines;
}

}  // namespace mirta
