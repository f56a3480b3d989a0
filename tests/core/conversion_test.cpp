#include "core/conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/entry_search.h"
#include "core/number_text.h"

namespace tarnvell {
namespace {

constexpr GraduationIndex S = 0, B = 2, K = 3, E = 5, J = 6, T = 7, PT100 = 8, CU50 = 10, B1 = 12, BA2 = 15, BA3 = 16;

struct Case {
    const char* name;
    GraduationIndex graduation;
    std::string text;
    ConversionOutcome expected;
};

ConversionOutcome Shows(std::string text) { return ConversionOutcome::Converted(std::move(text)); }
std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

const ConversionOutcome Cleared = ConversionOutcome::Cleared();
const ConversionOutcome OutOfRange = ConversionOutcome::OutOfRange();

// ---- Temperature to signal.

class TemperatureToSignalGives : public testing::TestWithParam<Case> {};

TEST_P(TemperatureToSignalGives, TheSignalFieldText) {
    const Case& c = GetParam();
    EXPECT_EQ(TemperatureToSignal(c.text, c.graduation, "."), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Interpolation, TemperatureToSignalGives,
    testing::Values(
        Case{"S_100_5", S, "100.5", Shows("0.64959")}, Case{"S_minus47", S, "-47", Shows("-0.22348")},
        Case{"K_26_3", K, "26.3", Shows("1.053006")}, Case{"K_minus2_5", K, "-2.5", Shows("-0.0983")},
        Case{"K_1", K, "1", Shows("0.03958")}, Case{"K_100OnAnEntry", K, "100", Shows("4.0962")},
        Case{"PT100_37", PT100, "37", Shows("114.382")}, Case{"PT100_minus38_25", PT100, "-38.25", Shows("84.963")},
        Case{"CU50_12_34", CU50, "12.34", Shows("52.645228")},
        Case{"B1_333_3333", B1, "333.3333", Shows("103.5533279")}, Case{"E_999_99", E, "999.99", Shows("76.3720484")},
        Case{"S_25WithBlanks", S, " 25 ", Shows("0.1426")}, Case{"S_1e3", S, "1e3", Shows("9.5871")},
        Case{"S_1E_plus2", S, "1E+2", Shows("0.6459")}, Case{"S_1e", S, "1e", Shows("0.00546")},
        Case{"S_1e_minus", S, "1e-", Shows("0.00546")}, Case{"S_DigitThenSeparator", S, "5.", Shows("0.0273")},
        Case{"S_SeparatorThenDigit", S, ".5", Shows("0.00273")}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(SmallAndNegativeSignals, TemperatureToSignalGives,
                         testing::Values(Case{"S_0_01Scientific", S, "0.01", Shows("5.46E-5")},
                                         Case{"S_0_001Scientific", S, "0.001", Shows("5.46E-6")},
                                         Case{"S_0_02StillFixed", S, "0.02", Shows("0.0001092")},
                                         Case{"B_1NegativeAboveZero", B, "1", Shows("-0.00022")},
                                         Case{"B_3NegativeAboveZero", B, "3", Shows("-0.00066")}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(ZeroAndEmpty, TemperatureToSignalGives,
                         testing::Values(Case{"Empty", S, "", Cleared}, Case{"LoneMinus", S, "-", Cleared},
                                         Case{"LonePlus", PT100, "+", Cleared},
                                         Case{"S_SeparatorAlone", S, ".", Shows("0")},
                                         Case{"PT100_SeparatorAlone", PT100, ".", Shows("100")},
                                         Case{"S_MinusSeparator", S, "-.", Shows("0")},
                                         Case{"PT100_MinusZero", PT100, "-0", Shows("100")},
                                         Case{"PT100_PlusSeparator", PT100, "+.", Shows("100")}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    Bounds, TemperatureToSignalGives,
    testing::Values(Case{"S_Tmin", S, "-50", Shows("-0.2356")}, Case{"S_Tmax", S, "1765", Shows("18.6615")},
                    Case{"S_TmaxWithDecimal", S, "1765.0", Shows("18.6615")},
                    Case{"K_Tmin", K, "-270", Shows("-6.4577")}, Case{"BA3_Tmin", BA3, "-50", Shows("240")},
                    Case{"BA3_Tmax", BA3, "100", Shows("417.3")}, Case{"B_Tmin", B, "0", Shows("0")},
                    Case{"B_Tmax", B, "1800", Shows("13.5913")}, Case{"S_JustAboveTmax", S, "1765.0001", OutOfRange},
                    Case{"S_JustBelowTmin", S, "-50.0001", OutOfRange},
                    Case{"B_JustBelowZero", B, "-0.0001", OutOfRange}, Case{"K_FarBelow", K, "-273.15", OutOfRange},
                    Case{"S_JustBelowStepLimit", S, "40000000000000000000", OutOfRange},
                    // Too large to count in 5 °C steps: far outside every range, not an arithmetic error.
                    Case{"S_BeyondStepLimit", S, "50000000000000000000", OutOfRange},
                    Case{"K_NegativeBeyondStepLimit", K, "-50000000000000000000", OutOfRange},
                    Case{"T_1e300", T, "1e300", OutOfRange}, Case{"PT100_minus1e300", PT100, "-1e300", OutOfRange},
                    Case{"J_LargestExtended", J, "1e4932", OutOfRange}),
    CaseName);

TEST(TemperatureToSignal, HugeTemperaturesAreOutOfRangeOnEveryGraduation) {
    for (GraduationIndex g = 0; g < GraduationCount; ++g) {
        for (const char* text : {"40000000000000000000", "50000000000000000000", "-50000000000000000000", "1e300"})
            EXPECT_EQ(TemperatureToSignal(text, g, "."), OutOfRange) << g << ' ' << text;
    }
}

TEST(TemperatureToSignal, TextThatIsNoNumberFails) {
    for (const char* text : {" -", "3-5", "\t25", "1,5", "abc"})
        EXPECT_THROW(TemperatureToSignal(text, S, "."), EConvertError) << text;
}

TEST(TemperatureToSignal, CommaLocaleReadsAndWritesCommas) {
    EXPECT_EQ(TemperatureToSignal("100,5", S, ","), Shows("0,64959"));
    EXPECT_EQ(TemperatureToSignal("0,01", S, ","), Shows("5,46E-5"));
    EXPECT_THROW(TemperatureToSignal("100.5", S, ","), EConvertError);
}

TEST(TemperatureToSignal, EveryEntryTemperatureGivesTheEntryItself) {
    for (const Graduation& g : GraduationCatalogue()) {
        for (int k = 0; k < g.EntryCount; ++k) {
            const int temperature = g.FirstTemperature + TableStep * k;
            EXPECT_EQ(TemperatureToSignal(std::to_string(temperature), g.Index, "."),
                      Shows(FormatGeneral(g.Table[static_cast<std::size_t>(k)], ".")))
                << g.Designation << ' ' << temperature;
        }
    }
}

TEST(TemperatureToSignal, IndexOutsideTheCatalogueIsRefused) {
    EXPECT_THROW(TemperatureToSignal("1", 17, "."), std::out_of_range);
}

// ---- Signal to temperature.

class SignalToTemperatureGives : public testing::TestWithParam<Case> {};

TEST_P(SignalToTemperatureGives, TheTemperatureFieldText) {
    const Case& c = GetParam();
    EXPECT_EQ(SignalToTemperature(c.text, c.graduation, "."), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Interpolation, SignalToTemperatureGives,
    testing::Values(Case{"S_minus0_1", S, "-0.1", Shows("-19.4332")}, Case{"S_minus0_01", S, "-0.01", Shows("-1.8727")},
                    Case{"K_minus3_4", K, "-3.4", Shows("-95.013")}, Case{"PT100_110", PT100, "110", Shows("25.6959")},
                    Case{"PT100_50", PT100, "50", Shows("-125.1456")},
                    Case{"T_minus6_2", T, "-6.2", Shows("-253.4146")},
                    Case{"T_minus6_19", T, "-6.19", Shows("-251.6725")}, Case{"S_1", S, "1", Shows("146.2972")},
                    Case{"S_0_01", S, "0.01", Shows("1.8315")}, Case{"K_4_096", K, "4.096", Shows("99.9952")},
                    Case{"K_20", K, "20", Shows("484.8803")}, Case{"CU50_60", CU50, "60", Shows("46.7072")},
                    Case{"BA3_241", BA3, "241", Shows("-49.1729")}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(NearZero, SignalToTemperatureGives,
                         testing::Values(Case{"S_TinyNegative", S, "-0.000001", Shows("-.0002")},
                                         Case{"PT100_JustBelowR0", PT100, "99.99", Shows("-.0255")},
                                         Case{"PT100_JustAboveR0", PT100, "100.01", Shows(".0256")},
                                         Case{"PT100_RoundsToAFewTenThousandths", PT100, "100.0001", Shows(".0003")},
                                         Case{"PT100_RoundsToZeroIsEmpty", PT100, "100.00001", Shows("")}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    EntriesAndBounds, SignalToTemperatureGives,
    testing::Values(
        Case{"K_EntryGivesWholeNumber", K, "4.0962", Shows("100")}, Case{"PT100_R0", PT100, "100", Shows("0")},
        Case{"CU50_R0", CU50, "50", Shows("0")}, Case{"K_FirstEntry", K, "-6.4577", Shows("-270")},
        Case{"J_FirstEntry", J, "-8.0954", Shows("-210")}, Case{"J_LastEntry", J, "69.5532", Shows("1200")},
        Case{"T_FirstEntry", T, "-6.2575", Shows("-270")}, Case{"S_Smin", S, "-0.2356", Shows("-50")},
        Case{"S_Smax", S, "18.6615", Shows("1765")}, Case{"S_SmaxTrailingZero", S, "18.66150", Shows("1765")},
        Case{"BA2_SingleSmax", BA2, "333.25", Shows("650")}, Case{"BA3_SingleSmin", BA3, "240", Shows("-50")},
        Case{"PT100_Smin", PT100, "18.52", Shows("-200")}, Case{"PT100_Smax", PT100, "390.48", Shows("850")},
        Case{"S_AboveSmax", S, "18.6616", OutOfRange}, Case{"S_JustAboveSmax", S, "18.66151", OutOfRange},
        Case{"S_BelowSmin", S, "-0.2357", OutOfRange}, Case{"BA2_AboveSmax", BA2, "333.26", OutOfRange},
        Case{"BA3_BelowSmin", BA3, "239.9999", OutOfRange}, Case{"T_BelowSmin", T, "-6.2576", OutOfRange},
        Case{"Empty", S, "", Cleared}, Case{"LoneMinus", K, "-", Cleared}, Case{"LonePlus", K, "+", Cleared}),
    CaseName);

// B falls from 0 mV at 0 °C to -0.0026 mV at 20 °C and is back at 0.0007 mV only at 45 °C.
INSTANTIATE_TEST_SUITE_P(
    BLowEnd, SignalToTemperatureGives,
    testing::Values(Case{"Zero", B, "0", Shows("0")}, Case{"EntryAt5", B, "-0.0011", Shows("5")},
                    Case{"LowestEntryAt20", B, "-0.0026", Shows("20")}, Case{"EntryAt25", B, "-0.0025", Shows("25")},
                    Case{"EntryAt40", B, "-0.0005", Shows("40")},
                    Case{"BetweenEntriesUses40To45", B, "-0.0004", Shows("40.4167")},
                    Case{"SmallPositive", B, "0.0001", Shows("42.5")},
                    Case{"LineContinuesBelow40", B, "-0.001", Shows("37.9167")},
                    Case{"NearTheBottom", B, "-0.00255", Shows("31.4583")}, Case{"Threshold", B, "0.0007", Shows("45")},
                    Case{"AboveThreshold", B, "0.001", Shows("45.9375")}, Case{"Smax", B, "13.5913", Shows("1800")},
                    Case{"BelowSmin", B, "-0.00261", OutOfRange}, Case{"NegativeZero", B, "-0", Shows("0")}),
    CaseName);

TEST(SignalToTemperature, BDipThresholdIsThe45DegreeEntry) { EXPECT_EQ(BDipThreshold, GraduationAt(B).EntryAtStep(9)); }

TEST(SignalToTemperature, TextThatIsNoNumberFails) {
    // A digit typed after the red out-of-range text makes a text that is no number.
    for (const std::string& text : {std::string(OutOfRangeText) + "1", std::string("- "), std::string("1.5.")})
        EXPECT_THROW(SignalToTemperature(text, S, "."), EConvertError) << text;
}

TEST(SignalToTemperature, CommaLocale) {
    EXPECT_EQ(SignalToTemperature("-0,1", S, ","), Shows("-19,4332"));
    EXPECT_THROW(SignalToTemperature("-0.1", S, ","), EConvertError);
}

// Every entry's value, typed as the text the other direction shows, gives back its temperature.
TEST(SignalToTemperature, EveryEntryGivesItsTemperature) {
    for (const Graduation& g : GraduationCatalogue()) {
        for (int k = 0; k < g.EntryCount; ++k) {
            const std::string signal = FormatGeneral(g.Table[static_cast<std::size_t>(k)], ".");
            EXPECT_EQ(SignalToTemperature(signal, g.Index, "."),
                      Shows(std::to_string(g.FirstTemperature + TableStep * k)))
                << g.Designation << ' ' << signal;
        }
    }
}

// A temperature with at most four decimals, converted to the signal text and back, comes back the same,
// on every graduation but B below 45 °C (where one signal belongs to two temperatures).
TEST(RoundTrip, FourDecimalTemperaturesComeBack) {
    for (const Graduation& g : GraduationCatalogue()) {
        const long long first = g.FirstTemperature * 10000LL, last = g.LastTemperature() * 10000LL;
        const long long start = g.Index == B ? 45 * 10000LL : first;
        int checked = 0;
        // A stride prime to 10000 visits every kind of last digit and every 5 °C step.
        for (long long units = start; units <= last; units += 1237) {
            const Extended temperature = static_cast<Extended>(units) / 10000;
            const std::string typed = FormatGeneral(temperature, ".");
            const ConversionOutcome signal = TemperatureToSignal(typed, g.Index, ".");
            ASSERT_EQ(signal.Kind, OutcomeKind::Converted) << g.Designation << ' ' << typed;
            const ConversionOutcome back = SignalToTemperature(signal.Text, g.Index, ".");
            const std::string expected = units == 0 ? "0" : FormatWithPattern(temperature, "#.####", ".");
            EXPECT_EQ(back, Shows(expected)) << g.Designation << ": " << typed << " -> " << signal.Text;
            ++checked;
        }
        EXPECT_GT(checked, 100) << g.Designation;
    }
}

}  // namespace
}  // namespace tarnvell
