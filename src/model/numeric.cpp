/*
 * Reads numbers from text, formats them for fixed-width fields and screen fields, and evaluates
 * the small expressions typed into numeric fields. Every reader goes through one scanner,
 * numberPrefix, which finds how much of a text forms a number, and parsePrefix, which converts
 * that prefix with from_chars. The C locale therefore never matters, and writers likewise use
 * to_chars. File text takes a point or a chosen separator, while screen text takes a point or a
 * comma. EvalExpr splits a text into up to three terms, each worked out by EvalTerm as shortest
 * text and read back through toSingle, so sums stay in single precision.
 */
#include "model/numeric.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace mirta {
namespace {

// Length of the longest prefix of s that forms a number:
// [+-]? digits* [. digits*] [(e|E) [+-]? digits+], with at least one digit in
// the mantissa; with comma, a comma may stand for the point.
size_t numberPrefix(std::string_view s, bool comma = false) {
  // Worked: "12.5e" gives 4, because an exponent mark without digits is left out; "-.5" gives 3;
  // "." and "e5" give 0.
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && (s[i] == '.' || (comma && s[i] == ','))) {
    size_t j = i + 1;
    size_t frac = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++frac;
    // The point is taken only next to at least one digit, so "5." gives 2 but a lone "." gives no
    // number.
    if (digits + frac > 0) {
      i = j;
      digits += frac;
    }
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t exp = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++exp;
    if (exp > 0) i = j;
  }
  return i;
}

double parsePrefix(std::string_view s, size_t len) {
  std::string num(s.substr(0, len));
  // from_chars accepts neither a leading plus nor a comma, so both are rewritten before it runs.
  if (!num.empty() && num.front() == '+') num.erase(0, 1);
  for (char& c : num)
    if (c == ',') c = '.';
  double v = 0;
  auto res = std::from_chars(num.data(), num.data() + num.size(), v);
  // Out-of-range text such as "1e999" yields infinity here, which every caller treats as no
  // number: the parse functions fail and the leading-number functions give 0.
  if (res.ec != std::errc()) return std::numeric_limits<double>::infinity();
  return v;
}

// A whole typed text as a single-precision number; false for anything else.
bool toSingle(std::string_view text, float& out) {
  double v = 0;
  if (!parseScreenNumber(text, v)) return false;
  // A double beyond float range is refused before the cast, since that conversion would be
  // undefined.
  if (std::fabs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return std::isfinite(out);
}

std::string withSeparator(std::string s, char sep) {
  if (sep != '.')
    for (auto& c : s)
      if (c == '.') c = sep;
  return s;
}

// Shortest text that reads back to the same float.
std::string singleText(float v, char sep) {
  // Zero is written as "0", so a negative zero never shows as "-0"; without a format to_chars may
  // choose exponent form such as "1e-05", which toSingle reads back.
  if (v == 0) return "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return withSeparator(std::string(buf, res.ptr), sep);
}

// A value already rounded to `decimals` places, in plain decimal notation
// without trailing zeros ("2.35", "10", never "1e-05").
std::string roundedText(double v, int decimals, char sep) {
  // Example: 2.5 with 2 decimals prints "2.50" and becomes "2.5"; 10.00 becomes "10"; -0.0 prints
  // "-0.00" and ends as "0".
  std::string s = printfFixed(v, decimals);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return withSeparator(s, sep);
}

// 1-based position of c at or after 1-based position from, 0 = none.
size_t findFrom(std::string_view s, char c, size_t from) {
  if (from < 1 || from > s.size()) return 0;
  size_t p = s.find(c, from - 1);
  return p == std::string_view::npos ? 0 : p + 1;
}

// Decimal text of |value| rounded half away from zero to the given decimals.
// Starts from the shortest decimal form of the single-precision value, so a
// typed 2.675 shows as 2.68 (as the user sees the number), not from its
// binary expansion 2.67499995.
std::string roundedDigits(float value, int decimals) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  std::string s(buf, res.ptr);
  size_t dot = s.find('.');
  std::string intPart = dot == std::string::npos ? s : s.substr(0, dot);
  std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
  // Padding guarantees the digit after the last kept place exists: with 2 decimals "2.675" gives
  // frac "675", and frac[2] = '5' rounds up.
  if (frac.size() < static_cast<size_t>(decimals) + 1) frac.append(decimals + 1 - frac.size(), '0');
  bool roundUp = frac[decimals] >= '5';
  std::string digits = intPart + frac.substr(0, decimals);
  // The carry runs through integer and fraction digits joined: 9.996 with 2 decimals gives "999",
  // turns into "000", gains a leading 1 and reads "10.00".
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[i];
  }
  const size_t intDigits = digits.size() - static_cast<size_t>(decimals);
  std::string out;
  if (intDigits == 0) out.push_back('0');
  out.append(digits, 0, intDigits);
  if (decimals > 0) {
    out.push_back('.');
    out.append(digits, intDigits, std::string::npos);
  }
  return out;
}

}  // namespace

