// What the room editor decides besides storing a typed value: the orientation
// words, which fields of a line are open, the proposals shown on entering a
// field, the thermal-bridge sums, inserting, deleting and moving lines, the
// texts of the line table and of the help line, and the change-detection sum.
// The window binds these to its controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/project.h"

namespace mirta {

// Orientation code of a text typed into the orientation field: the words NE,
// E, SE, S, SW, W, NW, N (any case), a text beginning with O or H (up, "oben",
// "haut") 9, with U or B (down, "unten", "bas") 10, otherwise the leading
// number rounded, above 10 giving 10 and 0 or less giving 0 (empty line).
// The number may be typed with a point or a comma.
int16_t OrientationFromText(std::string_view text);
// As OrientationFromText, but nothing for a word the field does not know
// ("SO", "xyz": not empty, none of the words, not beginning with a number):
// the line keeps its orientation and the error line says so.
std::optional<int16_t> ReadOrientation(std::string_view text);
// The error line for such a word, with the words the field knows.
std::string UnknownOrientationMessage(int sprak, std::string_view typed);

// Kinds of component, as the editor distinguishes them.
bool IsGlazed(const Component& c);
bool IsOpening(const Component& c);  // glazed, a door or a designation beginning with "-"
bool IsOpaque(const Component& c);   // none of these and neither Psi nor Chi
// The component of a line (component 0, never defined, when Art is out of range).
const Component& LineComponent(const Project& p, const RoomLine& line);

// Which fields of the current line are open.
struct LineLocks {
  bool length = true;        // L
  bool widthHeight = true;   // B,H
  bool deduction = true;     // A_
  bool temperatures = true;  // Tj and Tn
  bool du = true;            // dU
  bool changed = false;      // a locked field held a value that is now 0
};
// The locks of line c of room r by its component's method and factor B; the
// values of locked fields are set to 0.
LineLocks LockLineFields(Project& p, int r, int c);
// The same without writing: changed tells whether a locked field holds a value.
LineLocks LineLocksOf(const Project& p, int r, int c);

// The geometry step of the calculation: Ar, Vr, and below a mean height of
// 4 m dTk* of every line and dTi* set to 0. True when the room is 4 m or higher.
bool ApplyRoomGeometry(Room& room);

// Proposals on entering an empty field; nothing when there is none.
// Dimension i (0..8) of the geometry: widths "1", hr1 from the zone, hr2/hr3
// from the part before.
std::optional<float> ProposeDimension(const Project& p, int r, int i);
// L of line c: the window's width, or for a ceiling or floor the perimeter
// estimate from the floor area.
std::optional<float> ProposeLength(const Project& p, int r, int c);
// B,H of line c: the window's height, the storey height of an opaque wall,
// 1 otherwise; 0 (a blank) for Psi and Chi lines.
std::optional<float> ProposeWidthHeight(const Project& p, int r, int c);
// A_ of a new opaque line c: the sum of the openings directly above it with
// the same orientation (0 when there are none), rounded to 0.1 m2.
float ProposeDeduction(const Project& p, int r, int c);

// Thermal-bridge length of a Psi line c, summed over the openings above it
// back to the previous line of the same component: F2 L·n, F3 2·B,H·n,
// F4 2·(L + B,H)·n; rounded to 0.01 m. Nothing when line c is not a Psi line
// or c is 1.
enum class BridgeSum { Length, Heights, Perimeter };
std::optional<float> ThermalBridgeLength(const Project& p, int r, int c, BridgeSum kind);

// Line c (1..49) emptied after moving lines c..49 down one place (line 50 is
// lost), or lines c+1..50 moved up one place and line 50 emptied. An emptied
// line has every field 0 and A_ = -1. Line 50 itself is never inserted or
// deleted: false then.
bool InsertLine(Room& room, int c);
bool DeleteLine(Room& room, int c);

// The six move buttons.
enum class LineMove { First, TenUp, Up, Down, TenDown, Last };
struct MoveResult {
  int line = 1;
  bool focusOrientation = true;  // put the focus on the orientation field
};
// May raise LineMax to c (the three upward moves).
MoveResult MoveLine(Room& room, int c, LineMove move);

// Change-detection sum of room r (the designation is not part of it).
double RoomFingerprint(const Project& p, int r);

// Texts of one row of the line table (each cell already padded as shown).
struct LineRowText {
  std::string n, ori, art, fneu, bau, lt, bh, anz, aab, a, ku, fc, dtk, tj, tn, qt;
  std::string tipBau, tipKu, tipTj;
};
enum class RowKind { Above, Edit, Below };
// Row texts of line j (0 or below: a row before line 1; above 50: empty).
// A: the net areas of the last calculation. Numbers use decimalSep.
LineRowText LineRow(const Session& s, int r, int j, RowKind kind, const std::array<float, kMaxLine + 1>& A,
                    char decimalSep);
// Net area text of the edit row: L·B,H·n - A_ (6, 1), empty when 0 or A_ < 0.
std::string EditRowArea(const RoomLine& line, char decimalSep);

// The shortest text of a number (up to 7 significant digits) with decimalSep.
std::string ShortNumber(double value, char decimalSep);

// The help line of a field of the room editor.
enum class RoomField { Other, Ori, Ti, Art, Vda, Dtk, Dti, Fc, Aab, Lt };
std::string RoomHelpLine(const Session& s, int r, int c, RoomField field);

// Designations offered by the designation list, by language (no trailing
// blank: a chosen entry is stored as it reads).
const std::array<const char*, 10>& RoomDesignations(int sprak);

// A room designation holds at most this many characters.
inline constexpr int kRoomDesignationLength = 22;
// The designation stored for a typed or chosen text: its first 22 characters
// without trailing blanks.
std::string RoomDesignationToStore(std::string_view typed);

}  // namespace mirta
