/*
 * Tests how a reference junction at a given terminal temperature shifts thermocouple conversions.
 * MeasuredEmf gives the hot end's table EMF less the junction's EMF, and HotEndTemperature adds
 * the junction's EMF back before looking up the temperature. ReadReferenceJunction reads the
 * terminal temperature against one graduation, and every check here builds its junction that way.
 * Results are compared as ConversionOutcome values against hand-worked table figures, round trips
 * or the plain conversions. Bad junction texts throw UsageError, and text that is no number throws
 * EConvertError when converted.
 */
#include "cli/reference_junction.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/converter_options.h"
#include "core/number_text.h"
#include "tests/core/test_support.h"

namespace tarnvell::cli {
namespace {

// Graduations are looked up by designation once and shared by the parameterised cases and the
// refusal table.
const GraduationIndex S = IndexOf("S"), B = IndexOf("B"), K = IndexOf("K"), PT100 = IndexOf("PT100"),
                      BA3 = IndexOf("BA3");

constexpr TemperatureUnit Celsius = TemperatureUnit::Celsius;

// Wraps a text as a successful outcome, so expected values read as the field would show them.
ConversionOutcome Shows(std::string text) { return ConversionOutcome::Converted(std::move(text)); }

// With terminals at 0 °C the junction changes nothing, in either direction, on every thermocouple.
TEST(ReferenceJunction, AtZeroDegreesGivesTheSameTextsAsWithout) {
    // The list holds empty and sign-only texts, both signed zeros, exponent notation and values
    // beyond some tables' ends. So a junction at 0 °C must reproduce cleared and out-of-range
    // outcomes too, not only conversions.
    const std::vector<std::string> texts = {"",        "-",      "+",      "0",      "-0",   "1",
                                            "-2.5",    "100.5",  "1e3",    "-270",   "1765", "1765.0001",
                                            "-0.2356", "4.0962", "0.0007", "-0.0026"};
    for (const Graduation& g : GraduationCatalogue()) {
        // Resistance thermometers are skipped because ReadReferenceJunction refuses them; see the
        // refusal test below.
        if (!g.IsThermocouple()) continue;
        const ReferenceJunction zero = ReadReferenceJunction("0", g.Index, ".");
        for (const std::string& text : texts) {
            // Each text is tried once as a hot-end temperature and once as an EMF, against the
            // conversions without a junction.
            EXPECT_EQ(zero.MeasuredEmf(text, Celsius, "."), TemperatureToSignal(text, g.Index, "."))
                << g.Designation << " t=" << text;
            EXPECT_EQ(zero.HotEndTemperature(text, Celsius, "."), SignalToTemperature(text, g.Index, "."))
                << g.Designation << " E=" << text;
        }
    }
}

// One row of the K table: the name becomes the test's suffix, the junction is the terminal
// temperature as typed, and toSignal picks the direction.
struct JunctionCase {
    const char* name;
    const char* junction;
    bool toSignal;
    const char* text;
    ConversionOutcome expected;
};

// Lets gtest print a failing row readably; it always says K because every row runs on K.
void PrintTo(const JunctionCase& c, std::ostream* out) {
    *out << "K, terminals at " << c.junction << " °C, " << (c.toSignal ? "hot end " : "EMF ") << '"' << c.text
         << "\" -> ";
    PrintTo(c.expected, out);
}

class KWithJunction : public testing::TestWithParam<JunctionCase> {};

// For example, HotEndBelowZero gives E(-5) − E(25) = -0.1966 − 1.0002 = -1.1968.
TEST_P(KWithJunction, MatchesTheHandWorkedValue) {
    const JunctionCase& c = GetParam();
    const ReferenceJunction junction = ReadReferenceJunction(c.junction, K, ".");
    // When toSignal is true the text is a hot-end temperature and the result is an EMF; when it is
    // false the text is an EMF and the result is a temperature.
    EXPECT_EQ(c.toSignal ? junction.MeasuredEmf(c.text, Celsius, ".") : junction.HotEndTemperature(c.text, Celsius, "."), c.expected);
}

// K entries used: 0 °C 0, 20 °C 0.7981, 25 °C 1.0002, 45 °C 1.8171, 50 °C 2.0231, 100 °C 4.0962,
// 105 °C 4.3029, 1370 °C 54.8186, -5 °C -0.1966.
INSTANTIATE_TEST_SUITE_P(TerminalsAt25, KWithJunction,
                         testing::Values(
                             // E(t) − E(25) = E(t) − 1.0002
                             JunctionCase{"HotEndAtAnEntry", "25", true, "100", Shows("3.096")},
                             JunctionCase{"HotEndAtTheJunction", "25", true, "25", Shows("0")},
                             JunctionCase{"HotEndBelowZero", "25", true, "-5", Shows("-1.1968")},
                             JunctionCase{"HotEndAtTmax", "25", true, "1370", Shows("53.8184")},
                             JunctionCase{"HotEndOutOfRange", "25", true, "1370.5", ConversionOutcome::OutOfRange()},
                             // The temperature of E + 1.0002
                             JunctionCase{"EmfOnAnEntry", "25", false, "3.096", Shows("100")},
                             JunctionCase{"ZeroEmfIsTheJunctionTemperature", "25", false, "0", Shows("25")},
                             JunctionCase{"NegativeEmfDownToZeroDegrees", "25", false, "-1.0002", Shows("0")},
                             // 100 + 0.0002 / ((4.3029 − 4.0962) / 5) = 100.00484
                             JunctionCase{"EmfBetweenEntries", "25", false, "3.0962", Shows("100.0048")},
                             // 45 + (2.0002 − 1.8171) / ((2.0231 − 1.8171) / 5) = 49.44417
                             JunctionCase{"EmfBetween45And50", "25", false, "1", Shows("49.4442")},
                             // 54.8186 − 1.0002 = 53.8184 is the largest EMF the table can reach
                             JunctionCase{"EmfBeyondTheTable", "25", false, "53.8185", ConversionOutcome::OutOfRange()},
                             // Terminals at 22.5 °C: E = 0.7981 + 0.5 · (1.0002 − 0.7981) = 0.89915
                             JunctionCase{"JunctionBetweenEntries", "22.5", true, "100", Shows("3.19705")},
                             JunctionCase{"EmptyTextClears", "25", true, "", ConversionOutcome::Cleared()},
                             JunctionCase{"LoneMinusClears", "25", false, "-", ConversionOutcome::Cleared()}),
                         [](const testing::TestParamInfo<JunctionCase>& info) { return std::string(info.param.name); });

// Unlike the empty text or a lone minus, which clear, text that is no number throws; a leading
// space makes " -" no number.
TEST(ReferenceJunction, TextThatIsNoNumberFailsLikeTheField) {
    const ReferenceJunction junction = ReadReferenceJunction("25", K, ".");
    EXPECT_THROW(junction.MeasuredEmf("abc", Celsius, "."), EConvertError);
    EXPECT_THROW(junction.HotEndTemperature(" -", Celsius, "."), EConvertError);
}

// Converting a hot-end temperature to the measured EMF and back gives the temperature again: well
// within the table step, in fact to the fourth decimal. The texts are written from whole tenths of a
// degree; on B only from 45 °C, since below one EMF belongs to two temperatures.
TEST(ReferenceJunction, InverseOfTheInverseGivesTheTemperatureBack) {
    for (const Graduation& g : GraduationCatalogue()) {
        if (!g.IsThermocouple()) continue;
        // Junction temperatures in tenths of a degree: -10, 0, 22.5, 25 and 60 °C.
        for (const int junctionTenths : {-100, 0, 225, 250, 600}) {
            if (junctionTenths < g.FirstTemperature * 10) continue;  // below B's range
            // Tenths times 1000 are units of 0.0001 °C, for example 225 → 225000, which is what
            // FourDecimalText takes.
            const std::string junctionText = FourDecimalText(junctionTenths * 1000LL);
            const ReferenceJunction junction = ReadReferenceJunction(junctionText, g.Index, ".");
            // A stride of 37.3 °C lands at many different places between table entries, and it
            // starts where an EMF names only one temperature.
            for (int tenths = FirstUnambiguousTemperature(g) * 10; tenths <= g.LastTemperature() * 10; tenths += 373) {
                const std::string typed = FourDecimalText(tenths * 1000LL);
                const ConversionOutcome emf = junction.MeasuredEmf(typed, Celsius, ".");
                // ASSERT ends the test at the first failure, because an EMF that was not converted
                // has no text to turn back.
                ASSERT_EQ(emf.Kind, OutcomeKind::Converted) << g.Designation << ' ' << typed;
                // The temperature must come back as exactly the typed text, not merely near it.
                EXPECT_EQ(junction.HotEndTemperature(emf.Text, Celsius, "."), Shows(typed))
                    << g.Designation << " junction " << junctionText << ": " << typed << " -> " << emf.Text;
            }
        }
    }
}

// Refused: resistance thermometers, temperatures just outside a thermocouple's range, empty or
// non-numeric text, and a comma when the separator is a full stop. The three accepted calls show
// that the exact range ends count as inside and that a comma is fine when it is the separator.
TEST(ReferenceJunction, RefusedForResistanceThermometersAndOutsideTheRange) {
    const struct {
        GraduationIndex graduation;
        const char* text;
    } refused[] = {{PT100, "25"}, {BA3, "0"}, {K, "-270.5"}, {K, "1371"}, {S, "-60"},
                   {B, "-1"},     {K, ""},    {K, "abc"},    {K, "-"},    {K, "25,5"}};
    for (const auto& r : refused)
        EXPECT_THROW(ReadReferenceJunction(r.text, r.graduation, "."), UsageError) << r.graduation << ' ' << r.text;
    EXPECT_NO_THROW(ReadReferenceJunction("-270", K, "."));
    EXPECT_NO_THROW(ReadReferenceJunction("1370", K, "."));
    EXPECT_NO_THROW(ReadReferenceJunction("25,5", K, ","));
}

// A long text is quoted by its ends, whether it lies outside the range or is no number.
TEST(ReferenceJunction, MessagesQuoteALongTextByItsEnds) {
    const struct {
        std::string text;
        std::string message;
    } refused[] = {
        {"-" + std::string(300, '9'), "--reference-junction -" + std::string(31, '9') + "…" + std::string(32, '9') +
                                          " °C is outside the range of K, -270 to 1370 °C"},
        {"1" + std::string(300, '0') + "x", "--reference-junction: '1" + std::string(31, '0') + "…" +
                                                std::string(32, '0') + "x' is not a valid floating point value"},
    };
    // The first text is numeric but out of range and the second is not a number; both messages
    // keep the text's head and tail around an ellipsis.
    for (const auto& r : refused) {
        try {
            ReadReferenceJunction(r.text, K, ".");
            // Reached only when the junction was read without a throw.
            ADD_FAILURE() << r.text << " was taken";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), r.message);
        }
    }
}

}  // namespace
}  // namespace tarnvell::cli
