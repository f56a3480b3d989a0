// Standard platinum resistance thermometers by the ITS-90, thermistors and 4–20 mA transmitters, against
// values computed at 40 digits by tools/lab_reference.py independently of this code; ln x within one unit
// in the last place; the refusals of coefficients and transmitter ranges; NE 43's classes at their edges.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>
#include <string>

#include "core/exponential.h"
#include "core/number_text.h"
#include "core/sensor.h"
#include "core/sensor_catalogue.h"
#include "core/transmitter.h"
#include "tests/core/lab_reference_cases.h"
#include "tests/core/test_support.h"

namespace tarnvell {
namespace {

namespace reference = lab_reference;

Sensor Found(const std::string& name) {
    const SensorLookup lookup = FindSensor(name);
    if (!lookup.Found) throw std::invalid_argument("no sensor " + name + ": " + lookup.Refusal);
    return *lookup.Found;
}

TemperatureUnit UnitNamed(const char* name) { return *FindTemperatureUnit(name); }

// ---- Both directions against the 40-digit values

TEST(LabReference, SprtResistanceAtTemperatures) {
    for (const reference::TextCase& c : reference::SprtTemperatureToSignal) {
        EXPECT_EQ(Found(c.Sensor).ToSignal(c.Text, UnitNamed(c.Unit), "."), ConversionOutcome::Converted(c.Shown))
            << c.Sensor << " at " << c.Text << ' ' << c.Unit;
    }
}

TEST(LabReference, SprtTemperatureAtResistances) {
    for (const reference::TextCase& c : reference::SprtSignalToTemperature) {
        EXPECT_EQ(Found(c.Sensor).ToTemperature(c.Text, UnitNamed(c.Unit), "."), ConversionOutcome::Converted(c.Shown))
            << c.Sensor << " at " << c.Text << " Ω in " << c.Unit;
    }
}

TEST(LabReference, ThermistorResistanceAtTemperatures) {
    for (const reference::TextCase& c : reference::ThermistorTemperatureToSignal) {
        EXPECT_EQ(Found(c.Sensor).ToSignal(c.Text, UnitNamed(c.Unit), "."), ConversionOutcome::Converted(c.Shown))
            << c.Sensor << " at " << c.Text << ' ' << c.Unit;
    }
}

TEST(LabReference, ThermistorTemperatureAtResistances) {
    for (const reference::TextCase& c : reference::ThermistorSignalToTemperature) {
        EXPECT_EQ(Found(c.Sensor).ToTemperature(c.Text, UnitNamed(c.Unit), "."), ConversionOutcome::Converted(c.Shown))
            << c.Sensor << " at " << c.Text << " Ω in " << c.Unit;
    }
}

Transmitter RangedOn(const Sensor& sensor, const std::string& range, TemperatureUnit unit) {
    const std::size_t comma = range.find(',');
    const Extended lrv = ToCelsius(ParseNumber(range.substr(0, comma), "."), unit);
    const Extended urv = ToCelsius(ParseNumber(range.substr(comma + 1), "."), unit);
    return *Transmitter::Ranged(sensor, lrv, urv).Made;
}

TEST(LabReference, Transmitters) {
    for (const reference::LoopCase& c : reference::Transmitters) {
        const TemperatureUnit unit = UnitNamed(c.Unit);
        const Transmitter transmitter = RangedOn(Found(c.Sensor), c.Range, unit);
        const std::string direction = c.Direction;
        const OrConvertFault<LoopOutcome> got = direction == "ToCurrent" ? transmitter.TryToCurrent(c.Text, unit, ".")
                                                : direction == "FromCurrent"
                                                    ? transmitter.TryFromCurrent(c.Text, unit, ".")
                                                    : transmitter.TryCurrentToSignal(c.Text, ".", {});
        ASSERT_TRUE(got.HasValue()) << c.Text;
        EXPECT_EQ(got.Value().Outcome, ConversionOutcome::Converted(c.Shown))
            << c.Sensor << ' ' << c.Range << ' ' << c.Direction << ' ' << c.Text;
    }
}

// Every subrange in both directions, with its ends; both thermistor forms; the fixed points of the
// scale on a thermometer with no deviation; the three transmitter directions.
TEST(LabReference, CoverEverySubrangeAndForm) {
    std::set<std::string> forward, inverse, loops;
    for (const auto& c : reference::SprtTemperatureToSignal)
        forward.insert(std::string(c.Sensor) + '@' + c.Text);
    for (const auto& c : reference::SprtSignalToTemperature)
        inverse.insert(c.Sensor);
    for (const auto& c : reference::Transmitters)
        loops.insert(c.Direction);
    std::set<int> subranges;
    for (const std::string& sensorAndText : forward) {
        const std::string name = sensorAndText.substr(0, sensorAndText.find('@'));
        EXPECT_TRUE(inverse.count(name)) << name;
        const Sensor sensor = Found(name);
        for (const Extended end : {sensor.Tmin(), sensor.Tmax()})
            EXPECT_TRUE(forward.count(name + '@' + FormatGeneral(end, "."))) << name << ' ' << FormatGeneral(end, ".");
        subranges.insert(std::stoi(name.substr(name.find(',') + 1)));
    }
    EXPECT_EQ(subranges, (std::set<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    for (const char* fixedPoint : {"SPRT:25.5,6,0,0,0,0@231.928", "SPRT:25.5,6,0,0,0,0@419.527",
                                   "SPRT:25.5,6,0,0,0,0@660.323", "SPRT:25.5,6,0,0,0,0@961.78",
                                   "SPRT:25.5,5,0,0@-38.8344", "SPRT:25.5,5,0,0@29.7646", "SPRT:25.5,4,0@-189.3442"})
        EXPECT_TRUE(forward.count(fixedPoint)) << fixedPoint;
    std::set<std::string> forms;
    for (const auto& c : reference::ThermistorTemperatureToSignal)
        forms.insert(std::string(c.Sensor).substr(0, std::string(c.Sensor).find(':')));
    EXPECT_EQ(forms, (std::set<std::string>{"NTC", "NTC-BETA"}));
    EXPECT_EQ(loops, (std::set<std::string>{"ToCurrent", "FromCurrent", "CurrentToSignal"}));
}

// ---- SPRTs

// At the ITS-90's fixed points a thermometer with no deviation has RTPW × Wr of the scale's Table 1 (to
// its 8 digits), and its printed resistance reads back to the fixed point within 0.01 mK (the printed
// 109.303723 Ω lies 0.45 µΩ below R(961.78 °C), 5.9 µK, and is written 961.77999).
TEST(Sprt, FixedPointsOfTheScale) {
    const struct {
        const char* sensor;
        const char* celsius;
        Extended tableWr;
    } points[] = {
        {"SPRT:25.5,4,0", "-189.3442", 0.21585975L},    {"SPRT:25.5,5,0,0", "-38.8344", 0.84414211L},
        {"SPRT:25.5,5,0,0", "29.7646", 1.11813889L},    {"SPRT:25.5,9,0,0", "231.928", 1.89279768L},
        {"SPRT:25.5,8,0,0", "419.527", 2.56891730L},    {"SPRT:25.5,7,0,0,0", "660.323", 3.37600860L},
        {"SPRT:25.5,6,0,0,0,0", "961.78", 4.28642053L},
    };
    for (const auto& p : points) {
        const Sensor sensor = Found(p.sensor);
        const Extended t = ParseNumber(p.celsius, ".");
        EXPECT_LE(Abs(*sensor.SignalAt(t) - 25.5L * p.tableWr), 25.5L * 0.5e-8L) << p.sensor << ' ' << p.celsius;
        const ConversionOutcome r = sensor.ToSignal(p.celsius, TemperatureUnit::Celsius, ".");
        const std::optional<Extended> back = sensor.TemperatureAt(ParseNumber(r.Text, "."));
        ASSERT_TRUE(back) << p.sensor << ' ' << r.Text;
        EXPECT_LE(Abs(*back - t), 0.00001L) << p.sensor << ' ' << r.Text;
    }
}

// Beyond a subrange's ends, by 0.0001 degree or by more than the rounding of the printed resistance, is out
// of range; the printed resistance of an end reads back as that end even where it lies beyond the end's
// exact resistance (the ideal thermometer's 48.266341 Ω for 231.928 °C lies above 48.2663408… Ω).
TEST(Sprt, EndsOfTheSubranges) {
    for (const char* name :
         {"SPRT:25.5,4,-1.2e-4,-2.3e-5", "SPRT:25.5,5,-1.5e-4,3.4e-5", "SPRT:25.5,6,-1.8e-4,2.5e-5,-1.2e-6,4.1e-5",
          "SPRT:25.5,9,0,0", "SPRT:0.25,10,4.4e-4", "SPRT:25.5,11,-9.9e-4"}) {
        const Sensor sensor = Found(name);
        EXPECT_FALSE(sensor.SignalAt(sensor.Tmin() - 0.0001L)) << name;
        EXPECT_FALSE(sensor.SignalAt(sensor.Tmax() + 0.0001L)) << name;
        EXPECT_FALSE(sensor.TemperatureAt(sensor.Smin() - 0.000001L)) << name;
        EXPECT_FALSE(sensor.TemperatureAt(sensor.Smax() + 0.000001L)) << name;
        // Within the resistance's rounding of 0.5 µΩ, 5 µK at 0.1 Ω/°C.
        for (const Extended end : {sensor.Tmin(), sensor.Tmax()}) {
            const std::string printed = sensor.SignalText(*sensor.SignalAt(end), ".");
            const std::optional<Extended> back = sensor.TemperatureAt(ParseNumber(printed, "."));
            ASSERT_TRUE(back) << name << ' ' << printed;
            EXPECT_LE(Abs(*back - end), 0.0005L / *sensor.SensitivityAt(end)) << name << ' ' << printed;
        }
    }
    EXPECT_EQ(Found("SPRT:25.5,9,0,0").ToTemperature("48.266341", TemperatureUnit::Celsius, "."),
              ConversionOutcome::Converted("231.928"));
}

// dR/dt against the slope of the resistance over ±0.001 °C, across each kind of deviation function.
TEST(Sprt, SensitivityIsTheResistancesSlope) {
    for (const char* name : {"SPRT:25.5,4,-1.2e-4,-2.3e-5", "SPRT:25.5,5,-1.5e-4,3.4e-5",
                             "SPRT:25.5,6,-1.8e-4,2.5e-5,-1.2e-6,4.1e-5", "SPRT:25.5,11,-9.9e-4"}) {
        const Sensor sensor = Found(name);
        for (int i = 1; i < 10; ++i) {
            const Extended t = sensor.Tmin() + (sensor.Tmax() - sensor.Tmin()) * i / 10;
            const Extended h = 0.001L;
            const Extended slope = (*sensor.SignalAt(t + h) - *sensor.SignalAt(t - h)) / (2 * h);
            EXPECT_LE(Abs(*sensor.SensitivityAt(t) / slope - 1), 1e-6L) << name << " at " << i;
        }
    }
}

struct RefusedName {
    const char* name;
    const char* refusal;
};

TEST(Sprt, CoefficientsThatMakeNoThermometerAreRefused) {
    const RefusedName refused[] = {
        {"SPRT:25.5,10", "SPRT:RTPW,SUBRANGE,a,b,c,d takes three to six numbers, not 2"},
        {"SPRT:25.5,6,0,0,0,0,0", "SPRT:RTPW,SUBRANGE,a,b,c,d takes three to six numbers, not 7"},
        {"sprt:25.5,3,0", "SUBRANGE must be 4 to 11, the ITS-90 subranges from the argon triple point up, not 3"},
        {"SPRT:25.5,6.5,0", "SUBRANGE must be 4 to 11, the ITS-90 subranges from the argon triple point up, not 6.5"},
        {"SPRT:25.5,10,0,0", "subrange 10 takes a only, not 2 coefficients"},
        {"SPRT:25.5,4,0,0,0", "subrange 4 takes a and b only, not 3 coefficients"},
        {"SPRT:25.5,7,0,0,0,0", "subrange 7 takes a, b and c only, not 4 coefficients"},
        {"SPRT:0,6,0", "RTPW must be above 0 Ω"},
        {"SPRT:-25.5,6,0", "RTPW must be above 0 Ω"},
        // The slope 1 − a of W − ΔW is 0: W no longer follows Wr.
        {"SPRT:25.5,11,1", "the resistance must rise all the way from 0.01 to 29.7646 °C, and does not"},
        // 1 − 2b(W − 1) turns negative at W = 2, below W(961.78 °C).
        {"SPRT:25.5,6,0,0.25", "the resistance must rise all the way from 0.01 to 961.78 °C, and does not"},
        // d's term turns the slope down above the aluminium point only.
        {"SPRT:25.5,6,0,0,0,1", "the resistance must rise all the way from 0.01 to 961.78 °C, and does not"},
        // Subrange 4's b·x·ln W turns the slope down towards the argon point.
        {"SPRT:25.5,4,0,-0.5", "the resistance must rise all the way from -189.3442 to 0.01 °C, and does not"},
        {"SPRT:1e-9,10,0", "RTPW is too small: the resistance at 0.01 °C is 0 when written with six decimals"},
        {"SPRT:5e4931,6,0", "RTPW is too large: the resistance at 961.78 °C is too large for 80-bit numbers"},
    };
    for (const RefusedName& r : refused) {
        const SensorLookup lookup = FindSensor(r.name);
        EXPECT_FALSE(lookup.Found) << r.name;
        EXPECT_EQ(lookup.Refusal, r.refusal) << r.name;
    }
    const SensorLookup comma = FindSensor("SPRT:25,5,6,1e-4x");
    ASSERT_TRUE(comma.NoNumber);
    EXPECT_EQ(comma.NoNumber->Text(), "1e-4x");
}

// Large but rising deviations make a thermometer still, converted both ways: a coefficient is refused only
// where the curve stops rising.
TEST(Sprt, LargeDeviationsThatStillRise) {
    for (const char* name :
         {"SPRT:25.5,11,0.999", "SPRT:25.5,6,0,0.07", "SPRT:25.5,4,0,0.3", "SPRT:25.5,6,0,0,0,0.2"}) {
        const Sensor sensor = Found(name);
        for (int i = 0; i <= 20; ++i) {
            const Extended t = sensor.Tmin() + (sensor.Tmax() - sensor.Tmin()) * i / 20;
            const Extended r = *sensor.SignalAt(t);
            EXPECT_GT(*sensor.SensitivityAt(t), 0) << name << " at " << i;
            EXPECT_LE(Abs(*sensor.TemperatureAt(r) - t), 1e-9L) << name << " at " << i;
        }
    }
}

// ---- Thermistors

TEST(Thermistor, DataSheetExamples) {
    EXPECT_EQ(Found("NTC:1.288e-3,2.356e-4,9.557e-8").ToTemperature("5000", TemperatureUnit::Celsius, "."),
              ConversionOutcome::Converted("25.0282"));
    EXPECT_EQ(Found("ntc-beta:10000,3950").ToSignal("50", TemperatureUnit::Celsius, "."),
              ConversionOutcome::Converted("3588.1826"));
}

// The resistance falls as the temperature rises: Smin at Tmax, Smax at Tmin; beyond either end nothing;
// the printed resistances of the ends read back; the sensitivity is negative.
TEST(Thermistor, RangeAndFallingResistance) {
    for (const char* name : {"NTC:1.288e-3,2.356e-4,9.557e-8", "NTC-BETA:10000,3950", "NTC-BETA:4700,3977,-40,300"}) {
        const Sensor sensor = Found(name);
        EXPECT_EQ(sensor.Kind(), SensorKind::ResistanceThermometer);
        EXPECT_EQ(sensor.SignalAt(sensor.Tmax()), sensor.Smin()) << name;
        EXPECT_EQ(sensor.SignalAt(sensor.Tmin()), sensor.Smax()) << name;
        EXPECT_FALSE(sensor.SignalAt(sensor.Tmin() - 0.0001L)) << name;
        EXPECT_FALSE(sensor.SignalAt(sensor.Tmax() + 0.0001L)) << name;
        EXPECT_FALSE(sensor.TemperatureAt(sensor.Smin() - 0.0001L)) << name;
        EXPECT_FALSE(sensor.TemperatureAt(sensor.Smax() + 0.0001L)) << name;
        const std::optional<Extended> top =
            sensor.TemperatureAt(ParseNumber(sensor.SignalText(sensor.Smin(), "."), "."));
        const std::optional<Extended> bottom =
            sensor.TemperatureAt(ParseNumber(sensor.SignalText(sensor.Smax(), "."), "."));
        ASSERT_TRUE(top && bottom) << name;
        EXPECT_LE(Abs(*top - sensor.Tmax()), 0.001L) << name;
        EXPECT_LE(Abs(*bottom - sensor.Tmin()), 0.001L) << name;
        EXPECT_LT(*sensor.SensitivityAt(25), 0) << name;
    }
    EXPECT_EQ(Found("NTC-BETA:10000,3950").Tmin(), -55);
    EXPECT_EQ(Found("NTC-BETA:10000,3950").Tmax(), 150);
    EXPECT_EQ(Found("NTC-BETA:4700,3977,-40,300").Tmax(), 300);
}

TEST(Thermistor, CoefficientsThatMakeNoThermistorAreRefused) {
    const RefusedName refused[] = {
        {"NTC:1.288e-3,2.356e-4", "NTC:A,B,C,TMIN,TMAX takes three or five numbers, not 2"},
        {"NTC:1.288e-3,2.356e-4,9.557e-8,0", "NTC:A,B,C,TMIN,TMAX takes three or five numbers, not 4"},
        {"NTC-BETA:10000", "NTC-BETA:R25,BETA,TMIN,TMAX takes two or four numbers, not 1"},
        {"NTC:1.288e-3,0,9.557e-8", "B must be above 0"},
        {"NTC-BETA:0,3950", "R25 must be above 0 Ω"},
        {"NTC-BETA:10000,-3950", "BETA must be above 0 K"},
        {"NTC-BETA:10000,3950,-273.15,0", "TMIN must lie above -273.15 °C"},
        {"NTC-BETA:10000,3950,20,20", "TMIN must lie below TMAX"},
        // A negative C turns 1/T down from ln R = √(B / 3|C|) = 2.87 on, below every resistance needed.
        {"NTC:1.288e-3,2.356e-4,-9.557e-6", "the resistance must fall all the way from -55 to 150 °C, and does not"},
        {"NTC-BETA:1e-4000,3950", "the resistance at 150 °C is 0 when written with four decimals"},
        {"NTC-BETA:10000,3950,-273,0", "the resistance at -273 °C is too large for 80-bit numbers"},
    };
    for (const RefusedName& r : refused) {
        const SensorLookup lookup = FindSensor(r.name);
        EXPECT_FALSE(lookup.Found) << r.name;
        EXPECT_EQ(lookup.Refusal, r.refusal) << r.name;
    }
    const SensorLookup noNumber = FindSensor("NTC:1.288e-3,2,356e-4,9.557e-8");
    EXPECT_EQ(noNumber.Refusal, "NTC:A,B,C,TMIN,TMAX takes three or five numbers, not 4");
    const SensorLookup comma = FindSensor("NTC-BETA:10000,3950K");
    ASSERT_TRUE(comma.NoNumber);
    EXPECT_EQ(comma.NoNumber->Text(), "3950K");
    // A negative C still makes a thermistor where 1/T rises over the range's resistances.
    EXPECT_TRUE(FindSensor("NTC:1.288e-3,2.356e-4,-1e-8").Found);
}

// ---- Transmitters

// NE 43's classes on both sides of every boundary.
TEST(Transmitter, LoopCurrentClassesAtTheirEdges) {
    const struct {
        const char* milliamps;
        LoopCurrent current;
    } cases[] = {
        {"-1", LoopCurrent::Failure},         {"0", LoopCurrent::Failure},
        {"3.5999", LoopCurrent::Failure},     {"3.6", LoopCurrent::Failure},
        {"3.6001", LoopCurrent::OutOfRange},  {"3.7999", LoopCurrent::OutOfRange},
        {"3.8", LoopCurrent::SaturatedLow},   {"3.9999", LoopCurrent::SaturatedLow},
        {"4", LoopCurrent::Measurement},      {"12", LoopCurrent::Measurement},
        {"20", LoopCurrent::Measurement},     {"20.0001", LoopCurrent::SaturatedHigh},
        {"20.5", LoopCurrent::SaturatedHigh}, {"20.5001", LoopCurrent::OutOfRange},
        {"20.9999", LoopCurrent::OutOfRange}, {"21", LoopCurrent::Failure},
        {"21.0001", LoopCurrent::Failure},    {"1e300", LoopCurrent::Failure},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyLoopCurrent(ParseNumber(c.milliamps, ".")), c.current) << c.milliamps;
}

TEST(Transmitter, LoopCheckOfAKTransmitter) {
    const Transmitter k = *Transmitter::Ranged(Sensor(IndexOf("K")), 0, 400).Made;
    const auto shown = [](const OrConvertFault<LoopOutcome>& outcome) { return outcome.Value().Outcome; };
    EXPECT_EQ(shown(k.TryFromCurrent("12", TemperatureUnit::Celsius, ".")), ConversionOutcome::Converted("200"));
    EXPECT_EQ(shown(k.TryToCurrent("200", TemperatureUnit::Celsius, ".")), ConversionOutcome::Converted("12"));
    // K's table at 200 °C.
    EXPECT_EQ(shown(k.TryCurrentToSignal("12", ".", {})), ConversionOutcome::Converted("8.1385"));
    const LoopOutcome failed = k.TryFromCurrent("3.5", TemperatureUnit::Celsius, ".").Value();
    EXPECT_EQ(failed.Current, LoopCurrent::Failure);
    EXPECT_EQ(failed.Outcome, ConversionOutcome::OutOfRange());
}

// What each class of current gives: failure and out-of-range currents no temperature, saturated ones the
// line carried on, and a temperature beyond the sensor's range out of range whatever the current says.
TEST(Transmitter, CurrentsOfEveryClass) {
    const Sensor k(IndexOf("K"));
    const Transmitter t = *Transmitter::Ranged(k, 0, 400).Made;
    const Transmitter toTheTop = *Transmitter::Ranged(k, 0, k.Tmax()).Made;
    const struct {
        const Transmitter* transmitter;
        const char* text;
        LoopOutcome outcome;
    } cases[] = {
        {&t, "", {ConversionOutcome::Cleared(), LoopCurrent::Measurement}},
        {&t, "-", {ConversionOutcome::Cleared(), LoopCurrent::Measurement}},
        {&t, "3.6", {ConversionOutcome::OutOfRange(), LoopCurrent::Failure}},
        {&t, "3.7", {ConversionOutcome::OutOfRange(), LoopCurrent::OutOfRange}},
        {&t, "3.8", {ConversionOutcome::Converted("-5"), LoopCurrent::SaturatedLow}},
        {&t, "4", {ConversionOutcome::Converted("0"), LoopCurrent::Measurement}},
        {&t, "20", {ConversionOutcome::Converted("400"), LoopCurrent::Measurement}},
        {&t, "20.5", {ConversionOutcome::Converted("412.5"), LoopCurrent::SaturatedHigh}},
        {&t, "20.7", {ConversionOutcome::OutOfRange(), LoopCurrent::OutOfRange}},
        {&t, "21", {ConversionOutcome::OutOfRange(), LoopCurrent::Failure}},
        {&toTheTop, "20", {ConversionOutcome::Converted("1370"), LoopCurrent::Measurement}},
        {&toTheTop, "20.1", {ConversionOutcome::OutOfRange(), LoopCurrent::SaturatedHigh}},
    };
    for (const auto& c : cases) {
        const OrConvertFault<LoopOutcome> got = c.transmitter->TryFromCurrent(c.text, TemperatureUnit::Celsius, ".");
        ASSERT_TRUE(got.HasValue()) << c.text;
        EXPECT_EQ(got.Value(), c.outcome) << '"' << c.text << '"';
    }
    // Towards a current, the line is held at 3.8 and 20.5 mA beyond them; outside the sensor's range nothing.
    EXPECT_EQ(t.TryToCurrent("-100", TemperatureUnit::Celsius, ".").Value(),
              (LoopOutcome{ConversionOutcome::Converted("3.8"), LoopCurrent::SaturatedLow}));
    EXPECT_EQ(t.TryToCurrent("1000", TemperatureUnit::Celsius, ".").Value(),
              (LoopOutcome{ConversionOutcome::Converted("20.5"), LoopCurrent::SaturatedHigh}));
    EXPECT_EQ(t.TryToCurrent("1400", TemperatureUnit::Celsius, ".").Value(),
              LoopOutcome{ConversionOutcome::OutOfRange()});
    const OrConvertFault<LoopOutcome> noNumber = t.TryFromCurrent("12 mA", TemperatureUnit::Celsius, ".");
    ASSERT_FALSE(noNumber.HasValue());
    EXPECT_EQ(noNumber.Fault().Text(), "12 mA");
}

TEST(Transmitter, RangesThatMakeNoTransmitterAreRefused) {
    const Sensor k(IndexOf("K"));
    EXPECT_EQ(Transmitter::Ranged(k, 400, 0).Refusal, Transmitter::Fault::NotRising);
    EXPECT_EQ(Transmitter::Ranged(k, 100, 100).Refusal, Transmitter::Fault::NotRising);
    EXPECT_EQ(Transmitter::Ranged(k, -300, 100).Refusal, Transmitter::Fault::LowerOutOfRange);
    EXPECT_EQ(Transmitter::Ranged(k, 0, 2000).Refusal, Transmitter::Fault::UpperOutOfRange);
    const Transmitter::Ranging whole = Transmitter::Ranged(k, k.Tmin(), k.Tmax());
    ASSERT_TRUE(whole.Made);
    // 4 and 20 mA are the range's ends to the last bit.
    EXPECT_EQ(whole.Made->TemperatureAt(4), k.Tmin());
    EXPECT_EQ(whole.Made->TemperatureAt(20), k.Tmax());
    EXPECT_EQ(whole.Made->CurrentAt(k.Tmin()), Extended(4));
    EXPECT_EQ(whole.Made->CurrentAt(k.Tmax()), Extended(20));
}

// A thermocouple's signal for a current, measured against terminals at 25 °C: E(t) − E(25).
TEST(Transmitter, SignalAgainstAReferenceJunction) {
    const Sensor k(IndexOf("K"));
    const Transmitter t = *Transmitter::Ranged(k, 0, 400).Made;
    const std::optional<ReferenceJunction> junction = ReferenceJunction::At(k, 25);
    EXPECT_EQ(t.TryCurrentToSignal("12", ".", junction).Value().Outcome,
              ConversionOutcome::Converted(FormatGeneral(*k.SignalAt(200) - *k.SignalAt(25), ".")));
}

// ---- ln x

Extended FromBitsText(const std::string& text) {
    unsigned signAndExponent = 0;
    unsigned long long significand = 0;
    std::sscanf(text.c_str(), "%4X:%16llX", &signAndExponent, &significand);
    return static_cast<Extended>(SoftExtended::FromBits(static_cast<std::uint16_t>(signAndExponent), significand));
}

// ln x against the nearest 80-bit value of the 40-digit result: within one unit in the last place, on both
// sides of the places where the reduction changes, near 1, over the sensors' ranges and far out.
TEST(Logarithm, WithinOneUnitInTheLastPlace) {
    for (const reference::LnCase& c : reference::Logarithms) {
        const Extended x = FromBitsText(c.Bits);
        const Extended expected = FromBitsText(c.Ln);
        const Extended got = Ln(x);
        const Extended unit = Abs(NextAfter(expected, Extended(2) * expected) - expected);
        EXPECT_LE(Abs(got - expected), unit)
            << "ln " << c.Argument << " = " << FormatGeneral(got, ".") << ", not " << FormatGeneral(expected, ".");
    }
}

TEST(Logarithm, EdgesOfTheRange) {
    constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(Ln(1), 0);
    EXPECT_EQ(Ln(0), -Infinity);
    EXPECT_EQ(Ln(-0.0L), -Infinity);
    EXPECT_EQ(Ln(Infinity), Infinity);
    EXPECT_TRUE(IsNaN(Ln(-1)));
    EXPECT_TRUE(IsNaN(Ln(-Infinity)));
    EXPECT_TRUE(IsNaN(Ln(std::numeric_limits<Extended>::quiet_NaN())));
    // e^(ln x) comes back to x within a few units in the last place.
    for (const Extended x : {Extended(0.21585975L), Extended(1.5L), Extended(25.5L), Extended(5000), Extended(1e-30L)})
        EXPECT_LE(Abs(Exp(Ln(x)) / x - 1), 1e-17L) << FormatGeneral(x, ".");
}

}  // namespace
}  // namespace tarnvell
