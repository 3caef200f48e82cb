// The zone table of the basics screen: what each of its rows says, the totals
// line, the proposals a row takes from the row above, row insert, delete and
// movement, the row that follows the last field of a row, and which climate
// fields can be typed for the chosen station.
#pragma once

#include <optional>
#include <string>

#include "model/project.h"

namespace mirta {

// The texts of one row of the zone table. Computed columns carry tooltips.
struct ZoneRowTexts {
  std::string number;  // zone number, " ." above row 1
  std::string zon, r1, r2, hub, cda, hr, dh;
  std::string dttau, ar, nth, qvsup, qve, qhl;
  std::string tipDttau, tipAr, tipNth;
};

// Row `row` of the table shown around the current row `current`. Rows before
// the current one are read-only texts (numbers followed by a blank, zero
// values blank, Hg,z shown when it or R2 is non-zero); row numbers below 1
// show the " ." placeholder and rows above 150 are blank. The computed
// columns show the building results while they are current ("." otherwise);
// from the current row on only rows in use (R2 > 0) show them.
// decimalSep: the user's decimal separator.
ZoneRowTexts ZoneRowView(const Project& project, int row, int current, char decimalSep);

// The totals line under the table (Ar, n th,z, qv,sup, qv,e, Øhl,z of the
// building); every text blank while the results are not current.
ZoneRowTexts ZoneTotalsView(const Project& project, char decimalSep);

// The fields of a zone row that propose the row above's value.
enum class ZoneField { Hub, Cda, Hr, Dh };

// The value a field of row c proposes when it gets the focus: the previous
// row's value when its own is 0, the row is in use and c > 1.
std::optional<double> ZoneProposal(const Project& project, int c, ZoneField field);

// Row insert before c (rows c..149 move down, row 150 is lost, row c becomes
// empty with the designation one blank) and delete of c (rows c+1..150 move
// up, row 150 becomes empty). Row 150 can be neither inserted before nor
// deleted: false, nothing changes.
bool InsertZoneRow(Project& project, int c);
bool DeleteZoneRow(Project& project, int c);

enum class ZoneMove { First, TenUp, Up, Down, TenDown, Last };

// The row the move buttons go to from c (ZoneCount as the last validation
// left it). The upward moves first raise ZoneCount to c when c is larger.
int MoveZoneRow(Project& project, int c, ZoneMove move);

// The row whose designation gets the focus after the last field (dh) of row c
// is left: the next row when c is in use and below 150, else c itself.
int RowAfterLastField(const Project& project, int c);

// Which of hRef, Te,Ref and Te,m can be typed: all three with the free-entry
// station (index 0), only Te,Ref there for standard 3 (the others are derived),
// none with a station from the list, except Te,Ref when the station's row
// gives no design temperature (every Austrian place).
struct ClimateFieldsEnabled {
  bool humst = false, tenorm = false, te0 = false;
};
ClimateFieldsEnabled ClimateFields(int sprak, int station, bool stationGivesTe = true);

}  // namespace mirta
