// The three reference notes as data: titles, line structure, and the marks that an editor or a careless
// copy would turn into their ASCII look-alikes.

#include "window_rules/reference_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tarnvell {
namespace {

constexpr std::string_view CrLf = "\r\n";
constexpr std::string_view EmDash = "\u2014";
constexpr std::string_view FullWidthFullStop = "\uff0e";
constexpr std::string_view LeftQuote = "\u201c";
constexpr std::string_view RightQuote = "\u201d";

// The lines of a text joined by CR LF; a text that ends with CR LF gives an empty last line.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(CrLf, start);
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + CrLf.size();
    }
}

std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

std::size_t LeadingSpaces(std::string_view line) { return line.find_first_not_of(' '); }

// Every line break is CR LF: no lone CR, no lone LF.
void ExpectOnlyCrLfBreaks(std::string_view text) {
    EXPECT_EQ(Count(text, "\r"), Count(text, CrLf));
    EXPECT_EQ(Count(text, "\n"), Count(text, CrLf));
}

TEST(ReferenceNotes, Its90NoteHasFiveIndentedLinesAndTheMarksAsWritten) {
    EXPECT_EQ(Its90Note.Title, "ITS\u201490");
    ExpectOnlyCrLfBreaks(Its90Note.Text);
    const std::vector<std::string> lines = LinesOf(Its90Note.Text);
    ASSERT_EQ(lines.size(), 5u);  // no break after the last line
    const std::size_t indent[] = {4, 4, 5, 5, 5};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(LeadingSpaces(lines[i]), indent[i]) << "line " << i + 1;
    }
    EXPECT_TRUE(lines[0].starts_with("    任何物体的物理化学特性都与温度密切相关，无沦科学研究"));
    EXPECT_TRUE(lines[1].ends_with("每次国际计量大会对温标的讨论提出的是二方团的问题："));
    EXPECT_EQ(lines[2], "     (1)重新定义简定(基淮)温度点。");
    EXPECT_EQ(lines[3], "     (2)确定不同温度段的基难温度门。");
    EXPECT_EQ(lines[4], "     (3)提出基准温度计的信号与温度的内插公式。");
    EXPECT_EQ(Count(lines[1], EmDash), 2u);
    EXPECT_NE(lines[1].find("IPTSS\u201427"), std::string::npos);
    EXPECT_NE(lines[1].find("(简称ITS\u201490)"), std::string::npos);
    EXPECT_NE(lines[1].find("IPTS-48、IPTS-68"), std::string::npos);
    EXPECT_EQ(Count(lines[1], LeftQuote), 3u);
    EXPECT_EQ(Count(lines[1], RightQuote), 3u);
    EXPECT_EQ(Count(lines[1], "\""), 0u);
}

TEST(ReferenceNotes, ThermocoupleLawsNoteHasSixLinesEachEndingWithABreak) {
    EXPECT_EQ(ThermocoupleLawsNote.Title, "热电偶基本定律");
    ExpectOnlyCrLfBreaks(ThermocoupleLawsNote.Text);
    const std::vector<std::string> lines = LinesOf(ThermocoupleLawsNote.Text);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6], "");  // the text ends with CR LF
    EXPECT_EQ(lines[0], "一、均质导体定律");
    EXPECT_EQ(lines[2], "二、中间导体定律");
    EXPECT_EQ(lines[4], "三、参考电核定律");
    for (const std::size_t i : {1, 3, 5}) {
        EXPECT_EQ(LeadingSpaces(lines[i]), 2u) << "line " << i + 1;
    }
    EXPECT_NE(lines[3].find("两端兵具备相同的温度\uff0e就不会影响"), std::string::npos);
    EXPECT_TRUE(lines[5].ends_with("热电动势相减而成."));
    EXPECT_EQ(Count(ThermocoupleLawsNote.Text, FullWidthFullStop), 1u);
}

TEST(ReferenceNotes, ResistanceThermometerNoteIsOneLine) {
    EXPECT_EQ(ResistanceThermometerNote.Title, "热电阻测温原理与特点");
    const std::string_view text = ResistanceThermometerNote.Text;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos);
    EXPECT_TRUE(text.starts_with("热电阻是根据金属导体或半导体的电阻随温度变化而改变的性质工作的。"));
    EXPECT_TRUE(text.ends_with("连接导线电阻易受环境温度影响加产生测量误差。"));
    EXPECT_NE(text.find("可测到3\uff0e4K的低温"), std::string_view::npos);
    EXPECT_EQ(Count(text, FullWidthFullStop), 4u);
    EXPECT_NE(text.find("500℃以下"), std::string_view::npos);
}

}  // namespace
}  // namespace tarnvell
