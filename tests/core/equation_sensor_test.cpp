// The graduations by the equations their tables were made from, against values computed at 40 digits
// by tools/equation_reference.py, independently of this code; the exponential under K's term; and the
// ties between the two methods: the equation at every table entry gives the entry, to the table's own
// rounding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "core/exponential.h"
#include "core/graduation_equations.h"
#include "core/its90_thermocouples.h"
#include "core/number_text.h"
#include "core/sensor.h"
#include "core/sensor_catalogue.h"
#include "tests/core/equation_reference_cases.h"
#include "tests/core/test_support.h"

namespace tarnvell {
namespace {

namespace reference = equation_reference;

Sensor ByEquation(std::string_view name) { return Sensor(IndexOf(name), Method::Equation); }

TemperatureUnit UnitNamed(const char* name) { return *FindTemperatureUnit(name); }

// ---- Both directions and the sensitivity, against the 40-digit values

TEST(EquationReference, SignalAtTemperatures) {
    for (const reference::TextCase& c : reference::TemperatureToSignal) {
        EXPECT_EQ(ByEquation(c.Sensor).ToSignal(c.Text, UnitNamed(c.Unit), "."), ConversionOutcome::Converted(c.Shown))
            << c.Sensor << " at " << c.Text << ' ' << c.Unit;
    }
}

TEST(EquationReference, TemperatureAtSignals) {
    for (const reference::TextCase& c : reference::SignalToTemperature) {
        EXPECT_EQ(ByEquation(c.Sensor).ToTemperature(c.Text, UnitNamed(c.Unit), "."),
                  ConversionOutcome::Converted(c.Shown))
            << c.Sensor << " at " << c.Text << " in " << c.Unit;
    }
}

TEST(EquationReference, SensitivityAtTemperatures) {
    for (const reference::TextCase& c : reference::Sensitivity) {
        EXPECT_EQ(ByEquation(c.Sensor).ToSensitivity(c.Text, UnitNamed(c.Unit), "."),
                  ConversionOutcome::Converted(c.Shown))
            << c.Sensor << " at " << c.Text << ' ' << c.Unit;
    }
}

// Values a calibrator shows, from a 40-digit evaluation of the standards: where the table method's
// interpolation differs in the fourth decimal, beyond the tables' ranges, and the sensitivity.
TEST(EquationReference, CalibratorDigits) {
    enum Way { ToSignal, ToTemperature, Slope };
    const struct {
        const char* sensor;
        Way way;
        const char* unit;
        const char* text;
        const char* shown;
    } cases[] = {
        {"K", ToSignal, "C", "-197.5", "-5.8527"},     {"E", ToSignal, "C", "-267.5", "-9.8295"},
        {"S", ToSignal, "C", "1768.1", "18.6935"},     {"K", ToSignal, "C", "1372", "54.8864"},
        {"B", ToSignal, "C", "1820", "13.8203"},       {"K", ToSignal, "C", "100", "4.0962"},
        {"K", ToTemperature, "C", "4.096", "99.9944"}, {"PT100", ToTemperature, "C", "110", "25.684"},
        {"K", Slope, "C", "100", "41.3686"},           {"K", Slope, "C", "0", "39.4501"},
        {"S", Slope, "C", "1000", "11.5393"},          {"T", Slope, "C", "-100", "28.3946"},
        {"PT100", Slope, "C", "100", ".3793"},         {"K", Slope, "F", "212", "22.9825"},
    };
    for (const auto& c : cases) {
        const Sensor sensor = ByEquation(c.sensor);
        const TemperatureUnit unit = UnitNamed(c.unit);
        const ConversionOutcome got = c.way == ToSignal        ? sensor.ToSignal(c.text, unit, ".")
                                      : c.way == ToTemperature ? sensor.ToTemperature(c.text, unit, ".")
                                                               : sensor.ToSensitivity(c.text, unit, ".");
        EXPECT_EQ(got, ConversionOutcome::Converted(c.shown)) << c.sensor << ' ' << c.text;
    }
}

// The reference cases reach every graduation, and every subrange boundary of the thermocouples.
TEST(EquationReference, CoverEveryGraduationAndBoundary) {
    std::set<std::string> forward, inverse, sensitivity;
    for (const auto& c : reference::TemperatureToSignal)
        forward.insert(std::string(c.Sensor) + '@' + c.Text);
    for (const auto& c : reference::SignalToTemperature)
        inverse.insert(c.Sensor);
    for (const auto& c : reference::Sensitivity)
        sensitivity.insert(std::string(c.Sensor) + '@' + c.Text);
    for (const Graduation& g : GraduationCatalogue()) {
        const std::string name(g.Designation);
        EXPECT_TRUE(inverse.count(name)) << name;
        const Sensor sensor = ByEquation(name);
        for (const Extended bound : {sensor.Tmin(), sensor.Tmax()}) {
            const std::string text = FormatGeneral(bound, ".");
            if (name != "CU100") {  // CU100's ends lie on rounding ties, which the tool leaves out
                EXPECT_TRUE(forward.count(name + '@' + text)) << name << ' ' << text;
            }
            EXPECT_TRUE(sensitivity.count(name + '@' + text)) << name << ' ' << text;
        }
    }
    for (const Its90ReferenceFunction& f : Its90ReferenceFunctions()) {
        for (std::size_t i = 1; i < f.Subranges.size(); ++i) {
            const std::string at = std::string(f.Designation) + '@' + FormatGeneral(f.Subranges[i].Low, ".");
            EXPECT_TRUE(forward.count(at)) << at;
            EXPECT_TRUE(sensitivity.count(at)) << at;
        }
    }
}

// ---- Ranges

// The standards' full ranges, and the signal range from the equation's own ends.
TEST(EquationSensor, RangesOfEveryGraduation) {
    const struct {
        const char* name;
        Extended tmin, tmax;
        SensorKind kind;
    } ranges[] = {
        {"S", -50, 1768.1L, SensorKind::Thermocouple},
        {"R", -50, 1768.1L, SensorKind::Thermocouple},
        {"B", 0, 1820, SensorKind::Thermocouple},
        {"K", -270, 1372, SensorKind::Thermocouple},
        {"N", -270, 1300, SensorKind::Thermocouple},
        {"E", -270, 1000, SensorKind::Thermocouple},
        {"J", -210, 1200, SensorKind::Thermocouple},
        {"T", -270, 400, SensorKind::Thermocouple},
        {"PT100", -200, 850, SensorKind::ResistanceThermometer},
        {"PT10", -200, 850, SensorKind::ResistanceThermometer},
        {"CU50", -50, 150, SensorKind::ResistanceThermometer},
        {"CU100", -50, 150, SensorKind::ResistanceThermometer},
        {"B1", -200, 500, SensorKind::ResistanceThermometer},
        {"B2", -200, 500, SensorKind::ResistanceThermometer},
        {"BA1", -200, 650, SensorKind::ResistanceThermometer},
        {"BA2", -200, 650, SensorKind::ResistanceThermometer},
        {"BA3", -50, 100, SensorKind::ResistanceThermometer},
    };
    for (const auto& r : ranges) {
        const Sensor sensor = ByEquation(r.name);
        EXPECT_EQ(sensor.Name(), r.name);
        EXPECT_EQ(sensor.Kind(), r.kind) << r.name;
        EXPECT_EQ(sensor.Tmin(), r.tmin) << r.name;
        EXPECT_EQ(sensor.Tmax(), r.tmax) << r.name;
        EXPECT_FALSE(sensor.Graduation()) << r.name << " converts by no table";
        EXPECT_EQ(sensor.SignalAt(r.tmax), sensor.Smax()) << r.name;
        if (std::string_view(r.name) != "B") {  // B's Smin is the bottom of its dip
            EXPECT_EQ(sensor.SignalAt(r.tmin), sensor.Smin()) << r.name;
        }
        // A temperature or signal just outside is out of range, in every direction.
        const Extended below = r.tmin - 0.0001L, above = r.tmax + 0.0001L;
        EXPECT_FALSE(sensor.SignalAt(below)) << r.name;
        EXPECT_FALSE(sensor.SignalAt(above)) << r.name;
        EXPECT_FALSE(sensor.SensitivityAt(below)) << r.name;
        EXPECT_FALSE(sensor.SensitivityAt(above)) << r.name;
        EXPECT_FALSE(sensor.TemperatureAt(sensor.Smax() + 0.0001L)) << r.name;
        EXPECT_FALSE(sensor.TemperatureAt(sensor.Smin() - 0.0001L)) << r.name;
        EXPECT_EQ(sensor.TemperatureAt(sensor.Smax()), r.tmax) << r.name;
    }
}

// Texts at the edges: a bound typed in °F comes out of (°F − 32) × 5 / 9 a unit in the last place beside
// the bound, and still counts as the bound; 0.0001 further is out. The printed signal at a bound may lie
// beyond the bound's exact signal (K: E(1372) = 54.886364 mV, printed 54.8864), and is then out of range.
TEST(EquationSensor, TextsAtTheEdgesOfTheRanges) {
    constexpr auto C = TemperatureUnit::Celsius, F = TemperatureUnit::Fahrenheit, K = TemperatureUnit::Kelvin;
    const struct {
        const char* sensor;
        TemperatureUnit unit;
        bool toSignal;
        const char* text;
        ConversionOutcome expected;
    } cases[] = {
        {"S", F, true, "3214.58", ConversionOutcome::Converted("18.6935")},
        {"S", F, true, "3214.5801", ConversionOutcome::OutOfRange()},
        {"S", K, true, "2041.25", ConversionOutcome::Converted("18.6935")},
        {"S", C, true, "1768.1001", ConversionOutcome::OutOfRange()},
        {"K", F, true, "2501.6", ConversionOutcome::Converted("54.8864")},
        {"K", C, true, "-270.0001", ConversionOutcome::OutOfRange()},
        // K's EMF at 1372 °C, 54.886364 mV, is written 54.8864: that text, beyond the exact end, reads
        // back as the end, as the last row of a table must; one more in the last decimal does not.
        {"K", C, false, "54.8864", ConversionOutcome::Converted("1372")},
        {"K", C, false, "54.8865", ConversionOutcome::OutOfRange()},
        {"B", C, false, "13.8203", ConversionOutcome::Converted("1820")},
        {"K", C, false, "54.8863", ConversionOutcome::Converted("1371.9981")},
        {"S", C, false, "18.6935", ConversionOutcome::Converted("1768.096")},
        {"S", C, false, "18.6936", ConversionOutcome::OutOfRange()},
        // B below about 42 °C: an EMF at or below 0 mV belongs to two temperatures
        {"B", C, false, "0", ConversionOutcome::OutOfRange()},
        {"B", C, false, "-0.0001", ConversionOutcome::OutOfRange()},
        {"B", C, false, "-0.0025", ConversionOutcome::OutOfRange()},
        {"B", C, false, "-0.0026", ConversionOutcome::OutOfRange()},
        {"B", C, true, "0", ConversionOutcome::Converted("0")},
        {"B", C, true, "21", ConversionOutcome::Converted("-.0026")},
        {"B", C, true, "42.1321", ConversionOutcome::Converted("0")},
        {"PT100", C, false, "18.5201", ConversionOutcome::Converted("-200")},
        {"PT100", C, false, "18.52", ConversionOutcome::OutOfRange()},
        {"CU50", C, true, "150.0001", ConversionOutcome::OutOfRange()},
        {"K", C, true, "", ConversionOutcome::Cleared()},
        {"K", C, false, "-", ConversionOutcome::Cleared()},
    };
    for (const auto& c : cases) {
        const Sensor sensor = ByEquation(c.sensor);
        EXPECT_EQ(c.toSignal ? sensor.ToSignal(c.text, c.unit, ".") : sensor.ToTemperature(c.text, c.unit, "."),
                  c.expected)
            << c.sensor << (c.toSignal ? " at " : " of ") << c.text;
    }
    EXPECT_EQ(ByEquation("K").ToSensitivity("+", C, "."), ConversionOutcome::Cleared());
    EXPECT_EQ(ByEquation("K").ToSensitivity("1372.0001", C, "."), ConversionOutcome::OutOfRange());
    EXPECT_THROW(ByEquation("K").ToSensitivity("1,5", C, "."), EConvertError);
    // The form that gives the fault as a value, for the module built without exceptions.
    const OrConvertFault<ConversionOutcome> noNumber = ByEquation("K").TryToSensitivity("1,5", C, ".");
    ASSERT_FALSE(noNumber.HasValue());
    EXPECT_EQ(noNumber.Fault().Message(), "'1,5' is not a valid floating point value");
    EXPECT_EQ(ByEquation("K").ToSensitivity("1,5", C, ","), ConversionOutcome::Converted("39,5228"));
}

// B's EMF falls from 0 mV at 0 °C to its lowest near 21.02 °C and is back at 0 mV near 42.13 °C. Smin is
// the bottom of the dip, -0.0025849719884884136 mV at 40 digits.
TEST(EquationSensor, TypeBDip) {
    const Sensor b = ByEquation("B");
    EXPECT_NEAR(static_cast<double>(b.Smin() - -0.0025849719884884136L), 0, 1e-18);
    EXPECT_EQ(b.SignalAt(0), 0);
    EXPECT_LT(*b.SensitivityAt(10), 0);
    EXPECT_GT(*b.SensitivityAt(21.1L), 0);
    // The smallest EMF the inverse takes lies just above the second zero.
    const std::optional<Extended> t = b.TemperatureAt(1e-12L);
    ASSERT_TRUE(t);
    EXPECT_NEAR(static_cast<double>(*t), 42.132099657, 1e-6);
}

// ---- The two methods agree

// How a graduation's table was made from its relation: the entries rounded to Decimals places, at every
// entry or only at multiples of 10 °C (the others being means of their neighbours), except the entries
// that hold values of their own. BA3 is three times BA2's rounded entries.
struct TableMaking {
    const char* designation;
    int decimals;
    bool multiplesOfTenOnly;
    std::set<int> ownValues;
    int multiple = 1;
};

// At every entry the equation method's value, rounded as the table was, is the entry: one wrong digit of
// a coefficient, on either side, shows here.
TEST(EquationSensor, AgreesWithTheTableAtEveryEntry) {
    const TableMaking makings[] = {
        {"S", 4, false, {}},
        {"R", 4, false, {}},
        {"B", 4, false, {}},
        {"K", 4, false, {}},
        {"N", 4, false, {}},
        {"E", 4, false, {}},
        {"J", 4, false, {}},
        {"T", 4, false, {}},
        {"PT100", 2, false, {}},
        {"PT10", 3, true, {}},
        {"CU50", 3, true, {120}},
        {"CU100", 2, true, {}},
        {"B1", 2, true, {}},
        {"B2", 2, true, {290}},
        {"BA1", 2, true, {280, 380, 570, 640, 650}},
        {"BA2", 2, true, {170, 480, 490, 500, 530, 630}},
        {"BA3", 2, true, {}, 3},
    };
    for (const TableMaking& m : makings) {
        const Graduation& g = Named(m.designation);
        const Sensor sensor = ByEquation(m.designation);
        const Extended scale = ScaleByPowerOfTen(1, m.decimals);
        for (int k = 0; k < g.EntryCount; ++k) {
            const int t = g.FirstTemperature + TableStep * k;
            if ((m.multiplesOfTenOnly && t % 10 != 0) || m.ownValues.count(t)) continue;
            const std::optional<Extended> value = sensor.SignalAt(t);
            ASSERT_TRUE(value) << m.designation << ' ' << t;
            const std::int64_t fromEquation = RoundToInt64(*value / m.multiple * scale);
            const std::int64_t fromTable = RoundToInt64(g.Table[static_cast<std::size_t>(k)] / m.multiple * scale);
            EXPECT_EQ(fromEquation, fromTable) << m.designation << " at " << t << " °C";
        }
    }
}

// With the table method the sensitivity is the slope of the table segment: the one from the entry at or
// below t to the next, at the last entry the one that ends there.
TEST(TableSensitivity, SlopeOfTheSegment) {
    constexpr auto C = TemperatureUnit::Celsius, F = TemperatureUnit::Fahrenheit;
    const struct {
        const char* sensor;
        TemperatureUnit unit;
        const char* text;
        const char* shown;
    } cases[] = {
        {"K", C, "100", "41.34"},       // (4.3029 − 4.0962) / 5 mV/°C
        {"K", C, "102.5", "41.34"},     // inside the same segment
        {"K", C, "104.9999", "41.34"},  //
        {"K", C, "-100", "30.8"},       // -100 to -95 °C: (-3.3996 + 3.5536) / 5
        {"K", C, "-97.5", "30.8"},      //
        {"K", C, "-270", "1.18"},       // the first entry: (-6.4518 + 6.4577) / 5
        {"K", C, "1370", "33.94"},      // the last entry: the segment that ends there
        {"K", F, "212", "22.9667"},     // 41.34 µV/°C · 5/9
        {"B", C, "0", "-.22"},          // into the dip: (-0.0011 − 0) / 5
        {"B", C, "20", ".02"},          // out of it: (-0.0025 + 0.0026) / 5
        {"PT100", C, "100", ".378"},    // (140.40 − 138.51) / 5 Ω/°C
        {"PT100", C, "850", ".292"},    // (390.48 − 389.02) / 5
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sensor(IndexOf(c.sensor)).ToSensitivity(c.text, c.unit, "."), ConversionOutcome::Converted(c.shown))
            << c.sensor << " at " << c.text;
    }
    EXPECT_EQ(Sensor(IndexOf("K")).ToSensitivity("1370.0001", C, "."), ConversionOutcome::OutOfRange());
    EXPECT_EQ(Sensor(IndexOf("K")).ToSensitivity("-270.0001", C, "."), ConversionOutcome::OutOfRange());
    EXPECT_EQ(Sensor(IndexOf("K")).SensitivityUnit(F), "µV/°F");
    EXPECT_EQ(Sensor(IndexOf("PT100")).SensitivityUnit(TemperatureUnit::Kelvin), "Ω/K");
}

// The platinum sensors' sensitivity is their equation's derivative, below 0 °C with the cubic part:
// dR/dt = R0·(A + 2·B·t + C·(4·t³ − 300·t²)). For a Pt1000 at -100 °C: 1000·(3.9083e-3 + 1.155e-4
// − 4.183e-12·(−4e6 − 3e6)) = 4.05308281 Ω/°C; at 100 °C 1000·(3.9083e-3 − 1.155e-4) = 3.7928.
TEST(PlatinumSensitivity, DerivativeOfTheEquation) {
    const Sensor pt1000 = *FindSensor("PT1000").Found;
    EXPECT_EQ(pt1000.ToSensitivity("-100", TemperatureUnit::Celsius, "."), ConversionOutcome::Converted("4.0531"));
    EXPECT_EQ(pt1000.ToSensitivity("100", TemperatureUnit::Celsius, "."), ConversionOutcome::Converted("3.7928"));
    EXPECT_EQ(pt1000.ToSensitivity("850.0001", TemperatureUnit::Celsius, "."), ConversionOutcome::OutOfRange());
    // PT1000 converts by its equation whatever the method.
    EXPECT_EQ(FindSensor("PT1000", Method::Equation).Found->ToSensitivity("100", TemperatureUnit::Celsius, "."),
              ConversionOutcome::Converted("3.7928"));
}

// ---- Round trips

// On values: a temperature's signal read back gives the temperature, to far below what four decimals
// show, over every graduation's whole range (B from where its EMF has a single temperature).
TEST(EquationSensor, TemperatureToSignalAndBackOnValues) {
    for (const Graduation& g : GraduationCatalogue()) {
        const Sensor sensor(g.Index, Method::Equation);
        const Extended first = g.DipThreshold ? Extended(42.2L) : sensor.Tmin();
        for (Extended t = first; t <= sensor.Tmax(); t = t + 0.37L) {
            const std::optional<Extended> back = sensor.TemperatureAt(*sensor.SignalAt(t));
            ASSERT_TRUE(back) << g.Designation << ' ' << static_cast<double>(t);
            EXPECT_NEAR(static_cast<double>(*back - t), 0, 1e-9) << g.Designation << ' ' << static_cast<double>(t);
        }
    }
}

// On texts: signal → temperature → signal gives the signal back, wherever 0.0001 °C (the temperature's
// last decimal) moves the signal by less than its own last decimal; elsewhere (BA3, 1.2 Ω/°C) within one
// unit of it.
TEST(EquationSensor, SignalToTemperatureAndBackOnTexts) {
    for (const Graduation& g : GraduationCatalogue()) {
        const Sensor sensor(g.Index, Method::Equation);
        const std::int64_t first = RoundToInt64(sensor.Smin() * 10000) + 1,
                           last = RoundToInt64(sensor.Smax() * 10000) - 1;
        const std::int64_t step = std::max<std::int64_t>((last - first) / 997, 1);
        for (std::int64_t units = g.DipThreshold ? 1 : first; units <= last; units += step) {
            const std::string signal = FourDecimalText(units);
            const ConversionOutcome temperature = sensor.ToTemperature(signal, TemperatureUnit::Celsius, ".");
            ASSERT_EQ(temperature.Kind, OutcomeKind::Converted) << g.Designation << ' ' << signal;
            const ConversionOutcome back = sensor.ToSignal(temperature.Text, TemperatureUnit::Celsius, ".");
            ASSERT_EQ(back.Kind, OutcomeKind::Converted) << g.Designation << ' ' << signal;
            const Extended t = ParseNumber(temperature.Text, ".");
            if (*sensor.SensitivityAt(t) < 1) {
                EXPECT_EQ(back.Text, signal) << g.Designation << " via " << temperature.Text;
            } else {
                const std::int64_t backUnits = RoundToInt64(ParseNumber(back.Text, ".") * 10000);
                EXPECT_LE(std::llabs(backUnits - units), 1)
                    << g.Designation << ' ' << signal << " via " << temperature.Text;
            }
        }
    }
}

// ---- The exponential

Extended FromBitsText(const std::string& text) {
    unsigned signAndExponent = 0;
    unsigned long long significand = 0;
    std::sscanf(text.c_str(), "%4X:%16llX", &signAndExponent, &significand);
    return static_cast<Extended>(SoftExtended::FromBits(static_cast<std::uint16_t>(signAndExponent), significand));
}

// e^x against the nearest 80-bit value of the 40-digit result: within one unit in the last place, on
// both sides of every place where the reduction by ln 2 changes, over K's whole term and far out.
TEST(Exponential, WithinOneUnitInTheLastPlace) {
    for (const reference::ExpCase& c : reference::Exponentials) {
        const Extended x = FromBitsText(c.Bits);
        const Extended expected = FromBitsText(c.Exp);
        const Extended got = Exp(x);
        const Extended unit = NextAfter(expected, Extended(2) * expected) - expected;
        EXPECT_LE(Abs(got - expected), unit)
            << "e^" << c.Argument << " = " << FormatGeneral(got, ".") << ", not " << FormatGeneral(expected, ".");
    }
}

TEST(Exponential, EdgesOfTheRange) {
    EXPECT_EQ(Exp(0), 1);
    EXPECT_EQ(Exp(-0.0L), 1);
    EXPECT_TRUE(IsInf(Exp(11357.5L)));
    EXPECT_EQ(Exp(-11400.5L), 0);
    EXPECT_TRUE(IsNaN(Exp(std::numeric_limits<Extended>::quiet_NaN())));
    EXPECT_TRUE(IsInf(Exp(std::numeric_limits<Extended>::infinity())));
    EXPECT_EQ(Exp(-std::numeric_limits<Extended>::infinity()), 0);
    EXPECT_TRUE(IsSubnormal(Exp(-11390)));
    EXPECT_EQ(ScaleByPowerOfTwo(3, -5), 0.09375L);
    EXPECT_EQ(ScaleByPowerOfTwo(1, 16383), 0x1p16383L);
    EXPECT_EQ(ScaleByPowerOfTwo(1, -16445), std::numeric_limits<Extended>::denorm_min());
    EXPECT_EQ(ScaleByPowerOfTwo(0x1.8p0L, -16445), 2 * std::numeric_limits<Extended>::denorm_min());  // a tie, to even
}

}  // namespace
}  // namespace tarnvell
