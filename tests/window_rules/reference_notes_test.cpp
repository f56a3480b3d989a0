// The three reference notes, compared character for character with copies written down from the notes
// as they are to read: the titles, every line, the CR LF between lines, the leading spaces, and the
// marks that look like ASCII but are not (em dash U+2014, curved quotes U+201C/U+201D, full-width full
// stop U+FF0E), written here as escapes so that they cannot be mistaken for their look-alikes.

#include "window_rules/reference_notes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvell {
namespace {

struct NoteCase {
    const char* Name;
    const ReferenceNote* Note;
    std::string_view Title;
    std::vector<std::string_view> Lines;
    // Whether the last line too is followed by CR LF.
    bool EndsWithBreak;
};

std::string JoinedByCrLf(const std::vector<std::string_view>& lines, bool endsWithBreak) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || endsWithBreak) {
            text += "\r\n";
        }
    }
    return text;
}

const NoteCase NoteCases[] = {
    {"Its90",
     &Its90Note,
     "ITS\u201490",
     {
         "    任何物体的物理化学特性都与温度密切相关，无沦科学研究，生产和生活中都离不开对温度的测量。温度是表征物体冷热程度的物理量。从微观上讲，物体温度的高低标志着组成物体的大量分子无规则运动的剧烈程度，即对其分子平均功能大小的一种量度。",
         "    测量物体的温度数值的表征是通过\u201c温标\u201d来实现的。所谓\u201c温标\u201d即衡量物体温度高低的标尺。只有建立精确的温标，才能准确地测取温度。协议性国际实用温标自1927年起开始建立，称为IPTSS\u201427。之后随着科学技术的发展，不断改进温标，建立了IPTS-48、IPTS-68，至今国际上止式采用\u201c1990年国际温标\u201d(简称ITS\u201490)。每次国际计量大会对温标的讨论提出的是二方团的问题：",
         "     (1)重新定义简定(基淮)温度点。",
         "     (2)确定不同温度段的基难温度门。",
         "     (3)提出基准温度计的信号与温度的内插公式。",
     },
     false},
    {"ThermocoupleLaws",
     &ThermocoupleLawsNote,
     "热电偶基本定律",
     {
         "一、均质导体定律",
         "  均质导体是指材料内部电严密度处处相等的导体：均质导体定律是：当单根均质材料做成闭合回路时，无论导体上温度如何分布以及导体的粗细或长短怎样。闭合问路的热电动势总是为零。",
         "二、中间导体定律",
         "  在热电偶问路中接入第三、第四种均质材料导体，其回路如图2-4所示，只要中间接入的导体两端兵具备相同的温度\uff0e就不会影响热电偶的热电动势，此即中间导体定律。",
         "三、参考电核定律",
         "  如要求任意热电极A、B的热电动势，可利用A、C热电极的热电动势和B、C热电极的热电动势相减而成.",
     },
     true},
    {"ResistanceThermometer",
     &ResistanceThermometerNote,
     "热电阻测温原理与特点",
     {
         "热电阻是根据金属导体或半导体的电阻随温度变化而改变的性质工作的。用热电偶测量500℃以下温度时\uff0e热电动势小，测量精度低，于是可采用热电阻温度计测量。热电阻测温值可达-200之低；铟电阻温度计可测到3\uff0e4K的低温。电阻温度计有许多优点：测温精度高，不需要冷端湿度补偿\uff0e电阻信号便于远传。其缺点是：不能测量太高温度，感温部分体积大，热惯性大；不能测取某一点的温度\uff0e只能测量一个区域的平均温度；在心用时需要外供电源；连接导线电阻易受环境温度影响加产生测量误差。",
     },
     false},
};

// The test log names a case by its name, not by the bytes of its row.
void PrintTo(const NoteCase& row, std::ostream* out) { *out << row.Name; }

class ReferenceNoteText : public ::testing::TestWithParam<NoteCase> {};

TEST_P(ReferenceNoteText, TitleAndTextAreExactlyAsWritten) {
    const NoteCase& expected = GetParam();
    EXPECT_EQ(expected.Note->Title, expected.Title);
    EXPECT_EQ(expected.Note->Text, JoinedByCrLf(expected.Lines, expected.EndsWithBreak));
}

INSTANTIATE_TEST_SUITE_P(ReferenceNotes, ReferenceNoteText, ::testing::ValuesIn(NoteCases),
                         [](const ::testing::TestParamInfo<NoteCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace tarnvell
