// Arithmetic of the component calculation that reports faults instead of
// producing Inf or NaN. The calculation works in double and stores single
// precision; a fault ends the calculation with "Fehler " + a description.
#pragma once

#include <cmath>
#include <limits>
#include <string>

namespace mirta::components_detail {

enum class FaultKind { DivisionByZero, Overflow, InvalidArgument };

struct ArithmeticFault {
  FaultKind kind;
};

// Description of a fault as the message box shows it after "Fehler ".
inline std::string faultDescription(FaultKind kind, bool french) {
  switch (kind) {
    case FaultKind::DivisionByZero:
      return french ? "Division par zéro" : "Division durch Null";
    case FaultKind::Overflow:
      return french ? "Dépassement de capacité" : "Überlauf";
    case FaultKind::InvalidArgument:
      break;
  }
  return french ? "Argument ou appel de procédure incorrect"
                : "Ungültiger Prozeduraufruf oder ungültiges Argument";
}

[[noreturn]] inline void fault(FaultKind kind) { throw ArithmeticFault{kind}; }

// Any intermediate that is not a finite number is an overflow (or, for a NaN
// coming from the inputs, an invalid argument).
inline double finite(double x) {
  if (std::isnan(x)) fault(FaultKind::InvalidArgument);
  if (!std::isfinite(x)) fault(FaultKind::Overflow);
  return x;
}

// a / b; 0 / 0 is an overflow, x / 0 a division by zero.
inline double quot(double a, double b) {
  if (b == 0) fault(a == 0 ? FaultKind::Overflow : FaultKind::DivisionByZero);
  return finite(finite(a) / finite(b));
}

// Natural logarithm; an argument of 0 or below is an invalid argument.
inline double ln(double x) {
  if (!(finite(x) > 0)) fault(FaultKind::InvalidArgument);
  return std::log(x);
}

inline double power(double base, double exponent) {
  if (!(finite(base) > 0)) fault(FaultKind::InvalidArgument);
  return finite(std::pow(base, exponent));
}

// Value stored in a single-precision field: must fit.
inline float single(double x) {
  finite(x);
  if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) fault(FaultKind::Overflow);
  return static_cast<float>(x);
}

}  // namespace mirta::components_detail
