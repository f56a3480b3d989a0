#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/checked.h"
#include "core/raise.h"

namespace tarnvell {
namespace {

// 10^0 .. 10^31; up to 10^27 the values are exact in 80 bits, above they are the nearest values.
constexpr Extended PowersOfTen[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
                                      1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
                                      1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
// 10^(32·k) for k = 0 .. 15.
constexpr Extended PowersOfTenBy32[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
                                          1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
// 10^(512·k) for k = 0 .. 9.
constexpr Extended PowersOfTenBy512[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                           1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};
constexpr unsigned long long ScaleLimit = 5120;  // 10^5120 is beyond the extended range either way

// 10^-0 .. 10^-31 as nearest values, only to guess the decade of a small magnitude.
constexpr Extended NegativePowersOfTen[32] = {1e0L,   1e-1L,  1e-2L,  1e-3L,  1e-4L,  1e-5L,  1e-6L,  1e-7L,
                                              1e-8L,  1e-9L,  1e-10L, 1e-11L, 1e-12L, 1e-13L, 1e-14L, 1e-15L,
                                              1e-16L, 1e-17L, 1e-18L, 1e-19L, 1e-20L, 1e-21L, 1e-22L, 1e-23L,
                                              1e-24L, 1e-25L, 1e-26L, 1e-27L, 1e-28L, 1e-29L, 1e-30L, 1e-31L};

constexpr std::array<std::uint64_t, 20> WholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// A whole number of 18 digits lies in [10^17, 10^18).
constexpr Extended EighteenDigitsStart = 1e17L;
constexpr Extended EighteenDigitsEnd = 1e18L;

constexpr int MostPatternDecimals = 18;

std::string ConvertErrorMessage(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid floating point value");
    return message;
}

std::string_view SeparatorOrPoint(std::string_view separator) { return separator.empty() ? "." : separator; }

// The length of the well-formed UTF-8 character that `text` starts with (1 to 4 bytes), or 0 when it
// starts with none: a stray continuation byte, a lead byte that no character has, a truncated sequence,
// an overlong form, a surrogate or a code point beyond U+10FFFF.
std::size_t Utf8CharacterLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char secondLow = 0x80, secondHigh = 0xBF;  // the second byte's range narrows after some leads
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;   // overlong below U+0800
        if (lead == 0xED) secondHigh = 0x9F;  // surrogates U+D800..U+DFFF
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;   // overlong below U+10000
        if (lead == 0xF4) secondHigh = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < secondLow || byte(1) > secondHigh) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// The formats build their texts in a fixed buffer with room for one character of up to four bytes.
std::string_view CheckedSeparator(std::string_view separator) {
    if (!separator.empty() && !IsOneUtf8Character(separator))
        Raise(std::invalid_argument("the decimal separator must be one UTF-8 character"));
    return SeparatorOrPoint(separator);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

Extended ScaleSlowly(Extended value, unsigned long long steps, bool divide) {
    if (steps >= ScaleLimit) {
        const Extended infinity = std::numeric_limits<Extended>::infinity();
        return divide ? value / infinity : value * infinity;
    }
    const Extended factors[3] = {PowersOfTen[steps % 32], PowersOfTenBy32[(steps / 32) % 16],
                                 PowersOfTenBy512[steps / 512]};
    for (Extended factor : factors) {
        if (factor == 1) continue;
        value = divide ? value / factor : value * factor;
    }
    return value;
}

// value · 10^exponent; below 10^32 a single multiplication or division.
inline Extended Scale(Extended value, long long exponent) {
    const bool divide = exponent < 0;
    const unsigned long long steps =
        divide ? 0ULL - static_cast<unsigned long long>(exponent) : static_cast<unsigned long long>(exponent);
    if (steps < 32) return divide ? value / PowersOfTen[steps] : value * PowersOfTen[steps];
    if (value == 0) return value;
    return ScaleSlowly(value, steps, divide);
}

// |value| as 18 significant decimal digits: value = 0.d1..d18 · 10^Exponent, Digits = d1..d18.
struct EighteenDigits {
    std::uint64_t Digits;  // 10^17 <= Digits < 10^18
    int Exponent;
};

// The binary exponent of a normal extended value, read from its 15-bit exponent field.
int BinaryExponent(Extended value) { return ExponentField(value) - 16383; }

// floor(log10(magnitude)), or one off in rare cases; the caller settles it on the scaled value.
int DecadeGuess(Extended magnitude) {
    // floor(b · log10 2) in integer arithmetic (78913 / 2^18 = 0.3010299…); the shift floors negatives.
    const int decade = (BinaryExponent(magnitude) * 78913) >> 18;  // magnitude lies in [2^b, 2^(b+1))
    const int next = decade + 1;
    if (next >= 0 && next < 32) return magnitude >= PowersOfTen[next] ? next : decade;
    if (next < 0 && next > -32) return magnitude >= NegativePowersOfTen[-next] ? next : decade;
    return decade;
}

// `magnitude` must be positive, finite and normal. The magnitude is scaled by the power of ten that
// puts 18 digits before the point and the product is rounded to a whole number, ties to even.
EighteenDigits ToEighteenDigits(Extended magnitude) {
    TARNVELL_EXPECT(magnitude > 0 && IsFinite(magnitude) && !IsSubnormal(magnitude));
    int scale = 17 - DecadeGuess(magnitude);
    Extended scaled = Scale(magnitude, scale);
    if (scaled >= EighteenDigitsEnd) {
        scaled = Scale(magnitude, --scale);
    } else if (scaled < EighteenDigitsStart) {
        scaled = Scale(magnitude, ++scale);
    }
    // To the nearest whole number, ties to even.
    auto whole = static_cast<std::uint64_t>(RoundToInt64(scaled));
    if (whole >= WholePowersOfTen[18]) {  // 999…9.5 rounded up to 10^18
        whole /= 10;
        --scale;
    }
    TARNVELL_EXPECT(whole >= WholePowersOfTen[17] && whole < WholePowersOfTen[18]);
    return {whole, 18 - scale};
}

// A number text short enough for the stack; the two formats build their texts here.
class ShortText {
public:
    void Append(char c) {
        TARNVELL_EXPECT(size_ < sizeof data_);
        data_[size_++] = c;
    }
    void Append(std::string_view text) {
        TARNVELL_EXPECT(text.size() <= sizeof data_ - size_);
        std::memcpy(data_ + size_, text.data(), text.size());
        size_ += text.size();
    }
    void AppendZeros(std::size_t count) {
        TARNVELL_EXPECT(count <= sizeof data_ - size_);
        std::memset(data_ + size_, '0', count);
        size_ += count;
    }
    // `width` digits of `value`, with leading zeros.
    void AppendDigits(std::uint64_t value, std::size_t width) {
        TARNVELL_EXPECT(width <= sizeof data_ - size_);
        for (std::size_t i = width; i > 0; --i, value /= 10)
            data_[size_ + i - 1] = static_cast<char>('0' + value % 10);
        size_ += width;
    }
    void AppendNumber(std::uint64_t value) { AppendDigits(value, DigitCount(value)); }
    std::string Text() const { return std::string(data_, size_); }

    static std::size_t DigitCount(std::uint64_t value) {
        std::size_t count = 1;
        while (count < WholePowersOfTen.size() && value >= WholePowersOfTen[count])
            ++count;
        return count;
    }

private:
    char data_[96];  // sign, 36 digits, a separator of up to 4 bytes, an exponent of 6
    std::size_t size_ = 0;
};

std::string NonFiniteText(Extended value) {
    if (IsNaN(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// The number of "#" after the point in "#.##…", or -1 for a pattern of another form.
int PatternDecimals(std::string_view pattern) {
    if (pattern == "#") return 0;
    if (pattern.size() < 3 || pattern.size() > 2 + MostPatternDecimals || pattern.substr(0, 2) != "#.") return -1;
    for (char c : pattern.substr(2)) {
        if (c != '#') return -1;
    }
    return static_cast<int>(pattern.size() - 2);
}

}  // namespace

ConvertFault::ConvertFault(std::string_view text) : ConvertFault(text, text.size()) {}

ConvertFault::ConvertFault(std::string_view text, std::size_t stopsAt)
    : text_(text), message_(ConvertErrorMessage(text)), stopsAt_(stopsAt) {}

EConvertError::EConvertError(std::string_view text) : EConvertError(ConvertFault(text)) {}

EConvertError::EConvertError(std::string_view text, std::size_t stopsAt) : EConvertError(ConvertFault(text, stopsAt)) {}

EConvertError::EConvertError(ConvertFault fault) : std::runtime_error(fault.Message()), fault_(std::move(fault)) {}

Extended ScaleByPowerOfTen(Extended value, long long exponent) { return Scale(value, exponent); }

bool IsOneUtf8Character(std::string_view text) { return !text.empty() && Utf8CharacterLength(text) == text.size(); }

namespace {

// Where ReadNumber reports a text that is a number.
constexpr std::size_t IsANumber = std::string_view::npos;

// The value of a number text into `value`; returns IsANumber, or for a text that is no number the
// place where it stops being one (the text's size for a value beyond the extended range).
std::size_t ReadNumber(std::string_view text, std::string_view decimalSeparator, Extended& value) {
    const std::string_view separator = SeparatorOrPoint(decimalSeparator);
    const std::size_t size = text.size();
    std::size_t at = 0;
    while (at < size && text[at] == ' ')
        ++at;

    bool negative = false;
    if (at < size && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';

    // M = M·10 + digit, each step rounded. While M has at most 19 digits every step is exact, so the
    // first 19 digits are gathered as an integer and the rounded steps take over from there.
    std::uint64_t exactMantissa = 0;
    int exactDigits = 0;
    Extended mantissa = 0;
    bool roundedSteps = false;
    long long fractionDigits = 0;
    bool tookDigitOrSeparator = false;
    auto takeDigits = [&](bool fraction) {
        for (; at < size && IsDigit(text[at]); ++at) {
            const int digit = text[at] - '0';
            if (!roundedSteps && exactDigits < 19) {
                exactMantissa = exactMantissa * 10 + static_cast<std::uint64_t>(digit);
                if (exactMantissa != 0) ++exactDigits;  // leading zeros do not count
            } else {
                if (!roundedSteps) mantissa = static_cast<Extended>(exactMantissa);
                roundedSteps = true;
                // Once infinite, M stays infinite and the text fails below; arithmetic on an infinity is
                // many times slower than on finite values, so a long run of digits skips it.
                if (!IsInf(mantissa)) {
                    mantissa = mantissa * 10;
                    mantissa = mantissa + digit;
                }
            }
            if (fraction) ++fractionDigits;
            tookDigitOrSeparator = true;
        }
    };
    takeDigits(false);
    if (text.substr(at, separator.size()) == separator) {
        at += separator.size();
        tookDigitOrSeparator = true;
        takeDigits(true);
    }
    if (!tookDigitOrSeparator) return at;
    if (!roundedSteps) mantissa = static_cast<Extended>(exactMantissa);

    long long exponent = 0;
    if (at < size && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool negativeExponent = false;
        if (at < size && (text[at] == '+' || text[at] == '-')) negativeExponent = text[at++] == '-';
        // Digits are taken while the exponent is below 500; a further digit is left over and fails below.
        while (at < size && IsDigit(text[at]) && exponent < 500)
            exponent = exponent * 10 + (text[at++] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    while (at < size && text[at] == ' ')
        ++at;
    if (at != size) return at;

    // A mantissa of thousands of digits overflows on its own, whatever the exponent.
    if (IsInf(mantissa)) return size;
    const Extended scaled = Scale(mantissa, exponent - fractionDigits);
    if (!IsFinite(scaled)) return size;
    value = negative ? -scaled : scaled;
    return IsANumber;
}

}  // namespace

Extended ParseNumber(std::string_view text, std::string_view decimalSeparator) {
    Extended value = 0;
    const std::size_t stopsAt = ReadNumber(text, decimalSeparator, value);
    if (stopsAt != IsANumber) Raise(EConvertError(text, stopsAt));
    return value;
}

OrConvertFault<Extended> TryParseNumber(std::string_view text, std::string_view decimalSeparator) {
    Extended value = 0;
    const std::size_t stopsAt = ReadNumber(text, decimalSeparator, value);
    if (stopsAt != IsANumber) return ConvertFault(text, stopsAt);
    return value;
}

std::string FormatGeneral(Extended value, std::string_view decimalSeparator) {
    const std::string_view separator = CheckedSeparator(decimalSeparator);
    if (!IsFinite(value)) return NonFiniteText(value);
    if (value == 0 || IsSubnormal(value)) return "0";

    const EighteenDigits eighteen = ToEighteenDigits(Abs(value));
    // Round the 18 digits to 15: up when the 16th digit is 5 or more.
    std::uint64_t significant = eighteen.Digits / 1000 + (eighteen.Digits % 1000 >= 500 ? 1 : 0);
    int exponent = eighteen.Exponent;
    if (significant == WholePowersOfTen[15]) {  // fifteen nines carried over
        significant /= 10;
        ++exponent;
    }
    std::size_t count = 15;  // drop trailing zeros: d1 … dn
    while (significant % 10 == 0) {
        significant /= 10;
        --count;
    }

    ShortText text;
    if (value < 0) text.Append('-');
    if (exponent > 15 || exponent < -3) {
        const std::uint64_t rest = significant % WholePowersOfTen[count - 1];
        text.AppendDigits(significant / WholePowersOfTen[count - 1], 1);
        if (count > 1) {
            text.Append(separator);
            text.AppendDigits(rest, count - 1);
        }
        text.Append('E');
        if (exponent - 1 < 0) text.Append('-');
        text.AppendNumber(static_cast<std::uint64_t>(std::abs(exponent - 1)));
    } else if (exponent <= 0) {
        text.Append('0');
        text.Append(separator);
        text.AppendZeros(static_cast<std::size_t>(-exponent));
        text.AppendDigits(significant, count);
    } else if (count <= static_cast<std::size_t>(exponent)) {
        text.AppendDigits(significant, count);
        text.AppendZeros(static_cast<std::size_t>(exponent) - count);
    } else {
        const std::uint64_t fractionScale = WholePowersOfTen[count - static_cast<std::size_t>(exponent)];
        text.AppendDigits(significant / fractionScale, static_cast<std::size_t>(exponent));
        text.Append(separator);
        text.AppendDigits(significant % fractionScale, count - static_cast<std::size_t>(exponent));
    }
    return text.Text();
}

std::string FormatWithPattern(Extended value, std::string_view pattern, std::string_view decimalSeparator) {
    const int decimals = PatternDecimals(pattern);
    if (decimals < 0) Raise(std::invalid_argument("unsupported number pattern: " + std::string(pattern)));
    const std::string_view separator = CheckedSeparator(decimalSeparator);
    if (!IsFinite(value)) return NonFiniteText(value);
    if (value == 0 || IsSubnormal(value)) return "";

    const EighteenDigits eighteen = ToEighteenDigits(Abs(value));
    if (eighteen.Exponent >= 18) {  // a whole number of 18 digits and zeros: nothing to round
        std::string text = value < 0 ? "-" : "";
        text += std::to_string(eighteen.Digits);
        text.append(static_cast<std::size_t>(eighteen.Exponent - 18), '0');
        return text;
    }

    // The value in units of the last decimal place, rounded on the first digit dropped: a half or more
    // goes up, so halves round away from zero.
    const int keep = eighteen.Exponent + decimals;  // digits d1..d_keep stand at or above that place
    if (keep < 0) return "";
    std::uint64_t integer = 0;
    std::uint64_t fraction = 0;
    if (keep < 18) {
        const std::uint64_t dropped = WholePowersOfTen[static_cast<std::size_t>(18 - keep)];
        const std::uint64_t units = eighteen.Digits / dropped + (eighteen.Digits % dropped >= dropped / 2 ? 1 : 0);
        integer = units / WholePowersOfTen[static_cast<std::size_t>(decimals)];
        fraction = units % WholePowersOfTen[static_cast<std::size_t>(decimals)];
    } else {  // every digit is kept; the integer part has fewer than 18 digits
        const std::uint64_t fractionScale = WholePowersOfTen[static_cast<std::size_t>(18 - eighteen.Exponent)];
        integer = eighteen.Digits / fractionScale;
        fraction = (eighteen.Digits % fractionScale) * WholePowersOfTen[static_cast<std::size_t>(keep - 18)];
    }
    if (integer == 0 && fraction == 0) return "";

    ShortText text;
    if (value < 0) text.Append('-');
    if (integer != 0) text.AppendNumber(integer);  // below 1 there is no leading zero
    if (fraction != 0) {
        auto places = static_cast<std::size_t>(decimals);
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        text.Append(separator);
        text.AppendDigits(fraction, places);
    }
    return text.Text();
}

std::string FourDecimals(Extended value, std::string_view decimalSeparator) {
    return FormatWithPatternOrZero(value, FourDecimalsPattern, decimalSeparator);
}

std::string FormatWithPatternOrZero(Extended value, std::string_view pattern, std::string_view decimalSeparator) {
    std::string text = FormatWithPattern(value, pattern, decimalSeparator);
    return text.empty() ? std::string(1, '0') : text;
}

}  // namespace tarnvell
