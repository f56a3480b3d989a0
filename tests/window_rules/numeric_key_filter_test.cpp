#include "window_rules/numeric_key_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnvell {
namespace {

struct KeyCase {
    const char* name;
    std::u16string text;
    int caret;
    int selection;
    char32_t key;
    bool passes;
    KeyFilterMode mode = KeyFilterMode::DecimalNumber;
    char32_t point = U'.';
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class FilterNumericKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(FilterNumericKeyTest, PassesOrRefuses) {
    const KeyCase& c = GetParam();
    char32_t key = c.key;
    FilterNumericKey(c.text, c.caret, c.selection, key, c.mode, 4, c.point);
    EXPECT_EQ(key, c.passes ? c.key : U'\0');
}

constexpr bool Passes = true;
constexpr bool Refused = false;
constexpr auto Whole = KeyFilterMode::WholeNumber;
constexpr auto Any = KeyFilterMode::AnyCharacter;

const KeyCase Cases[] = {
    // An empty field takes a sign or a digit, but cannot start with the point.
    {"EmptyTakesMinus", u"", 0, 0, U'-', Passes},
    {"EmptyTakesPlus", u"", 0, 0, U'+', Passes},
    {"EmptyTakesDigit", u"", 0, 0, U'5', Passes},
    {"EmptyRefusesPoint", u"", 0, 0, U'.', Refused},
    // One point, never at the start.
    {"PointAfterDigit", u"5", 1, 0, U'.', Passes},
    {"PointBeforeDigit", u"5", 0, 0, U'.', Refused},
    {"SecondPointAtEnd", u"5.2", 3, 0, U'.', Refused},
    {"SecondPointInMiddle", u"5.2", 1, 0, U'.', Refused},
    {"PointWhileItsOwnPointIsSelected", u"5.2", 1, 1, U'.', Refused},
    {"PointWhileAllIsSelected", u"5.2", 0, 3, U'.', Refused},
    {"PointAfterSign", u"-", 1, 0, U'.', Passes},
    // One sign, only at the start, and only in place of a selection where the text has one.
    {"SecondSignAtStart", u"-5", 0, 0, U'+', Refused},
    {"SameSignAtStart", u"-5", 0, 0, U'-', Refused},
    {"SignReplacingSelectedSign", u"-5", 0, 1, U'+', Passes},
    {"SignReplacingWholeText", u"-5", 0, 2, U'-', Passes},
    {"SignInsideNumber", u"12", 1, 0, U'-', Refused},
    {"SignInsideNumberWithSelection", u"12", 1, 1, U'-', Refused},
    {"SignAtEnd", u"12", 2, 0, U'+', Refused},
    {"SignAfterSignSomewhereElseWithSelection", u"1-2", 0, 1, U'-', Passes},
    // Digits go anywhere, even in front of a sign; the conversion rejects such a text.
    {"DigitInFrontOfSign", u"-5", 0, 0, U'3', Passes},
    {"DigitAfterPoint", u"5.", 2, 0, U'0', Passes},
    {"FifthDecimal", u"0.6495", 6, 0, U'9', Passes},
    {"NineAtEnd", u"12", 2, 0, U'9', Passes},
    // Everything that cannot build a number.
    {"Letter", u"1", 1, 0, U'a', Refused},
    {"ExponentLetter", u"1", 1, 0, U'e', Refused},
    {"Space", u"1", 1, 0, U' ', Refused},
    {"CommaWherePointIsSeparator", u"1", 1, 0, U',', Refused},
    {"FullWidthDigit", u"1", 1, 0, U'５', Refused},
    {"ChineseCharacter", u"1", 1, 0, U'温', Refused},
    {"CharacterBeyondBmp", u"1", 1, 0, U'\U0001F600', Refused},
    // Control characters: only Escape and Backspace pass.
    {"Escape", u"1", 1, 0, 27, Passes},
    {"Backspace", u"1", 1, 0, 8, Passes},
    {"BackspaceOnEmpty", u"", 0, 0, 8, Passes},
    {"Enter", u"1", 1, 0, 13, Refused},
    {"CtrlC", u"1", 1, 1, 3, Refused},
    {"CtrlV", u"1", 1, 0, 22, Refused},
    {"CtrlX", u"1", 0, 1, 24, Refused},
    {"CtrlZ", u"1", 1, 0, 26, Refused},
    {"CtrlA", u"1", 1, 0, 1, Refused},
    {"Tab", u"1", 1, 0, 9, Refused},
    // A whole number takes no point; any character passes where every character is admitted.
    {"WholeNumberRefusesPoint", u"5", 1, 0, U'.', Refused, Whole},
    {"WholeNumberTakesDigit", u"5", 1, 0, U'7', Passes, Whole},
    {"WholeNumberTakesLeadingSign", u"5", 0, 0, U'-', Passes, Whole},
    {"WholeNumberRefusesSecondSign", u"-5", 0, 0, U'-', Refused, Whole},
    {"WholeNumberRefusesLetter", u"5", 1, 0, U'x', Refused, Whole},
    {"AnyCharacterTakesLetter", u"5", 1, 0, U'x', Passes, Any},
    {"AnyCharacterTakesSecondPoint", u"5.2", 3, 0, U'.', Passes, Any},
    {"AnyCharacterTakesCtrlC", u"5", 1, 0, 3, Passes, Any},
    // Where the locale writes a comma, the comma is the point and the full stop is refused.
    {"CommaLocaleTakesComma", u"5", 1, 0, U',', Passes, KeyFilterMode::DecimalNumber, U','},
    {"CommaLocaleRefusesFullStop", u"5", 1, 0, U'.', Refused, KeyFilterMode::DecimalNumber, U','},
    {"CommaLocaleRefusesSecondComma", u"5,2", 3, 0, U',', Refused, KeyFilterMode::DecimalNumber, U','},
    {"CommaLocaleRefusesCommaAtStart", u"5", 0, 0, U',', Refused, KeyFilterMode::DecimalNumber, U','},
    {"CommaLocaleTakesCommaBesidePastedFullStop", u"5.2", 3, 0, U',', Passes, KeyFilterMode::DecimalNumber, U','},
    {"CommaLocaleWholeNumberRefusesComma", u"5", 1, 0, U',', Refused, Whole, U','},
    // An Arabic decimal separator works the same way.
    {"ArabicSeparator", u"5", 1, 0, U'\u066B', Passes, KeyFilterMode::DecimalNumber, U'\u066B'},
};

INSTANTIATE_TEST_SUITE_P(Cases, FilterNumericKeyTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A typed full stop, from either key, is the locale's separator; the filter then applies the point rule.
TEST(KeyAsTyped, FullStopStandsForTheLocaleSeparator) {
    const struct {
        const char* name;
        std::u16string text;
        int caret;
        char32_t typed;
        char32_t separator;
        char32_t entered;  // 0: refused
    } cases[] = {
        {"FullStopIsCommaUnderComma", u"100", 3, U'.', U',', U','},
        {"CommaStaysComma", u"100", 3, U',', U',', U','},
        {"FullStopUnderPoint", u"100", 3, U'.', U'.', U'.'},
        {"CommaUnderPointIsRefused", u"100", 3, U',', U'.', 0},
        {"FullStopIsArabicSeparator", u"100", 3, U'.', U'\u066B', U'\u066B'},
        {"DigitUnchanged", u"100", 3, U'5', U',', U'5'},
        {"SecondSeparatorRefused", u"1,5", 3, U'.', U',', 0},
        {"SeparatorAtStartRefused", u"15", 0, U'.', U',', 0},
        {"AfterASignTaken", u"-", 1, U'.', U',', U','},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char32_t key = KeyAsTyped(c.typed, c.separator);
        FilterNumericKey(c.text, c.caret, 0, key, KeyFilterMode::DecimalNumber, 4, c.separator);
        EXPECT_EQ(key, c.entered);
    }
}

}  // namespace
}  // namespace tarnvell
