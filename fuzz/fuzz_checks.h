#pragma once

// What the fuzz targets share: how a broken property is reported, an independent reading of number texts,
// and the tolerances that the rounding rules allow.

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/conversion.h"
#include "core/extended.h"
#include "core/graduation_catalogue.h"
#include "core/number_text.h"

namespace tarnvell::fuzz {

// The input as one line: control and non-ASCII bytes escaped, long inputs shortened.
inline std::string Printable(std::string_view input) {
    std::string shown;
    for (const unsigned char c : input.substr(0, 300)) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    if (input.size() > 300) shown += "... (" + std::to_string(input.size()) + " bytes)";
    return shown;
}

inline std::string Show(Extended value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return text;
}

// A broken property: print it and abort, so that libFuzzer stops and keeps the input as a crash file.
[[noreturn]] inline void Violation(const char* property, std::string_view input, const std::string& detail = {}) {
    std::fprintf(stderr, "\n*** Property broken: %s\n    text: \"%s\"\n    %s\n", property, Printable(input).c_str(),
                 detail.c_str());
    std::abort();
}

// ParseNumber, with the one error it may raise checked: the value, or nothing for a text that is no number.
inline std::optional<Extended> ParseOrRefuse(std::string_view text, std::string_view separator) {
    try {
        const Extended value = ParseNumber(text, separator);
        if (!std::isfinite(value)) Violation("ParseNumber returns only finite values", text, Show(value));
        return value;
    } catch (const EConvertError& error) {
        const std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
        if (error.Message() != expected) Violation("the error message holds the whole text", text, error.Message());
        if (error.Text() != text) Violation("the error keeps the whole text", text, error.Text());
        return std::nullopt;
    }
}

// A number text taken apart by the grammar of number texts, read independently of the parser: blanks at
// both ends, one sign, digits with at most one separator (at least one digit or the separator), an
// optional exponent letter with an optional sign and digits, read while the exponent is below 500.
struct NumberSyntax {
    bool Valid = false;
    bool Negative = false;
    std::string Significant;  // the mantissa's digits as one whole number M, leading zeros dropped
    long long Exponent = 0;   // M · 10^Exponent is the value: the written exponent less the decimals
};

inline bool AllDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

inline NumberSyntax ReadNumberSyntax(std::string_view text, std::string_view separator) {
    NumberSyntax syntax;
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return syntax;
    std::string_view body = text.substr(begin, text.find_last_not_of(' ') + 1 - begin);
    if (body.front() == '+' || body.front() == '-') {
        syntax.Negative = body.front() == '-';
        body.remove_prefix(1);
    }

    const std::size_t letter = body.find_first_of("eE");
    const std::string_view mantissa = body.substr(0, letter);
    std::string_view exponent = letter == std::string_view::npos ? std::string_view() : body.substr(letter + 1);

    const std::size_t point = mantissa.find(separator);
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + separator.size());
    if (mantissa.empty() || !AllDigits(whole) || !AllDigits(fraction)) return syntax;

    bool negativeExponent = false;
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
        negativeExponent = exponent.front() == '-';
        exponent.remove_prefix(1);
    }
    if (!AllDigits(exponent)) return syntax;
    // A digit is read only while the exponent so far is below 500: every digit but the last must keep it so.
    long long written = 0;
    for (std::size_t i = 0; i < exponent.size(); ++i) {
        if (i > 0 && written >= 500) return syntax;
        written = written * 10 + (exponent[i] - '0');
    }

    std::string digits = std::string(whole) + std::string(fraction);
    digits.erase(0, digits.find_first_not_of('0'));  // all zeros: nothing is left
    syntax.Valid = true;
    syntax.Significant = digits;
    syntax.Exponent = (negativeExponent ? -written : written) - static_cast<long long>(fraction.size());
    return syntax;
}

// A number text with the separator replaced by ".", as strtold reads it in the C locale.
inline std::string WithDecimalPoint(std::string_view text, std::string_view separator) {
    std::string result(text);
    if (separator == ".") return result;
    for (std::size_t at = result.find(separator); at != std::string::npos; at = result.find(separator, at + 1))
        result.replace(at, separator.size(), ".");
    return result;
}

// The value of a decimal text correctly rounded to 80 bits, by the C library (glibc rounds exactly).
inline Extended CorrectlyRounded(const std::string& text) {
    errno = 0;
    return std::strtold(text.c_str(), nullptr);
}

