/*
 * Tests ReadTransmitter, which reads "LRV,URV" for a sensor into a Transmitter whose Lrv and Urv
 * come back in °C, whatever unit they were typed in. The two values are always written with a full
 * stop, so the comma stays free to part them even where the separator is a comma. Each bad text is
 * refused with a UsageError whose message gives the reason.
 */
#include "cli/transmitter.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/converter_options.h"
#include "tests/core/test_support.h"

namespace tarnvell::cli {
namespace {

// LRV and URV in --unit, with a full stop whatever the separator; judged in range in °C.
TEST(TransmitterOption, RangesInTheUnitOfTemperatures) {
    const Sensor k(IndexOf("K"));
    // The separator given is a comma, yet "-20.5" is still read with a full stop.
    const Transmitter celsius = ReadTransmitter("-20.5,400", k, ",");
    EXPECT_EQ(celsius.Lrv(), -20.5L);
    EXPECT_EQ(celsius.Urv(), 400);
    // (32 − 32) × 5 / 9 = 0 °C and (752 − 32) × 5 / 9 = 400 °C.
    const Transmitter fahrenheit = ReadTransmitter("32,752", k, ".", TemperatureUnit::Fahrenheit);
    EXPECT_EQ(fahrenheit.Lrv(), 0);
    EXPECT_EQ(fahrenheit.Urv(), 400);
    // In kelvin, 3.15 and 1643.15 are the graduation's ends, -270 and 1370 °C, so values exactly
    // at the range's ends are taken.
    const Transmitter kelvin = ReadTransmitter("3.15,1643.15", k, ".", TemperatureUnit::Kelvin);
    EXPECT_EQ(kelvin.Lrv(), k.Tmin());
    EXPECT_EQ(kelvin.Urv(), k.Tmax());
}

TEST(TransmitterOption, WrongRangesAreRefusedWithTheirReason) {
    const Sensor k(IndexOf("K")), pt100(IndexOf("PT100"));
    // This note is added only to messages about a value that cannot be read as a number.
    const std::string comma = "(LRV and URV are written with a full stop and parted by a comma)";
    const struct {
        const char* text;
        const Sensor* sensor;
        TemperatureUnit unit;
        std::string message;
    } refused[] = {
        {"400", &k, TemperatureUnit::Celsius,
         "--transmitter needs LRV,URV: two temperatures parted by a comma, not '400'"},
        {"0,1,2", &k, TemperatureUnit::Celsius,
         "--transmitter needs LRV,URV: two temperatures parted by a comma, not '0,1,2'"},
        {"0,", &k, TemperatureUnit::Celsius, "--transmitter: '' is not a valid floating point value " + comma},
        {"0;400", &k, TemperatureUnit::Celsius,
         "--transmitter needs LRV,URV: two temperatures parted by a comma, not '0;400'"},
        {"0,x", &k, TemperatureUnit::Celsius, "--transmitter: 'x' is not a valid floating point value " + comma},
        {"400,0", &k, TemperatureUnit::Celsius, "--transmitter needs LRV below URV, not '400,0'"},
        {"100,100", &k, TemperatureUnit::Celsius, "--transmitter needs LRV below URV, not '100,100'"},
        {"-300,0", &k, TemperatureUnit::Celsius, "--transmitter -300 °C is outside the range of K, -270 to 1370 °C"},
        {"0,900", &pt100, TemperatureUnit::Celsius,
         "--transmitter 900 °C is outside the range of PT100, -200 to 850 °C"},
        {"32,3000", &k, TemperatureUnit::Fahrenheit,
         "--transmitter 3000 °F is outside the range of K, -454 to 2498 °F"},
    };
    for (const auto& r : refused) {
        try {
            // Every row passes a full stop as the separator; only the unit and the sensor vary.
            ReadTransmitter(r.text, *r.sensor, ".", r.unit);
            ADD_FAILURE() << r.text << ": accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), r.message) << r.text;
        }
    }
}

}  // namespace
}  // namespace tarnvell::cli
