// What a change of a number field shows in the other field, and the unit label's caption, with values
// worked by hand from the graduation tables (the entries around the typed value, interpolated in 5 °C
// steps), not computed by the code under test.

#include "window_rules/number_fields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace tarnvell {
namespace {

// Positions in the selector.
constexpr GraduationIndex S = 0, B = 2, K = 3, E = 5, T = 7, PT100 = 8, CU50 = 10, B1 = 12, BA2 = 15, BA3 = 16;

// Short names for the two fields, so each table row reads as the edited field, its text and the
// graduation.
constexpr NumberField Temperature = NumberField::Temperature;
constexpr NumberField Signal = NumberField::Signal;

// The other field cleared, in the ordinary colour. Rows with an empty text, a lone sign, or a
// signal whose result rounds to zero (PT100 at 100.00001 ohms) expect this.
const FieldContent Empty{"", FieldColour::WindowText};
// Shown in red in place of a number whenever the value lies outside the graduation's table, below
// or above it, whichever field was edited.
const FieldContent OutOfRangeInRed{"温度超出范围", FieldColour::Red};

// Wraps an expected number text in the ordinary window text colour; every in-range expectation in
// ChangeCases is built this way.
FieldContent Shown(std::string text) { return {std::move(text), FieldColour::WindowText}; }

// One row: the field that was edited, the text it now holds, the graduation selected, and what the
// other field must then show, both text and colour.
struct ChangeCase {
    const char* Name;
    NumberField Changed;
    const char* Text;
    GraduationIndex Graduation;
    FieldContent Other;
    // The decimal separator handed to the conversion. It defaults to the full stop, so only the
    // comma rows name it, and they expect the comma in the shown result too.
    const char* Separator = ".";
};

// Signals near 0 mV on B reach above 0 °C because B's signal is negative just above 0 °C (1 °C
// gives -0.00022). So 0.0001 mV gives 42.5 °C, and anything below the lowest listed signal,
// -0.00261, is out of range.
const ChangeCase ChangeCases[] = {
    // Temperature to signal: between two entries, on an entry, at a bound, beyond it.
    {"S_100_5_degrees", Temperature, "100.5", S, Shown("0.64959")},  // 0.6459 + 0.1 · (0.6828 - 0.6459)
    {"S_minus_47_degrees", Temperature, "-47", S, Shown("-0.22348")},
    {"K_26_3_degrees", Temperature, "26.3", K, Shown("1.053006")},
    {"K_minus_2_5_degrees", Temperature, "-2.5", K, Shown("-0.0983")},
    {"K_100_degrees_on_an_entry", Temperature, "100", K, Shown("4.0962")},
    {"PT100_37_degrees", Temperature, "37", PT100, Shown("114.382")},
    {"PT100_minus_38_25_degrees", Temperature, "-38.25", PT100, Shown("84.963")},
    {"CU50_12_34_degrees", Temperature, "12.34", CU50, Shown("52.645228")},
    {"B1_333_3333_degrees", Temperature, "333.3333", B1, Shown("103.5533279")},
    {"E_999_99_degrees", Temperature, "999.99", E, Shown("76.3720484")},
    {"S_small_signal_in_scientific_form", Temperature, "0.01", S, Shown("5.46E-5")},
    {"B_negative_EMF_above_0_degrees", Temperature, "1", B, Shown("-0.00022")},
    {"S_upper_bound", Temperature, "1765", S, Shown("18.6615")},
    {"K_lower_bound", Temperature, "-270", K, Shown("-6.4577")},
    {"BA3_lower_bound", Temperature, "-50", BA3, Shown("240")},
    {"PT100_minus_zero", Temperature, "-0", PT100, Shown("100")},
    {"S_just_above_the_range_in_red", Temperature, "1765.0001", S, OutOfRangeInRed},
    {"B_just_below_the_range_in_red", Temperature, "-0.0001", B, OutOfRangeInRed},
    {"S_twenty_digit_temperature_in_red", Temperature, "40000000000000000000", S, OutOfRangeInRed},
    {"S_point_alone_is_0_degrees", Temperature, ".", S, Shown("0")},
    {"PT100_sign_and_point_is_0_degrees", Temperature, "-.", PT100, Shown("100")},
    {"S_blanks_around_the_number", Temperature, " 25 ", S, Shown("0.1426")},
    {"S_exponent", Temperature, "1e3", S, Shown("9.5871")},
    {"S_empty_text_clears", Temperature, "", S, Empty},
    {"S_lone_minus_clears", Temperature, "-", S, Empty},
    {"S_lone_plus_clears", Temperature, "+", S, Empty},
    {"K_comma_separator", Temperature, "1,5", K, Shown("0,05937"), ","},  // 0.3 · 0.1979

    // Signal to temperature: interpolated through "#.####", entries as whole numbers, B's low end.
    {"S_minus_0_1_mV", Signal, "-0.1", S, Shown("-19.4332")},  // -20 + (−0.1 + 0.1028) / 0.00494
    {"K_minus_3_4_mV", Signal, "-3.4", K, Shown("-95.013")},
    {"PT100_110_ohms", Signal, "110", PT100, Shown("25.6959")},
    {"T_minus_6_2_mV", Signal, "-6.2", T, Shown("-253.4146")},
    {"S_upper_bound_signal", Signal, "18.6615", S, Shown("1765")},
    {"S_just_above_the_signal_range_in_red", Signal, "18.6616", S, OutOfRangeInRed},
    {"BA2_just_above_the_signal_range_in_red", Signal, "333.26", BA2, OutOfRangeInRed},
    {"PT100_result_below_one_degree", Signal, "99.99", PT100, Shown("-.0255")},
    {"PT100_result_rounding_to_zero_is_empty", Signal, "100.00001", PT100, Empty},
    {"B_0_mV_is_0_degrees", Signal, "0", B, Shown("0")},
    {"B_dip_entry_5_degrees", Signal, "-0.0011", B, Shown("5")},
    {"B_between_40_and_45_degrees", Signal, "-0.0004", B, Shown("40.4167")},
    {"B_just_above_0_mV", Signal, "0.0001", B, Shown("42.5")},
    {"B_below_the_40_degree_entry", Signal, "-0.00255", B, Shown("31.4583")},
    {"B_upper_bound_signal", Signal, "13.5913", B, Shown("1800")},
    {"B_below_the_dip_in_red", Signal, "-0.00261", B, OutOfRangeInRed},
    {"S_empty_signal_clears", Signal, "", S, Empty},
    {"S_lone_minus_signal_clears", Signal, "-", S, Empty},
    {"S_lone_plus_signal_clears", Signal, "+", S, Empty},
    {"K_comma_separator_signal", Signal, "0,0595", K, Shown("1,5033"), ","},
};

// The test log names a case by its name, not by the bytes of its row.
void PrintTo(const ChangeCase& row, std::ostream* out) { *out << row.Name; }

// Runs ShowsTheHandWorkedValue once for every row of ChangeCases.
class OtherFieldAfterChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(OtherFieldAfterChangeTest, ShowsTheHandWorkedValue) {
    const ChangeCase& row = GetParam();
    // An exception here fails the row, so ChangeCases may hold only texts that convert or clear
    // the field.
    const FieldContent other = OtherFieldAfterChange(row.Changed, row.Text, row.Graduation, row.Separator);
    EXPECT_EQ(other.Text, row.Other.Text);
    // The streamed word names the colour actually shown, so a colour mismatch reads plainly in the
    // log.
    EXPECT_EQ(other.Colour, row.Other.Colour) << (other.Colour == FieldColour::Red ? "red" : "window text");
    // The non-throwing form must agree on every row. It must hold a value, and that value must
    // equal the throwing form's result in both text and colour.
    const OrConvertFault<FieldContent> tried =
        TryOtherFieldAfterChange(row.Changed, row.Text, row.Graduation, row.Separator);
    // ASSERT ends the test here, so Value() is never read from a result that holds a fault.
    ASSERT_TRUE(tried.HasValue()) << "TryOtherFieldAfterChange: " << tried.Fault().Message();
    EXPECT_EQ(tried.Value(), other) << "TryOtherFieldAfterChange shows " << tried.Value().Text;
}

// The last argument names each generated test after its row's Name, so names must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(NumberFields, OtherFieldAfterChangeTest, ::testing::ValuesIn(ChangeCases),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.Name; });

// Texts that the key filter can let through or a paste brings in, and that are no number: the change
// fails, and the other field is left as it was.
struct NoNumberCase {
    const char* Name;
    NumberField Changed;
    const char* Text;
    const char* Separator = ".";
};

// No graduation is listed; both tests below run every row with S.
const NoNumberCase NoNumberCases[] = {
    {"blank_then_minus", Temperature, " -"},
    {"tab_before_the_digits", Temperature, "\t25"},
    {"digit_in_front_of_the_sign", Temperature, "3-5"},
    {"full_stop_under_a_comma_separator", Temperature, "1.5", ","},
    {"digit_after_the_red_text", Signal, "温度超出范围5"},
    {"sign_and_blanks", Signal, "- "},
};

void PrintTo(const NoNumberCase& row, std::ostream* out) { *out << row.Name; }

class OtherFieldAfterChangeNoNumberTest : public ::testing::TestWithParam<NoNumberCase> {};

TEST_P(OtherFieldAfterChangeNoNumberTest, Throws) {
    const NoNumberCase& row = GetParam();
    // Only EConvertError passes; any other exception type, or none, fails the row.
    EXPECT_THROW(OtherFieldAfterChange(row.Changed, row.Text, S, row.Separator), EConvertError);
}

// The form without exceptions gives what the other one throws.
TEST_P(OtherFieldAfterChangeNoNumberTest, TryGivesTheThrownFault) {
    const NoNumberCase& row = GetParam();
    const OrConvertFault<FieldContent> tried = TryOtherFieldAfterChange(row.Changed, row.Text, S, row.Separator);
    // Stops if the Try form gave a value; the streamed text, read only on failure, is then that
    // value.
    ASSERT_FALSE(tried.HasValue()) << "shows " << tried.Value().Text;
    // The throwing form must then throw, and its fault must equal the one the Try form returned.
    try {
        OtherFieldAfterChange(row.Changed, row.Text, S, row.Separator);
        // FAIL() returns from the test, so the comparison below runs only when an error was
        // thrown.
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(tried.Fault(), error.Fault());
    }
}

INSTANTIATE_TEST_SUITE_P(NumberFields, OtherFieldAfterChangeNoNumberTest, ::testing::ValuesIn(NoNumberCases),
                         [](const ::testing::TestParamInfo<NoNumberCase>& info) { return info.param.Name; });

// The message quotes the whole text, not just the part before the stray minus, and ends without a
// full stop.
TEST(NumberFields, NoNumberErrorNamesTheWholeText) {
    try {
        OtherFieldAfterChange(Temperature, "3-5", K, ".");
        FAIL() << "no error for 3-5";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'3-5' is not a valid floating point value");
    }
}

// Graduations run from 0 to 16, so 17 and -1 are one past each end. Even the Try form throws
// std::out_of_range here instead of returning a fault, since the out-of-range index is no
// conversion fault.
TEST(NumberFields, GraduationOutsideTheSelectorIsRefused) {
    EXPECT_THROW(OtherFieldAfterChange(Temperature, "100", 17, "."), std::out_of_range);
    EXPECT_THROW(OtherFieldAfterChange(Signal, "1", -1, "."), std::out_of_range);
    EXPECT_THROW(SignalUnitCaption(17), std::out_of_range);
    EXPECT_THROW(TryOtherFieldAfterChange(Temperature, "100", 17, "."), std::out_of_range);
}

struct UnitCase {
    const char* Designation;
    GraduationIndex Graduation;
    std::string_view Caption;
};

constexpr std::string_view Millivolts = "mV 电势";
constexpr std::string_view Ohms = "\u03a9 欧姆";  // the Greek capital omega, not the ohm sign U+2126

// Rows follow selector order, 0 to 16. The constants at the top of the file, S = 0 through BA3 =
// 16, pick out some of these same positions.
const UnitCase UnitCases[] = {
    {"S", 0, Millivolts}, {"R", 1, Millivolts}, {"B", 2, Millivolts}, {"K", 3, Millivolts}, {"N", 4, Millivolts},
    {"E", 5, Millivolts}, {"J", 6, Millivolts}, {"T", 7, Millivolts}, {"PT100", 8, Ohms},   {"PT10", 9, Ohms},
    {"CU50", 10, Ohms},   {"CU100", 11, Ohms},  {"B1", 12, Ohms},     {"B2", 13, Ohms},     {"BA1", 14, Ohms},
    {"BA2", 15, Ohms},    {"BA3", 16, Ohms},
};

// Logs each row by its designation, as the row names of the earlier tables are logged.
void PrintTo(const UnitCase& row, std::ostream* out) { *out << row.Designation; }

class SignalUnitCaptionTest : public ::testing::TestWithParam<UnitCase> {};

// Millivolts for the eight thermocouples, ohms for the nine resistance thermometers.
TEST_P(SignalUnitCaptionTest, NamesTheUnitOfTheGraduation) {
    // Compared exactly, so the caption's bytes must match, including which omega character it
    // uses.
    EXPECT_EQ(SignalUnitCaption(GetParam().Graduation), GetParam().Caption);
}

// Names each generated test after the graduation's designation, for example PT100.
INSTANTIATE_TEST_SUITE_P(NumberFields, SignalUnitCaptionTest, ::testing::ValuesIn(UnitCases),
                         [](const ::testing::TestParamInfo<UnitCase>& info) { return info.param.Designation; });

}  // namespace
}  // namespace tarnvell
