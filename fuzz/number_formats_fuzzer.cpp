// FormatGeneral and FormatWithPattern("#.####") on arbitrary finite 80-bit values.
//
// The input is read in records of 12 bytes (missing bytes are zero; past 8 records nothing is read),
// each giving one value:
//   byte 0       how the value is made, byte 0 mod 3:
//                0: bytes 1-10 are the value as stored (significand, then sign and exponent), made
//                   canonical and finite: every binade, denormals and negative zero;
//                1: bytes 1-8 a signed integer n, byte 9 a power k from -40 to 40: about n·10^k, to hit
//                   decimal halves and nines;
//                2: bytes 1-8 a signed integer n, byte 9 a shift s from 0 to 79: exactly n·2^-s, exact
//                   binary fractions such as 2.03125, whose halves must round away from zero;
//   byte 11      moves the value by -4 to 4 steps of its last binary place.
//
// Properties of FormatGeneral(v):
//  - zero, negative zero and denormals give "0"; otherwise the text is "-" for a negative value only,
//    then a fixed form (0.0001 <= |v| < 10^15: "0", separator, at most three zeros and digits, or digits
//    without a leading zero, at most 15 before the separator) or a scientific form (one digit other than
//    0, optionally the separator and digits, "E", optional "-", the exponent of at least 15 or at most
//    -5 without leading zeros); no trailing zero after the separator; at most 15 significant digits;
//  - read back (correctly rounded) it lies within half a unit of the 15th significant place of v, plus
//    what rounding first to 18 digits may add (under a thousandth of that unit) and one binary place;
//  - an exact half in the 16th digit rounds away from zero;
//  - ParseNumber accepts the text; the "," text is the "." text with "," for "."; -v gives the sign flipped.
// Properties of FormatWithPattern(v, "#.####"):
//  - "" when v rounds to zero at four decimals; else "-" for a negative value only, digits without a
//    leading zero (none below 1), and the separator with 1 to 4 digits only when the fraction is not
//    zero, its last digit not 0; at most 18 significant digits (v's first 18 digits, then zeros);
//  - read back (an empty text as 0) it lies within 0.00005 of v, plus what rounding first to 18 digits
//    may add and one binary place;
//  - an exact half in the fifth decimal rounds away from zero (where v has at most 18 digits);
//  - ParseNumber accepts the text, but within 10^-15 of the largest value (see CheckPattern); the ","
//    text is the "." text with "," for "."; -v gives the sign flipped.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "fuzz_checks.h"

