// Number formatting, the expression language of numeric input fields, clamps
// and the rounding rules shared by every window and report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mirta {

// Fixed-width number text (right-aligned); "#" characters when it does not fit.
// decimalSep: the user's decimal separator on screen, '.' in reports and files.
std::string FormatNum(float value, int16_t width, int16_t decimals, char decimalSep = '.');
// FormatNum for a value the user must read in any case: a number too large
// for its field is given whole (rounded to an integer, without decimals) and
// wider than the field, never as '#' marks. Not finite: the '#' marks.
std::string FormatNumWhole(float value, int16_t width, int16_t decimals, char decimalSep = '.');

// Value of a typed expression (at most three terms joined by + or -, a term
// being a number or two numbers joined by *, x or /), rounded to decimals, as
// the shortest text with decimalSep; "" when the text is not a valid
// expression. Its numbers may be typed with a point or a comma.
std::string EvalExpr(std::string_view text, int16_t decimals, char decimalSep = '.');
std::string EvalTerm(std::string_view text, char decimalSep = '.');

float MaxOf(double a, double b);
float MaxOf(double a, double b, double c);
float MinOf(double a, double b);
float MinOf(double a, double b, double c);

// Rounding to an integer, halves to the even integer.
double roundHalfEven(double x);
// Rounded to int16 (halves to even); false when out of range or not finite.
bool toInt16(double x, int16_t& out);
// floor(x * 10^n + 0.5) / 10^n, the rounding of values shown with n decimals.
double roundShown(double x, int n);

// printf's "%.*f" and "%.*g" ("%.*G" with upperCase) in the "C" form, whatever
// locale the C library was switched to (a GUI toolkit switches it to the
// user's, which would put commas into files and reports).
std::string printfFixed(double value, int decimals);
std::string printfGeneral(double value, int precision, bool upperCase = false);

// Leading-number rule: leading blanks skipped, the longest prefix that forms a
// number (point as decimal separator) is taken; 0 when there is none.
double leadingNumber(std::string_view s);

// Text of a number in a file: decimalSep (a point in every file but a CSV
// export of the user's); false when the text is not a number.
bool parseNumber(std::string_view s, double& out, char decimalSep = '.');

// Numbers typed into a window take a point or a comma as the decimal
// separator, whatever the user's separator is: "2,5" and "2.5" are both 2.5,
// under every locale. A window shows the user's separator, and what it shows
// must read back as the value it stands for.
//
// The whole text (blanks around it allowed) as a number; false when it is not one.
bool parseScreenNumber(std::string_view s, double& out);
// The leading-number rule with either separator: leading blanks skipped, the
// longest prefix that forms a number; 0 when there is none.
double leadingScreenNumber(std::string_view s);
// Length of the number at the start of s (after leading blanks, which are
// counted), either separator; 0 when s does not begin with a number.
size_t screenNumberLength(std::string_view s);
// The text a field shows for a stored single-precision value: the shortest
// plain decimal (no exponent) that reads back to exactly that value, with
// decimalSep ("20,5", "8.22", "0.00001", "12.299999"; never "-0").
std::string screenNumberText(double value, char decimalSep);

}  // namespace mirta
