/*
 * Converts temperatures among °C, °F and K and counts typed decimals in whole 0.0001-degree units;
 * kelvin-to-Celsius uses WholeUnits first, so a value typed with at most four decimals has 273.15
 * taken off exactly in integers, and falls back to plain 80-bit subtraction otherwise.
 */
#include "core/temperature_units.h"

#include <cmath>

namespace tarnvell {
namespace {

constexpr Extended KelvinAtZeroCelsius = 273.15L;
constexpr std::int64_t ZeroCelsiusInUnits = 2731500;  // 273.15 K in 0.0001 K
constexpr Extended LargestUnits = 1e15L;               // well inside the exact integers of 80 bits
constexpr Extended ExtendedUnitsPerDegree = UnitsPerDegree;

Extended KelvinToCelsius(Extended kelvin) {
    if (const std::optional<std::int64_t> units = WholeUnits(kelvin))
        return static_cast<Extended>(*units - ZeroCelsiusInUnits) / ExtendedUnitsPerDegree;
    return kelvin - KelvinAtZeroCelsius;
}

}  // namespace

std::optional<std::int64_t> WholeUnits(Extended value) {
    const Extended units = RoundToIntegral(value * ExtendedUnitsPerDegree);
    // NaN and infinity fail the bound check; the round trip refuses values that are not exactly a
    // count divided by 10000, e.g. 1/3 rounds to 3333 units, and 3333/10000 differs from 1/3.
    if (!(Abs(units) < LargestUnits) || units / ExtendedUnitsPerDegree != value) return std::nullopt;
    return RoundToInt64(units);
}

std::optional<TemperatureUnit> FindTemperatureUnit(std::string_view name) {
    if (name == "C" || name == "c") return TemperatureUnit::Celsius;
    if (name == "F" || name == "f") return TemperatureUnit::Fahrenheit;
    if (name == "K" || name == "k") return TemperatureUnit::Kelvin;
    return std::nullopt;
}

std::string_view UnitSymbol(TemperatureUnit unit) {
    switch (unit) {
        case TemperatureUnit::Fahrenheit:
            return "°F";
        case TemperatureUnit::Kelvin:
            return "K";
        case TemperatureUnit::Celsius:
            break;
    }
    // A value outside the three enumerators falls through to °C, as in ToCelsius and FromCelsius.
    return "°C";
}

Extended ToCelsius(Extended value, TemperatureUnit unit) {
    switch (unit) {
        case TemperatureUnit::Fahrenheit:
            return (value - 32) * 5 / 9;
        case TemperatureUnit::Kelvin:
            return KelvinToCelsius(value);
        case TemperatureUnit::Celsius:
            break;
    }
    return value;
}

Extended FromCelsius(Extended celsius, TemperatureUnit unit) {
    switch (unit) {
        case TemperatureUnit::Fahrenheit:
            return celsius * 9 / 5 + 32;
        case TemperatureUnit::Kelvin:
            return celsius + KelvinAtZeroCelsius;
        case TemperatureUnit::Celsius:
            break;
    }
    return celsius;
}

}  // namespace tarnvell
