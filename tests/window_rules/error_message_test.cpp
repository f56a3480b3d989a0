#include "window_rules/error_message.h"

#include <gtest/gtest.h>

namespace tarnvell {
namespace {

TEST(WithClosingFullStop, AppendsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"'1-' is not a valid floating point value", "'1-' is not a valid floating point value."},
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"Already ends.", "Already ends."},
        {"(closing bracket)", "(closing bracket)"},  // ")" is 41
        {"trailing blank ", "trailing blank "},
        {"minus-", "minus-"},   // "-" is 45
        {"slash/", "slash/."},  // "/" is 47, the first one after "."
        {"digit 0", "digit 0."},
        {"温度超出范围", "温度超出范围."},  // every multi-byte character sorts after "."
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(WithClosingFullStop(c.message), c.shown);
    }
}

TEST(WithClosingFullStop, KeepsANulCharacterOfTheMessage) {
    const std::string message = std::string("'a") + '\0' + "b' is not a valid floating point value";
    EXPECT_EQ(WithClosingFullStop(message), message + ".");
}

TEST(ShortenedForDisplay, KeepsBothEndsOfALongMessage) {
    const struct {
        const char* name;
        std::string message;
        std::size_t longest;
        std::string shown;
    } cases[] = {
        {"ShortIsUnchanged", "'12' is not a valid floating point value", 80,
         "'12' is not a valid floating point value"},
        {"ExactlyTheLimit", "abcdefgh", 8, "abcdefgh"},
        {"OneOverTheLimit", "abcdefghi", 8, "abcd … fghi"},
        {"CountsCharactersNotBytes", "温度超出范围温度超出范围", 8, "温度超出 … 超出范围"},
        {"MillionDigits", "'" + std::string(1'000'000, '7') + "' is not a valid floating point value", 80,
         "'" + std::string(39, '7') + " … " + std::string(3, '7') + "' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortenedForDisplay(c.message, c.longest), c.shown);
    }
}

// Where the quoted text stops being a number stays in view; the ends still show the text's start and
// the message's wording.
TEST(ShortenedForDisplay, KeepsThePlaceWhereTheTextStopsBeingANumber) {
    const std::string ones(200, '1'), twos(199, '2');
    const std::string message = "'" + ones + "x" + twos + "' is not a valid floating point value.";
    const struct {
        const char* name;
        std::string message;
        std::size_t longest;
        std::size_t place;
        std::string shown;
    } cases[] = {
        {"PlaceInTheMiddle", message, 300, 201,
         "'" + std::string(99, '1') + " … " + std::string(50, '1') + "x" + std::string(49, '2') + " … " +
             std::string(62, '2') + "' is not a valid floating point value."},
        {"PlaceWithinTheHead", "'1x" + std::string(20, '2') + "'", 12, 2, "'1x222 … 22222'"},
        {"PlaceWithinTheTail", "'" + std::string(20, '1') + "x'", 12, 21, "'11111 … 1111x'"},
        {"NoPlace", "'" + std::string(20, '1') + "x'", 12, std::string::npos, "'11111 … 1111x'"},
        {"ShortMessageWhole", "'1x2'", 12, 2, "'1x2'"},
        // Counted in characters, cut between them; the place is a byte offset inside a character.
        {"PlaceInsideACharacter", "温" + std::string(10, '1') + "度" + std::string(10, '2'), 9, 14,
         "温11 … 1度2 … 222"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortenedForDisplay(c.message, c.longest, c.place), c.shown);
    }
}

// A quoted text's direction controls are written as escapes: shown as they are, they would turn the rest
// of the message around. Nothing else changes, and the place where the text stops being a number moves
// along with the escapes before it.
TEST(ShortenedForDisplay, WritesDirectionControlsAsEscapes) {
    const std::string override = "\xe2\x80\xae", isolate = "\xe2\x81\xa7", arabicMark = "\xd8\x9c";
    const std::string controls = override + isolate + arabicMark + "\xe2\x80\x8e\xe2\x80\x8f";
    const std::string three = override + override + override;
    const struct {
        const char* name;
        std::string message;
        std::size_t longest;
        std::size_t place;
        std::string shown;
    } cases[] = {
        {"Override", "'" + override + "100' is not a valid floating point value.", 300, 1,
         "'\\u202e100' is not a valid floating point value."},
        {"EveryKind", controls, 300, std::string::npos, "\\u202e\\u2067\\u061c\\u200e\\u200f"},
        {"OtherCharactersKept",
         "'1\xc2\xa0"
         "2 温度\t' " +
             std::string("\0", 1),
         300, 2,
         "'1\xc2\xa0"
         "2 温度\t' " +
             std::string("\0", 1)},
        // The escapes before the place are longer than the controls: the place moves along and stays in view.
        {"PlaceAfterEscapes", "'" + three + std::string(200, '1') + "x" + std::string(200, '2') + "'", 60,
         1 + three.size() + 200,
         "'\\u202e\\u202e\\u202e1 … " + std::string(10, '1') + "x" + std::string(9, '2') + " … " +
             std::string(19, '2') + "'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortenedForDisplay(c.message, c.longest, c.place), c.shown);
    }
}

}  // namespace
}  // namespace tarnvell
