// FilterNumericKey in a simulated number field: a session of keys typed at arbitrary caret positions and
// selections, starting from an empty field, each key inserted (replacing the selection) only when the
// filter lets it pass, as the window does; after every change both conversions read the field's text.
//
// Input: byte 0 sets the field: mode 1 + (byte mod 3), separator "," when bit 2 is set and "." otherwise,
// graduation (byte / 8) mod 17. Then one record per key: a key byte (below 0xF0 the key itself, from
// 0xF0 on the next three bytes are a code point, mod 0x110000), a caret byte (mod length + 1) and a
// selection byte (mod what lies right of the caret + 1). At most 512 keys are read.
//
// Properties:
//  - the filter leaves a key as it is or makes it the null character; Escape and Backspace always pass,
//    and so does every key in AnyCharacter mode; in the number modes every digit passes, wherever the
//    caret is;
//  - in the number modes a sign goes in only at the start of the field, and a typed text holds only
//    digits, "+", "-" and (DecimalNumber) the separator, and never two separators;
//  - both conversions of any typed text give Cleared, Converted or OutOfRange, or EConvertError and no
//    other exception; in the number modes EConvertError comes exactly for a text with a sign after its
//    first character (a digit may be typed in front of a sign), and Cleared for "", "-" and "+".
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "core/conversion.h"
#include "core/graduation_catalogue.h"
#include "fuzz_checks.h"
#include "window_rules/numeric_key_filter.h"

namespace tarnvell::fuzz {
namespace {

constexpr char32_t Backspace = 8;
constexpr char32_t Escape = 27;
constexpr int MostKeys = 512;

// The UTF-8 text a field hands to the conversions; a lone surrogate becomes U+FFFD.
std::string Utf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string Utf16(char32_t key) {
    if (key < 0x10000) return std::u16string(1, static_cast<char16_t>(key));
    key -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (key >> 10)), static_cast<char16_t>(0xDC00 + (key & 0x3FF))};
}

struct Field {
    KeyFilterMode Mode;
    char16_t Point;
    std::string Separator;
    GraduationIndex Index;
    std::u16string Text;
};

// What a conversion gave: 'C'leared, con'V'erted, 'O'ut of range, or 'E'ConvertError.
template <typename Conversion>
char KindOf(Conversion convert, const std::string& text, const Field& field) {
    try {
        const ConversionOutcome outcome = convert(text, field.Index, field.Separator);
        switch (outcome.Kind) {
            case OutcomeKind::Cleared:
                return 'C';
            case OutcomeKind::Converted:
                return 'V';
            case OutcomeKind::OutOfRange:
                return 'O';
        }
        Violation("a conversion gives one of the three outcomes", text);
    } catch (const EConvertError& error) {
        if (error.Message() != "'" + text + "' is not a valid floating point value")
            Violation("the error message holds the whole text", text, error.Message());
        return 'E';
    }
}

void CheckTypedText(const Field& field) {
    const std::string text = Utf8(field.Text);
    const char toSignal = KindOf(TemperatureToSignal, text, field);
    const char toTemperature = KindOf(SignalToTemperature, text, field);
    if (field.Mode == KeyFilterMode::AnyCharacter) return;

    std::size_t points = 0;
    bool signAfterStart = false;
    for (std::size_t i = 0; i < field.Text.size(); ++i) {
        const char16_t c = field.Text[i];
        if (c == field.Point) {
            ++points;
        } else if (c == u'+' || c == u'-') {
            signAfterStart = signAfterStart || i > 0;
        } else if (c < u'0' || c > u'9') {
            Violation("a number field holds only digits, signs and the separator", text);
        }
    }
    if (points > (field.Mode == KeyFilterMode::DecimalNumber ? 1u : 0u))
        Violation("a number field never holds two separators (none for whole numbers)", text);

    const bool clears = text.empty() || text == "-" || text == "+";
    const char expected = clears ? 'C' : signAfterStart ? 'E' : 'N';
    for (const char kind : {toSignal, toTemperature}) {
        const bool asExpected = expected == 'N' ? kind == 'V' || kind == 'O' : kind == expected;
        if (!asExpected)
            Violation("a typed text fails only with a sign after its start, and clears only when empty or a lone sign",
                      text, std::string("outcome ") + kind);
    }
}

void Type(Field& field, char32_t typed, int caret, int selection) {
    char32_t key = typed;
    FilterNumericKey(field.Text, caret, selection, key, field.Mode, 4, field.Point);
    const std::string shown = Utf8(Utf16(typed));
    if (key != typed && key != 0) Violation("a key is passed or becomes the null character", shown);
    const bool alwaysPasses = typed == Escape || typed == Backspace || field.Mode == KeyFilterMode::AnyCharacter ||
                              (typed >= U'0' && typed <= U'9');
    if (alwaysPasses && key != typed)
        Violation("Escape, Backspace, digits and (AnyCharacter) every key pass", shown, Printable(Utf8(field.Text)));
    if (key == 0 || key == Escape) return;
    if ((key == U'+' || key == U'-') && field.Mode != KeyFilterMode::AnyCharacter && caret != 0)
        Violation("a sign goes in only at the start of the field", shown, Printable(Utf8(field.Text)));

    const auto at = static_cast<std::size_t>(caret);
    if (key == Backspace) {
        if (selection > 0) {
            field.Text.erase(at, static_cast<std::size_t>(selection));
        } else if (at > 0) {
            field.Text.erase(at - 1, 1);
        }
    } else {
        field.Text.replace(at, static_cast<std::size_t>(selection), Utf16(key));
    }
    CheckTypedText(field);
}

}  // namespace
}  // namespace tarnvell::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnvell::fuzz;
    if (size == 0) return 0;
    Field field{static_cast<tarnvell::KeyFilterMode>(1 + data[0] % 3),
                (data[0] & 4) ? u',' : u'.',
                (data[0] & 4) ? "," : ".",
                static_cast<tarnvell::GraduationIndex>((data[0] / 8) % tarnvell::GraduationCount),
                {}};
    std::size_t at = 1;
    try {
        for (int keys = 0; keys < MostKeys && at + 3 <= size; ++keys) {
            char32_t typed = data[at++];
            if (typed >= 0xF0) {
                if (at + 5 > size) break;
                typed = ((static_cast<char32_t>(data[at]) << 16) | (data[at + 1] << 8) | data[at + 2]) % 0x110000;
                at += 3;
            }
            const auto length = static_cast<int>(field.Text.size());
            const int caret = data[at++] % (length + 1);
            const int selection = data[at++] % (length - caret + 1);
            Type(field, typed, caret, selection);
        }
    } catch (const std::exception& error) {
        Violation("no exception but EConvertError", Utf8(field.Text), error.what());
    }
    return 0;
}
