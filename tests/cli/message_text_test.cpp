#include "cli/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnvell::cli {
namespace {

TEST(EscapedForTerminal, ControlCharactersAndInvalidUtf8AreEscapedTheRestKept) {
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"CarriageReturn", "12\r99", "12\\r99"},
        {"TitleSequence", "\x1b]0;pwned\a5", "\\x1b]0;pwned\\x075"},
        {"TabAndLineFeed", "\t1\n", "\\t1\\n"},
        {"Nul",
         std::string("1\0"
                     "2",
                     3),
         "1\\x002"},
        {"Delete", "1\x7f", "1\\x7f"},
        {"C1ControlSequenceIntroducer",
         "\xc2\x9b"
         "2J",
         "\\u009b2J"},
        {"InvalidBytes", "1\xff\xfe", "1\\xff\\xfe"},
        {"CutSequence", "\xe6\xb8", "\\xe6\\xb8"},
        {"Overlong", "\xc0\xae", "\\xc0\\xae"},
        {"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"BeyondUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"ChineseDegreesAndEmojiKept", "温度 °C 😀", "温度 °C 😀"},
        {"BackslashKept", "a\\b", "a\\b"},
        // A no-break space would pass for a blank, which a number may hold at its ends.
        {"NoBreakSpace",
         "1\xc2\xa0"
         "2",
         "1\\u00a02"},
        // Direction controls would show the rest of the message turned around, or parts of it hidden.
        {"RightToLeftOverride",
         "\xe2\x80\xae"
         "100",
         "\\u202e100"},
        {"EmbeddingsAndOverrides", "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad", "\\u202a\\u202b\\u202c\\u202d"},
        {"Isolates",
         "\xe2\x81\xa6"
         "1"
         "\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9",
         "\\u20661\\u2067\\u2068\\u2069"},
        {"Marks",
         "\xe2\x80\x8e"
         "1"
         "\xe2\x80\x8f"
         "2"
         "\xd8\x9c",
         "\\u200e1\\u200f2\\u061c"},
        {"ArabicAndHebrewKept", "\xd9\xa1\xd7\x90", "\xd9\xa1\xd7\x90"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapedForTerminal(c.text), c.shown) << c.name;
}

std::string Repeated(char c, std::size_t count) { return std::string(count, c); }

TEST(Excerpt, ALongTextKeepsItsEndsAndWhereItStopsBeingANumber) {
    const std::string ones32 = Repeated('1', 32), twos32 = Repeated('2', 32);
    const std::string stopInMiddle = Repeated('1', 200) + "x" + Repeated('2', 199);
    const struct {
        const char* name;
        std::string text;
        std::size_t stopsAt;
        std::string shown;
    } cases[] = {
        {"ShortTextWhole", "12x3", 2, "12x3"},
        {"LongestWholeText", Repeated('1', 192), 192, Repeated('1', 192)},
        {"StopInTheMiddle", stopInMiddle, 200, ones32 + "…" + ones32 + "x" + Repeated('2', 31) + "…" + twos32},
        {"StopNearTheStart", "1x" + Repeated('2', 300), 1, "1x" + Repeated('2', 31) + "…" + twos32},
        {"StopAtTheEnd", Repeated('1', 300), 300, ones32 + "…" + ones32},
        // Cuts between characters: 温 is three bytes, and a part that would cut it holds it whole.
        {"WholeCharacterAtTheStart", Repeated('1', 31) + "温" + Repeated('1', 300), 334,
         Repeated('1', 31) + "温…" + ones32},
        {"WholeCharacterAtTheEnd", Repeated('1', 300) + "温" + Repeated('1', 30), 333,
         ones32 + "…温" + Repeated('1', 30)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Excerpt(c.text, c.stopsAt), c.shown) << c.name;
}

TEST(Excerpt, ALongLineShowsItsStartStopAndEnd) {
    const std::string start = Repeated('1', 100) + "x" + Repeated('2', 1000);
    EXPECT_EQ(ExcerptOfLongLine(start, 100, "3" + Repeated('4', 40)),
              Repeated('1', 32) + "…" + Repeated('1', 32) + "x" + Repeated('2', 31) + "…" + Repeated('4', 32));
    // No stop within the kept start: its beginning and the end only.
    EXPECT_EQ(ExcerptOfLongLine(Repeated('9', 40), 40, "99"), Repeated('9', 32) + "…99");
    // The kept end may begin inside a character; that part is dropped.
    EXPECT_EQ(ExcerptOfLongLine("1", 1,
                                "\xb8\xa9"
                                "5"),
              "1…5");
}

}  // namespace
}  // namespace tarnvell::cli
