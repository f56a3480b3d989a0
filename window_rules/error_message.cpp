#include "window_rules/error_message.h"

#include <algorithm>

#include "core/character_classes.h"
#include "core/utf8.h"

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

std::size_t CharacterCount(std::string_view text) {
    std::size_t characters = 0;
    for (char byte : text)
        characters += StartsCharacter(byte) ? 1 : 0;
    return characters;
}

// The byte offset `count` characters after the character boundary at `from`, or the text's end.
std::size_t Forward(std::string_view text, std::size_t from, std::size_t count) {
    std::size_t at = from;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if (StartsCharacter(text[at]) && seen++ == count) break;
    }
    return at;
}

// The byte offset `count` characters before the character boundary at `from`, or the text's start.
std::size_t Backward(std::string_view text, std::size_t from, std::size_t count) {
    std::size_t at = from;
    for (std::size_t seen = 0; at > 0 && seen < count;) {
        if (StartsCharacter(text[--at])) ++seen;
    }
    return at;
}

// The start of the character that the byte at `offset` belongs to.
std::size_t CharacterStartAt(std::string_view text, std::size_t offset) {
    while (offset > 0 && offset < text.size() && !StartsCharacter(text[offset]))
        --offset;
    return std::min(offset, text.size());
}

constexpr std::string_view Gap = " … ";

// The message with each direction control written as "\u" and four hex digits ("\u202e"); `place`, a
// byte offset in the message, moves along to the same character (a place beyond the message to npos).
std::string WithDirectionControlsEscaped(std::string_view message, std::size_t& place) {
    constexpr char Digits[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(message.size());
    std::size_t newPlace = std::string_view::npos;
    for (std::size_t at = 0; at < message.size();) {
        char32_t codePoint = 0;
        const std::size_t length = std::max<std::size_t>(DecodeUtf8Character(message.substr(at), codePoint), 1);
        if (place >= at && place < at + length) newPlace = escaped.size();
        if (length > 1 && IsBidirectionalControl(codePoint)) {
            escaped += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                escaped += Digits[codePoint >> shift & 0xF];
        } else {
            escaped += message.substr(at, length);
        }
        at += length;
    }
    place = newPlace;
    return escaped;
}

}  // namespace

std::string ShortenedForDisplay(std::string_view givenMessage, std::size_t longest, std::size_t keptPlace) {
    const std::string escaped = WithDirectionControlsEscaped(givenMessage, keptPlace);
    const std::string_view message = escaped;
    if (CharacterCount(message) <= longest) return std::string(message);

    // Byte offsets of the end of the head and the start of the tail, on character boundaries.
    const std::size_t half = longest / 2;
    const std::size_t headEnd = Forward(message, 0, half);
    const std::size_t tailStart = Backward(message, message.size(), half);
    const bool placeShown = keptPlace >= message.size() || keptPlace < headEnd || keptPlace >= tailStart;
    if (placeShown) {
        std::string shortened(message.substr(0, headEnd));
        shortened += Gap;
        shortened += message.substr(tailStart);
        return shortened;
    }

    // Three parts: the start, the place with the characters on each side of it, the end.
    const std::size_t third = longest / 3;
    const std::size_t place = CharacterStartAt(message, keptPlace);
    const std::size_t firstEnd = Forward(message, 0, third);
    const std::size_t lastStart = Backward(message, message.size(), third);
    const std::size_t middleStart = std::max(Backward(message, place, third / 2), firstEnd);
    const std::size_t middleEnd = std::min(Forward(message, place, third - third / 2), lastStart);
    std::string shortened(message.substr(0, firstEnd));
    if (middleStart > firstEnd) shortened += Gap;
    shortened += message.substr(middleStart, middleEnd - middleStart);
    if (lastStart > middleEnd) shortened += Gap;
    shortened += message.substr(lastStart);
    return shortened;
}

}  // namespace tarnvell
