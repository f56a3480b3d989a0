/*
 * Checks the number text layer: ParseNumber and TryParseNumber turn text into an Extended with a
 * caller-given decimal separator, FormatGeneral writes fifteen significant digits,
 * FormatWithPattern writes "#"-style patterns, and ScaleByPowerOfTen and IsOneUtf8Character
 * support them. Each parameterized suite pairs a case struct with a PrintTo, so a failing case is
 * logged with its bytes escaped and its expected value in full. Every accepted or refused text
 * goes through both the throwing and the non-throwing parser, which must agree on the value, the
 * sign of zero and the fault. Plain tests then cover the three-factor exponent scaling, where the
 * error says the text stops, and very long digit runs.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace tarnvell {
namespace {

// A value as the C library writes it, with every digit that tells 80-bit values apart.
std::string Exact(Extended value) {
    // 64 bytes hold a sign, 21 digits, the point and a four-digit exponent with room to spare, so
    // snprintf never cuts the text short.
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", static_cast<long double>(value));  // exact for either type
    return text;
}

// A text with its control and non-ASCII bytes escaped, so that the test log stays readable.
std::string Escaped(std::string_view text) {
    std::string shown;
    // Taking each byte as unsigned char keeps bytes from 0x80 up positive, so the range test and
    // %02X see 0x80..0xFF rather than negative values.
    for (const unsigned char c : text) {
        // Printable ASCII from space to tilde is copied as is; DEL and every byte from 0x80 up are
        // escaped, so each byte of a multi-byte UTF-8 character shows as its own \xHH, and a tab
        // shows as \x09.
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            // Eight bytes hold the four characters of \xHH and the terminating NUL.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return shown;
}

// One accepted text: the separator it is parsed with and the exact Extended it must give.
struct ParseCase {
    // Becomes the gtest test name through the lambda passed to INSTANTIATE_TEST_SUITE_P, so it
    // must be unique in its suite and made only of letters and digits.
    const char* name;
    std::string text;
    std::string separator;
    // Compared with EXPECT_EQ, so it must be the exact nearest value; the L suffix on the literals
    // keeps them in long double precision.
    Extended expected;
};

// gtest finds this overload by argument-dependent lookup and prints a failing parameter with it
// instead of as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << "ParseNumber(\"" << Escaped(c.text) << "\", \"" << Escaped(c.separator) << "\") == " << Exact(c.expected);
}

class ParseNumberAccepts : public testing::TestWithParam<ParseCase> {};

// Each text must give exactly the expected value through both entry points.
TEST_P(ParseNumberAccepts, GivesTheNearestExtendedValue) {
    const ParseCase& c = GetParam();
    const Extended value = ParseNumber(c.text, c.separator);
    EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    // EXPECT_EQ counts -0 and +0 as equal, so the sign bit is compared on its own to catch "-0" or
    // "-." losing its minus.
    EXPECT_EQ(SignBit(value), SignBit(c.expected)) << "sign of zero for \"" << c.text << '"';
    // The same input through TryParseNumber keeps the non-throwing path from drifting away from
    // the throwing one.
    const OrConvertFault<Extended> tried = TryParseNumber(c.text, c.separator);
    // ASSERT stops here, so Value() is never read from a result that holds a fault.
    ASSERT_TRUE(tried.HasValue()) << "TryParseNumber refuses \"" << c.text << '"';
    EXPECT_EQ(tried.Value(), c.expected) << "TryParseNumber of \"" << c.text << '"';
    EXPECT_EQ(SignBit(tried.Value()), SignBit(c.expected)) << "TryParseNumber's sign of zero for \"" << c.text << '"';
}

// Rules the cases pin down: spaces around the text are skipped, a sign or separator without digits
// is zero, an exponent letter without digits adds nothing ("1e-" is 1), and an empty separator
// means ".". Expected values built from products follow the three-factor scaling. For example,
// "1.18973149535723E4932" has the mantissa 118973149535723 and the exponent 4932 − 14 = 4918,
// which is 22 + 32·9 + 512·9, so it is multiplied by 10^22, 10^288 and 10^4608.
INSTANTIATE_TEST_SUITE_P(
    NumberTexts, ParseNumberAccepts,
    testing::Values(
        ParseCase{"TableDecimal", "18.6615", ".", 18.6615L},
        ParseCase{"NegativeTableDecimal", "-0.2356", ".", -0.2356L}, ParseCase{"ExplicitPlus", "+390.48", ".", 390.48L},
        ParseCase{"BlanksAroundAreSkipped", "  25 ", ".", 25}, ParseCase{"SeparatorAloneIsZero", ".", ".", 0},
        ParseCase{"MinusSeparatorIsNegativeZero", "-.", ".", -0.0L}, ParseCase{"PlusSeparatorIsZero", "+.", ".", 0},
        ParseCase{"MinusZeroIsNegativeZero", "-0", ".", -0.0L},
        ParseCase{"MinusZerosIsNegativeZero", "-000.000", ".", -0.0L}, ParseCase{"DigitThenSeparator", "5.", ".", 5},
        ParseCase{"SeparatorThenDigit", ".5", ".", 0.5L}, ParseCase{"LowerCaseExponent", "1e3", ".", 1000},
        ParseCase{"ExponentWithPlus", "1E+2", ".", 100}, ParseCase{"NegativeExponent", "1E-5", ".", 1e-5L},
        ParseCase{"ExponentLetterAloneMeansZero", "1e", ".", 1},
        ParseCase{"ExponentLetterAndSignMeanZero", "1e-", ".", 1}, ParseCase{"SeparatorWithExponent", ".e5", ".", 0},
        ParseCase{"NineteenDigitsAreExact", "1234567890123456789", ".", 1234567890123456789.0L},
        ParseCase{"TwentySevenDecimalsGiveTheNearestValue", "0.000000000000000000000000001", ".", 1e-27L},
        ParseCase{"OneTenth", "0.1", ".", 0.1L}, ParseCase{"FarTooSmallBecomesZero", "1e-4999", ".", 0},
        ParseCase{"CommaSeparator", "1,5", ",", 1.5L}, ParseCase{"CommaAlone", "-,", ",", -0.0L},
        ParseCase{"MultiByteSeparator", "2\u066B25", "\u066B", 2.25L},
        ParseCase{"EmptySeparatorMeansPoint", "2.5", "", 2.5L},
        ParseCase{"LeadingZerosOfAHugeMantissa", "0000000000000000000000000000000000000012.5", ".", 12.5L},
        // Past 19 digits the mantissa no longer fits a 64-bit integer: the 20th digit is a rounded step.
        ParseCase{"TwentyDigitsBeyondTheWholeNumbers", "18446744073709551616", ".", 0x1p64L},
        ParseCase{"TwentyNinesRoundToTenToTheTwenty", "99999999999999999999", ".", 1e20L},
        // The named seeds of the parse_number fuzz target.
        ParseCase{"DigitsAtTheRangeEdge", "1" + std::string(4931, '0'), ".", 1e4931L},
        ParseCase{"LongFractionScaledBack", "0." + std::string(4000, '0') + "1e4000", ".", 0.1L},
        ParseCase{"ExponentWithLeadingZeros", "1e0499", ".", Extended(1e19L) * Extended(1e480L)},
        ParseCase{"FifteenDigitsScientific", "1.23456789012346E15", ".", 1234567890123460.0L},
        ParseCase{"LargestValueText", "1.18973149535723E4932", ".",
                  Extended(118973149535723) * Extended(1e22L) * Extended(1e288L) * Extended(1e4608L)},
        ParseCase{"SmallestNormalTextIsADenormal", "3.36210314311209E-4932", ".",
                  Extended(336210314311209) / Extended(1e18L) / Extended(1e320L) / Extended(1e4608L)},
        ParseCase{"LetterAndSignOnly", "+.e-", ".", 0}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// One refused text; no expected value is needed, because the message is built from the text
// itself.
struct RefusedCase {
    const char* name;
    std::string text;
    std::string separator;
};

// Same gtest printing hook as for ParseCase, for the refusing suite.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << "ParseNumber(\"" << Escaped(c.text) << "\", \"" << Escaped(c.separator) << "\") refused";
}

class ParseNumberRefuses : public testing::TestWithParam<RefusedCase> {};

// A refused text must throw EConvertError whose message quotes the whole input, and TryParseNumber
// must refuse it with the same fault.
TEST_P(ParseNumberRefuses, WithTheWholeTextInTheMessage) {
    const RefusedCase& c = GetParam();
    try {
        // The result is discarded: reaching the next statement means the text was accepted.
        ParseNumber(c.text, c.separator);
        // FAIL returns from the test body, so an accepted text never falls through into the checks
        // below.
        FAIL() << '"' << c.text << "\" parsed";
    } catch (const EConvertError& error) {
        // The message quotes the whole input, not the part before the stop; "1,000" gives '1,000'
        // is not a valid floating point value.
        EXPECT_EQ(error.Message(), "'" + c.text + "' is not a valid floating point value");
        // what() must be the start of Message(); Message() may carry more after it.
        EXPECT_TRUE(error.Message().starts_with(error.what()));
        // Text() keeps the input exactly as given, embedded NUL and multi-byte characters
        // included.
        EXPECT_EQ(error.Text(), c.text);
        const OrConvertFault<Extended> tried = TryParseNumber(c.text, c.separator);
        ASSERT_FALSE(tried.HasValue()) << "TryParseNumber takes \"" << c.text << '"';
        // The faults are compared whole, so both paths report the same text and stop position.
        EXPECT_EQ(tried.Fault(), error.Fault()) << "TryParseNumber's fault differs from the thrown one";
    }
}

// A tab is no blank, and std::string("5\0", 2) keeps its NUL as part of the text. "1.5" is refused
// under a comma separator and "1,000" under a point, so no thousands grouping is read. "1e-4999"
// underflows to zero, but "1e4933" and "1e5000" are refused.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, ParseNumberRefuses,
    testing::Values(
        RefusedCase{"Empty", "", "."}, RefusedCase{"Blank", " ", "."}, RefusedCase{"LoneMinus", "-", "."},
        RefusedCase{"BlankThenMinus", " -", "."}, RefusedCase{"MinusThenBlank", "- ", "."},
        RefusedCase{"SignThenBlankThenDigit", "- 5", "."}, RefusedCase{"TabIsNoBlank", "\t5", "."},
        RefusedCase{"TrailingTab", "5\t", "."}, RefusedCase{"ThousandsSeparator", "1,000", "."},
        RefusedCase{"SecondSeparator", "1.2.3", "."}, RefusedCase{"SecondSign", "--1", "."},
        RefusedCase{"DigitBeforeSign", "3-5", "."}, RefusedCase{"ExponentWithoutMantissa", "e5", "."},
        RefusedCase{"Letters", "abc", "."}, RefusedCase{"InnerBlank", "5 5", "."},
        RefusedCase{"ExponentWithTwoSigns", "1e+-2", "."}, RefusedCase{"ExponentDigitBeyond500", "1e5000", "."},
        RefusedCase{"OverflowsTheRange", "1e4933", "."}, RefusedCase{"OverflowsAfterExponentDigits", "1e4999", "."},
        RefusedCase{"NoInfinitySyntax", "INF", "."}, RefusedCase{"NoNanSyntax", "nan", "."},
        RefusedCase{"HexadecimalPrefix", "0x10", "."}, RefusedCase{"FullStopUnderCommaLocale", "1.5", ","},
        RefusedCase{"FullWidthDigit", "\uFF11", "."}, RefusedCase{"EmbeddedNul", std::string("5\0", 2), "."},
        // The named seeds of the parse_number fuzz target.
        RefusedCase{"ThousandsSeparatorBeforeDecimals", "1,000.5", "."},
        RefusedCase{"JustBeyondLargest", "1.2e4932", "."},
        RefusedCase{"MantissaOverflowsAlone", std::string(5000, '9'), "."}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Exponents of 32 and more are applied as up to three rounded factors: 10^(e mod 32), 10^(32·k), 10^(512·k).
TEST(ParseNumber, LargeExponentsAreAppliedInThreeFactors) {
    // The factors are 80-bit values, and so is each product.
    using X = Extended;
    // 499 = 19 + 32·15, so only two factors apply: 10^19, then 10^480, with no 512-step.
    EXPECT_EQ(ParseNumber("1e499", "."), X(1e19L) * X(1e480L));
    // 500 = 20 + 32·15; 10^20 is still the first factor, since only the remainder modulo 32 goes
    // into it.
    EXPECT_EQ(ParseNumber("1e500", "."), X(1e20L) * X(1e480L));
    // 4932 mod 32 is 4, and 4928 = 32·10 + 512·9, so the factors are 10^4, 10^320 and 10^4608,
    // each product rounded to 80 bits.
    EXPECT_EQ(ParseNumber("1e4932", "."), X(1e4L) * X(1e320L) * X(1e4608L));
    // A negative exponent divides by the same factors in the same order: 40 = 8 + 32.
    EXPECT_EQ(ParseNumber("2e-40", "."), X(2) / X(1e8L) / X(1e32L));
    // 4940 = 12 + 320 + 4608; the final division lands below the smallest normal value.
    const Extended denormal = ParseNumber("1e-4940", ".");
    EXPECT_TRUE(IsSubnormal(denormal)) << "a value below the normal range is kept as a denormal";
    // Exact equality holds only if the divisions run in this order, each rounded in turn.
    EXPECT_EQ(denormal, X(1) / X(1e12L) / X(1e320L) / X(1e4608L));
}

// The mantissa of 5000 nines is beyond the range before e-4990 could bring it back near 10^10, and
// the text is refused.
TEST(ParseNumber, MantissaThatOverflowsBeforeItsExponentIsNoNumber) {
    const std::string huge = std::string(5000, '9') + "e-4990";
    EXPECT_THROW(ParseNumber(huge, "."), EConvertError);
}

TEST(ParseNumber, MillionDigitFractionUnderflowsToZero) {
    // A million zeros after the point make the value underflow to 0; the text is not refused.
    const std::string tiny = "0." + std::string(1'000'000, '0') + "1";
    EXPECT_EQ(ParseNumber(tiny, "."), 0);
}

// Shared by the FormatGeneral and FormatWithPattern suites; expected is the exact text written.
struct FormatCase {
    const char* name;
    Extended value;
    std::string separator;
    std::string expected;
};

// Prints the value with all 21 digits, so two cases that look alike at fifteen digits can be told
// apart.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << Exact(c.value) << " with \"" << Escaped(c.separator) << "\" -> \"" << c.expected << '"';
}

class FormatGeneralGives : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralGives, FifteenSignificantDigits) {
    const FormatCase& c = GetParam();
    // Each value must give exactly the expected fifteen-digit text with the given separator.
    EXPECT_EQ(FormatGeneral(c.value, c.separator), c.expected);
}

// Zero, -0 and values below the smallest normal print "0" without a sign. Values from 0.0001 up to
// fifteen integer digits are written in fixed form. Values below 1E-4 or from 1E15 up are written
// in E form, with no plus sign and no leading zeros in the exponent. Digits round half away from
// zero, and a carry can reach the next decade: 999999999999999.9 gives 1E15.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralGives,
    testing::Values(
        FormatCase{"Zero", 0, ".", "0"}, FormatCase{"NegativeZero", -0.0L, ".", "0"},
        FormatCase{"Denormal", std::numeric_limits<Extended>::denorm_min(), ".", "0"},
        FormatCase{"Whole", 100, ".", "100"}, FormatCase{"TableEntry", 18.6615L, ".", "18.6615"},
        FormatCase{"NegativeTableEntry", -0.2356L, ".", "-0.2356"}, FormatCase{"SmallestFixed", 0.0001L, ".", "0.0001"},
        FormatCase{"FirstScientific", 0.00001L, ".", "1E-5"},
        FormatCase{"ScientificWithFraction", 0.0000546L, ".", "5.46E-5"},
        FormatCase{"NegativeScientific", -0.0000546L, ".", "-5.46E-5"},
        FormatCase{"FifteenDigitsFixed", 123456789012345.0L, ".", "123456789012345"},
        FormatCase{"SixteenDigitsScientific", 1234567890123456.0L, ".", "1.23456789012346E15"},
        FormatCase{"TenToTheFifteen", 1e15L, ".", "1E15"},
        FormatCase{"NinesCarryToNextDecade", 999999999999999.9L, ".", "1E15"},
        FormatCase{"TenToTheFourteen", 1e14L, ".", "100000000000000"},
        FormatCase{"LargeExponent", 1e100L, ".", "1E100"}, FormatCase{"TinyExponent", 1e-100L, ".", "1E-100"},
        FormatCase{"OneTenth", 0.1L, ".", "0.1"}, FormatCase{"Thousandth", 0.001L, ".", "0.001"},
        FormatCase{"ThirdRoundsAtFifteenDigits", 1.0L / 3, ".", "0.333333333333333"},
        FormatCase{"TwoThirdsRoundsUp", 2.0L / 3, ".", "0.666666666666667"},
        FormatCase{"CommaSeparator", 18.6615L, ",", "18,6615"},
        FormatCase{"CommaInScientific", 0.0000546L, ",", "5,46E-5"},
        FormatCase{"LargestValue", std::numeric_limits<Extended>::max(), ".", "1.18973149535723E4932"},
        // The named seeds of the number_formats fuzz target. A half in the 16th digit rounds
        // away from zero.
        FormatCase{"HalfInSixteenthDigit", 123456789012344.5L, ".", "123456789012345"},
        FormatCase{"NegativeHalfInSixteenthDigit", -123456789012344.5L, ".", "-123456789012345"},
        FormatCase{"BinaryHalfInFifthDecimal", 2.03125L, ".", "2.03125"},
        FormatCase{"NegativeBinaryHalf", -2.03125L, ".", "-2.03125"},
        FormatCase{"HalfOfLastPatternPlace", 0xd.1b71758e219652bp-18L, ".", "5E-5"},  // 5 / 10^5
        FormatCase{"NegativeRoundsAway", -0.0001872L, ".", "-0.0001872"},
        FormatCase{"NinesCarryToOne", 0.99996L, ".", "0.99996"},
        FormatCase{"NinesCarryToTen", 9.99996L, ".", "9.99996"}, FormatCase{"One", 1, ".", "1"},
        FormatCase{"OneHalf", 0.5L, ".", "0.5"},
        FormatCase{"LargestDenormal",
                   std::numeric_limits<Extended>::min() - std::numeric_limits<Extended>::denorm_min(), ".", "0"},
        FormatCase{"SmallestNormal", std::numeric_limits<Extended>::min(), ".", "3.36210314311209E-4932"},
        FormatCase{"NegativeLargestValue", -std::numeric_limits<Extended>::max(), ".", "-1.18973149535723E4932"},
        FormatCase{"TenToTheFifteenLessOneStep", 0xe.35fa9319fffffffp+46L, ".", "1E15"},
        FormatCase{"TenToTheNineteenLessOneStep", 0x8.ac7230489e7ffffp+60L, ".", "1E19"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

class FormatWithPatternGives : public testing::TestWithParam<FormatCase> {};

// The "#.####" pattern writes at most four decimals and leaves out trailing zeros.
TEST_P(FormatWithPatternGives, AtMostFourDecimals) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatWithPattern(c.value, "#.####", c.separator), c.expected);
}

// No zero is written before the separator (0.5 gives ".5"), and zero or any value that rounds to
// zero gives "" with no sign. A half rounds away from zero (2.03125 gives "2.0313"), and a carry
// can cross the separator (9.99996 gives "10"). Large values keep 18 significant digits followed
// by zeros: the largest value's 4933 integer digits are 18 digits and 4915 zeros.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatWithPatternGives,
    testing::Values(
        FormatCase{"RoundsDown", 146.2972292L, ".", "146.2972"}, FormatCase{"Half", 42.5L, ".", "42.5"},
        FormatCase{"Whole", 100, ".", "100"}, FormatCase{"NoLeadingZero", 0.5L, ".", ".5"},
        FormatCase{"NegativeNoLeadingZero", -0.5L, ".", "-.5"}, FormatCase{"SmallFraction", 0.0256410L, ".", ".0256"},
        FormatCase{"NegativeRoundsAwayFromZero", -0.0001872L, ".", "-.0002"},
        FormatCase{"HalfRoundsUp", 2.03125L, ".", "2.0313"},
        FormatCase{"NegativeHalfRoundsAway", -2.03125L, ".", "-2.0313"},
        FormatCase{"CarriesIntoTheIntegerPart", 0.99996L, ".", "1"},
        FormatCase{"CarriesAcrossNines", 9.99996L, ".", "10"}, FormatCase{"RoundsToZeroIsEmpty", 0.0000256L, ".", ""},
        FormatCase{"NegativeRoundsToZeroIsEmpty", -0.00003L, ".", ""},
        FormatCase{"HalfOfTheLastPlaceRoundsUp", 0.00005L, ".", ".0001"}, FormatCase{"ZeroIsEmpty", 0, ".", ""},
        FormatCase{"NegativeZeroIsEmpty", -0.0L, ".", ""},
        FormatCase{"CommaSeparator", -253.4146341L, ",", "-253,4146"},
        FormatCase{"LargeWholeNumber", 1e20L, ".", "100000000000000000000"},
        // The named seeds of the number_formats fuzz target.
        FormatCase{"FifteenDigits", 123456789012345.0L, ".", "123456789012345"},
        FormatCase{"FifteenNinesAndAFraction", 999999999999999.9L, ".", "999999999999999.9"},
        FormatCase{"HalfInSixteenthDigit", 123456789012344.5L, ".", "123456789012344.5"},
        // 5 / 10^5 lies just below 0.00005; its 18 digits round up to the half.
        FormatCase{"HalfOfLastPatternPlace", 0xd.1b71758e219652bp-18L, ".", ".0001"},
        FormatCase{"SmallScientific", 0xe.5024db819b7612ap-18L, ".", ".0001"},  // 546 / 10^7
        FormatCase{"One", 1, ".", "1"},
        FormatCase{"LargestDenormal",
                   std::numeric_limits<Extended>::min() - std::numeric_limits<Extended>::denorm_min(), ".", ""},
        FormatCase{"SmallestDenormal", std::numeric_limits<Extended>::denorm_min(), ".", ""},
        FormatCase{"SmallestNormal", std::numeric_limits<Extended>::min(), ".", ""},
        FormatCase{"LargestValue", std::numeric_limits<Extended>::max(), ".",
                   "118973149535723177" + std::string(4915, '0')},
        FormatCase{"NegativeLargestValue", -std::numeric_limits<Extended>::max(), ".",
                   "-118973149535723177" + std::string(4915, '0')},
        FormatCase{"TenToTheFifteenLessOneStep", 0xe.35fa9319fffffffp+46L, ".", "1000000000000000"},
        FormatCase{"TenToTheNineteenLessOneStep", 0x8.ac7230489e7ffffp+60L, ".", "10000000000000000000"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// "#" and "#." with 1 to 18 "#" are the patterns the format knows; the program uses "#.####".
TEST(FormatWithPattern, OtherNumbersOfDecimalsFollowTheSameRules) {
    // With no decimals a half rounds away from zero: 2.5 gives 3, and -2.5 gives -3.
    EXPECT_EQ(FormatWithPattern(2.5L, "#", "."), "3");
    EXPECT_EQ(FormatWithPattern(-2.5L, "#", "."), "-3");
    // 2.25 is exact in binary, so its half really is a half and rounds up to 2.3.
    EXPECT_EQ(FormatWithPattern(2.25L, "#.#", "."), "2.3");
    EXPECT_EQ(FormatWithPattern(0.25L, "#.#", "."), ".3");
    // Eighteen "#" after the point is the most allowed; all eighteen decimals are written.
    EXPECT_EQ(FormatWithPattern(0.123456789012345678L, "#.##################", "."), ".123456789012345678");
}

TEST(FormatWithPattern, OtherPatternsAreRefused) {
    // Refused: an empty pattern, other characters, "#." with no decimals, more than one "#" before
    // the point, a second point, and nineteen decimals.
    for (const char* pattern :
         {"", "0.00", "#,##", "#.", "##", "#.#0", ".####", "#.####.", "# .##", "#.###################"})
        EXPECT_THROW(FormatWithPattern(1, pattern, "."), std::invalid_argument) << '"' << pattern << '"';
}

TEST(ScaleByPowerOfTen, SmallPowersAreOneCorrectlyRoundedStep) {
    // 186615 · 10^-4 must equal the literal 18.6615L, the nearest Extended to the decimal.
    EXPECT_EQ(ScaleByPowerOfTen(186615, -4), 18.6615L);
    EXPECT_EQ(ScaleByPowerOfTen(1, 27), 1e27L);
    EXPECT_EQ(ScaleByPowerOfTen(3, 0), 3);
    // 10^-5120 underflows to 0 and 10^5120 overflows to infinity; neither throws.
    EXPECT_EQ(ScaleByPowerOfTen(1, -5120), 0);
    EXPECT_TRUE(IsInf(ScaleByPowerOfTen(1, 5120)));
}

// The separator is one character, which may take one to four bytes of UTF-8.
TEST(NumberFormats, SeparatorOfOneUtf8CharacterIsUsed) {
    // Each separator is copied from its literal, and the trailing comment gives its UTF-8 byte
    // count in order.
    for (const std::string separator : {",", "\u066B", "\u2396", "\U0001D111"}) {  // 1, 2, 3 and 4 bytes
        EXPECT_TRUE(IsOneUtf8Character(separator)) << Escaped(separator);
        // The separator goes between the integer part and the fraction in fixed form and inside
        // the mantissa in E form.
        EXPECT_EQ(FormatGeneral(1.5L, separator), "1" + separator + "5") << Escaped(separator);
        EXPECT_EQ(FormatGeneral(0.0000546L, separator), "5" + separator + "46E-5") << Escaped(separator);
        // In the pattern the sign comes before the separator, with no zero between them.
        EXPECT_EQ(FormatWithPattern(-0.5L, "#.####", separator), "-" + separator + "5") << Escaped(separator);
    }
    // An empty separator is written as ".", although IsOneUtf8Character refuses it, so the formats
    // handle "" apart from that check.
    EXPECT_EQ(FormatGeneral(1.5L, ""), "1.5");  // empty stands for "."
    EXPECT_FALSE(IsOneUtf8Character(""));
}

TEST(NumberFormats, SeparatorThatIsNotExactlyOneUtf8CharacterIsRefused) {
    const std::string refused[] = {
        "ab",                    // two characters
        "..",                    // the point twice
        "\U0001D111,",           // five bytes: a four-byte character and a comma
        ",\u066B",               // a character and another of two bytes
        "\xF8\x88\x80\x80\x80",  // five bytes: an old form that is no UTF-8
        "\x80",                  // a continuation byte alone
        "\xC3",                  // a two-byte character cut short
        "\xE2\x80",              // a three-byte character cut short
        "\xC0\xAE",              // "." written with two bytes (overlong)
        "\xE0\x80\xAE",          // "." written with three bytes
        "\xF0\x80\x80\xAE",      // "." written with four bytes
        "\xE2\x80\x2E",          // a three-byte character whose last byte is ASCII
        "\xE2\x80\xC2",          // ... or starts another character
        "\xED\xA0\x80",          // a surrogate
        "\xF4\x90\x80\x80",      // beyond U+10FFFF
        "\xFF",                  // a byte that UTF-8 never uses
    };
    // Each refused separator is tried with values that do or do not need a separator.
    for (const std::string& separator : refused) {
        EXPECT_FALSE(IsOneUtf8Character(separator)) << Escaped(separator);
        // Both formats refuse it whatever the value, even where no separator would be written.
        for (const Extended value : {Extended(1.5L), Extended(0), Extended(100)}) {
            // 0 and 100 are written without a separator, yet they still throw, so the separator is
            // checked before anything is written.
            EXPECT_THROW(FormatGeneral(value, separator), std::invalid_argument) << Escaped(separator);
            EXPECT_THROW(FormatWithPattern(value, "#.####", separator), std::invalid_argument) << Escaped(separator);
        }
    }
}

// Where a text stops being a number: the first byte no number goes on with, or the end.
TEST(ParseNumber, ErrorTellsWhereTheTextStopsBeingANumber) {
    // stopsAt is the index of the first byte that cannot continue a number, or the text's length
    // when the text ends first.
    const struct {
        std::string text;
        std::size_t stopsAt;
    } cases[] = {
        {"12x3", 2},
        {" -x", 2},
        {"--5", 1},
        {"1.2.3", 3},
        {"1 2", 2},
        {"1e5000", 5},
        {"", 0},
        {"-", 1},
        {" ", 1},
        {"\t1", 0},
        {"1e+-2", 3},
        {"5,5", 1},
        {"1e4933", 6},
        {std::string(5000, '9'), 5000},
        {std::string(5000, '9') + "x", 5000},
    };
    // Examples: " -x" stops at 2 (blank skipped, sign taken, then x); "\t1" stops at 0; "1e5000"
    // stops at 5, the digit that takes the exponent to 5000; "1e4933" only overflows the value and
    // stops at its end, 6.
    for (const auto& c : cases) {
        try {
            ParseNumber(c.text, ".");
            // ADD_FAILURE is not fatal, so the remaining cases still run; substr keeps the
            // 5000-digit texts out of the log.
            ADD_FAILURE() << c.text.substr(0, 20) << " was taken for a number";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.StopsAt(), c.stopsAt) << c.text.substr(0, 20);
            EXPECT_EQ(error.Text(), c.text);
            const OrConvertFault<Extended> tried = TryParseNumber(c.text, ".");
            ASSERT_FALSE(tried.HasValue()) << c.text.substr(0, 20);
            // The fault from TryParseNumber must carry the same stop position as the thrown error.
            EXPECT_EQ(tried.Fault().StopsAt(), c.stopsAt) << "TryParseNumber of " << c.text.substr(0, 20);
        }
    }
}

// A run of digits long past the extended range fails as before, and digits that stay in range
// keep their value: the arithmetic skipped on an infinite mantissa could not change the outcome.
TEST(ParseNumber, LongDigitRunsKeepTheirOutcome) {
    // About a million nines are still refused; running out of range early does not turn the
    // outcome into an accepted value.
    EXPECT_THROW(ParseNumber(std::string(1 << 20, '9'), "."), EConvertError);
    // 1 with 4933 zeros is 10^4933, already beyond the range, so e-499 cannot rescue it.
    EXPECT_THROW(ParseNumber("1" + std::string(4933, '0') + "e-499", "."), EConvertError);
    // 10^4931 is inside the range, so scaling it back by 10^-4931 gives exactly 1.
    EXPECT_EQ(ParseNumber("1" + std::string(4931, '0') + "e-4931", "."), 1.0L);
    // A million zeros after the point give exactly 0.
    EXPECT_EQ(ParseNumber("0." + std::string(1 << 20, '0'), "."), 0.0L);
    // Leading zeros add no magnitude, however many there are: the text still reads as 25.
    EXPECT_EQ(ParseNumber(std::string(1 << 20, '0') + "25", "."), 25.0L);
}

}  // namespace
}  // namespace tarnvell
