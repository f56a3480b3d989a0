/*
 * Assembles the description memo's lines for one graduation. Static tables hold each material's
 * text, and Descriptions maps each designation to one of them. DescriptionLines checks the index,
 * looks up the graduation in the catalogue, and finds its table by designation through OwnLines.
 * It then prepends the selector's item text and, for thermocouples only, appends ColdJunctionNote.
 * Each entry, empty ones included, becomes one memo line, so editing a table changes the line
 * counts the header promises.
 */
#include "window_rules/description_lines.h"

#include <iterator>
#include <span>
#include <stdexcept>

#include "core/raise.h"

namespace tarnvell {
namespace {

using Lines = std::span<const std::string_view>;

// Each array element is one memo line, copied byte for byte; duplicated or uneven numbering and
// trailing spaces are shown exactly as written.
constexpr std::string_view S[] = {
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
constexpr std::string_view R[] = {
    "铂铑13-铂 热电偶",
    "温度范围 0～1600℃ ",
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
constexpr std::string_view B[] = {
    "铂铑30-铂铑6 热电偶",
    "温度范围 600～1800℃ ",
    "旧分度号 LL-2",
    "自由端在0～50℃内可以不用补偿导线",
    "优点",
    "1.适用1000℃以上至1800℃。",
    "2.在常温环境下热电动势非常小，不需补偿导线",
    "3.耐氧化、耐腐浊性良好。",
    "4.耐热性与机械强度较R型优良。",
    "缺点",
    "1.在中低温域之热电动势极小，600℃以下测定温度不准确。",
    "2.热电动势值小。",
    "3.热电动势之直线性不佳。",
    "4.价格高昂。",
};
constexpr std::string_view K[] = {
    "镍铬-镍硅 热电偶",
    "镍铬-镍铝 热电偶",
    "温度范围 -200～1300℃ ",
    "优点",
    "1.热电动势之直线性良好",
    "2.1000℃以下耐氧化性良好。",
    "3.在金属热电偶中安定性属良好。",
    "缺点",
    "1.不适用于还元性气体环境，特别是一氧化碳、二氧化硫、硫化氢等气体。",
    "2.热电动势与贵金属热电偶相比较经时变化较大。",
    "3.受短范围排序之影响会产生误差。",
};
// The empty strings count as lines: N gives 1 + 11 + 4 = 16 lines.
constexpr std::string_view N[] = {
    "镍铬硅--镍硅 热电偶",
    "温度范围 -270～1300℃ ",
    "",
    "优点",
    "1.热电动势之直线性良好。",
    "2.1200℃以下耐氧化性良好。",
    "3.为K型之改良型，受Green Rot之影响较小，耐热温度较K型高。",
    "缺点",
    "1.不适用于还元性气体环境",
    "2.热电动势与贵金属热电偶相比较经时变化较大。",
    "",
};
constexpr std::string_view E[] = {
    "镍铬硅--康铜 热电偶",
    "温度范围 -270～1000℃ ",
    "",
    "优点",
    "1.现有热电偶中感度最佳者",
    "2.与J热电偶相比耐热性良好。",
    "3.两脚不具磁性。",
    "4.适于氧化性气体环境。",
    "5.价格低廉",
    "缺点",
    "1.不适用于还元性气体环境",
    "2.稍具履历现象。",
    "",
};
constexpr std::string_view J[] = {
    "铁--康铜 热电偶",
    "温度范围 -210～1200℃ ",
    "",
    "优点",
    "1.可使用于还元性气体环境",
    "2.热电动势较K热电偶大20%。",
    "3.价格较便宜，适用于中温区域。",
    "缺点",
    "1.(＋)脚易生锈。",
    "2.再现性不佳",
    "",
};
constexpr std::string_view T[] = {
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
// One long paragraph is a single element, so it is a single memo line that the memo itself has to
// wrap.
constexpr std::string_view StandardPlatinum[] = {
    "铂电阻",
    "温度范围 -200～850℃ ",
    "金属铂材料的优点是化学稳定性好、能耐高温，容易制得纯铂，又因其电阻率p(Ω·mm2／m)大，可用较少材料制成电阻，"
    "此外其测温范围大。它的缺点是：在还原介质中，特别是在高温下很容易被从氧化物中还原出来的蒸汽所沾污，使铂丝变脆，"
    "并改变电阻与温度之间的关系。",
    "",
};
constexpr std::string_view Copper[] = {
    "铜电阻",
    "温度范围 -50～150℃ ",
    "铜热电阻的价格便宜，线件度好，工业上在-50--+150℃范围内使用较多。铜热电阻怕潮湿，易被腐蚀，熔点亦低。",
    "",
};
// The older platinum graduations get only a name, a range and a blank line: with the item text, 4
// lines.
constexpr std::string_view OlderPlatinumTo500[] = {"铂电阻", "温度范围 -200～500℃ ", ""};
constexpr std::string_view OlderPlatinumTo650[] = {"铂电阻", "温度范围 -200～650℃ ", ""};
constexpr std::string_view OlderPlatinumTo100[] = {"铂电阻", "温度范围 -50～100℃ ", ""};

// Each graduation's own lines, found by its designation; graduations of one material share theirs.
struct Description {
    std::string_view Designation;
    Lines Text;
};
// Several designations can point at the same table, so PT100 and PT10 show identical text. A
// designation from the catalogue that is missing here makes OwnLines raise.
constexpr Description Descriptions[] = {
    {"S", S},
    {"R", R},
    {"B", B},
    {"K", K},
    {"N", N},
    {"E", E},
    {"J", J},
    {"T", T},
    {"PT100", StandardPlatinum},
    {"PT10", StandardPlatinum},
    {"CU50", Copper},
    {"CU100", Copper},
    {"B1", OlderPlatinumTo500},
    {"B2", OlderPlatinumTo500},
    {"BA1", OlderPlatinumTo650},
    {"BA2", OlderPlatinumTo650},
    {"BA3", OlderPlatinumTo100},
};

// Linear scan in table order; with a repeated designation, the first entry wins.
Lines OwnLines(std::string_view designation) {
    for (const Description& description : Descriptions) {
        if (description.Designation == designation) return description.Text;
    }
    // Reached only when no entry matches; that is a program error, not a user error, hence
    // logic_error.
    Raise(std::logic_error("no description for graduation " + std::string(designation)));
}

// Closes every thermocouple's description.
constexpr std::string_view ColdJunctionNote[] = {
    "",
    "★☆★注意★☆★",
    "自由端温度为0℃",
    "由热电偶测温原理知道，只今当热电偶冷端温度保持不变时，热电动势才是被测温度的单位函数。在实际应用时，"
    "由于热电偶的冷端离热端很近，冷瑞又暴露在空间，容易受到周围环境温度变化的影响，因而冲端温度难以保持恒定。"
    "为此必须进行冷端温度补偿处理。",
};

}  // namespace

std::vector<std::string> DescriptionLines(GraduationIndex index, std::string_view itemText) {
    // Checked before GraduationAt, so the catalogue is never indexed out of range.
    if (!IsGraduationIndex(index)) {
        Raise(std::out_of_range("graduation index " + std::to_string(index) + " is not 0 to 16"));
    }
    const Graduation& graduation = GraduationAt(index);
    const Lines own = OwnLines(graduation.Designation);
    std::vector<std::string> lines;
    // Example: item text "S 型热电偶" becomes "S 型热电偶：", then 12 own lines and 4 note lines, 17 in
    // all.
    lines.push_back(std::string(itemText) + "：");
    lines.insert(lines.end(), own.begin(), own.end());
    // Resistance thermometers have no reference junction, so only thermocouples get the note.
    if (graduation.IsThermocouple()) {
        lines.insert(lines.end(), std::begin(ColdJunctionNote), std::end(ColdJunctionNote));
    }
    return lines;
}

}  // namespace tarnvell
