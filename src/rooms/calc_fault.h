// Run-time faults of the room, basics and building calculations. C++ does not
// trap a division by zero, an overflow or an index out of range; the
// calculations detect them with these helpers and end the affected step with a
// notice "Fehler " + description, as the program does for such a failure.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "model/numeric.h"

namespace mirta {

struct CalcFault {
  std::string description;  // shown after "Fehler "
};

namespace calc {

inline const char* const kDivisionByZero = "Division durch Null";
inline const char* const kOverflow = "Überlauf";
inline const char* const kIndexOutOfRange = "Index außerhalb des gültigen Bereichs";

[[noreturn]] inline void fail(const char* description) { throw CalcFault{description}; }

// A value that must be a finite single-precision number.
inline float single(double x) {
  if (!std::isfinite(x) || std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max()))
    fail(kOverflow);
  return static_cast<float>(x);
}

// a / b with the faults of a division by zero (0 / 0 is an overflow).
inline float divide(float a, float b) {
  if (b == 0) fail(a == 0 ? kOverflow : kDivisionByZero);
  return single(static_cast<double>(a / b));
}

// Rounded to the nearest integer (halves to even) and stored in a 16-bit field.
inline int16_t nearest16(double x) {
  int16_t out = 0;
  if (!toInt16(x, out)) fail(kOverflow);
  return out;
}

// An index into a table of the data model.
inline int index(int i, int lo, int hi) {
  if (i < lo || i > hi) fail(kIndexOutOfRange);
  return i;
}

}  // namespace calc
}  // namespace mirta
