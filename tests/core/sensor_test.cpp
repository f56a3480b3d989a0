/*
 * Checks Sensor, found by name through FindSensor as a catalogue graduation, a standard platinum
 * sensor (PT1000, PT500, PT200) or a "CVD:" or "CVD-ALPHA:" coefficient list. Most tests convert
 * typed text both ways in °C, °F and K and compare the whole ConversionOutcome, Converted with its
 * "#.####" text, OutOfRange or Cleared, against expected tables. Other tests check that
 * graduations in °C give exactly what the window's TemperatureToSignal and SignalToTemperature
 * give, and that the printed ends of a range read back as the ends. The value-level calls
 * (SignalAt, TemperatureAt, Tmin/Tmax, Smin/Smax) and ReferenceJunction, which offsets a
 * thermocouple's EMF by its junction temperature, are checked last.
 */
#include "core/sensor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/reference_junction.h"
#include "core/sensor_catalogue.h"

namespace tarnvell {
namespace {

// Throws with FindSensor's refusal, so a misspelt name in a test fails loudly instead of
// dereferencing an empty lookup.
Sensor Named(const std::string& name) {
    const SensorLookup lookup = FindSensor(name);
    if (!lookup.Found) throw std::invalid_argument("no sensor " + name + ": " + lookup.Refusal);
    // Returns the Sensor by value, so each test works on its own copy.
    return *lookup.Found;
}

// One conversion in °C: the sensor's name, the typed text and the text the conversion must show.
struct TextCase {
    const char* sensor;
    const char* text;
    // Written as "#.####" writes it, but zero comes out as "0", not as the empty text the bare
    // pattern gives.
    const char* shown;
};

// Expected texts from tools/cvd_reference.py: the equation and its inverse solved with Python's decimal
// module at 40 digits, independently of this code, and written as "#.####" does. Pasted from its output.
// The sensors: the three standard ones, a certificate's A, B and C, the same curve with C left out (so
// nothing is added below 0 °C), and a certificate in the α, δ, β form.
const TextCase TemperatureToResistance[] = {
    {"PT1000", "-200", "185.2008"},
    {"PT1000", "-199.9999", "185.2012"},
    {"PT1000", "-150.5", "395.1484"},
    {"PT1000", "-100", "602.5584"},
    {"PT1000", "-38.25", "849.6302"},
    {"PT1000", "-0.0001", "999.9996"},
    {"PT1000", "0", "1000"},
    {"PT1000", "0.0001", "1000.0004"},
    {"PT1000", "37", "1143.8165"},
    {"PT1000", "100", "1385.055"},
    {"PT1000", "419.527", "2537.9957"},
    {"PT1000", "660.323", "3328.9351"},
    {"PT1000", "849.9999", "3904.811"},
    {"PT1000", "850", "3904.8113"},
    {"PT500", "-200", "92.6004"},
    {"PT500", "-199.9999", "92.6006"},
    {"PT500", "-150.5", "197.5742"},
    {"PT500", "-100", "301.2792"},
    {"PT500", "-38.25", "424.8151"},
    {"PT500", "-0.0001", "499.9998"},
    {"PT500", "0", "500"},
    {"PT500", "0.0001", "500.0002"},
    {"PT500", "37", "571.9083"},
    {"PT500", "100", "692.5275"},
    {"PT500", "419.527", "1268.9978"},
    {"PT500", "660.323", "1664.4675"},
    {"PT500", "849.9999", "1952.4055"},
    {"PT500", "850", "1952.4056"},
    {"PT200", "-200", "37.0402"},
    {"PT200", "-199.9999", "37.0402"},
    {"PT200", "-150.5", "79.0297"},
    {"PT200", "-100", "120.5117"},
    {"PT200", "-38.25", "169.926"},
    {"PT200", "-0.0001", "199.9999"},
    {"PT200", "0", "200"},
    {"PT200", "0.0001", "200.0001"},
    {"PT200", "37", "228.7633"},
    {"PT200", "100", "277.011"},
    {"PT200", "419.527", "507.5991"},
    {"PT200", "660.323", "665.787"},
    {"PT200", "849.9999", "780.9622"},
    {"PT200", "850", "780.9623"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "-200", "18.4727"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "-199.9999", "18.4727"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "-150.5", "39.4926"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "-100", "60.2498"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "-38.25", "84.9696"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "-0.0001", "100.0123"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "0", "100.0123"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "0.0001", "100.0123"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "37", "114.3987"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "100", "138.5288"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "419.527", "253.821"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "660.323", "332.8762"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "849.9999", "390.4105"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "850", "390.4106"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "-200", "195.24"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "-199.9999", "195.2404"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "-150.5", "398.7203"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "-100", "603.395"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "-38.25", "849.6626"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "-0.0001", "999.9996"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "0", "1000"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "0.0001", "1000.0004"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "37", "1143.8165"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "100", "1385.055"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "419.527", "2537.9957"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "660.323", "3328.9351"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "849.9999", "3904.811"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "850", "3904.8113"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "-200", "18.5021"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "-199.9999", "18.5022"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "-150.5", "39.499"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "-100", "60.2413"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "-38.25", "84.9495"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "-0.0001", "99.987"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "0", "99.987"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "0.0001", "99.987"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "37", "114.3692"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "100", "138.494"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "419.527", "253.794"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "660.323", "332.8936"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "849.9999", "390.4864"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "850", "390.4864"},
};

// Near R0, 0.0001 Ω is about 0.0000256 °C on a PT1000 (about 3.9 Ω per °C), which rounds to "0".
// On a PT500 it is about 0.0000513 °C, which gives ".0001", and on the R0 = 100 certificate about
// 0.00026 °C, which gives ".0003".
const TextCase ResistanceToTemperature[] = {
    {"PT1000", "185.2008", "-200"},
    {"PT1000", "188.9204", "-199.1393"},
    {"PT1000", "371.1813", "-156.2401"},
    {"PT1000", "557.1618", "-111.1704"},
    {"PT1000", "743.1423", "-65.0473"},
    {"PT1000", "929.1228", "-18.086"},
    {"PT1000", "999.9999", "0"},
    {"PT1000", "1000", "0"},
    {"PT1000", "1000.0001", "0"},
    {"PT1000", "1301.0839", "77.9345"},
    {"PT1000", "2045.0060", "278.8727"},
    {"PT1000", "2788.9281", "493.748"},
    {"PT1000", "3532.8502", "725.9384"},
    {"PT1000", "3901.0916", "848.7293"},
    {"PT1000", "3904.8112", "850"},
    {"PT500", "92.6004", "-200"},
    {"PT500", "94.4602", "-199.1393"},
    {"PT500", "185.5906", "-156.2402"},
    {"PT500", "278.5809", "-111.1704"},
    {"PT500", "371.5711", "-65.0473"},
    {"PT500", "464.5614", "-18.086"},
    {"PT500", "499.9999", "-.0001"},
    {"PT500", "500", "0"},
    {"PT500", "500.0001", ".0001"},
    {"PT500", "650.5419", "77.9345"},
    {"PT500", "1022.5030", "278.8727"},
    {"PT500", "1394.4640", "493.7479"},
    {"PT500", "1766.4251", "725.9384"},
    {"PT500", "1950.5458", "848.7293"},
    {"PT500", "1952.4056", "850"},
    {"PT200", "37.0402", "-200"},
    {"PT200", "37.7840", "-199.1394"},
    {"PT200", "74.2362", "-156.2402"},
    {"PT200", "111.4323", "-111.1705"},
    {"PT200", "148.6284", "-65.0473"},
    {"PT200", "185.8245", "-18.086"},
    {"PT200", "199.9999", "-.0001"},
    {"PT200", "200", "0"},
    {"PT200", "200.0001", ".0001"},
    {"PT200", "260.2167", "77.9344"},
    {"PT200", "409.0012", "278.8727"},
    {"PT200", "557.7856", "493.7479"},
    {"PT200", "706.5700", "725.9383"},
    {"PT200", "780.2183", "848.7293"},
    {"PT200", "780.9622", "849.9999"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "18.4727", "-199.9999"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "18.8446", "-199.1407"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "37.0695", "-156.2975"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "55.6664", "-111.2704"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "74.2633", "-65.1791"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "92.8602", "-18.2431"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "100.0122", "-.0003"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "100.0123", "0"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "100.0124", ".0003"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "130.0540", "77.7361"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "204.4416", "278.6266"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "278.8291", "493.5183"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "353.2167", "725.8249"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "390.0386", "848.7279"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "390.4105", "849.9998"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "195.2400", "-200"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "198.9495", "-199.1037"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "380.7185", "-154.9072"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "566.1971", "-109.2322"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "751.6756", "-62.9521"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "937.1542", "-16.0421"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "999.9999", "0"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "1000", "0"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "1000.0001", "0"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "1308.1113", "79.7755"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "2050.0256", "280.2727"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "2791.9398", "494.6503"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "3533.8541", "726.2654"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "3901.1016", "848.7327"},
    {"CVD:1000,3.9083e-3,-5.775e-7", "3904.8112", "850"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "18.5022", "-199.9998"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "18.8741", "-199.1394"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "37.1013", "-156.2421"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "55.7005", "-111.1727"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "74.2997", "-65.0488"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "92.8989", "-18.0863"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "99.9869", "-.0003"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "99.987", "0"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "99.9871", ".0003"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "130.0974", "77.9368"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "204.4942", "278.8783"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "278.8911", "493.7546"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "353.2879", "725.9418"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "390.1144", "848.7293"},
    {"CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", "390.4864", "850"},
};

// toSignal picks the direction: true converts a temperature in unit to the signal, false converts
// a signal to a temperature in unit.
struct UnitCase {
    const char* sensor;
    const char* unit;
    bool toSignal;
    const char* text;
    const char* shown;
};

// The ends of -200..850 °C are -328 and 1562 °F, or 73.15 and 1123.15 K; 32 °F and 273.15 K give
// R0 exactly.
const UnitCase InOtherUnits[] = {
    {"PT1000", "F", true, "-328", "185.2008"},
    {"PT1000", "F", true, "-40", "842.7065"},
    {"PT1000", "F", true, "32", "1000"},
    {"PT1000", "F", true, "98.6", "1143.8165"},
    {"PT1000", "F", true, "212", "1385.055"},
    {"PT1000", "F", true, "1562", "3904.8113"},
    {"PT1000", "F", false, "185.2008", "-328"},
    {"PT1000", "F", false, "1115.1034", "85.2446"},
    {"PT1000", "F", false, "2416.9670", "723.8939"},
    {"PT1000", "F", false, "3904.8112", "1562"},
    {"PT1000", "K", true, "73.15", "185.2008"},
    {"PT1000", "K", true, "233.15", "842.7065"},
    {"PT1000", "K", true, "273.15", "1000"},
    {"PT1000", "K", true, "373.15", "1385.055"},
    {"PT1000", "K", true, "1123.15", "3904.8113"},
    {"PT1000", "K", false, "185.2008", "73.15"},
    {"PT1000", "K", false, "1115.1034", "302.7303"},
    {"PT1000", "K", false, "2416.9670", "657.5355"},
    {"PT1000", "K", false, "3904.8112", "1123.15"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "F", true, "-328", "18.4727"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "F", true, "-40", "84.2769"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "F", true, "32", "100.0123"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "F", true, "98.6", "114.3987"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "F", true, "212", "138.5288"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "F", true, "1562", "390.4106"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "F", false, "18.4727", "-327.9999"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "F", false, "111.4571", "84.9223"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "F", false, "241.6354", "723.4484"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "F", false, "390.4105", "1561.9996"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "K", true, "73.15", "18.4727"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "K", true, "233.15", "84.2769"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "K", true, "273.15", "100.0123"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "K", true, "373.15", "138.5288"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "K", true, "1123.15", "390.4106"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "K", false, "18.4727", "73.1501"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "K", false, "111.4571", "302.5513"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "K", false, "241.6354", "657.288"},
    {"CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", "K", false, "390.4105", "1123.1498"},
};

TEST(PlatinumSensor, TemperatureToResistanceOverTheWholeRange) {
    for (const TextCase& c : TemperatureToResistance) {
        // Comparing whole outcomes checks the kind and the text together.
        EXPECT_EQ(Named(c.sensor).ToSignal(c.text, TemperatureUnit::Celsius, "."),
                  ConversionOutcome::Converted(c.shown))
            << c.sensor << " at " << c.text << " °C";
    }
}

TEST(PlatinumSensor, ResistanceToTemperatureOverTheWholeRange) {
    for (const TextCase& c : ResistanceToTemperature) {
        EXPECT_EQ(Named(c.sensor).ToTemperature(c.text, TemperatureUnit::Celsius, "."),
                  ConversionOutcome::Converted(c.shown))
            << c.sensor << " at " << c.text << " Ω";
    }
}

TEST(PlatinumSensor, TemperaturesInFahrenheitAndKelvin) {
    for (const UnitCase& c : InOtherUnits) {
        // Dereferenced without a check; every unit letter in the table must be one
        // FindTemperatureUnit knows.
        const TemperatureUnit unit = *FindTemperatureUnit(c.unit);
        const Sensor sensor = Named(c.sensor);
        // The direction flag picks the call, and both directions share the expected-outcome check.
        EXPECT_EQ(c.toSignal ? sensor.ToSignal(c.text, unit, ".") : sensor.ToTemperature(c.text, unit, "."),
                  ConversionOutcome::Converted(c.shown))
            << c.sensor << (c.toSignal ? " at " : " for ") << c.text << " in " << c.unit;
    }
}

// Texts beyond either end, in any unit, give OutOfRange rather than an error. 0 Ω and 0 K are
// numbers beyond the range, not clearing texts.
TEST(PlatinumSensor, OutsideTheRangeAndClearingTexts) {
    const struct {
        const char* sensor;
        const char* unit;
        bool toSignal;
        const char* text;
    } outside[] = {
        {"PT1000", "C", true, "-200.0001"},  {"PT1000", "C", true, "850.0001"},
        {"PT1000", "C", true, "1e30"},       {"PT1000", "C", false, "185.2007"},
        {"PT1000", "C", false, "3904.8114"}, {"PT1000", "C", false, "0"},
        {"PT200", "C", false, "37.0401"},    {"PT200", "C", false, "780.9624"},
        {"PT1000", "F", true, "-328.0001"},  {"PT1000", "F", true, "1562.0001"},
        {"PT1000", "K", true, "73.1499"},    {"PT1000", "K", true, "1123.1501"},
        {"PT1000", "K", true, "0"},          {"CVD:100,3.9083e-3,-5.775e-7", "C", false, "19.5239"},
    };
    // The certificate case without C has R(-200) = 100 · 0.19524 = 19.524, so 19.5239 is one
    // printed step below it.
    for (const auto& c : outside) {
        const Sensor sensor = Named(c.sensor);
        const TemperatureUnit unit = *FindTemperatureUnit(c.unit);
        EXPECT_EQ(c.toSignal ? sensor.ToSignal(c.text, unit, ".") : sensor.ToTemperature(c.text, unit, "."),
                  ConversionOutcome::OutOfRange())
            << c.sensor << ' ' << c.text << ' ' << c.unit;
    }
    const Sensor pt1000 = Named("PT1000");
    // An empty text or a lone sign clears the result in either direction and in any unit.
    for (const char* text : {"", "-", "+"}) {
        EXPECT_EQ(pt1000.ToSignal(text, TemperatureUnit::Kelvin, "."), ConversionOutcome::Cleared());
        EXPECT_EQ(pt1000.ToTemperature(text, TemperatureUnit::Celsius, "."), ConversionOutcome::Cleared());
    }
    // A blank before the sign makes " -" no clearing text; it is a refused number, so
    // EConvertError propagates.
    EXPECT_THROW(pt1000.ToSignal(" -", TemperatureUnit::Fahrenheit, "."), EConvertError);
    // A comma under the "." separator throws; the same text with "," reads as R(100 °C) =
    // 1385.055.
    EXPECT_THROW(pt1000.ToTemperature("1385,055", TemperatureUnit::Celsius, "."), EConvertError);
    EXPECT_EQ(pt1000.ToTemperature("1385,055", TemperatureUnit::Celsius, ","), ConversionOutcome::Converted("100"));
}

// The resistance printed for -200 or 850 °C (a table's first or last row) reads back as that end,
// although the equation's own R(-200) or R(850) lies a little inside it; the next printed resistance
// beyond stays outside.
TEST(PlatinumSensor, TheRangesPrintedEndsReadBackAsTheEnds) {
    // For each sensor: an end of the range, R at that end as printed, and the next printed
    // resistance outside.
    const struct {
        const char* sensor;
        const char* end;      // °C
        const char* printed;  // R(end) as printed
        const char* beyond;   // one last decimal farther out
    } ends[] = {
        {"PT1000", "850", "3904.8113", "3904.8114"},
        {"PT1000", "-200", "185.2008", "185.2007"},
        {"PT200", "850", "780.9623", "780.9624"},
        {"PT200", "-200", "37.0402", "37.0401"},
        {"CVD-ALPHA:100,0.00385055,1.4998,0.10863", "850", "390.4808", "390.4809"},
        {"CVD:1003,3.9083e-3,-5.775e-7,-4.183e-12", "-200", "185.7564", "185.7563"},
        {"CVD:1003,3.9083e-3,-5.775e-7,-4.183e-12", "850", "3916.5257", "3916.5258"},
    };
    // R(850) on a PT1000 is a little below 3904.8113, yet that printed text must read back as 850
    // while 3904.8114 stays out of range.
    for (const auto& e : ends) {
        const Sensor sensor = Named(e.sensor);
        // Converting the end gives the printed resistance.
        EXPECT_EQ(sensor.ToSignal(e.end, TemperatureUnit::Celsius, "."), ConversionOutcome::Converted(e.printed))
            << e.sensor << " at " << e.end;
        // Reading the printed resistance back gives exactly the end.
        EXPECT_EQ(sensor.ToTemperature(e.printed, TemperatureUnit::Celsius, "."), ConversionOutcome::Converted(e.end))
            << e.sensor << " for " << e.printed;
        // One last decimal farther out is OutOfRange.
        EXPECT_EQ(sensor.ToTemperature(e.beyond, TemperatureUnit::Celsius, "."), ConversionOutcome::OutOfRange())
            << e.sensor << " for " << e.beyond;
    }
    // The same ends in °F and K, as the first and last rows of a table in those units.
    const Sensor pt1000 = Named("PT1000");
    // The same rule holds for ends typed in °F and K: 850 °C is 1562 °F and -200 °C is 73.15 K.
    EXPECT_EQ(pt1000.ToTemperature("3904.8113", TemperatureUnit::Fahrenheit, "."),
              ConversionOutcome::Converted("1562"));
    EXPECT_EQ(pt1000.ToTemperature("185.2008", TemperatureUnit::Kelvin, "."), ConversionOutcome::Converted("73.15"));
}

TEST(SensorNames, GraduationsStandardPlatinumAndCertificates) {
    // Names are matched without regard to case; "k" is graduation 3.
    EXPECT_EQ(Named("k").Graduation(), 3);
    // A graduation's number in the catalogue also names it: "8" is PT100.
    EXPECT_EQ(Named("8").Name(), "PT100");
    // PT100 and PT10 stay the tables' graduations: 37 °C interpolates between the 35 and 40 °C entries.
    EXPECT_EQ(Named("pt100").ToSignal("37", TemperatureUnit::Celsius, "."), ConversionOutcome::Converted("114.382"));
    const Sensor pt1000 = Named("pt1000");
    EXPECT_EQ(pt1000.Name(), "PT1000");
    // PT1000 is built from the equation and has no graduation index.
    EXPECT_FALSE(pt1000.Graduation());
    EXPECT_FALSE(pt1000.IsThermocouple());
    // A graduation follows the method it was found with; the platinum sensors have one way only.
    EXPECT_EQ(Named("k").MethodFollowed(), Method::Table);
    EXPECT_EQ(FindSensor("K", Method::Equation).Found->MethodFollowed(), Method::Equation);
    // A platinum sensor reports no method even when one is asked for.
    EXPECT_EQ(FindSensor("PT1000", Method::Equation).Found->MethodFollowed(), std::nullopt);
    EXPECT_EQ(Named("CVD:100,3.9083e-3,-5.775e-7").MethodFollowed(), std::nullopt);
    // Mixed case is accepted for the platinum names: "Pt500" gives R0 at 0 °C.
    EXPECT_EQ(Named("Pt500").ToSignal("0", TemperatureUnit::Celsius, "."), ConversionOutcome::Converted("500"));
    // The "cvd:" prefix is matched without regard to case, and four coefficients are taken.
    EXPECT_EQ(Named("cvd:100,3.9083e-3,-5.775e-7,-4.183e-12").ToSignal("100", TemperatureUnit::Celsius, "."),
              ConversionOutcome::Converted("138.5055"));
    // Blanks around a coefficient are allowed as in any number text.
    EXPECT_EQ(Named("CVD: 1000, 3.9083e-3, -5.775e-7").ToSignal("100", TemperatureUnit::Celsius, "."),
              ConversionOutcome::Converted("1385.055"));
    // Unknown names give no sensor and an empty Refusal, which tells them apart from coefficient
    // lists that are refused with a reason.
    for (const char* unknown : {"PT2000", "PT", "17", "CVD", "CVD100,1,2", "ALPHA:100,1,2", ""})
    {
        const SensorLookup lookup = FindSensor(unknown);
        EXPECT_FALSE(lookup.Found) << unknown;
        EXPECT_EQ(lookup.Refusal, "") << unknown;
    }
}

// For example "CVD:100,6e-3,0" gives R(-200) = 100 · (1 − 1.2) = -20 Ω. With B = -3e-6, the slope
// at 850 °C is 3.9083e-3 − 2 · 3e-6 · 850, which is below 0, so R stops rising.
TEST(SensorNames, CoefficientsThatMakeNoSensorAreRefusedWithTheReason) {
    const struct {
        const char* name;
        const char* reason;
    } refused[] = {
        {"CVD:0,3.9083e-3,-5.775e-7", "R0 must be above 0"},
        {"CVD:-1000,3.9083e-3,-5.775e-7,-4.183e-12", "R0 must be above 0"},
        {"CVD:100,-3.9083e-3,-5.775e-7", "must rise"},
        {"CVD:100,3.9083e-3,-3e-6", "must rise"},
        {"CVD:100,3.9083e-3,-5.775e-7,1e-10", "must rise"},
        {"CVD-ALPHA:100,-0.00385,1.5,0.1", "must rise"},
        {"CVD:100,6e-3,0", "at -200 °C must be above 0"},
        {"CVD:1e4932,3.9083e-3,0", "too large"},
        {"CVD-ALPHA:1,1e4000,1e4000", "too large"},
        {"CVD:100,3.9083e-3", "three or four numbers, not 2"},
        {"CVD:100,3.9083e-3,-5.775e-7,-4.183e-12,1", "three or four numbers, not 5"},
        {"CVD:", "three or four numbers, not 1"},
        {"CVD-ALPHA:100,0.00385", "three or four numbers, not 2"},
        {"CVD:100,abc,-5.775e-7", "'abc' is not a valid floating point value"},
        {"CVD:100,3.9083e-3,,-4.183e-12", "'' is not a valid floating point value"},
        // Every resistance, R(-200) the lowest, must be written with four decimals as a number other than 0.
        {"CVD:1e-4940,3.9083e-3,-5.775e-7", "R0 is too small"},
        {"CVD:0.0002,3.9083e-3,-5.775e-7,-4.183e-12", "R0 is too small"},
    };
    // R0 = 0.0002 gives R(-200) of about 0.000037 Ω, which four decimals write as 0; 0.0003 gives
    // about 0.0000556, written ".0001".
    for (const auto& r : refused) {
        const SensorLookup lookup = FindSensor(r.name);
        EXPECT_FALSE(lookup.Found) << r.name << " was taken";
        // A coefficient that is no number is reported through NoNumber's message and the rest
        // through Refusal, so the two are joined before the search.
        const std::string said = (lookup.NoNumber ? lookup.NoNumber->Message() + " " : "") + lookup.Refusal;
        EXPECT_NE(said.find(r.reason), std::string::npos) << r.name << ": " << said;
    }
    // An R0 whose R(-200) is just written: 0.0003 Ω gives .0001 there.
    EXPECT_EQ(Named("CVD:0.0003,3.9083e-3,-5.775e-7,-4.183e-12").ToSignal("-200", TemperatureUnit::Celsius, "."),
              ConversionOutcome::Converted(".0001"));
}

// In °C a graduation gives the window's texts, in both directions, on every graduation.
TEST(SensorUnits, GraduationsInCelsiusGiveTheWindowsTexts) {
    // Clearing texts, range ends, exponent forms, out-of-range values and table entries, each
    // tried in both directions.
    const std::vector<std::string> texts = {
        "",     "-",         "+",       "0",       "-0",     "1",       "-2.5",   "100.5",     "1e3",   "-270",
        "1765", "1765.0001", "-0.2356", "4.0962",  "0.0007", "-0.0026", "100.01", "100.00001", "18.52", "390.48",
        "5e19", "240",       "333.25",  "-6.4577", "0.01",   "-47",     "37",     "-38.25"};
    // Every catalogue index is built directly through Sensor(g), without a name lookup.
    for (GraduationIndex g = 0; g < GraduationCount; ++g) {
        const Sensor sensor(g);
        for (const std::string& text : texts) {
            // Each outcome must equal the window's own function for the same text and graduation.
            EXPECT_EQ(sensor.ToSignal(text, TemperatureUnit::Celsius, "."), TemperatureToSignal(text, g, "."))
                << g << " t=" << text;
            EXPECT_EQ(sensor.ToTemperature(text, TemperatureUnit::Celsius, "."), SignalToTemperature(text, g, "."))
                << g << " s=" << text;
        }
    }
}

// Temperatures with four decimals in each unit, turned into a Pt1000's resistance and back, come back
// to the same four decimals: the printed resistance, 0.0001 Ω, is finer than 0.00005 °C everywhere
// on a Pt1000. On the tables the same holds wherever the window's own round trip holds (not on B below
// 45 °C, where one EMF belongs to two temperatures).
TEST(SensorUnits, TemperatureToSignalAndBackInEveryUnit) {
    // firstCelsius and lastCelsius bound the typed temperatures for each sensor.
    const struct {
        const char* sensor;
        int firstCelsius;
        int lastCelsius;
    } sensors[] = {{"PT1000", -200, 850}, {"K", -270, 1370},    {"S", -50, 1765},   {"B", 45, 1800},
                   {"T", -270, 400},      {"PT100", -200, 850}, {"CU50", -50, 150}, {"BA3", -50, 100}};
    for (const auto& s : sensors) {
        const Sensor sensor = Named(s.sensor);
        for (const TemperatureUnit unit :
             {TemperatureUnit::Celsius, TemperatureUnit::Fahrenheit, TemperatureUnit::Kelvin}) {
            // The bounds are converted to the unit once; the loop steps in ten-thousandths of that
            // unit.
            const Extended first = FromCelsius(s.firstCelsius, unit), last = FromCelsius(s.lastCelsius, unit);
            // A step of 12347 ten-thousandths, or 1.2347 in the unit, spreads the typed values
            // over many last decimals rather than whole degrees.
            for (long long units = RoundToInt64(first * 10000); units <= last * 10000;
                 units += 12347) {
                // The typed text is units / 10^4 with four decimals; -1987653 becomes "-198.7653".
                const std::string typed = FourDecimals(ScaleByPowerOfTen(static_cast<Extended>(units), -4), ".");
                const ConversionOutcome signal = sensor.ToSignal(typed, unit, ".");
                // ASSERT ends the test at the first temperature that is not converted, since a
                // reading back would then mean nothing.
                ASSERT_EQ(signal.Kind, OutcomeKind::Converted) << s.sensor << ' ' << typed;
                const ConversionOutcome back = sensor.ToTemperature(signal.Text, unit, ".");
                const bool wholeCelsiusOnATable =
                    unit == TemperatureUnit::Celsius && sensor.Graduation() && units % 10000 == 0;
                if (wholeCelsiusOnATable) continue;  // an entry's temperature is written "0", not through "#.####"
                // The signal's own printed text is read back, so the round trip goes through the
                // text and not through the value.
                EXPECT_EQ(back, ConversionOutcome::Converted(typed))
                    << s.sensor << ' ' << typed << " -> " << signal.Text;
            }
        }
    }
}

// Temperatures in °F and K are converted to °C in 80 bits and judged in range there; their results are
// written with "#.####". The same graduation in °C gives the window's texts.
TEST(SensorUnits, GraduationsInFahrenheitAndKelvin) {
    const Sensor k = Named("K");
    constexpr auto F = TemperatureUnit::Fahrenheit, K = TemperatureUnit::Kelvin;
    // 212 °F is 100 °C, K's entry 4.0962 mV.
    EXPECT_EQ(k.ToSignal("212", F, "."), ConversionOutcome::Converted("4.0962"));
    EXPECT_EQ(k.ToTemperature("4.0962", F, "."), ConversionOutcome::Converted("212"));
    // The same EMF in K is 100 + 273.15.
    EXPECT_EQ(k.ToTemperature("4.0962", K, "."), ConversionOutcome::Converted("373.15"));
    EXPECT_EQ(k.ToSignal("122", F, "."), ConversionOutcome::Converted("2.0231"));  // 50 °C
    // 0 mV is 0 °C: 32 °F and 273.15 K, never an empty text
    EXPECT_EQ(k.ToTemperature("0", F, "."), ConversionOutcome::Converted("32"));
    EXPECT_EQ(k.ToTemperature("0", K, "."), ConversionOutcome::Converted("273.15"));
    // -0.6855 mV lies between the -20 and -15 °C entries, -0.7775 and -0.5855: -20 + 0.092 / 0.0384 =
    // -17.6041667 °C, which is 0.3125 °F, written through "#.####"
    EXPECT_EQ(k.ToTemperature("-0.6855", F, "."), ConversionOutcome::Converted(".3125"));
    // the bounds, typed in the unit, are inside: -270 °C = -454 °F = 3.15 K, 1370 °C = 2498 °F
    EXPECT_EQ(k.ToSignal("-454", F, "."), ConversionOutcome::Converted("-6.4577"));
    EXPECT_EQ(k.ToSignal("3.15", K, "."), ConversionOutcome::Converted("-6.4577"));
    EXPECT_EQ(k.ToSignal("2498", F, "."), ConversionOutcome::Converted("54.8186"));
    // One last decimal beyond -454 °F or 3.15 K is out of range; the bound is judged after
    // conversion to °C.
    EXPECT_EQ(k.ToSignal("-454.0001", F, "."), ConversionOutcome::OutOfRange());
    EXPECT_EQ(k.ToSignal("3.1499", K, "."), ConversionOutcome::OutOfRange());
    // -6.4578 mV is below K's lowest entry, -6.4577, so it is out of range in any unit.
    EXPECT_EQ(k.ToTemperature("-6.4578", K, "."), ConversionOutcome::OutOfRange());
    // 400 °C, T's top, is 673.15 K; the plain 80-bit subtraction would put it 2.8e-17 above the bound
    EXPECT_EQ(Named("T").ToSignal("673.15", K, "."), ConversionOutcome::Converted("20.872"));
    EXPECT_EQ(Named("T").ToTemperature("20.872", K, "."), ConversionOutcome::Converted("673.15"));
    // 773.15 K is 500 °C.
    EXPECT_EQ(Named("B1").ToSignal("773.15", K, "."), ConversionOutcome::Converted("130.09"));
    // 98.6 °F is 37 °C: 1.4071 + 0.4 · (1.6118 − 1.4071), with a comma separator in and out
    EXPECT_EQ(k.ToSignal("98,6", F, ","), ConversionOutcome::Converted("1,48898"));
}

// What each kind of sensor says of itself: the graduations from their catalogue row, the platinum
// sensors by their equation over -200..850 °C.
TEST(SensorModel, KindUnitRangesAndTable) {
    // Expected kind, signal unit, temperature range and graduation index for each name.
    const struct {
        const char* name;
        SensorKind kind;
        std::string_view unit;
        Extended tmin, tmax;
        std::optional<GraduationIndex> graduation;
    } sensors[] = {
        {"K", SensorKind::Thermocouple, "mV", -270, 1370, 3},
        {"b", SensorKind::Thermocouple, "mV", 0, 1800, 2},
        {"PT100", SensorKind::ResistanceThermometer, "Ω", -200, 850, 8},
        {"16", SensorKind::ResistanceThermometer, "Ω", -50, 100, 16},
        {"PT1000", SensorKind::ResistanceThermometer, "Ω", -200, 850, std::nullopt},
        {"CVD-ALPHA:100,0.00385,1.5", SensorKind::ResistanceThermometer, "Ω", -200, 850, std::nullopt},
    };
    // Each sensor is checked against its row in turn.
    for (const auto& c : sensors) {
        const Sensor sensor = Named(c.name);
        EXPECT_EQ(sensor.Kind(), c.kind) << c.name;
        EXPECT_EQ(sensor.SignalUnit(), c.unit) << c.name;
        EXPECT_EQ(sensor.Tmin(), c.tmin) << c.name;
        EXPECT_EQ(sensor.Tmax(), c.tmax) << c.name;
        EXPECT_EQ(sensor.Graduation(), c.graduation) << c.name;
        // The signal range is the signal at the range's ends.
        EXPECT_EQ(sensor.SignalAt(sensor.Tmax()), sensor.Smax()) << c.name;
        // For a graduation Smin must equal the catalogue row's value; for the platinum sensors it
        // must equal SignalAt(Tmin).
        if (c.graduation) EXPECT_EQ(sensor.Smin(), GraduationAt(*c.graduation).Smin) << c.name;
        else EXPECT_EQ(sensor.SignalAt(sensor.Tmin()), sensor.Smin()) << c.name;
    }
}

// On values, before any text is written: the equation's resistance is the exact decimal where the
// equation gives one, and the temperature of a resistance is the one it came from, to far below what
// four decimals show.
TEST(SensorModel, PlatinumValuesBothWays) {
    const Sensor pt1000 = Named("PT1000");
    // 1000 · (1 + 3.9083e-3 · 100 − 5.775e-7 · 100²) = 1385.055 exactly; the 80-bit steps stay within
    // a few units of the last place.
    EXPECT_NEAR(static_cast<double>(*pt1000.SignalAt(100) - 1385.055L), 0, 1e-12);
    // Temperatures one ten-thousandth beyond either end give no value; so does a resistance 1 Ω
    // below Smin.
    EXPECT_EQ(pt1000.SignalAt(-200.0001L), std::nullopt);
    EXPECT_EQ(pt1000.SignalAt(850.0001L), std::nullopt);
    EXPECT_EQ(pt1000.TemperatureAt(pt1000.Smin() - 1), std::nullopt);
    // Every 3.7 °C from -200 to 850 °C, R(t) and then t(R) must come back within 1e-9 °C.
    for (int tenths = -2000; tenths <= 8500; tenths += 37) {
        // Dividing in Extended keeps t as the nearest 80-bit value to the tenth.
        const Extended t = Extended(tenths) / 10;
        const std::optional<Extended> r = pt1000.SignalAt(t);
        ASSERT_TRUE(r) << static_cast<double>(t);
        const std::optional<Extended> back = pt1000.TemperatureAt(*r);
        ASSERT_TRUE(back) << static_cast<double>(t);
        EXPECT_NEAR(static_cast<double>(*back - t), 0, 1e-9) << static_cast<double>(t);
    }
}

// Graduations on values give what the window's interpolation gives.
TEST(SensorModel, GraduationValuesAreTheTablesInterpolation) {
    // Four temperatures per graduation, both range ends included, must match SignalAtTemperature
    // exactly.
    for (GraduationIndex g = 0; g < GraduationCount; ++g) {
        const Sensor sensor(g);
        for (const Extended t : {Extended(GraduationAt(g).Tmin), Extended(0), Extended(37.5L), Extended(GraduationAt(g).Tmax)}) {
            EXPECT_EQ(sensor.SignalAt(t), SignalAtTemperature(t, g)) << g << ' ' << static_cast<double>(t);
        }
        // The middle of the signal range must read as TemperatureAtSignal's Celsius.
        const Extended middle = (GraduationAt(g).Smin + GraduationAt(g).Smax) / 2;
        EXPECT_EQ(sensor.TemperatureAt(middle), TemperatureAtSignal(middle, g)->Celsius) << g;
    }
}

// The terminals at T: E(t) − E(T) on values, and the hot end of a measured EMF.
TEST(ReferenceJunctionModel, MeasuredEmfAndHotEndOnValues) {
    const Sensor k = Named("K");
    // At builds a junction only when the sensor and the temperature allow it; ASSERT stops before
    // the optional is dereferenced.
    const std::optional<ReferenceJunction> at25 = ReferenceJunction::At(k, 25);
    ASSERT_TRUE(at25);
    EXPECT_EQ(at25->JunctionEmf(), 1.0002L);  // K's 25 °C entry
    // The difference of the two entries in 80 bits (a wider long double would subtract in its own width).
    const Extended measured100 = Extended(4.0962L) - Extended(1.0002L);
    // E(100) − E(25) with both entries taken from K's table.
    EXPECT_EQ(at25->MeasuredEmfAt(100), measured100);
    // At the junction's own temperature the measured EMF is 0.
    EXPECT_EQ(at25->MeasuredEmfAt(25), 0);
    // The hot end of E(100) − E(25) is the temperature of K's 100 °C entry, so the junction EMF is
    // added back before the table is read.
    EXPECT_EQ(at25->HotEndAt(measured100), k.TemperatureAt(4.0962L));
    // A hot end beyond K's range gives no EMF.
    EXPECT_EQ(at25->MeasuredEmfAt(1370.0001L), std::nullopt);
    EXPECT_EQ(at25->HotEndAt(54.8186L), std::nullopt);  // 54.8186 + 1.0002 is beyond K's last entry

    const std::optional<ReferenceJunction> atZero = ReferenceJunction::At(k, 0);
    ASSERT_TRUE(atZero);
    EXPECT_EQ(atZero->JunctionEmf(), 0);
    // With the junction at 0 °C the measured EMF is the table's own: 4.0962 mV at 100 °C.
    EXPECT_EQ(atZero->MeasuredEmf("100", TemperatureUnit::Celsius, "."), ConversionOutcome::Converted("4.0962"));
    // 212 °F is 100 °C, so the measured EMF is 4.0962 − 1.0002 = 3.096.
    EXPECT_EQ(at25->MeasuredEmf("212", TemperatureUnit::Fahrenheit, "."), ConversionOutcome::Converted("3.096"));
    // A lone "-" clears the hot-end conversion as it does on a Sensor.
    EXPECT_EQ(at25->HotEndTemperature("-", TemperatureUnit::Kelvin, "."), ConversionOutcome::Cleared());

    // Only thermocouples have a reference junction, and only inside their range.
    EXPECT_FALSE(ReferenceJunction::At(Named("PT100"), 25));
    EXPECT_FALSE(ReferenceJunction::At(Named("PT1000"), 25));
    // A junction temperature one ten-thousandth beyond either end is refused; the end itself is
    // accepted.
    EXPECT_FALSE(ReferenceJunction::At(k, -270.0001L));
    EXPECT_FALSE(ReferenceJunction::At(k, 1370.0001L));
    EXPECT_TRUE(ReferenceJunction::At(k, 1370));
}

}  // namespace
}  // namespace tarnvell
