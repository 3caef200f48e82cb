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
