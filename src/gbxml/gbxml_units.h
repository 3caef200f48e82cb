// The unit names of gbXML and their factors to the units of this program.
#pragma once

#include <optional>
#include <string_view>

namespace mirta::gbxml {

// Metres per unit of a lengthUnit name (Meters, Feet, ...); nothing when unknown.
std::optional<double> LengthFactor(std::string_view unit);
// Square metres per unit of an areaUnit name (SquareMeters, SquareFeet, ...).
std::optional<double> AreaFactor(std::string_view unit);
// Cubic metres per unit of a volumeUnit name (CubicMeters, CubicFeet, ...).
std::optional<double> VolumeFactor(std::string_view unit);
// W/(m2 K) per unit of a U-value unit name.
std::optional<double> UValueFactor(std::string_view unit);
// Whether a temperatureUnit name (C, F, K, R) is known.
bool KnownTemperatureUnit(std::string_view unit);
// A temperature in that unit as degrees Celsius.
double ToCelsius(double value, std::string_view unit);

}  // namespace mirta::gbxml
