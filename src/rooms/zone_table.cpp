/*
 * Builds the texts of the zone table from the project's zones and edits the zone array in place.
 * Zone 0 holds the building totals and zones 1..kMaxZone hold the rows. The row view and the
 * totals view share computedColumns, which fills the result columns only while the basics mark the
 * results current. Insert, delete and move work on row indices and on Basics.ZoneCount, and the
 * proposal and focus helpers read R2 to tell whether a row is in use.
 */
#include "rooms/zone_table.h"

#include <algorithm>
#include <cmath>

#include "model/numeric.h"

namespace mirta {

namespace {

std::string number(double value, char sep) {
  std::string text = printfGeneral(value, 7);
  // A negative zero loses its sign so that it shows as a plain 0. Then the point becomes the
  // user's separator.
  if (text == "-0") text = "0";
  std::replace(text.begin(), text.end(), '.', sep);
  return text;
}

// floor(x + 0.5) as text.
std::string whole(double value) { return number(std::floor(value + 0.5), '.'); }

// A read-only cell: blank for 0, else the number followed by a blank.
std::string cell(double value, char sep) { return value == 0 ? std::string() : number(value, sep) + " "; }

const Zone& zoneAt(const Project& p, int i) { return p.zones[static_cast<size_t>(i)]; }

// Results count as current only while ResultsOk holds −1. Any other value makes the computed
// columns show "." or blanks.
bool resultsCurrent(const Project& p) { return p.basics.ResultsOk == -1; }

void computedColumns(const Zone& z, bool currentRow, char sep, ZoneRowTexts& t) {
  t.dttau = number(roundShown(z.Dttau, 1), sep);
  t.tipDttau = "tau= " + whole(z.Tau) + " h";
  t.ar = whole(z.Arz);
  // Only the current row's tooltip has no blank between a number and its unit.
  const char* unitGap = currentRow ? "" : " ";
  t.tipAr = "Vr= " + whole(z.Vrz) + unitGap + "m3     Aenv,z= " + whole(z.Aenvz) + unitGap + "m2";
  t.nth = number(roundShown(z.Nthz, 2), sep);
  t.tipNth = "qv,th,z= " + whole(z.Vvrz) + " m3/h";
  t.qvsup = whole(z.Vsuz) + " (" + std::to_string(z.Tsuz) + ")";
  t.qve = whole(z.Vmecz);
  t.qhl = whole(z.Qhlz);
}

void notCurrent(ZoneRowTexts& t) { t.dttau = t.ar = t.nth = t.qvsup = t.qve = t.qhl = "."; }

Zone emptyZone(const char* designation) {
  Zone z;
  z.Zon = designation;
  return z;
}

}  // namespace

ZoneRowTexts ZoneRowView(const Project& project, int row, int current, char decimalSep) {
  ZoneRowTexts t;
  if (row < 1) {
    t.number = " .";
    return t;
  }
  if (row > kMaxZone) return t;
  const Zone& z = zoneAt(project, row);
  t.number = std::to_string(row);
  t.zon = z.Zon;
  t.r1 = cell(z.R1, decimalSep);
  t.r2 = cell(z.R2, decimalSep);
  // Hg,z shows even when it is 0 while R2 is non-zero, so a row in use always shows its hub.
  t.hub = (z.Hub != 0 || z.R2 != 0) ? number(z.Hub, decimalSep) + " " : std::string();
  t.cda = cell(z.Cda, decimalSep);
  t.hr = cell(z.Hr, decimalSep);
  t.dh = cell(z.Dh, decimalSep);
  // From the current row on, rows not in use (R2 ≤ 0) keep their computed columns blank. Rows
  // above the current one always get the results or ".".
  if (row >= current && z.R2 <= 0) return t;
  if (resultsCurrent(project))
    computedColumns(z, row == current, decimalSep, t);
  else
    notCurrent(t);
  return t;
}

ZoneRowTexts ZoneTotalsView(const Project& project, char decimalSep) {
  ZoneRowTexts t;
  // The totals read zone 0 and keep only Ar, n th, qv,sup, qv,e and Øhl. The Δθτ column and all
  // tooltips are cleared.
  if (!resultsCurrent(project)) return t;
  computedColumns(zoneAt(project, 0), false, decimalSep, t);
  t.dttau.clear();
  t.tipDttau.clear();
  t.tipAr.clear();
  t.tipNth.clear();
  return t;
}

std::optional<double> ZoneProposal(const Project& project, int c, ZoneField field) {
  // Row 1 has no row above it, and R2 ≤ 0 marks a row not in use. Example: Hub 0 below a row with
  // 2.7 proposes 2.7; an own Hub of 3.0, or a zero in the row above, proposes nothing.
  if (c <= 1 || c > kMaxZone) return std::nullopt;
  const Zone& z = zoneAt(project, c);
  const Zone& above = zoneAt(project, c - 1);
  if (z.R2 <= 0) return std::nullopt;
  double own = 0, previous = 0;
  switch (field) {
    case ZoneField::Hub:
      own = z.Hub;
      previous = above.Hub;
      break;
    case ZoneField::Cda:
      own = z.Cda;
      previous = above.Cda;
      break;
    case ZoneField::Hr:
      own = z.Hr;
      previous = above.Hr;
      break;
    case ZoneField::Dh:
      own = z.Dh;
      previous = above.Dh;
      break;
  }
  if (own != 0 || previous == 0) return std::nullopt;
  return previous;
}

bool InsertZoneRow(Project& project, int c) {
  if (c < 1 || c >= kMaxZone) return false;
  // Copies from the bottom upward so that each row is read before it is overwritten. The old last
  // row is dropped.
  for (int k = kMaxZone; k > c; --k)
    project.zones[static_cast<size_t>(k)] = project.zones[static_cast<size_t>(k - 1)];
  project.zones[static_cast<size_t>(c)] = emptyZone(" ");
  return true;
}

bool DeleteZoneRow(Project& project, int c) {
  if (c < 1 || c >= kMaxZone) return false;
  // Copies in ascending order for the same reason. The last row is refilled empty, with an empty
  // designation where an inserted row gets a blank.
  for (int k = c; k < kMaxZone; ++k)
    project.zones[static_cast<size_t>(k)] = project.zones[static_cast<size_t>(k + 1)];
  project.zones[kMaxZone] = emptyZone("");
  return true;
}

int MoveZoneRow(Project& project, int c, ZoneMove move) {
  Basics& b = project.basics;
  c = std::clamp(c, 1, kMaxZone);
  const bool upward = move == ZoneMove::First || move == ZoneMove::TenUp || move == ZoneMove::Up;
  // An upward move first raises ZoneCount to c, so a row beyond the validated count becomes the
  // new last row.
  if (upward && c > b.ZoneCount) b.ZoneCount = static_cast<int16_t>(c);
  const int count = b.ZoneCount;
  switch (move) {
    case ZoneMove::First:
      c = 1;
      break;
    case ZoneMove::TenUp:
      // Rows 1..11 go to row 1; from row 12 on the move is ten rows, e.g. 15 to 5.
      c = c < 12 ? 1 : c - 10;
      break;
    case ZoneMove::Up:
      c = std::max(1, c - 1);
      break;
    case ZoneMove::Down:
      if (c < count || (c < kMaxZone && zoneAt(project, c).R2 > 0)) ++c;
      break;
    case ZoneMove::TenDown:
      // With count 25, row 14 goes to 24, and row 15 or any later row goes to 25. A c past the
      // count therefore lands on the count.
      c = c < count - 10 ? c + 10 : count;
      break;
    case ZoneMove::Last:
      c = count;
      break;
  }
  // The clamp keeps a count of 0 from giving row 0.
  return std::clamp(c, 1, kMaxZone);
}

int RowAfterLastField(const Project& project, int c) {
  if (c >= 1 && c < kMaxZone && zoneAt(project, c).R2 > 0) return c + 1;
  return std::clamp(c, 1, kMaxZone);
}

ClimateFieldsEnabled ClimateFields(int sprak, int station, bool stationGivesTe) {
  // The fields are in the order hRef, Te,Ref, Te,m. A listed station allows only Te,Ref, and only
  // for standard 3 or for a row without a design temperature.
  if (station > 0) return {false, sprak == 3 || !stationGivesTe, false};
  if (sprak == 3) return {false, true, false};
  return {true, true, true};
}

}  // namespace mirta