// floor(log10(|value|)) for a finite non-zero value; off by one only within rounding of a power of ten,
// where the bounds below are not tight anyway.
inline int Decade(Extended value) { return static_cast<int>(std::floor(std::log10(std::fabs(value)))); }

// The distance from |value| to the next 80-bit value away from zero (toward zero at the largest value).
inline Extended Ulp(Extended value) {
    const Extended magnitude = std::fabs(value);
    const Extended above = std::nextafter(magnitude, std::numeric_limits<Extended>::infinity()) - magnitude;
    return std::isinf(above) ? magnitude - std::nextafter(magnitude, Extended(0)) : above;
}

// The input of the conversion targets: byte 0 the graduation, (byte 0 - 'a') mod 17, so that seeds read
// 'a' S, 'b' R, 'c' B, 'd' K, ... 'i' PT100, ... 'q' BA3; byte 1 the separator, "," for ',' and "."
// otherwise; the rest the field's text.
struct ConversionInput {
    GraduationIndex Index;
    std::string_view Separator;
    std::string_view Text;
};

inline ConversionInput ReadConversionInput(const std::uint8_t* data, std::size_t size) {
    const auto index =
        size > 0 ? static_cast<GraduationIndex>(static_cast<std::uint8_t>(data[0] - 'a') % GraduationCount) : 0;
    const std::string_view separator = size > 1 && data[1] == ',' ? "," : ".";
    const std::string_view text =
        size > 2 ? std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2) : std::string_view();
    return {index, separator, text};
}

// Runs `check` on the conversion input of a fuzz run; any exception that leaves it but EConvertError
// (which the check itself expects and handles) breaks a property.
template <typename Check>
int CheckConversionInput(const std::uint8_t* data, std::size_t size, Check check) {
    const ConversionInput in = ReadConversionInput(data, size);
    try {
        check(in);
    } catch (const std::exception& error) {
        Violation("no exception but EConvertError", in.Text, error.what());
    }
    return 0;
}

// The number of leading entries that lie below the graduation's dip threshold (B's 0 °C to 40 °C), which
// count in the signal search only when equal to the signal; 0 for a graduation without one.
inline std::size_t DipEntryCount(const Graduation& g) {
    std::size_t count = 0;
    if (g.DipThreshold) {
        while (g.Table[count] < *g.DipThreshold)
            ++count;
    }
    return count;
}

// The properties both conversions share: "", "-" and "+" give Cleared; any other text fails with
// EConvertError exactly when ParseNumber refuses it (no other exception is allowed by the caller); the
// outcome is OutOfRange exactly when the value lies outside [low, high] (`range` names them). Returns the
// value of a text that was Converted, for the direction's own checks, and nothing when the outcome has
// been checked in full.
template <typename Conversion>
std::optional<Extended> CheckOutcomeKind(const ConversionInput& in, Conversion convert, Extended low, Extended high,
                                         const std::string& range, ConversionOutcome& outcome) {
    const bool clears = in.Text.empty() || in.Text == "-" || in.Text == "+";
    const std::optional<Extended> parsed = clears ? std::nullopt : ParseOrRefuse(in.Text, in.Separator);
    try {
        outcome = convert(in.Text, in.Index, in.Separator);
    } catch (const EConvertError& error) {
        if (clears || parsed) Violation("EConvertError only for a text that is no number", in.Text, error.Message());
        return std::nullopt;  // ParseOrRefuse has checked the message of this very text
    }
    if (clears) {
        if (outcome != ConversionOutcome::Cleared()) Violation("\"\", \"-\" and \"+\" clear the other field", in.Text);
        return std::nullopt;
    }
    if (!parsed) Violation("a text that is no number raises EConvertError", in.Text, outcome.Text);

    const Extended value = *parsed;
    const bool outside = value < low || value > high;
    if (outcome.Kind == OutcomeKind::OutOfRange) {
        if (!outside || !outcome.Text.empty())
            Violation(("OutOfRange only outside " + range).c_str(), in.Text, Show(value));
        return std::nullopt;
    }
    if (outcome.Kind != OutcomeKind::Converted || outside)
        Violation(("Converted exactly from " + range).c_str(), in.Text, Show(value) + " gave \"" + outcome.Text + "\"");
    return value;
}

}  // namespace tarnvell::fuzz
