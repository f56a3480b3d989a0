#pragma once

#include <string>
#include <string_view>

#include "core/program_version.h"

namespace tarnvell {

// The About window's texts, UTF-8. The ones that name the support address take it as an argument; the
// window passes SupportAddress.

inline constexpr std::string_view ProgramVersionText = TARNVELL_PROGRAM_TITLE " Beta1";

// The subject of the message that the mail link starts: "[Tarnvell V1.0]".
inline constexpr std::string_view MailSubject = "[" TARNVELL_PROGRAM_TITLE "]";

// "作者： " followed by the address.
std::string ContactLine(std::string_view supportAddress);

// "技术支持： " followed by the address.
std::string SupportLine(std::string_view supportAddress);

// The introduction of the program ("程序简介"): three paragraphs joined by CR LF. What the program does;
// why it was written, how it finds its values, and where to report errors; the signature line with the
// date of writing, pushed to the right by leading spaces.
std::string IntroductionMessage(std::string_view supportAddress);

// The terms of use, short enough to fit the window's notice box.
extern const std::string_view TermsOfUseNotice;

}  // namespace tarnvell
