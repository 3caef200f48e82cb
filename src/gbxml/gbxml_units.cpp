/*
 * Maps gbXML unit names to factors into metres, square metres, cubic metres and W/(m2 K), and
 * converts temperatures to Celsius. An area or volume name is a prefix plus a length name, and
 * that length factor is raised to the power. Lookups are exact and case-sensitive, and unknown
 * names give nothing.
 */
#include "gbxml/gbxml_units.h"

#include <array>
#include <string>
#include <utility>

namespace mirta::gbxml {

namespace {

struct Named {
  std::string_view name;
  double metres;
};

constexpr std::array<Named, 8> kLengths{{{"Kilometers", 1000.0},
                                         {"Meters", 1.0},
                                         {"Centimeters", 0.01},
                                         {"Millimeters", 0.001},
                                         {"Miles", 1609.344},
                                         {"Yards", 0.9144},
                                         {"Feet", 0.3048},
                                         {"Inches", 0.0254}}};

std::optional<double> lengthOf(std::string_view name) {
  for (const Named& n : kLengths)
    if (n.name == name) return n.metres;
  return std::nullopt;
}

// Example: "SquareFeet" leaves the rest "Feet", giving 0.3048² = 0.09290304. A singular rest such
// as "Meter" is retried with an s added.
std::optional<double> withPrefix(std::string_view unit, std::string_view prefix, int power) {
  if (unit.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view rest = unit.substr(prefix.size());
  // "SquareMeter" appears besides "SquareMeters" in the schema.
  std::optional<double> f = lengthOf(rest);
  if (!f && !rest.empty()) {
    std::string plural(rest);
    plural += 's';
    f = lengthOf(plural);
  }
  if (!f) return std::nullopt;
  double r = 1;
  for (int i = 0; i < power; ++i) r *= *f;
  return r;
}

}  // namespace

std::optional<double> LengthFactor(std::string_view unit) { return lengthOf(unit); }
std::optional<double> AreaFactor(std::string_view unit) { return withPrefix(unit, "Square", 2); }
std::optional<double> VolumeFactor(std::string_view unit) { return withPrefix(unit, "Cubic", 3); }

std::optional<double> UValueFactor(std::string_view unit) {
  if (unit == "WPerSquareMeterK") return 1.0;
  if (unit == "BtuPerHourSquareFtF") return 5.678263;
  return std::nullopt;
}

bool KnownTemperatureUnit(std::string_view unit) {
  return unit == "C" || unit == "F" || unit == "K" || unit == "R";
}

// Unknown units come back unchanged, so callers check KnownTemperatureUnit first. Example: 212 F
// gives (212 − 32) × 5/9 = 100.
double ToCelsius(double value, std::string_view unit) {
  if (unit == "F") return (value - 32.0) * 5.0 / 9.0;
  if (unit == "K") return value - 273.15;
  if (unit == "R") return (value - 491.67) * 5.0 / 9.0;
  return value;
}

}  // namespace mirta::gbxml
