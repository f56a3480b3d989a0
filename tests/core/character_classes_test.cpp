/*
 * Checks three code-point lookups, IsDecimalDigit, IsSignCharacter and IsBidirectionalControl,
 * against one table of named code points, where each row gives the expected answer of all three.
 * Rows sit on the first and last member of a run and on the neighbours just outside it, so a range
 * bound that is off by one fails a named row. The same table also holds characters that look
 * numeric or sign-like but must not match, such as superscript digits, fractions, Roman numerals
 * and the ideographic zero. The last row lies past the largest Unicode code point, and no lookup
 * may match it.
 */
#include "core/character_classes.h"

#include <gtest/gtest.h>

namespace tarnvell {
namespace {

// The generated ranges are the categories (core.unicode_ranges_match_generator); these cases check the
// lookups on them, at the ends of ranges and just beside them, and the hand-written lists.
TEST(CharacterClasses, DigitsSignsAndDirectionControlsOfEveryScript) {
    // Each row names a code point and states all three expected results, so every character is
    // checked against every lookup, not only the one it belongs to.
    const struct {
        const char* name;
        char32_t codePoint;
        // At most one flag is true in any row. A row with all three false is a near neighbour or a
        // look-alike that every lookup must reject.
        bool digit, sign, bidirectional;
    } cases[] = {
        {"Zero", U'0', true, false, false},
        {"Nine", U'9', true, false, false},
        {"Slash", U'/', false, false, false},
        {"Colon", U':', false, false, false},
        {"ArabicIndicZero", 0x0660, true, false, false},
        {"ArabicIndicNine", 0x0669, true, false, false},
        {"ArabicDecimalSeparator", 0x066B, false, false, false},
        {"DevanagariZero", 0x0966, true, false, false},
        {"FullwidthZero", 0xFF10, true, false, false},
        {"FullwidthFive", 0xFF15, true, false, false},
        {"FullwidthNine", 0xFF19, true, false, false},
        {"MathematicalBoldZero", 0x1D7CE, true, false, false},
        {"MathematicalMonospaceNine", 0x1D7FF, true, false, false},
        {"SegmentedDigitNine", 0x1FBF9, true, false, false},
        {"AfterTheLastDigit", 0x1FBFA, false, false, false},
        {"SuperscriptTwo", 0x00B2, false, false, false},
        {"VulgarFractionHalf", 0x00BD, false, false, false},
        {"RomanNumeralFour", 0x2163, false, false, false},
        {"IdeographicZero", 0x3007, false, false, false},
        {"CjkOne", 0x4E00, false, false, false},
        {"PlusSign", U'+', false, true, false},
        {"HyphenMinus", U'-', false, true, false},
        {"PlusMinus", 0x00B1, false, true, false},
        {"ModifierMinus", 0x02D7, false, true, false},
        {"Hyphen", 0x2010, false, true, false},
        {"EnDash", 0x2013, false, true, false},
        {"HorizontalBar", 0x2015, false, true, false},
        {"SuperscriptPlus", 0x207A, false, true, false},
        {"SuperscriptMinus", 0x207B, false, true, false},
        {"SubscriptPlus", 0x208A, false, true, false},
        {"SubscriptMinus", 0x208B, false, true, false},
        {"MinusSign", 0x2212, false, true, false},
        {"MinusOrPlus", 0x2213, false, true, false},
        {"DotPlus", 0x2214, false, false, false},
        {"HeavyPlus", 0x2795, false, true, false},
        {"HeavyMinus", 0x2796, false, true, false},
        {"HebrewAlternativePlus", 0xFB29, false, true, false},
        {"SmallPlus", 0xFE62, false, true, false},
        {"SmallHyphenMinus", 0xFE63, false, true, false},
        {"FullwidthPlus", 0xFF0B, false, true, false},
        {"FullwidthComma", 0xFF0C, false, false, false},
        {"FullwidthHyphenMinus", 0xFF0D, false, true, false},
        {"YezidiHyphenation", 0x10EAD, false, true, false},
        {"FullStop", U'.', false, false, false},
        {"MiddleDot", 0x00B7, false, false, false},
        {"ArabicLetterMark", 0x061C, false, false, true},
        {"LeftToRightMark", 0x200E, false, false, true},
        {"RightToLeftMark", 0x200F, false, false, true},
        {"ZeroWidthJoiner", 0x200D, false, false, false},
        {"LeftToRightEmbedding", 0x202A, false, false, true},
        {"RightToLeftOverride", 0x202E, false, false, true},
        {"NarrowNoBreakSpace", 0x202F, false, false, false},
        {"LeftToRightIsolate", 0x2066, false, false, true},
        {"PopDirectionalIsolate", 0x2069, false, false, true},
        {"InhibitSymmetricSwapping", 0x206A, false, false, false},
        {"NoCodePoint", 0x110000, false, false, false},
    };
    // EXPECT rather than ASSERT lets one failing row report while the loop goes on. The row's name
    // is streamed into each message because the code point alone would not say which case failed.
    for (const auto& c : cases) {
        EXPECT_EQ(IsDecimalDigit(c.codePoint), c.digit) << c.name;
        EXPECT_EQ(IsSignCharacter(c.codePoint), c.sign) << c.name;
        EXPECT_EQ(IsBidirectionalControl(c.codePoint), c.bidirectional) << c.name;
    }
}

}  // namespace
}  // namespace tarnvell
