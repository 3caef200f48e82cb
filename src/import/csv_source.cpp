/*
 * Gives 1-based, bounds-checked access to an export's lines and cuts fields and numbers from them.
 * A line past the end or a field that is not a number throws CsvReadError, while an absent or
 * blank field gives nothing.
 */
#include "import/csv_source.h"

#include <cmath>
#include <limits>

#include "model/numeric.h"
#include "model/text.h"

namespace mirta {

std::optional<std::string> fieldOf(std::string_view line, size_t width) {
  size_t pos = text::find(line, ";");
  // The position from text::find is 1-based. For "12.5;x" with width 9, pos is 5 and the field is
  // "12.5".
  if (pos == 0 || pos > width) return std::nullopt;
  return text::left(line, pos - 1);
}

CsvSource::CsvSource(std::vector<std::string> lines, char decimalSep)
    : lines_(std::move(lines)), decimalSep_(decimalSep) {}

bool CsvSource::goesOnAfter(size_t lineNumber) const {
  // Index lineNumber is line lineNumber + 1, so only later lines count.
  for (size_t i = lineNumber; i < lines_.size(); ++i)
    if (!text::trim(lines_[i]).empty()) return true;
  return false;
}

const std::string& CsvSource::line(size_t lineNumber) const {
  if (lineNumber == 0 || lineNumber > lines_.size())
    throw CsvReadError("Dateiende vor Zeile " + std::to_string(lineNumber) + " erreicht");
  return lines_[lineNumber - 1];
}

std::optional<std::string> CsvSource::field(size_t lineNumber, size_t width) const {
  return fieldOf(line(lineNumber), width);
}

std::optional<double> CsvSource::number(size_t lineNumber, size_t width) const {
  auto f = field(lineNumber, width);
  if (!f) return std::nullopt;
  return numberOf(*f, lineNumber);
}

std::optional<double> CsvSource::numberOf(const std::string& text, size_t lineNumber) const {
  if (text::trim(text).empty()) return std::nullopt;
  double v = 0;
  // Values beyond the float range are refused, because callers store them as float.
  if (!parseNumber(text, v, decimalSep_) || std::fabs(v) > std::numeric_limits<float>::max())
    throw CsvReadError("Zeile " + std::to_string(lineNumber) + ": \"" + text + "\" ist keine Zahl");
  return v;
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.emplace_back(text.substr(start, i - start));
    // CR LF ends one line, not two: "a\r\nb" gives "a" and "b", while "a\n\nb" keeps an empty line
    // between them.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A last line without a line end is kept, and a trailing line end adds no empty line.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace mirta
