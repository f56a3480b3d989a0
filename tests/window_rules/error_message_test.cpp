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

}  // namespace
}  // namespace tarnvell
