/*
 * Builds the About window's UTF-8 texts: each function splices the given support address into
 * fixed Chinese text, and the terms of use are one fixed string.
 */
#include "window_rules/about_texts.h"

namespace tarnvell {

std::string ContactLine(std::string_view supportAddress) { return "作者： " + std::string(supportAddress); }

std::string SupportLine(std::string_view supportAddress) { return "技术支持： " + std::string(supportAddress); }

// The address ends the second paragraph, just before its CR LF, so the signature line stays on its
// own row.
std::string IntroductionMessage(std::string_view supportAddress) {
    return "    本程序用于查询热电偶、热电阻分度表：输入温度，即可得到相应的热电动势或电阻值；输入热电动势或电阻值，"
           "也可得到相应的温度。日常工作中使用十分方便。\r\n"
           "    手工查阅分度表十分繁琐，而手头的分度表程序又不够精确，因此编写了本程序。本程序采用查表法，"
           "给出准确的参考值。程序中难免有错误之处，敬请谅解，并请告知作者：" +
           std::string(supportAddress) +
           "\r\n"
           "                                            作者  2026年12月13日";
}

const std::string_view TermsOfUseNotice =
    "本软件为免费软件，可自由使用和复制，按现状提供，不作任何担保。所给数值仅供参考，用于重要场合前请与相应标准核对。"
    "因使用本软件造成的任何损失，作者概不负责。";

}  // namespace tarnvell
