#include "core/temperature_units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"

namespace tarnvell {
namespace {

constexpr auto C = TemperatureUnit::Celsius, F = TemperatureUnit::Fahrenheit, K = TemperatureUnit::Kelvin;

TEST(TemperatureUnits, NamesInAnyLetterCase) {
    EXPECT_EQ(FindTemperatureUnit("C"), C);
    EXPECT_EQ(FindTemperatureUnit("c"), C);
    EXPECT_EQ(FindTemperatureUnit("F"), F);
    EXPECT_EQ(FindTemperatureUnit("f"), F);
    EXPECT_EQ(FindTemperatureUnit("K"), K);
    EXPECT_EQ(FindTemperatureUnit("k"), K);
    for (const char* refused : {"", "R", "°C", "CC", "kelvin", " C", "C "})
        EXPECT_FALSE(FindTemperatureUnit(refused)) << '\'' << refused << '\'';
}

TEST(TemperatureUnits, FixedPointsOfTheScales) {
    EXPECT_EQ(ToCelsius(212, F), 100);
    EXPECT_EQ(ToCelsius(32, F), 0);
    EXPECT_EQ(ToCelsius(-40, F), -40);
    EXPECT_EQ(ToCelsius(-454, F), -270);
    EXPECT_EQ(ToCelsius(273.15L, K), 0);
    EXPECT_EQ(ToCelsius(0, K), -273.15L);
    EXPECT_EQ(ToCelsius(37.5L, C), 37.5L);
    EXPECT_EQ(FromCelsius(100, F), 212);
    EXPECT_EQ(FromCelsius(-40, F), -40);
    EXPECT_EQ(FromCelsius(0, K), 273.15L);
    EXPECT_EQ(FromCelsius(-273.15L, K), 0);
    EXPECT_EQ(FromCelsius(-0.5L, C), -0.5L);
}

// Every whole °C from absolute zero to 1800, typed in kelvin as its decimal, is that whole number
// exactly, so that a range bound typed in kelvin lies inside the range. The plain 80-bit subtraction
// misses 400 °C (673.15 K) by 2.8e-17.
TEST(TemperatureUnits, WholeCelsiusTypedInKelvinIsExact) {
    for (int celsius = -273; celsius <= 1800; ++celsius) {
        const Extended kelvin = ScaleByPowerOfTen(static_cast<Extended>(celsius * 100LL + 27315), -2);
        ASSERT_EQ(ToCelsius(kelvin, K), celsius) << celsius;
    }
}

// A temperature with four decimals survives the trip to another unit and back to its four decimals;
// every whole °C and every multiple of 5 °C (the tables' entries) comes back exactly from °F.
TEST(TemperatureUnits, RoundTripsThroughTheOtherUnits) {
    for (long long units = -2731500; units <= 18000000; units += 3331) {
        const Extended celsius = ScaleByPowerOfTen(static_cast<Extended>(units), -4);
        for (const TemperatureUnit unit : {F, K}) {
            const Extended back = ToCelsius(FromCelsius(celsius, unit), unit);
            EXPECT_EQ(FormatWithPattern(back, "#.####", "."), FormatWithPattern(celsius, "#.####", "."))
                << static_cast<double>(celsius);
            EXPECT_LT(Abs(back - celsius), 1e-15L);
        }
    }
    for (int celsius = -270; celsius <= 1800; celsius += 5) {
        EXPECT_EQ(ToCelsius(FromCelsius(celsius, F), F), celsius);
        EXPECT_EQ(ToCelsius(FromCelsius(celsius, K), K), celsius);
    }
}

}  // namespace
}  // namespace tarnvell
