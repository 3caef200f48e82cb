// Number texts of the printed reports.
#pragma once

#include <string>

#include "model/numeric.h"

namespace mirta::reports {

// "w.d": FormatNum with a point as decimal separator.
inline std::string fmt(double value, int width, int decimals) {
  return FormatNum(static_cast<float>(value), static_cast<int16_t>(width), static_cast<int16_t>(decimals),
                   '.');
}

// Free format, the default print format of a number: shortest text (seven
// significant digits), no zero before the point of values between -1 and 1, a
// blank before a non-negative value and one blank after: 0.8 -> " .8 ", -8 -> "-8 ".
std::string freeNumber(double value);
// A number as plain text: shortest form (seven significant digits), no added blanks: -7.5, 0.5.
std::string plainNumber(double value);

}  // namespace mirta::reports
