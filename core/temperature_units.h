#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/extended.h"

namespace tarnvell {

// The scale a temperature is read and written in. Ranges are always judged in °C.
enum class TemperatureUnit { Celsius, Fahrenheit, Kelvin };

// Temperatures typed as decimals (table bounds and steps, kelvin values) are counted in whole 0.0001
// degree, so that they are exact and so is their count.
inline constexpr std::int64_t UnitsPerDegree = 10000;

// The value in whole 0.0001 degree when it is the nearest 80-bit value of a decimal with at most four
// places and below 10^11 degrees; nothing otherwise.
std::optional<std::int64_t> WholeUnits(Extended value);

// "C", "F" or "K" in any letter case; nothing for anything else.
std::optional<TemperatureUnit> FindTemperatureUnit(std::string_view name);

// "°C", "°F" or "K", UTF-8.
std::string_view UnitSymbol(TemperatureUnit unit);

// A temperature in `unit` as °C, in 80-bit steps: (°F − 32) × 5 / 9, and K − 273.15. 273.15 has no exact
// binary value, so a kelvin value that is the nearest to a decimal of at most four places is taken in
// whole 0.0001 K and 273.15 subtracted from it exactly: 673.15 K is 400 °C to the last bit, as a typed
// range bound must be (673.15 − 273.15 rounded to 80 bits would be 2.8e-17 above 400).
Extended ToCelsius(Extended value, TemperatureUnit unit);

// A temperature in °C in `unit`: °C × 9 / 5 + 32, and °C + 273.15.
Extended FromCelsius(Extended celsius, TemperatureUnit unit);

}  // namespace tarnvell
