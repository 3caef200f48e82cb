#include "reports/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/numeric.h"

namespace mirta::reports {
namespace {

// Seven significant digits, the precision of a single-precision value; an
// exponent form for very large or small magnitudes ("1.234568E+07", "1E-05").
std::string shortest(double value) {
  if (value == 0 || !std::isfinite(value)) return "0";
  return printfGeneral(value, 7, true);
}

}  // namespace

std::string plainNumber(double value) { return shortest(value); }

std::string fmt(double value, int width, int decimals) {
  const float v = static_cast<float>(value);
  std::string text = FormatNum(v, static_cast<int16_t>(width), static_cast<int16_t>(decimals), '.');
  if (text.find('#') == std::string::npos || !std::isfinite(v)) return text;
  // Too large for its field: the whole number, rounded to an integer as
  // FormatNum rounds when it drops the decimals.
  std::string whole = FormatNum(v, 30, 0, '.');
  whole.erase(0, whole.find_first_not_of(' '));
  return " " + whole;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool wouldJoinNumbers(char before, std::string_view text) {
  if (text.empty() || !isDigit(before)) return false;
  if (isDigit(text[0])) return true;
  return (text[0] == '-' || text[0] == '.') && text.size() > 1 && (isDigit(text[1]) || text[1] == '.');
}

std::string fields(std::initializer_list<std::string_view> parts) {
  std::string line;
  for (std::string_view part : parts) {
    if (!line.empty() && wouldJoinNumbers(line.back(), part)) line += ' ';
    line += part;
  }
  return line;
}

std::string freeNumber(double value) {
  std::string s = shortest(value);
  if (s.rfind("0.", 0) == 0)
    s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0)
    s.erase(1, 1);
  if (s[0] != '-') s.insert(0, " ");
  return s + " ";
}

}  // namespace mirta::reports
