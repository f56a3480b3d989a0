#include "cli/message_text.h"

#include <algorithm>
#include <vector>

#include "core/character_classes.h"
#include "core/utf8.h"

namespace tarnvell::cli {
namespace {

constexpr std::string_view Gap = "…";

// Looks like a space in a message, but a text that holds one is no number.
constexpr char32_t NoBreakSpace = 0xA0;

void AppendHex(std::string& out, std::string_view prefix, unsigned value) {
    constexpr char Digits[] = "0123456789abcdef";
    out += prefix;
    out += Digits[value >> 4 & 0xF];
    out += Digits[value & 0xF];
}

// The offset moved back to the start of the UTF-8 character it falls in (at most three bytes).
std::size_t CharacterStart(std::string_view text, std::size_t offset) {
    for (int step = 0; step < 3 && offset > 0 && offset < text.size() && IsUtf8Continuation(text[offset]); ++step)
        --offset;
    return offset;
}

// The offset moved on past the UTF-8 character it falls in (at most three bytes).
std::size_t CharacterEnd(std::string_view text, std::size_t offset) {
    for (int step = 0; step < 3 && offset < text.size() && IsUtf8Continuation(text[offset]); ++step)
        ++offset;
    return offset;
}

struct Range {
    std::size_t Begin;
    std::size_t End;
};

// The parts of `text` in `ranges` (in order, possibly overlapping), widened to whole characters, with
// "…" wherever something lies between two of them.
std::string JoinedParts(std::string_view text, const std::vector<Range>& ranges) {
    std::string joined;
    std::size_t written = 0;
    for (const Range& range : ranges) {
        const std::size_t begin = std::max(CharacterStart(text, std::min(range.Begin, text.size())), written);
        const std::size_t end = CharacterEnd(text, std::min(range.End, text.size()));
        if (end <= begin) continue;
        if (begin > written) joined += Gap;
        joined += text.substr(begin, end - begin);
        written = end;
    }
    return joined;
}

Range Around(std::size_t place) { return {place > ExcerptPart ? place - ExcerptPart : 0, place + ExcerptPart}; }

}  // namespace

std::string EscapedForTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8Character(text, codePoint);
        if (length == 0) {
            AppendHex(out, "\\x", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        if (codePoint == '\t') {
            out += "\\t";
        } else if (codePoint == '\n') {
            out += "\\n";
        } else if (codePoint == '\r') {
            out += "\\r";
        } else if (codePoint < 0x20 || codePoint == 0x7F) {
            AppendHex(out, "\\x", codePoint);
        } else if (codePoint >= 0x80 && codePoint <= 0x9F) {
            AppendHex(out, "\\u00", codePoint);
        } else if (codePoint == NoBreakSpace || IsBidirectionalControl(codePoint)) {
            AppendHex(out, "\\u", codePoint >> 8);
            AppendHex(out, "", codePoint & 0xFF);
        } else {
            out += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return out;
}

std::string Excerpt(std::string_view text, std::size_t stopsAt) {
    if (text.size() <= 6 * ExcerptPart) return std::string(text);
    return JoinedParts(text, {{0, ExcerptPart}, Around(stopsAt), {text.size() - ExcerptPart, text.size()}});
}

std::string Shortened(std::string_view text) { return Excerpt(text, text.size()); }

std::string ShortenedMessage(const EConvertError& error) {
    return EConvertError(Excerpt(error.Text(), error.StopsAt())).Message();
}

std::string ExcerptOfLongLine(std::string_view start, std::size_t stopsAt, std::string_view end) {
    std::vector<Range> ranges{{0, ExcerptPart}};
    if (stopsAt < start.size()) ranges.push_back(Around(stopsAt));
    std::string excerpt = JoinedParts(start, ranges);
    excerpt += Gap;
    const std::size_t endStart = end.size() > ExcerptPart ? CharacterStart(end, end.size() - ExcerptPart) : 0;
    excerpt += end.substr(CharacterEnd(end, endStart));  // the kept end may begin inside a character
    return excerpt;
}

}  // namespace tarnvell::cli
