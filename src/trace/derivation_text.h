// The derivation of a room, zone or building result as a hand calculation:
// one line per step with its symbol, the formula with the numbers put in and
// the result with its unit, in German or French. Shared by the command line,
// the report appendix and the derivation window.
#pragma once

#include <string>
#include <vector>

#include "trace/calc_trace.h"

namespace mirta::trace {

// One row of a derivation: a title, a heading, a note, an empty row or a
// step "symbol = formula = value unit".
struct DerivationRow {
  enum class Kind { Title, Heading, Note, Step, Blank };
  Kind kind = Kind::Note;
  std::string text;  // title, heading, note
  std::string symbol, formula, value, unit;
};

std::vector<DerivationRow> RoomDerivationRows(const TraceSink& sink, int r, bool french);
std::vector<DerivationRow> ZoneDerivationRows(const TraceSink& sink, int z, bool french);
std::vector<DerivationRow> BuildingDerivationRows(const TraceSink& sink, bool french);
std::vector<DerivationRow> StandardValueRows(const TraceSink& sink, bool french);

// The rows as text lines, the steps aligned in columns.
std::vector<std::string> DerivationText(const std::vector<DerivationRow>& rows);

// Lines of the derivation of room r; a single line saying so when the trace
// holds no such room.
std::vector<std::string> RoomDerivation(const TraceSink& sink, int r, bool french);
std::vector<std::string> ZoneDerivation(const TraceSink& sink, int z, bool french);
std::vector<std::string> BuildingDerivation(const TraceSink& sink, bool french);

// Every value the traced calculations read from the standard data, once,
// under the file's title line.
std::vector<std::string> StandardValueList(const TraceSink& sink, bool french);

// Display width of UTF-8 text (code points), for alignment.
size_t displayWidth(const std::string& text);

// Orientation 1..10 as the program names it.
std::string orientationName(int orientation, bool french);

// A number with the given decimals and a decimal point.
std::string fixed(double value, int decimals);

}  // namespace mirta::trace
