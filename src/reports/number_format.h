// Number texts of the printed reports.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/numeric.h"

namespace mirta::reports {

// "w.d": FormatNum with a point as decimal separator, in a field of w
// characters. A number too large for its field is printed whole (without
// decimals), with one blank before it, never as FormatNum's '#' marks: a
// signed report must show every number. The line then grows by what the
// number needs.
std::string fmt(double value, int width, int decimals);

// True when text printed directly after `before` would run a number into the
// one before it: a digit followed by a digit, or by a sign or point that
// starts a number. (A point before a number is a dot leader, not a number.)
bool wouldJoinNumbers(char before, std::string_view text);
// Report fields one after another, with a blank between two numbers that
// would otherwise touch (a field filled to its last column, or a widened one).
std::string fields(std::initializer_list<std::string_view> parts);

// Free format, the default print format of a number: shortest text (seven
// significant digits), no zero before the point of values between -1 and 1, a
// blank before a non-negative value and one blank after: 0.8 -> " .8 ", -8 -> "-8 ".
std::string freeNumber(double value);
// A number as plain text: shortest form (seven significant digits), no added blanks: -7.5, 0.5.
std::string plainNumber(double value);

}  // namespace mirta::reports
