// The memo lines of every graduation, compared line for line with copies written down from the
// descriptions as they are to read: the header made of the item text, every line of the description
// (the blank ones, the tab in T, the full-width marks), and the cold-junction note after each
// thermocouple.

#include "window_rules/description_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarnvell {
namespace {

using Lines = std::vector<std::string>;

const Lines ColdJunctionNote = {
    "",
    "★☆★注意★☆★",
    "自由端温度为0℃",
    "由热电偶测温原理知道，只今当热电偶冷端温度保持不变时，热电动势才是被测温度的单位函数。在实际应用时，由于热电偶的冷端离热端很近，冷瑞又暴露在空间，容易受到周围环境温度变化的影响，因而冲端温度难以保持恒定。为此必须进行冷端温度补偿处理。",
};

struct DescriptionCase {
    GraduationIndex Index;
    std::string ItemText;
    // The graduation's own lines, between the header and the note.
    Lines Description;
};

// The designation, for the test's name: the item text up to its space.
std::string DesignationOf(const DescriptionCase& row) { return row.ItemText.substr(0, row.ItemText.find(' ')); }

const DescriptionCase DescriptionCases[] = {
    {0,
     "S 型热电偶",
     {"铂铑10-铂热电偶", "温度范围 0～1600℃ ", "旧分度号 LB-3", "优点",
      "1.耐热性、安定性、再现性良好及较优越的精确度。", "3.耐氧化、耐腐浊性良好", "3.可以做为标准使用。", "缺点",
      "1.热电动势值小。", "2.在还元性气体环境较脆弱。(特别是氢、金属蒸气)", "3.补偿导线误差大。", "4.价格高昂。"}},
    {1,
     "R 型热电偶",
     {"铂铑13-铂 热电偶", "温度范围 0～1600℃ ", "优点", "1.耐热性、安定性、再现性良好及较优越的精确度。",
      "3.耐氧化、耐腐浊性良好", "3.可以做为标准使用。", "缺点", "1.热电动势值小。",
      "2.在还元性气体环境较脆弱。(特别是氢、金属蒸气)", "3.补偿导线误差大。", "4.价格高昂。"}},
    {2,
     "B 型热电偶",
     {"铂铑30-铂铑6 热电偶", "温度范围 600～1800℃ ", "旧分度号 LL-2", "自由端在0～50℃内可以不用补偿导线", "优点",
      "1.适用1000℃以上至1800℃。", "2.在常温环境下热电动势非常小，不需补偿导线", "3.耐氧化、耐腐浊性良好。",
      "4.耐热性与机械强度较R型优良。", "缺点", "1.在中低温域之热电动势极小，600℃以下测定温度不准确。",
      "2.热电动势值小。", "3.热电动势之直线性不佳。", "4.价格高昂。"}},
    {3,
     "K 型热电偶",
     {"镍铬-镍硅 热电偶", "镍铬-镍铝 热电偶", "温度范围 -200～1300℃ ", "优点", "1.热电动势之直线性良好",
      "2.1000℃以下耐氧化性良好。", "3.在金属热电偶中安定性属良好。", "缺点",
      "1.不适用于还元性气体环境，特别是一氧化碳、二氧化硫、硫化氢等气体。",
      "2.热电动势与贵金属热电偶相比较经时变化较大。", "3.受短范围排序之影响会产生误差。"}},
    {4,
     "N 型热电偶",
     {"镍铬硅--镍硅 热电偶", "温度范围 -270～1300℃ ", "", "优点", "1.热电动势之直线性良好。",
      "2.1200℃以下耐氧化性良好。", "3.为K型之改良型，受Green Rot之影响较小，耐热温度较K型高。", "缺点",
      "1.不适用于还元性气体环境", "2.热电动势与贵金属热电偶相比较经时变化较大。", ""}},
    {5,
     "E 型热电偶",
     {"镍铬硅--康铜 热电偶", "温度范围 -270～1000℃ ", "", "优点", "1.现有热电偶中感度最佳者",
      "2.与J热电偶相比耐热性良好。", "3.两脚不具磁性。", "4.适于氧化性气体环境。", "5.价格低廉", "缺点",
      "1.不适用于还元性气体环境", "2.稍具履历现象。", ""}},
    {6,
     "J 型热电偶",
     {"铁--康铜 热电偶", "温度范围 -210～1200℃ ", "", "优点", "1.可使用于还元性气体环境", "2.热电动势较K热电偶大20%。",
      "3.价格较便宜，适用于中温区域。", "缺点", "1.(＋)脚易生锈。", "2.再现性不佳", ""}},
    {7,
     "T 型热电偶",
     {"铜--康铜 热电偶", "温度范围 -270～400℃ ", "", "优点", "1.热电动势之直线性良好。", "2.低温之特性良好",
      "3.再现性良好、高精度。", "4.可使用于还元性气体环境。", "缺点", "1.使用温度限度低。", "2.(＋)脚之铜易氧化。",
      "3.\t热传导误差大。", ""}},
    {8,
     "PT100 型热电阻",
     {"铂电阻", "温度范围 -200～850℃ ",
      "金属铂材料的优点是化学稳定性好、能耐高温，容易制得纯铂，又因其电阻率p(Ω·mm2／m)大，可用较少材料制成电阻，此外其测温范围大。它的缺点是：在还原介质中，特别是在高温下很容易被从氧化物中还原出来的蒸汽所沾污，使铂丝变脆，并改变电阻与温度之间的关系。",
      ""}},
    {9,
     "PT10 型热电阻",
     {"铂电阻", "温度范围 -200～850℃ ",
      "金属铂材料的优点是化学稳定性好、能耐高温，容易制得纯铂，又因其电阻率p(Ω·mm2／m)大，可用较少材料制成电阻，此外其测温范围大。它的缺点是：在还原介质中，特别是在高温下很容易被从氧化物中还原出来的蒸汽所沾污，使铂丝变脆，并改变电阻与温度之间的关系。",
      ""}},
    {10,
     "CU50 型热电阻",
     {"铜电阻", "温度范围 -50～150℃ ",
      "铜热电阻的价格便宜，线件度好，工业上在-50--+150℃范围内使用较多。铜热电阻怕潮湿，易被腐蚀，熔点亦低。", ""}},
    {11,
     "CU100 型热电阻",
     {"铜电阻", "温度范围 -50～150℃ ",
      "铜热电阻的价格便宜，线件度好，工业上在-50--+150℃范围内使用较多。铜热电阻怕潮湿，易被腐蚀，熔点亦低。", ""}},
    {12, "B1 型热电阻", {"铂电阻", "温度范围 -200～500℃ ", ""}},
    {13, "B2 型热电阻", {"铂电阻", "温度范围 -200～500℃ ", ""}},
    {14, "BA1 型热电阻", {"铂电阻", "温度范围 -200～650℃ ", ""}},
    {15, "BA2 型热电阻", {"铂电阻", "温度范围 -200～650℃ ", ""}},
    {16, "BA3 型热电阻", {"铂电阻", "温度范围 -50～100℃ ", ""}},
};

// The test log names a case by its designation, not by the bytes of its row.
void PrintTo(const DescriptionCase& row, std::ostream* out) { *out << DesignationOf(row); }

class GraduationDescription : public ::testing::TestWithParam<DescriptionCase> {};

// Header, description, and for the eight thermocouples (indices 0 to 7) the note.
TEST_P(GraduationDescription, MemoLinesAreExactlyAsWritten) {
    const DescriptionCase& row = GetParam();
    Lines expected = {row.ItemText + "："};
    expected.insert(expected.end(), row.Description.begin(), row.Description.end());
    if (row.Index <= 7) {
        expected.insert(expected.end(), ColdJunctionNote.begin(), ColdJunctionNote.end());
    }
    EXPECT_EQ(DescriptionLines(row.Index, row.ItemText), expected);
}

INSTANTIATE_TEST_SUITE_P(DescriptionLines, GraduationDescription, ::testing::ValuesIn(DescriptionCases),
                         [](const ::testing::TestParamInfo<DescriptionCase>& info) {
                             return DesignationOf(info.param);
                         });

// The counts as they are known for each graduation, header and note included: a second source beside
// the copies above.
TEST(DescriptionLines, LineCountOfEveryGraduationIncludesHeaderAndNote) {
    const int expected[GraduationCount] = {17, 16, 19, 16, 16, 18, 16, 18, 5, 5, 5, 5, 4, 4, 4, 4, 4};
    for (const DescriptionCase& row : DescriptionCases) {
        SCOPED_TRACE(row.ItemText);
        EXPECT_EQ(DescriptionLines(row.Index, row.ItemText).size(), static_cast<std::size_t>(expected[row.Index]));
    }
}

TEST(DescriptionLines, HeaderIsTheItemTextPassedIn) {
    const Lines k = DescriptionLines(3, "K 型热电偶");
    Lines anything = DescriptionLines(3, "anything");
    EXPECT_EQ(anything.front(), "anything：");
    EXPECT_EQ(DescriptionLines(3, "").front(), "：");
    anything.front() = k.front();
    EXPECT_EQ(anything, k);
}

TEST(DescriptionLines, IndexOutsideTheCatalogueIsRefused) {
    EXPECT_THROW(DescriptionLines(-1, "x"), std::out_of_range);
    EXPECT_THROW(DescriptionLines(GraduationCount, "x"), std::out_of_range);
}

}  // namespace
}  // namespace tarnvell
