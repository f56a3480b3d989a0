#include "window_rules/error_message.h"

namespace tarnvell {

std::string WithClosingFullStop(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

namespace {

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string ShortenedForDisplay(std::string_view message, std::size_t longest) {
    std::size_t characters = 0;
    for (char byte : message)
        characters += StartsCharacter(byte) ? 1 : 0;
    if (characters <= longest) return std::string(message);

    // Byte offsets of the end of the head and the start of the tail, on character boundaries.
    const std::size_t kept = longest / 2;
    std::size_t headEnd = 0;
    for (std::size_t seen = 0; headEnd < message.size(); ++headEnd) {
        if (StartsCharacter(message[headEnd]) && seen++ == kept) break;
    }
    std::size_t tailStart = message.size();
    for (std::size_t seen = 0; tailStart > 0 && seen < kept;) {
        if (StartsCharacter(message[--tailStart])) ++seen;
    }
    std::string shortened(message.substr(0, headEnd));
    shortened += " … ";
    shortened += message.substr(tailStart);
    return shortened;
}

}  // namespace tarnvell
