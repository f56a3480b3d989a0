#include "window_rules/description_lines.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tarnvell {
namespace {

using Lines = std::vector<std::string>;

std::string ItemText(GraduationIndex index) { return std::string(GraduationAt(index).ItemText); }

Lines DescriptionOf(GraduationIndex index) { return DescriptionLines(index, ItemText(index)); }

const Lines ColdJunctionNote = {
    "",
    "★☆★注意★☆★",
    "自由端温度为0℃",
    "由热电偶测温原理知道，只今当热电偶冷端温度保持不变时，热电动势才是被测温度的单位函数。在实际应用时，由于热电偶的冷端离热端很近，冷瑞又暴露在空间，容易受到周围环境温度变化的影响，因而冲端温度难以保持恒定。为此必须进行冷端温度补偿处理。",
};

TEST(DescriptionLines, LineCountOfEveryGraduationIncludesHeaderAndNote) {
    const int expected[GraduationCount] = {17, 16, 19, 16, 16, 18, 16, 18, 5, 5, 5, 5, 4, 4, 4, 4, 4};
    for (GraduationIndex index = 0; index < GraduationCount; ++index) {
        SCOPED_TRACE(ItemText(index));
        EXPECT_EQ(DescriptionOf(index).size(), static_cast<std::size_t>(expected[index]));
    }
}

// What the window shows at start-up, line for line.
TEST(DescriptionLines, SIsHeaderTwelveLinesAndTheNote) {
    Lines expected = {
        "S 型热电偶：",
        "铂铑10-铂热电偶",
        "温度范围 0～1600℃ ",
        "旧分度号 LB-3",
        "优点",
        "1.耐热性、安定性、再现性良好及较优越的精确度。",
        "3.耐氧化、耐腐浊性良好",
        "3.可以做为标准使用。",
        "缺点",
        "1.热电动势值小。",
        "2.在还元性气体环境较脆弱。(特别是氢、金属蒸气)",
        "3.补偿导线误差大。",
        "4.价格高昂。",
    };
    expected.insert(expected.end(), ColdJunctionNote.begin(), ColdJunctionNote.end());
    EXPECT_EQ(DescriptionLines(0, "S 型热电偶"), expected);
}

TEST(DescriptionLines, TKeepsTheTabAndTheFullWidthPlus) {
    Lines expected = {
        "T 型热电偶：",
        "铜--康铜 热电偶",
        "温度范围 -270～400℃ ",
        "",
        "优点",
        "1.热电动势之直线性良好。",
        "2.低温之特性良好",
        "3.再现性良好、高精度。",
        "4.可使用于还元性气体环境。",
        "缺点",
        "1.使用温度限度低。",
        "2.(＋)脚之铜易氧化。",
        "3.\t热传导误差大。",
        "",
    };
    expected.insert(expected.end(), ColdJunctionNote.begin(), ColdJunctionNote.end());
    EXPECT_EQ(DescriptionOf(7), expected);
}

TEST(DescriptionLines, ResistanceThermometersEndWithABlankLineAndHaveNoNote) {
    const Lines pt100 = {
        "PT100 型热电阻：",
        "铂电阻",
        "温度范围 -200～850℃ ",
        "金属铂材料的优点是化学稳定性好、能耐高温，容易制得纯铂，又因其电阻率p(Ω·mm2／m)大，可用较少材料制成电阻，此外其测温范围大。它的缺点是：在还原介质中，特别是在高温下很容易被从氧化物中还原出来的蒸汽所沾污，使铂丝变脆，并改变电阻与温度之间的关系。",
        "",
    };
    EXPECT_EQ(DescriptionOf(8), pt100);
    const Lines cu50 = {
        "CU50 型热电阻：",
        "铜电阻",
        "温度范围 -50～150℃ ",
        "铜热电阻的价格便宜，线件度好，工业上在-50--+150℃范围内使用较多。铜热电阻怕潮湿，易被腐蚀，熔点亦低。",
        "",
    };
    EXPECT_EQ(DescriptionOf(10), cu50);
    const struct {
        GraduationIndex index;
        const char* rangeLine;
    } olderPlatinum[] = {
        {12, "温度范围 -200～500℃ "}, {13, "温度范围 -200～500℃ "}, {14, "温度范围 -200～650℃ "},
        {15, "温度范围 -200～650℃ "}, {16, "温度范围 -50～100℃ "},
    };
    for (const auto& row : olderPlatinum) {
        SCOPED_TRACE(ItemText(row.index));
        EXPECT_EQ(DescriptionOf(row.index), (Lines{ItemText(row.index) + "：", "铂电阻", row.rangeLine, ""}));
    }
}

// Graduations that differ only in their header.
TEST(DescriptionLines, SiblingGraduationsDifferOnlyInTheHeader) {
    const std::pair<GraduationIndex, GraduationIndex> siblings[] = {{8, 9}, {10, 11}, {12, 13}, {14, 15}};
    for (const auto& [first, second] : siblings) {
        SCOPED_TRACE(ItemText(second));
        Lines a = DescriptionOf(first);
        Lines b = DescriptionOf(second);
        EXPECT_NE(a.front(), b.front());
        a.erase(a.begin());
        b.erase(b.begin());
        EXPECT_EQ(a, b);
    }
}

TEST(DescriptionLines, EveryThermocoupleEndsWithTheNoteAfterOneOrTwoBlankLines) {
    for (GraduationIndex index = 0; index <= 7; ++index) {
        SCOPED_TRACE(ItemText(index));
        const Lines lines = DescriptionOf(index);
        ASSERT_GT(lines.size(), ColdJunctionNote.size());
        const Lines tail(lines.end() - static_cast<long>(ColdJunctionNote.size()), lines.end());
        EXPECT_EQ(tail, ColdJunctionNote);
        // N, E, J and T end their own description with a blank line; S, R, B and K do not.
        const bool descriptionEndsBlank = lines[lines.size() - ColdJunctionNote.size() - 1].empty();
        EXPECT_EQ(descriptionEndsBlank, index >= 4);
    }
}

TEST(DescriptionLines, RangeLinesEndWithTheDegreeSignAndOneSpaceAndUseTheFullWidthTilde) {
    int rangeLines = 0;
    for (GraduationIndex index = 0; index < GraduationCount; ++index) {
        for (const std::string& line : DescriptionOf(index)) {
            SCOPED_TRACE(line);
            EXPECT_EQ(line.find('~'), std::string::npos);
            if (line.starts_with("温度范围 ")) {
                ++rangeLines;
                EXPECT_TRUE(line.ends_with("℃ "));
                EXPECT_NE(line.find("～"), std::string::npos);
            }
        }
    }
    EXPECT_EQ(rangeLines, GraduationCount);
}

TEST(DescriptionLines, LinesSharedBetweenGraduationsAreTheSame) {
    const Lines s = DescriptionOf(0);
    const Lines r = DescriptionOf(1);
    // Lines 3 to 11 of R's description are lines 4 to 12 of S's (after the header in both).
    EXPECT_EQ(Lines(r.begin() + 3, r.begin() + 12), Lines(s.begin() + 4, s.begin() + 13));
    EXPECT_EQ(r[2], s[2]);  // the range line
    EXPECT_EQ(DescriptionOf(2)[14], "4.价格高昂。");
    EXPECT_EQ(DescriptionOf(6)[9], "1.(＋)脚易生锈。");
    EXPECT_EQ(DescriptionOf(3)[10], DescriptionOf(4)[10]);  // drift compared with noble metals
    EXPECT_EQ(DescriptionOf(4)[5], DescriptionOf(7)[5]);    // linear EMF
    EXPECT_EQ(DescriptionOf(4)[9], DescriptionOf(5)[11]);   // not for reducing atmospheres
}

TEST(DescriptionLines, HeaderIsTheItemTextPassedIn) {
    EXPECT_EQ(DescriptionLines(3, "anything").front(), "anything：");
    EXPECT_EQ(DescriptionLines(3, "").front(), "：");
    EXPECT_EQ(DescriptionLines(3, "anything").size(), DescriptionOf(3).size());
}

TEST(DescriptionLines, IndexOutsideTheCatalogueIsRefused) {
    EXPECT_THROW(DescriptionLines(-1, "x"), std::out_of_range);
    EXPECT_THROW(DescriptionLines(GraduationCount, "x"), std::out_of_range);
}

}  // namespace
}  // namespace tarnvell
