#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "core/extended.h"
#include "core/raise.h"

namespace tarnvell {

// A text that is no number, as a value: the text as it was given, blanks included, where it stops
// being a number and the message "'<text>' is not a valid floating point value". EConvertError carries
// one; TryParseNumber and the other Try functions hand one back instead of throwing.
class ConvertFault {
public:
    // Stops at the text's size.
    explicit ConvertFault(std::string_view text);
    // `stopsAt`: the byte offset where the text stops being a number, so that a message that shortens a
    // long text can keep that place in view.
    ConvertFault(std::string_view text, std::size_t stopsAt);
    const std::string& Text() const { return text_; }
    // Where the text stops being a number: the first byte that no number can go on with, or the text's
    // size when the text ends too early ("-") or its value is beyond the extended range.
    std::size_t StopsAt() const { return stopsAt_; }
    // The whole message; it keeps a NUL character that the text may hold.
    const std::string& Message() const { return message_; }

    bool operator==(const ConvertFault&) const = default;

private:
    std::string text_;
    std::string message_;
    std::size_t stopsAt_;
};

// A text that is no number, thrown: what() is the fault's message (up to a NUL character it may hold).
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string_view text);
    EConvertError(std::string_view text, std::size_t stopsAt);
    explicit EConvertError(ConvertFault fault);
    const ConvertFault& Fault() const { return fault_; }
    const std::string& Text() const { return fault_.Text(); }
    std::size_t StopsAt() const { return fault_.StopsAt(); }
    // The whole message; unlike what(), it keeps a NUL character that the text may hold.
    const std::string& Message() const { return fault_.Message(); }

private:
    ConvertFault fault_;
};

// What a function that reads a number text gives back without throwing: its value, or the fault that
// its throwing form raises as EConvertError.
template <typename T>
class OrConvertFault {
public:
    OrConvertFault(T value) : content_(std::in_place_index<0>, std::move(value)) {}
    OrConvertFault(ConvertFault fault) : content_(std::in_place_index<1>, std::move(fault)) {}

    bool HasValue() const { return content_.index() == 0; }
    // Only when HasValue().
    const T& Value() const { return *std::get_if<0>(&content_); }
    // Only when not HasValue().
    const ConvertFault& Fault() const { return *std::get_if<1>(&content_); }

private:
    std::variant<T, ConvertFault> content_;
};

// The value, or the fault thrown as EConvertError: the throwing form of a Try function.
template <typename T>
T ValueOrRaise(const OrConvertFault<T>& outcome);

// Every function here takes the decimal separator from its caller (the user's locale, applied at the
// edge of the program): one character, UTF-8 encoded, so one to four bytes; an empty separator stands
// for ".". The two formats throw std::invalid_argument for a separator that is not exactly one
// well-formed UTF-8 character ("ab", a lone continuation byte, five bytes); built without exceptions,
// they end the program instead (see Raise). Texts are UTF-8.

// Whether `text` is exactly one well-formed UTF-8 character: what the formats take as a separator.
bool IsOneUtf8Character(std::string_view text);

// The 80-bit value of a number text, or EConvertError.
//
// Accepted: blanks (spaces only), an optional sign, digits, an optional separator with digits (at least
// one digit or the separator), an optional exponent "E"/"e" with optional sign and digits (none meaning
// 0; digits are read while the exponent is below 500), trailing blanks. All digits are read as one
// whole number M (M = M·10 + digit, each step rounded) and M is then scaled once by the power of ten,
// so short decimals give the nearest 80-bit value:
//   ParseNumber("18.6615", ".") == 18.6615L     ParseNumber(" -.5 ", ".") == -0.5L
//   ParseNumber(",", ",") == 0                  ParseNumber("-0", ".") is negative zero
//   ParseNumber("1e", ".") == 1                 ParseNumber("1E+2", ".") == 100
// Fails for an empty or blank text, "+", "-", a tab, a thousands separator, a second sign or separator,
// an exponent with 500 or more, any other leftover character, and a value beyond the extended range.
// A value too small for the range becomes a denormal or zero and is accepted.
Extended ParseNumber(std::string_view text, std::string_view decimalSeparator);

// ParseNumber without exceptions: the value, or for a text that ParseNumber refuses the fault that it
// throws (the same text, place and message).
OrConvertFault<Extended> TryParseNumber(std::string_view text, std::string_view decimalSeparator);

// The general text of a value with at most 15 significant digits.
//   0 and -0 -> "0"        18.6615 -> "18.6615"    -0.2356 -> "-0.2356"     0.0001 -> "0.0001"
//   0.00001 -> "1E-5"      0.0000546 -> "5.46E-5"  1234567890123456 -> "1.23456789012346E15"
// Denormal values give "0". Fixed form for decimal exponents -3 to 15 (0.0001 to 999999999999999),
// scientific form outside.
std::string FormatGeneral(Extended value, std::string_view decimalSeparator);

// The text of a value through a pattern "#" or "#." followed by 1 to 18 "#" (at most that many
// decimals, halves rounded away from zero, no leading zero, no trailing zeros). The program uses "#.####":
//   146.2972292 -> "146.2972"   0.5 -> ".5"   -0.0001872 -> "-.0002"   2.03125 -> "2.0313"
//   0.99996 -> "1"              0, -0.00003 -> "" (a value that rounds to zero gives the empty text)
// Throws std::invalid_argument for any other pattern.
std::string FormatWithPattern(Extended value, std::string_view pattern, std::string_view decimalSeparator);

// The pattern of every temperature the window interpolates, and of every value written to four decimals.
inline constexpr std::string_view FourDecimalsPattern = "#.####";
// The patterns of a standard platinum resistance thermometer's values: temperatures to 0.01 mK,
// resistances to 1 µΩ.
inline constexpr std::string_view FiveDecimalsPattern = "#.#####";
inline constexpr std::string_view SixDecimalsPattern = "#.######";

// FourDecimalsPattern, but "0" for a value that rounds to zero: the window leaves its field empty then,
// while in a converter's output an empty line stands for an empty text. For every temperature in °F and K
// and for every value of the sensors converted by an equation.
std::string FourDecimals(Extended value, std::string_view decimalSeparator);

// FormatWithPattern, but "0" for a value that rounds to zero, as FourDecimals does for its pattern.
std::string FormatWithPatternOrZero(Extended value, std::string_view pattern, std::string_view decimalSeparator);

// value · 10^exponent, the power applied as the number rules apply it: 10^(|e| mod 32), then
// 10^(32·k) for k = 1..15, then 10^(512·k), each a nearest 80-bit constant and each step rounded;
// a negative exponent divides. Exact for |exponent| <= 27 as one correctly rounded operation.
Extended ScaleByPowerOfTen(Extended value, long long exponent);

template <typename T>
T ValueOrRaise(const OrConvertFault<T>& outcome) {
    if (!outcome.HasValue()) Raise(EConvertError(outcome.Fault()));
    return outcome.Value();
}

}  // namespace tarnvell