std::string FormatNum(float value, int16_t width, int16_t decimals, char decimalSep) {
  int w = width;
  int d = decimals < 0 ? 0 : decimals;
  // Negative decimals count as 0; the '#' fill is as wide as the field but at most 10 characters.
  std::string hashes = std::string(static_cast<size_t>(w < 0 ? 0 : (w > 10 ? 10 : w)), '#');
  if (w <= 0 || !std::isfinite(value)) return hashes;
  // Decimals are dropped one at a time until the value fits: width 5 with 2 decimals allows -9.995
  // < value < 99.995, so 123.4 falls to 1 decimal (limit 999.95) and shows "123.4", while -9.99
  // keeps both decimals.
  for (;;) {
    if (d > 0) {
      float hi = static_cast<float>(std::pow(10.0f, static_cast<float>(w - d - 1))) -
                 0.5f / static_cast<float>(std::pow(10.0f, static_cast<float>(d)));
      float lo = 0.5f / static_cast<float>(std::pow(10.0f, static_cast<float>(d))) -
                 static_cast<float>(std::pow(10.0f, static_cast<float>(w - d - 2)));
      if (value >= hi || value <= lo) {
        --d;
        continue;
      }
    } else {
      float hi = static_cast<float>(std::pow(10.0f, static_cast<float>(w))) - 0.5f;
      float lo = 0.5f - static_cast<float>(std::pow(10.0f, static_cast<float>(w - 1)));
      if (value >= hi || value <= lo) return hashes;
    }
    break;
  }
  std::string digits = roundedDigits(value, d);
  // A negative value that rounds to all zeros, such as -0.001 with 2 decimals, shows without a
  // minus.
  bool allZero = digits.find_first_not_of("0.") == std::string::npos;
  std::string text = (value < 0 && !allZero ? "-" : "") + digits;
  // Padding to w on the left and keeping the last w characters right-aligns the text.
  text = std::string(static_cast<size_t>(w), ' ') + withSeparator(text, decimalSep);
  return text.substr(text.size() - static_cast<size_t>(w));
}

std::string FormatNumWhole(float value, int16_t width, int16_t decimals, char decimalSep) {
  std::string text = FormatNum(value, width, decimals, decimalSep);
  // Only a '#' result for a finite value is redone, at width 30 with no decimals, and its padding
  // is trimmed.
  if (text.find('#') == std::string::npos || !std::isfinite(value)) return text;
  std::string whole = FormatNum(value, 30, 0, decimalSep);
  whole.erase(0, whole.find_first_not_of(' '));
  return whole;
}

