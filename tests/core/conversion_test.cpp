/*
 * Tests the table conversions TemperatureToSignal and SignalToTemperature through the text a user
 * types and the text the other field then shows. Most cases are rows of Case fed to one
 * parameterized test, which resolves the designation with IndexOf, calls the chosen direction and
 * compares the whole ConversionOutcome: converted text, cleared, or out of range. Texts that are
 * no number must throw EConvertError, and an index outside the catalogue must throw
 * std::out_of_range. Sweeps over the whole catalogue tie both directions to the tables: every
 * entry converts to itself, and four-decimal temperatures survive a round trip.
 */
#include "core/conversion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/number_text.h"
#include "tests/core/test_support.h"

namespace tarnvell {
namespace {

// Says which field was typed into: ToSignal reads a temperature and gives the signal text, and
// ToTemperature does the reverse.
enum class Direction { ToSignal, ToTemperature };

// One conversion of a field's text: which field was typed into, on which graduation, with which
// decimal separator, and what the other field shows.
struct Case {
    const char* name;
    Direction direction;
    std::string_view graduation;  // designation
    std::string text;
    ConversionOutcome expected;
    // Only the comma-locale rows pass a comma, and their expected text then carries the same
    // separator, as in 0,64959.
    std::string_view separator = ".";
};

// gtest finds this overload by argument-dependent lookup and uses it to print a failing parameter
// as the call it stands for, followed by the expected outcome printed through ConversionOutcome's
// own PrintTo.
void PrintTo(const Case& c, std::ostream* out) {
    *out << (c.direction == Direction::ToSignal ? "TemperatureToSignal" : "SignalToTemperature") << '(' << c.graduation
         << ", \"" << Visible(c.text) << "\", '" << c.separator << "') -> ";
    PrintTo(c.expected, out);
}

ConversionOutcome Convert(Direction direction, std::string_view text, std::string_view graduation,
                          std::string_view separator) {
    const GraduationIndex index = IndexOf(graduation);
    // Both directions take the same arguments, so a row holds only the designation, and the
    // direction picks the function.
    return direction == Direction::ToSignal ? TemperatureToSignal(text, index, separator)
                                            : SignalToTemperature(text, index, separator);
}

// Shorthand for an expected Converted outcome holding exactly this text, so that a row's kind and
// text are compared in one EXPECT_EQ.
ConversionOutcome Shows(std::string text) { return ConversionOutcome::Converted(std::move(text)); }
// gtest appends the returned name to the instantiation's prefix. It must be unique within one
// instantiation and made of letters, digits and underscores, but the same name, such as Empty, may
// recur in another instantiation.
std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

// These named outcomes and direction constants keep each row on one line.
const ConversionOutcome Cleared = ConversionOutcome::Cleared();
const ConversionOutcome OutOfRange = ConversionOutcome::OutOfRange();
constexpr Direction ToSignal = Direction::ToSignal;
constexpr Direction ToTemperature = Direction::ToTemperature;

class ConversionGives : public testing::TestWithParam<Case> {};

TEST_P(ConversionGives, TheOtherFieldsText) {
    const Case& c = GetParam();
    // Kind and text are compared together, so the right number with the wrong kind fails, and so
    // does the right kind with a text off by one digit.
    EXPECT_EQ(Convert(c.direction, c.text, c.graduation, c.separator), c.expected);
}

// ---- Temperature to signal. Interpolated values worked by hand from the two entries around t.

INSTANTIATE_TEST_SUITE_P(ToSignalInterpolation, ConversionGives,
                         testing::Values(Case{"S_100_5", ToSignal, "S", "100.5", Shows("0.64959")},
                                         Case{"S_minus47", ToSignal, "S", "-47", Shows("-0.22348")},
                                         Case{"K_26_3", ToSignal, "K", "26.3", Shows("1.053006")},
                                         Case{"K_minus2_5", ToSignal, "K", "-2.5", Shows("-0.0983")},
                                         Case{"K_1", ToSignal, "K", "1", Shows("0.03958")},
                                         Case{"K_100OnAnEntry", ToSignal, "K", "100", Shows("4.0962")},
                                         Case{"PT100_37", ToSignal, "PT100", "37", Shows("114.382")},
                                         Case{"PT100_minus38_25", ToSignal, "PT100", "-38.25", Shows("84.963")},
                                         Case{"CU50_12_34", ToSignal, "CU50", "12.34", Shows("52.645228")},
                                         Case{"B1_333_3333", ToSignal, "B1", "333.3333", Shows("103.5533279")},
                                         Case{"E_999_99", ToSignal, "E", "999.99", Shows("76.3720484")},
                                         Case{"S_25WithBlanks", ToSignal, "S", " 25 ", Shows("0.1426")},
                                         Case{"S_1e3", ToSignal, "S", "1e3", Shows("9.5871")},
                                         Case{"S_1E_plus2", ToSignal, "S", "1E+2", Shows("0.6459")},
                                         Case{"S_1e", ToSignal, "S", "1e", Shows("0.00546")},
                                         Case{"S_1e_minus", ToSignal, "S", "1e-", Shows("0.00546")},
                                         Case{"S_DigitThenSeparator", ToSignal, "S", "5.", Shows("0.0273")},
                                         Case{"S_SeparatorThenDigit", ToSignal, "S", ".5", Shows("0.00273")}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(ToSignalSmallAndNegative, ConversionGives,
                         testing::Values(Case{"S_0_01Scientific", ToSignal, "S", "0.01", Shows("5.46E-5")},
                                         Case{"S_0_001Scientific", ToSignal, "S", "0.001", Shows("5.46E-6")},
                                         Case{"S_0_02StillFixed", ToSignal, "S", "0.02", Shows("0.0001092")},
                                         Case{"B_1NegativeAboveZero", ToSignal, "B", "1", Shows("-0.00022")},
                                         Case{"B_3NegativeAboveZero", ToSignal, "B", "3", Shows("-0.00066")}),
                         CaseName);

// An empty text or a sign alone clears the other field instead of reading as zero. A separator,
// with or without a sign, reads as zero and shows the entry at 0 °C: 0 for S and 100 for PT100,
// which -0 also gives.
INSTANTIATE_TEST_SUITE_P(ToSignalZeroAndEmpty, ConversionGives,
                         testing::Values(Case{"Empty", ToSignal, "S", "", Cleared},
                                         Case{"LoneMinus", ToSignal, "S", "-", Cleared},
                                         Case{"LonePlus", ToSignal, "PT100", "+", Cleared},
                                         Case{"S_SeparatorAlone", ToSignal, "S", ".", Shows("0")},
                                         Case{"PT100_SeparatorAlone", ToSignal, "PT100", ".", Shows("100")},
                                         Case{"S_MinusSeparator", ToSignal, "S", "-.", Shows("0")},
                                         Case{"PT100_MinusZero", ToSignal, "PT100", "-0", Shows("100")},
                                         Case{"PT100_PlusSeparator", ToSignal, "PT100", "+.", Shows("100")}),
                         CaseName);

// At Tmin and Tmax the entry itself is shown, and 1765.0 counts as 1765. A ten-thousandth beyond
// either end is out of range, and so is anything below 0 °C for B, whose range starts there.
INSTANTIATE_TEST_SUITE_P(ToSignalBounds, ConversionGives,
                         testing::Values(Case{"S_Tmin", ToSignal, "S", "-50", Shows("-0.2356")},
                                         Case{"S_Tmax", ToSignal, "S", "1765", Shows("18.6615")},
                                         Case{"S_TmaxWithDecimal", ToSignal, "S", "1765.0", Shows("18.6615")},
                                         Case{"K_Tmin", ToSignal, "K", "-270", Shows("-6.4577")},
                                         Case{"BA3_Tmin", ToSignal, "BA3", "-50", Shows("240")},
                                         Case{"BA3_Tmax", ToSignal, "BA3", "100", Shows("417.3")},
                                         Case{"B_Tmin", ToSignal, "B", "0", Shows("0")},
                                         Case{"B_Tmax", ToSignal, "B", "1800", Shows("13.5913")},
                                         Case{"S_JustAboveTmax", ToSignal, "S", "1765.0001", OutOfRange},
                                         Case{"S_JustBelowTmin", ToSignal, "S", "-50.0001", OutOfRange},
                                         Case{"B_JustBelowZero", ToSignal, "B", "-0.0001", OutOfRange},
                                         Case{"K_FarBelow", ToSignal, "K", "-273.15", OutOfRange}),
                         CaseName);

// Too large to count in 5 °C steps (beyond ±2^63 · 5): far outside every range, not an arithmetic error.
TEST(TemperatureToSignal, HugeTemperaturesAreOutOfRangeOnEveryGraduation) {
    for (const Graduation& g : GraduationCatalogue()) {
        // These texts straddle the limit of counting in 5 °C steps, 2^63 · 5 ≈ 4.6e19: 4e19 lies
        // below it and 5e19 above it. Both must give OutOfRange, as must 1e300 and 1e4932.
        for (const char* text :
             {"40000000000000000000", "50000000000000000000", "-50000000000000000000", "1e300", "-1e300", "1e4932"})
            EXPECT_EQ(TemperatureToSignal(text, g.Index, "."), OutOfRange) << g.Designation << ' ' << text;
    }
}

TEST(TemperatureToSignal, EveryEntryTemperatureGivesTheEntryItself) {
    for (const Graduation& g : GraduationCatalogue()) {
        for (int k = 0; k < g.EntryCount; ++k) {
            // Entry k lies at FirstTemperature + TableStep · k. On K, whose first entry is at -270
            // °C, k = 74 gives -270 + 5 · 74 = 100 °C.
            const int temperature = g.FirstTemperature + TableStep * k;
            // The expected text is the stored entry printed by CLibraryGeneral, so a temperature
            // that falls on an entry must come back with no interpolation error at all.
            EXPECT_EQ(TemperatureToSignal(std::to_string(temperature), g.Index, "."),
                      Shows(CLibraryGeneral(g.Table[static_cast<std::size_t>(k)])))
                << g.Designation << ' ' << temperature;
        }
    }
}

// ---- Signal to temperature. Interpolated values: r = (m − p) / ((o − p) / 5) + Tf − 5, worked by hand.

INSTANTIATE_TEST_SUITE_P(ToTemperatureInterpolation, ConversionGives,
                         testing::Values(Case{"S_minus0_1", ToTemperature, "S", "-0.1", Shows("-19.4332")},
                                         Case{"S_minus0_01", ToTemperature, "S", "-0.01", Shows("-1.8727")},
                                         Case{"K_minus3_4", ToTemperature, "K", "-3.4", Shows("-95.013")},
                                         Case{"PT100_110", ToTemperature, "PT100", "110", Shows("25.6959")},
                                         Case{"PT100_50", ToTemperature, "PT100", "50", Shows("-125.1456")},
                                         Case{"T_minus6_2", ToTemperature, "T", "-6.2", Shows("-253.4146")},
                                         Case{"T_minus6_19", ToTemperature, "T", "-6.19", Shows("-251.6725")},
                                         Case{"S_1", ToTemperature, "S", "1", Shows("146.2972")},
                                         Case{"S_0_01", ToTemperature, "S", "0.01", Shows("1.8315")},
                                         Case{"K_4_096", ToTemperature, "K", "4.096", Shows("99.9952")},
                                         Case{"K_20", ToTemperature, "K", "20", Shows("484.8803")},
                                         Case{"CU50_60", ToTemperature, "CU50", "60", Shows("46.7072")},
                                         Case{"BA3_241", ToTemperature, "BA3", "241", Shows("-49.1729")}),
                         CaseName);

// Temperatures near zero are shown without a leading zero, as .0256 and -.0002. One that rounds to
// zero at four decimals shows as the empty text, not 0, while an exact entry, such as PT100's 100,
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    ToTemperatureNearZero, ConversionGives,
    testing::Values(Case{"S_TinyNegative", ToTemperature, "S", "-0.000001", Shows("-.0002")},
                    Case{"PT100_JustBelowR0", ToTemperature, "PT100", "99.99", Shows("-.0255")},
                    Case{"PT100_JustAboveR0", ToTemperature, "PT100", "100.01", Shows(".0256")},
                    Case{"PT100_RoundsToAFewTenThousandths", ToTemperature, "PT100", "100.0001", Shows(".0003")},
                    Case{"PT100_RoundsToZeroIsEmpty", ToTemperature, "PT100", "100.00001", Shows("")}),
    CaseName);

// A signal equal to an entry gives that entry's whole temperature, and the first and last entries
// give the graduation's bounds; a trailing zero changes nothing. A signal even slightly beyond
// Smin or Smax, such as 18.66151 on S, is out of range.
INSTANTIATE_TEST_SUITE_P(ToTemperatureEntriesAndBounds, ConversionGives,
                         testing::Values(Case{"K_EntryGivesWholeNumber", ToTemperature, "K", "4.0962", Shows("100")},
                                         Case{"PT100_R0", ToTemperature, "PT100", "100", Shows("0")},
                                         Case{"CU50_R0", ToTemperature, "CU50", "50", Shows("0")},
                                         Case{"K_FirstEntry", ToTemperature, "K", "-6.4577", Shows("-270")},
                                         Case{"J_FirstEntry", ToTemperature, "J", "-8.0954", Shows("-210")},
                                         Case{"J_LastEntry", ToTemperature, "J", "69.5532", Shows("1200")},
                                         Case{"T_FirstEntry", ToTemperature, "T", "-6.2575", Shows("-270")},
                                         Case{"S_Smin", ToTemperature, "S", "-0.2356", Shows("-50")},
                                         Case{"S_Smax", ToTemperature, "S", "18.6615", Shows("1765")},
                                         Case{"S_SmaxTrailingZero", ToTemperature, "S", "18.66150", Shows("1765")},
                                         Case{"BA2_SingleSmax", ToTemperature, "BA2", "333.25", Shows("650")},
                                         Case{"BA3_SingleSmin", ToTemperature, "BA3", "240", Shows("-50")},
                                         Case{"PT100_Smin", ToTemperature, "PT100", "18.52", Shows("-200")},
                                         Case{"PT100_Smax", ToTemperature, "PT100", "390.48", Shows("850")},
                                         Case{"S_AboveSmax", ToTemperature, "S", "18.6616", OutOfRange},
                                         Case{"S_JustAboveSmax", ToTemperature, "S", "18.66151", OutOfRange},
                                         Case{"S_BelowSmin", ToTemperature, "S", "-0.2357", OutOfRange},
                                         Case{"BA2_AboveSmax", ToTemperature, "BA2", "333.26", OutOfRange},
                                         Case{"BA3_BelowSmin", ToTemperature, "BA3", "239.9999", OutOfRange},
                                         Case{"T_BelowSmin", ToTemperature, "T", "-6.2576", OutOfRange},
                                         Case{"Empty", ToTemperature, "S", "", Cleared},
                                         Case{"LoneMinus", ToTemperature, "K", "-", Cleared},
                                         Case{"LonePlus", ToTemperature, "K", "+", Cleared}),
                         CaseName);

// B falls from 0 mV at 0 °C to -0.0026 mV at 20 °C and is back at 0.0007 mV only at 45 °C. Signals
// that match none of these entries lie on the line from 40 °C (-0.0005) to 45 °C (0.0007), extended.
INSTANTIATE_TEST_SUITE_P(ToTemperatureBLowEnd, ConversionGives,
                         testing::Values(Case{"Zero", ToTemperature, "B", "0", Shows("0")},
                                         Case{"EntryAt5", ToTemperature, "B", "-0.0011", Shows("5")},
                                         Case{"LowestEntryAt20", ToTemperature, "B", "-0.0026", Shows("20")},
                                         Case{"EntryAt25", ToTemperature, "B", "-0.0025", Shows("25")},
                                         Case{"EntryAt40", ToTemperature, "B", "-0.0005", Shows("40")},
                                         Case{"BetweenEntriesUses40To45", ToTemperature, "B", "-0.0004",
                                              Shows("40.4167")},
                                         Case{"SmallPositive", ToTemperature, "B", "0.0001", Shows("42.5")},
                                         Case{"LineContinuesBelow40", ToTemperature, "B", "-0.001", Shows("37.9167")},
                                         Case{"NearTheBottom", ToTemperature, "B", "-0.00255", Shows("31.4583")},
                                         Case{"Threshold", ToTemperature, "B", "0.0007", Shows("45")},
                                         Case{"AboveThreshold", ToTemperature, "B", "0.001", Shows("45.9375")},
                                         Case{"Smax", ToTemperature, "B", "13.5913", Shows("1800")},
                                         Case{"BelowSmin", ToTemperature, "B", "-0.00261", OutOfRange},
                                         Case{"NegativeZero", ToTemperature, "B", "-0", Shows("0")}),
                         CaseName);

// A comma locale reads and writes commas in both directions, in the fixed and the scientific form.
INSTANTIATE_TEST_SUITE_P(CommaLocale, ConversionGives,
                         testing::Values(Case{"ToSignal", ToSignal, "S", "100,5", Shows("0,64959"), ","},
                                         Case{"ToSignalScientific", ToSignal, "S", "0,01", Shows("5,46E-5"), ","},
                                         Case{"ToTemperature", ToTemperature, "S", "-0,1", Shows("-19,4332"), ","},
                                         Case{"ToTemperatureNoLeadingZero", ToTemperature, "PT100", "100,01",
                                              Shows(",0256"), ","}),
                         CaseName);

// ---- Texts that are no number: EConvertError, in both directions.

struct NoNumberCase {
    const char* name;
    Direction direction;
    std::string text;
    // Defaults to a point. The rows that pass a comma check that a point is then refused.
    std::string_view separator = ".";
};

// Prints the call alone, because a failing row expected an exception and has no outcome to show.
void PrintTo(const NoNumberCase& c, std::ostream* out) {
    *out << (c.direction == Direction::ToSignal ? "TemperatureToSignal" : "SignalToTemperature") << "(\""
         << Visible(c.text) << "\", '" << c.separator << "')";
}

class ConversionFails : public testing::TestWithParam<NoNumberCase> {};

TEST_P(ConversionFails, ForATextThatIsNoNumber) {
    const NoNumberCase& c = GetParam();
    // Every row uses graduation S, and Convert must throw EConvertError rather than return any
    // outcome, Cleared included.
    EXPECT_THROW(Convert(c.direction, c.text, "S", c.separator), EConvertError);
}

// Blanks around a number are accepted, since S_25WithBlanks converts " 25 ". A text is no number
// when it has a lone minus with a blank beside it, a tab, a minus inside the number, a second
// separator or the other locale's separator. The lambda names these rows because CaseName takes
// Case, not NoNumberCase.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, ConversionFails,
    testing::Values(
        NoNumberCase{"ToSignal_BlankThenMinus", ToSignal, " -"}, NoNumberCase{"ToSignal_MinusInside", ToSignal, "3-5"},
        NoNumberCase{"ToSignal_Tab", ToSignal, "\t25"}, NoNumberCase{"ToSignal_CommaUnderPointLocale", ToSignal, "1,5"},
        NoNumberCase{"ToSignal_Letters", ToSignal, "abc"},
        NoNumberCase{"ToSignal_PointUnderCommaLocale", ToSignal, "100.5", ","},
        // A digit typed after the red out-of-range text makes a text that is no number.
        NoNumberCase{"ToTemperature_OutOfRangeTextAndDigit", ToTemperature, std::string(OutOfRangeText) + "1"},
        NoNumberCase{"ToTemperature_MinusThenBlank", ToTemperature, "- "},
        NoNumberCase{"ToTemperature_SecondSeparator", ToTemperature, "1.5."},
        NoNumberCase{"ToTemperature_PointUnderCommaLocale", ToTemperature, "-0.1", ","}),
    [](const testing::TestParamInfo<NoNumberCase>& info) { return std::string(info.param.name); });

TEST(Conversions, IndexOutsideTheCatalogueIsRefused) {
    // -1 and GraduationCount are the indices just outside the catalogue on each side, and both
    // directions must refuse them with std::out_of_range.
    for (GraduationIndex index : {-1, GraduationCount}) {
        EXPECT_THROW(TemperatureToSignal("1", index, "."), std::out_of_range) << index;
        EXPECT_THROW(SignalToTemperature("1", index, "."), std::out_of_range) << index;
    }
}

// Every entry's value, typed as its shortest decimal text, gives back its temperature.
TEST(SignalToTemperature, EveryEntryGivesItsTemperature) {
    for (const Graduation& g : GraduationCatalogue()) {
        for (int k = 0; k < g.EntryCount; ++k) {
            // The entry, printed as its shortest text, is typed as the signal. The result must be
            // the entry's whole temperature, as std::to_string writes it, with no decimals.
            const std::string signal = CLibraryGeneral(g.Table[static_cast<std::size_t>(k)]);
            EXPECT_EQ(SignalToTemperature(signal, g.Index, "."),
                      Shows(std::to_string(g.FirstTemperature + TableStep * k)))
                << g.Designation << ' ' << signal;
        }
    }
}

// A temperature with at most four decimals, typed, converted to the signal text and that text converted
// back, shows the very text that was typed: on every graduation, but on B only from 45 °C (below, one
// signal belongs to two temperatures). The texts are written from whole units of 0.0001 °C.
TEST(RoundTrip, FourDecimalTemperaturesComeBack) {
    for (const Graduation& g : GraduationCatalogue()) {
        // Both ends are counted in units of 0.0001 °C: S runs from -50 · 10000 = -500000 to 1765 ·
        // 10000 = 17650000. On B, FirstUnambiguousTemperature starts the walk above the range
        // where one signal has two temperatures.
        const long long start = FirstUnambiguousTemperature(g) * 10000LL, last = g.LastTemperature() * 10000LL;
        int checked = 0;
        // A stride prime to 10000 visits every kind of last digit and every 5 °C step.
        for (long long units = start; units <= last; units += 1237) {
            const std::string typed = FourDecimalText(units);
            const ConversionOutcome signal = TemperatureToSignal(typed, g.Index, ".");
            // ASSERT ends this test at the first temperature that gives no converted signal, since
            // there would be no signal text to convert back.
            ASSERT_EQ(signal.Kind, OutcomeKind::Converted) << g.Designation << ' ' << typed;
            // The result can equal the typed text only because that text already has the shown
            // form: no leading zero and no trailing zeros.
            EXPECT_EQ(SignalToTemperature(signal.Text, g.Index, "."), Shows(typed))
                << g.Designation << ": " << typed << " -> " << signal.Text;
            ++checked;
        }
        // This guards against a graduation being passed over almost untried. BA3, from -50 to 100
        // °C, still gives 1500000 / 1237 ≈ 1213 points.
        EXPECT_GT(checked, 100) << g.Designation;
    }
}

// The texts take the form the temperature field shows. Zero is 0, and whole numbers carry no
// separator (-2700000 gives -270). Trailing zeros drop (1230 gives .123), and a value below one
// loses its leading zero but keeps its sign (-3 gives -.0003).
TEST(RoundTrip, TemperatureTextsAreWrittenFromWholeUnits) {
    EXPECT_EQ(FourDecimalText(0), "0");
    EXPECT_EQ(FourDecimalText(5000), ".5");
    EXPECT_EQ(FourDecimalText(-5000), "-.5");
    EXPECT_EQ(FourDecimalText(-2700000), "-270");
    EXPECT_EQ(FourDecimalText(1234567), "123.4567");
    EXPECT_EQ(FourDecimalText(1230), ".123");
    EXPECT_EQ(FourDecimalText(10001), "1.0001");
    EXPECT_EQ(FourDecimalText(-3), "-.0003");
}

}  // namespace
}  // namespace tarnvell
