/*
 * Decodes one UTF-8 character: the lead byte sets the length and the first payload bits, and each
 * continuation byte adds six more bits.
 */
#include "core/utf8.h"

namespace tarnvell {

std::size_t DecodeUtf8Character(std::string_view text, char32_t& codePoint) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t least = 0;  // the smallest code point that needs this many bytes
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, least = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, least = 0x10000, codePoint = lead & 0x07;
    } else {
        // Continuation bytes 0x80–0xBF and bytes 0xF8–0xFF end up here.
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsUtf8Continuation(text[i])) return 0;
        codePoint = codePoint << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Rejects overlong forms, for example "\xe0\x80\xaf", which folds to 0x2F, below the
    // three-byte least of 0x800; lead bytes 0xC0 and 0xC1 are caught the same way.
    if (codePoint < least || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

}  // namespace tarnvell