std::string EvalTerm(std::string_view text, char decimalSep) {
  // The search starts at position 2, so a sign before the first number is not taken as an
  // operator; an 'x' found replaces a '*', and a '/' replaces either.
  size_t pos = findFrom(text, '*', 2);
  char op = '*';
  if (size_t p = findFrom(text, 'x', 2)) pos = p, op = 'x';
  if (size_t p = findFrom(text, '/', 2)) pos = p, op = '/';
  // Without an operator the whole text must be one number.
  if (pos == 0 || text.size() < 2) {
    float v = 0;
    if (!toSingle(text, v)) return {};
    return singleText(v, decimalSep);
  }
  float left = 0, right = 0;
  if (!toSingle(text.substr(0, pos - 1), left)) return {};
  if (!toSingle(text.substr(pos), right)) return {};
  float v = 0;
  // Division by zero yields 0 instead of failing.
  if (op == '/')
    v = right == 0 ? 0.0f : left / right;
  else
    v = left * right;
  // An overflowing product or quotient makes the term invalid.
  if (!std::isfinite(v)) return {};
  return singleText(v, decimalSep);
}

std::string EvalExpr(std::string_view text, int16_t decimals, char decimalSep) {
  for (int i = 0; i < 10 && !text.empty() && text.front() == ' '; ++i) text.remove_prefix(1);
  // Parentheses are not part of the language, so any one of them makes the text invalid.
  if (text.find_first_of("()") != std::string_view::npos) return {};
  auto operatorFrom = [&](size_t start) -> size_t {
    size_t p = findFrom(text, '+', start);
    if (size_t m = findFrom(text, '-', start)) p = m;
    return p;
  };
  // Operators are sought from position 2, so a leading minus belongs to the first number; the text
  // splits at up to two operators into t1, t2 and t3.
  size_t p1 = operatorFrom(2);
  size_t p2 = p1 > 0 ? operatorFrom(p1 + 1) : 0;
  std::string_view t1 = text, t2, t3;
  if (p1 > 0) {
    t1 = text.substr(0, p1 - 1);
    t2 = p2 > 0 ? text.substr(p1, p2 - p1 - 1) : text.substr(p1);
    if (p2 > 0) t3 = text.substr(p2);
  }
  float sum = 0;
  std::string v1 = EvalTerm(t1, decimalSep);
  if (v1.empty() || !toSingle(v1, sum)) return {};
  auto apply = [&](size_t p, std::string_view term) {
    std::string v = EvalTerm(term, decimalSep);
    float x = 0;
    if (v.empty() || !toSingle(v, x)) return false;
    // The operator character at the split position decides whether the term is added or
    // subtracted.
    sum = text[p - 1] == '+' ? sum + x : sum - x;
    return std::isfinite(sum);
  };
  if (p1 > 0 && !apply(p1, t2)) return {};
  if (p2 > 0 && !apply(p2, t3)) return {};
  if (decimals < 0) decimals = 0;
  double scale = std::pow(10.0, decimals);
  // Halves round upward: 1.25 with 1 decimal gives floor(13)/10 = 1.3, while -1.25 gives
  // floor(-12)/10 = -1.2.
  double rounded = std::floor(static_cast<double>(sum) * scale + 0.5) / scale;
  if (!std::isfinite(rounded)) return {};
  if (std::fabs(rounded) > 1e300) return {};
  return roundedText(rounded, decimals, decimalSep);
}

// The comparison is made in double, and only the chosen value is narrowed to float.
float MaxOf(double a, double b) { return static_cast<float>(a > b ? a : b); }
float MaxOf(double a, double b, double c) {
  double m = a > b ? a : b;
  return static_cast<float>(c > m ? c : m);
}
float MinOf(double a, double b) { return static_cast<float>(a < b ? a : b); }
float MinOf(double a, double b, double c) {
  double m = a < b ? a : b;
  return static_cast<float>(c < m ? c : m);
}

std::string printfFixed(double value, int decimals) {
  char buf[400];
  // 400 characters hold the 309 integer digits of the largest double; a text that does not fit
  // gives "0".
  auto res =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
  if (res.ec != std::errc()) return "0";
  return std::string(buf, res.ptr);
}