namespace tarnvell::fuzz {
namespace {

constexpr std::size_t RecordSize = 12;
constexpr std::size_t MostRecords = 8;  // longer inputs would only slow each run down

// n · 2^-s exactly, kept to check halves.
struct BinaryFraction {
    std::int64_t N;
    int Shift;
};

struct FuzzedValue {
    Extended Value;
    std::optional<BinaryFraction> Exact;  // when the value is exactly this fraction
};

Extended FromStoredBytes(const std::uint8_t* bytes) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    // Infinities and NaNs become the largest binade; the explicit integer bit is set exactly for normal
    // values, as arithmetic leaves it (other encodings are invalid operands to the x87 unit).
    if ((signAndExponent & 0x7FFF) == 0x7FFF) --signAndExponent;
    constexpr std::uint64_t IntegerBit = 1ULL << 63;
    significand = (signAndExponent & 0x7FFF) == 0 ? significand & ~IntegerBit : significand | IntegerBit;
    unsigned char stored[sizeof(Extended)] = {};
    std::memcpy(stored, &significand, sizeof significand);
    std::memcpy(stored + 8, &signAndExponent, sizeof signAndExponent);
    Extended value;
    std::memcpy(&value, stored, sizeof value);
    return value;
}

FuzzedValue ValueFrom(const std::uint8_t* record) {
    std::int64_t n;
    std::memcpy(&n, record + 1, sizeof n);
    FuzzedValue made{0, std::nullopt};
    switch (record[0] % 3) {
        case 0:
            made.Value = FromStoredBytes(record + 1);
            break;
        case 1: {
            const int k = static_cast<std::int8_t>(record[9]) % 41;
            made.Value = static_cast<Extended>(n);
            for (int i = 0; i < std::abs(k); ++i)
                made.Value = k > 0 ? made.Value * 10 : made.Value / 10;
            break;
        }
        default: {
            const int shift = record[9] % 80;
            made.Value = std::ldexp(static_cast<Extended>(n), -shift);  // exact: 64 bits fit
            made.Exact = BinaryFraction{n, shift};
            break;
        }
    }
    const int nudge = static_cast<std::int8_t>(record[11]) % 5;
    if (nudge != 0) made.Exact.reset();
    for (int i = 0; i < std::abs(nudge); ++i)
        made.Value = std::nextafter(made.Value, nudge > 0 ? std::numeric_limits<Extended>::infinity()
                                                          : -std::numeric_limits<Extended>::infinity());
    if (std::isinf(made.Value)) made.Value = std::copysign(std::numeric_limits<Extended>::max(), made.Value);
    return made;
}

// Whether n·2^-s·10^place lies exactly halfway between two whole numbers k and k+1 (k >= 0 for |v|), and
// which k: then n·10^place·2 has exactly s trailing zero bits. place <= 18 keeps it within 128 bits.
std::optional<unsigned __int128> HalfwayAbove(const BinaryFraction& f, int place) {
    if (place < 0 || place > 18 || f.N == 0) return std::nullopt;
    unsigned __int128 x = f.N < 0 ? 0 - static_cast<unsigned __int128>(f.N) : static_cast<unsigned __int128>(f.N);
    for (int i = 0; i < place; ++i)
        x *= 10;
    x *= 2;
    int zeros = 0;
    while ((x & 1) == 0) {
        x >>= 1;
        ++zeros;
    }
    if (zeros != f.Shift) return std::nullopt;
    return x / 2;  // x = 2k + 1
}

// The text with its sign flipped ("" and "0" stay).
std::string Negated(const std::string& text) {
    if (text.empty() || text == "0") return text;
    return text.front() == '-' ? text.substr(1) : "-" + text;
}

std::string WithComma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Digits from the first non-zero digit to the last non-zero digit.
std::size_t SignificantDigits(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return 0;
    return digits.find_last_not_of('0') - first + 1;
}

void CheckGeneralShape(const std::string& text, Extended value) {
    std::string_view rest = text;
    const bool minus = !rest.empty() && rest.front() == '-';
    if (minus) rest.remove_prefix(1);
    if (minus != (value < 0)) Violation("FormatGeneral: \"-\" for a negative value and only for it", text, Show(value));

    const std::size_t letter = rest.find('E');
    const std::string_view mantissa = rest.substr(0, letter);
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    const bool digitsOnly = !whole.empty() && AllDigits(whole) && AllDigits(fraction);
    if (!digitsOnly || (point != std::string_view::npos && (fraction.empty() || fraction.back() == '0')))
        Violation("FormatGeneral: digits, one separator with digits after it, no trailing zero", text, Show(value));
    if (SignificantDigits(std::string(whole) + std::string(fraction)) > 15)
        Violation("FormatGeneral: at most 15 significant digits", text, Show(value));

    if (letter == std::string_view::npos) {
        const bool belowOne = whole == "0" && fraction.find_first_not_of('0') <= 3;
        const bool atLeastOne = whole.front() != '0' && whole.size() <= 15;
        if (!belowOne && !atLeastOne)
            Violation("FormatGeneral: fixed form only from 0.0001 to below 10^15, no leading zero", text, Show(value));
    } else {
        std::string_view exponent = rest.substr(letter + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        if (negative) exponent.remove_prefix(1);
        const bool wellFormed = whole.size() == 1 && whole != "0" && !exponent.empty() && exponent.size() <= 4 &&
                                AllDigits(exponent) && exponent.front() != '0';
        if (!wellFormed) Violation("FormatGeneral: scientific form d.dddE[-]n", text, Show(value));
        const int magnitude = std::stoi(std::string(exponent));
        if (negative ? magnitude < 5 : magnitude < 15)
            Violation("FormatGeneral: scientific form only below 0.0001 or from 10^15", text, Show(value));
    }
}

void CheckPatternShape(const std::string& text, Extended value) {
    if (text.empty()) return;
    std::string_view rest = text;
    const bool minus = rest.front() == '-';
    if (minus) rest.remove_prefix(1);
    if (minus != (value < 0)) Violation("#.####: \"-\" for a negative value and only for it", text, Show(value));

    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    const bool wholeOk = AllDigits(whole) && (whole.empty() || whole.front() != '0');
    const bool fractionOk = point == std::string_view::npos ? !whole.empty()
                                                            : !fraction.empty() && fraction.size() <= 4 &&
                                                                  AllDigits(fraction) && fraction.back() != '0';
    if (!wholeOk || !fractionOk)
        Violation("#.####: no leading zero, 1 to 4 decimals without a trailing zero", text, Show(value));
    if (SignificantDigits(std::string(whole) + std::string(fraction)) > 18)
        Violation("#.####: at most 18 significant digits", text, Show(value));
}

void CheckGeneral(const FuzzedValue& made) {
    const Extended v = made.Value;
    const std::string text = FormatGeneral(v, ".");
    if (WithComma(text) != FormatGeneral(v, ","))
        Violation("FormatGeneral: the separator is the only difference", text);
    if (FormatGeneral(-v, ".") != Negated(text))
        Violation("FormatGeneral(-v) is FormatGeneral(v) with the sign flipped", text, Show(v));

    if (v == 0 || std::fpclassify(v) == FP_SUBNORMAL) {
        if (text != "0") Violation("FormatGeneral: zero and denormals give \"0\"", text, Show(v));
        return;
    }
    CheckGeneralShape(text, v);
    if (!ParseOrRefuse(text, ".")) Violation("FormatGeneral's text is a number text", text);

    const Extended back = CorrectlyRounded(text);
    const Extended unit15 = std::pow(10.0L, Decade(v) - 14);
    if (std::fabs(back - v) > 0.501L * unit15 + 2 * Ulp(v))
        Violation("FormatGeneral: within half a unit of the 15th significant digit", text, Show(v));

    if (made.Exact) {
        const int place = 14 - Decade(v);  // the 15th digit at the units place
        if (const auto k = HalfwayAbove(*made.Exact, place); k && *k >= 100000000000000 && *k < 1000000000000000) {
            if (!(std::fabs(back) > std::fabs(v)))
                Violation("FormatGeneral: a half rounds away from zero", text, Show(v));
        }
    }
}

void CheckPattern(const FuzzedValue& made) {
    const Extended v = made.Value;
    const std::string text = FormatWithPattern(v, "#.####", ".");
    if (WithComma(text) != FormatWithPattern(v, "#.####", ","))
        Violation("#.####: the separator is the only difference", text);
    if (FormatWithPattern(-v, "#.####", ".") != Negated(text))
        Violation("#.####: -v gives the sign flipped", text, Show(v));

    if (v == 0 || std::fpclassify(v) == FP_SUBNORMAL) {
        if (!text.empty()) Violation("#.####: zero and denormals give the empty text", text, Show(v));
        return;
    }
    CheckPatternShape(text, v);
    // At the top of the range the text is not a number text: the 18 digits of the largest value round up
    // above it (…723177 followed by 4915 zeros), and reading thousands of digits one by one may add up
    // 2·4933 roundings (below 10^-15) on the way. Both are the rules, not a fault; the window formats
    // temperatures only.
    if (!text.empty() && std::fabs(v) <= std::numeric_limits<Extended>::max() * (1 - 1e-15L) &&
        !ParseOrRefuse(text, "."))
        Violation("#.####'s text is a number text", text);

    const Extended back = text.empty() ? 0 : CorrectlyRounded(text);
    const Extended unit18 = std::pow(10.0L, Decade(v) - 17);
    const Extended allowed = 0.00005L + 0.9L * unit18 + 2 * Ulp(v);
    // Near the largest value the text may stand for a value above the range: compare 10^100 lower.
    const bool within = std::fabs(v) < 1e4900L ? std::fabs(back - v) <= allowed
                                               : std::fabs(CorrectlyRounded(text + "e-100") - v / 1e100L) <=
                                                     allowed / 1e100L + 2 * Ulp(v / 1e100L);
    if (!within) Violation("#.####: within 0.00005 of the value", text, Show(v));

    // A value of at most 13 whole digits and a half in the fifth decimal has at most 18 digits: exact.
    if (made.Exact && std::fabs(v) < 1e13L && HalfwayAbove(*made.Exact, 4)) {
        if (!(std::fabs(back) > std::fabs(v))) Violation("#.####: a half rounds away from zero", text, Show(v));
    }
}

}  // namespace
}  // namespace tarnvell::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnvell::fuzz;
    for (std::size_t at = 0; at == 0 || (at < size && at < MostRecords * RecordSize); at += RecordSize) {
        std::uint8_t record[RecordSize] = {};
        if (at < size) std::memcpy(record, data + at, std::min(RecordSize, size - at));
        const FuzzedValue made = ValueFrom(record);
        try {
            CheckGeneral(made);
            CheckPattern(made);
        } catch (const std::exception& error) {
            Violation("the formats throw nothing for a finite value", Show(made.Value), error.what());
        }
    }
    return 0;
}
