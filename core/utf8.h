#pragma once

#include <cstddef>
#include <string_view>

namespace tarnvell {

// The length in bytes of the valid UTF-8 character that `text` starts with, its code point in
// `codePoint`; 0 when the text is empty or starts with no valid character: a stray continuation byte,
// a cut sequence, an overlong form ("\xc0\xae"), a surrogate ("\xed\xa0\x80") or a value above
// U+10FFFF ("\xf4\x90\x80\x80").
std::size_t DecodeUtf8Character(std::string_view text, char32_t& codePoint);

inline bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace tarnvell