std::string printfGeneral(double value, int precision, bool upperCase) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
  if (res.ec != std::errc()) return "0";
  std::string s(buf, res.ptr);
  // Only the exponent letter changes, so "1.5e+20" becomes "1.5E+20".
  if (upperCase)
    for (auto& c : s)
      if (c == 'e') c = 'E';
  return s;
}

// nearbyint follows the current rounding mode; by default it rounds halves to even, so 2.5 gives 2
// and 3.5 gives 4.
double roundHalfEven(double x) { return std::nearbyint(x); }

bool toInt16(double x, int16_t& out) {
  if (!std::isfinite(x)) return false;
  double r = roundHalfEven(x);
  // The range check is on the rounded value, so -32768.4 is accepted as -32768 while 32767.6 is
  // refused.
  if (r < -32768.0 || r > 32767.0) return false;
  out = static_cast<int16_t>(r);
  return true;
}

double roundShown(double x, int n) {
  double scale = std::pow(10.0, n);
  // Halves round upward, not away from zero: 0.125 with n = 2 gives 0.13, and -0.125 gives -0.12.
  return std::floor(x * scale + 0.5) / scale;
}

double leadingNumber(std::string_view s) {
  size_t i = s.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  s.remove_prefix(i);
  // Only a point is a decimal separator here: "2,5" gives 2, "12 m" gives 12, and "1e999" gives 0.
  size_t len = numberPrefix(s);
  if (len == 0) return 0;
  double v = parsePrefix(s, len);
  return std::isfinite(v) ? v : 0;
}

bool parseNumber(std::string_view s, double& out, char decimalSep) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return false;
  size_t e = s.find_last_not_of(' ');
  std::string t(s.substr(b, e - b + 1));
  // A point already in the text is still read as one, so with ',' both "2,5" and "2.5" give 2.5.
  if (decimalSep != '.')
    for (auto& c : t)
      if (c == decimalSep) c = '.';
  size_t len = numberPrefix(t);
  // Any text after the number makes the whole text invalid: "2.5x" fails.
  if (len == 0 || len != t.size()) return false;
  double v = parsePrefix(t, len);
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

bool parseScreenNumber(std::string_view s, double& out) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return false;
  size_t e = s.find_last_not_of(' ');
  const std::string_view t = s.substr(b, e - b + 1);
  // comma = true lets a comma stand where a point may, and parsePrefix then turns it into a point.
  size_t len = numberPrefix(t, true);
  if (len == 0 || len != t.size()) return false;
  double v = parsePrefix(t, len);
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

size_t screenNumberLength(std::string_view s) {
  const size_t i = s.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  const size_t len = numberPrefix(s.substr(i), true);
  // The skipped blanks are counted: "  2,5 m" gives 5.
  return len == 0 ? 0 : i + len;
}

double leadingScreenNumber(std::string_view s) {
  size_t i = s.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  s.remove_prefix(i);
  // Example: " 20,5°C" gives 20.5.
  size_t len = numberPrefix(s, true);
  if (len == 0) return 0;
  double v = parsePrefix(s, len);
  return std::isfinite(v) ? v : 0;
}

std::string screenNumberText(double value, char decimalSep) {
  if (!std::isfinite(value)) return "0";
  char buf[400];
  const float single = static_cast<float>(value);
  // The shortest digits that give back the single value; a value beyond single
  // precision (no field stores one) in the digits of the double.
  auto res = std::isfinite(single) ? std::to_chars(buf, buf + sizeof buf, single, std::chars_format::fixed)
                                   : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (res.ec != std::errc()) return "0";
  std::string text(buf, res.ptr);
  // to_chars writes a negative zero as "-0", which a field shows as "0".
  if (text == "-0") text = "0";
  return withSeparator(std::move(text), decimalSep);
}

}  // namespace mirta
