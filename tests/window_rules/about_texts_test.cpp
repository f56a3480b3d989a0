// The About window's texts. The fixed ones are compared in full; the introduction and the terms of use
// are the program's own wording, so what is checked is what they must hold: the introduction's three
// paragraphs joined by CR LF, the address it is given, and the signature line pushed to the right.

#include "window_rules/about_texts.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvell {
namespace {

// Not the configured address: the texts must name the one they are given.
constexpr std::string_view SomeAddress = "someone@example.org";

std::vector<std::string> ParagraphsOf(const std::string& text) {
    std::vector<std::string> paragraphs;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        paragraphs.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return paragraphs;
        }
        start = end + 2;
    }
}

TEST(AboutTexts, FixedCaptionsAreExactlyAsWritten) {
    EXPECT_EQ(ProgramVersionText, "Tarnvell V1.0 Beta1");
    EXPECT_EQ(MailSubject, "[Tarnvell V1.0]");
    // A full-width colon, then an ASCII space, then the address.
    EXPECT_EQ(ContactLine(SomeAddress), "作者\uff1a someone@example.org");
    EXPECT_EQ(SupportLine(SomeAddress), "技术支持\uff1a someone@example.org");
}

TEST(AboutTexts, IntroductionHasThreeParagraphsJoinedByCrLf) {
    const std::string text = IntroductionMessage(SomeAddress);
    const std::vector<std::string> paragraphs = ParagraphsOf(text);
    ASSERT_EQ(paragraphs.size(), 3u);
    for (const std::string& paragraph : paragraphs) {
        EXPECT_EQ(paragraph.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF in: " << paragraph;
        EXPECT_FALSE(paragraph.empty());
    }
    // What the program does: temperature to EMF or resistance, and EMF back to temperature.
    for (const char* word : {"温度", "热电动势", "电阻"}) {
        EXPECT_NE(paragraphs[0].find(word), std::string::npos) << word;
    }
    // Why and how it was written, and where to report errors.
    EXPECT_NE(paragraphs[1].find("查表"), std::string::npos);
    EXPECT_TRUE(paragraphs[1].ends_with(SomeAddress)) << paragraphs[1];
    // The signature with the date of writing, pushed to the right.
    EXPECT_GE(paragraphs[2].find_first_not_of(' '), 40u);
    EXPECT_TRUE(std::regex_search(paragraphs[2], std::regex("[0-9]{4}年[0-9]{1,2}月[0-9]{1,2}日$"))) << paragraphs[2];
}

// The notice is wrapped within its box: one paragraph, no line breaks of its own.
TEST(AboutTexts, TermsOfUseNoticeIsOneParagraph) {
    EXPECT_FALSE(TermsOfUseNotice.empty());
    EXPECT_EQ(TermsOfUseNotice.find_first_of("\r\n"), std::string_view::npos);
}

}  // namespace
}  // namespace tarnvell
