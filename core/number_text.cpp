#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarnvell {
namespace {

// 10^0 .. 10^31; up to 10^27 the values are exact in 80 bits, above they are the nearest values.
constexpr Extended PowersOfTen[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
// 10^(32·k) for k = 0 .. 15.
constexpr Extended PowersOfTenBy32[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
// 10^(512·k) for k = 0 .. 9.
constexpr Extended PowersOfTenBy512[10] = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};
constexpr long long ScaleLimit = 5120;  // 10^5120 is beyond the extended range either way

constexpr std::string_view DefaultSeparator = ".";

std::string_view SeparatorOrPoint(std::string_view separator) {
    return separator.empty() ? DefaultSeparator : separator;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// |value| as 18 significant decimal digits: value = 0.d1..d18 · 10^Exponent, Digits = d1..d18.
struct EighteenDigits {
    std::uint64_t Digits;  // 10^17 <= Digits < 10^18
    int Exponent;
};

constexpr Extended Lowest18Digits = 1e17L;
constexpr Extended Beyond18Digits = 1e18L;

// `magnitude` must be positive, finite and normal. The magnitude is scaled by the power of ten that
// puts 18 digits before the point and the product is rounded to a whole number, ties to even.
EighteenDigits ToEighteenDigits(Extended magnitude) {
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    // magnitude lies in [2^(e-1), 2^e), so this estimate of floor(log10) is exact or one too small.
    const int estimate = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398119521L));
    int scale = 17 - estimate;
    Extended scaled = ScaleByPowerOfTen(magnitude, scale);
    if (scaled >= Beyond18Digits) {
        --scale;
        scaled = ScaleByPowerOfTen(magnitude, scale);
    } else if (scaled < Lowest18Digits) {
        ++scale;
        scaled = ScaleByPowerOfTen(magnitude, scale);
    }
    Extended whole = std::nearbyint(scaled);  // the default rounding mode: to nearest, ties to even
    if (whole >= Beyond18Digits) {            // 999…9.5 rounded up to 10^18
        whole = Lowest18Digits;
        --scale;
    }
    return {static_cast<std::uint64_t>(whole), 18 - scale};
}

std::string DigitText(std::uint64_t digits, int width) {
    std::string text(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, digits /= 10) text[static_cast<std::size_t>(i)] = static_cast<char>('0' + digits % 10);
    return text;
}

std::string NonFiniteText(Extended value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// The number of "#" after the point in "#.##…", or -1 for a pattern of another form.
int PatternDecimals(std::string_view pattern) {
    if (pattern == "#") return 0;
    if (pattern.size() < 3 || pattern.substr(0, 2) != "#.") return -1;
    for (char c : pattern.substr(2)) {
        if (c != '#') return -1;
    }
    return static_cast<int>(pattern.size() - 2);
}

}  // namespace

EConvertError::EConvertError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid floating point value"),
      text_(text),
      message_("'" + text_ + "' is not a valid floating point value") {}

Extended ScaleByPowerOfTen(Extended value, long long exponent) {
    if (exponent == 0 || value == 0) return value;
    const bool divide = exponent < 0;
    const unsigned long long steps = divide ? 0ULL - static_cast<unsigned long long>(exponent)
                                            : static_cast<unsigned long long>(exponent);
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

Extended ParseNumber(std::string_view text, std::string_view decimalSeparator) {
    const std::string_view separator = SeparatorOrPoint(decimalSeparator);
    const std::size_t size = text.size();
    std::size_t at = 0;
    while (at < size && text[at] == ' ') ++at;

    bool negative = false;
    if (at < size && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';

    Extended mantissa = 0;
    long long fractionDigits = 0;
    bool tookDigitOrSeparator = false;
    auto takeDigits = [&](bool fraction) {
        while (at < size && IsDigit(text[at])) {
            mantissa = mantissa * 10;
            mantissa = mantissa + (text[at] - '0');
            if (fraction) ++fractionDigits;
            tookDigitOrSeparator = true;
            ++at;
        }
    };
    takeDigits(false);
    if (text.substr(at, separator.size()) == separator) {
        at += separator.size();
        tookDigitOrSeparator = true;
        takeDigits(true);
    }
    if (!tookDigitOrSeparator) throw EConvertError(text);

    long long exponent = 0;
    if (at < size && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool negativeExponent = false;
        if (at < size && (text[at] == '+' || text[at] == '-')) negativeExponent = text[at++] == '-';
        // Digits are taken while the exponent is below 500; a further digit is left over and fails below.
        while (at < size && IsDigit(text[at]) && exponent < 500) exponent = exponent * 10 + (text[at++] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    while (at < size && text[at] == ' ') ++at;
    if (at != size) throw EConvertError(text);

    // A mantissa of thousands of digits overflows on its own, whatever the exponent.
    if (std::isinf(mantissa)) throw EConvertError(text);
    const Extended value = ScaleByPowerOfTen(mantissa, exponent - fractionDigits);
    if (!std::isfinite(value)) throw EConvertError(text);
    return negative ? -value : value;
}

std::string FormatGeneral(Extended value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0 || std::fpclassify(value) == FP_SUBNORMAL) return "0";

    EighteenDigits eighteen = ToEighteenDigits(std::fabs(value));
    // Round the 18 digits to 15: up when the 16th digit is 5 or more.
    std::uint64_t digits = eighteen.Digits / 1000 + (eighteen.Digits % 1000 >= 500 ? 1 : 0);
    int exponent = eighteen.Exponent;
    if (digits == 1'000'000'000'000'000ULL) {  // fifteen nines carried over
        digits /= 10;
        ++exponent;
    }
    std::string significant = DigitText(digits, 15);
    significant.erase(significant.find_last_not_of('0') + 1);

    const std::string_view separator = SeparatorOrPoint(decimalSeparator);
    const int count = static_cast<int>(significant.size());
    std::string text = value < 0 ? "-" : "";
    if (exponent > 15 || exponent < -3) {
        text += significant[0];
        if (count > 1) {
            text += separator;
            text.append(significant, 1);
        }
        text += 'E';
        if (exponent - 1 < 0) text += '-';
        text += std::to_string(std::abs(exponent - 1));
    } else if (exponent <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += significant;
    } else {
        if (count <= exponent) {
            text += significant;
            text.append(static_cast<std::size_t>(exponent - count), '0');
        } else {
            text.append(significant, 0, static_cast<std::size_t>(exponent));
            text += separator;
            text.append(significant, static_cast<std::size_t>(exponent));
        }
    }
    return text;
}

std::string FormatWithPattern(Extended value, std::string_view pattern, std::string_view decimalSeparator) {
    const int decimals = PatternDecimals(pattern);
    if (decimals < 0) throw std::invalid_argument("unsupported number pattern: " + std::string(pattern));
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0 || std::fpclassify(value) == FP_SUBNORMAL) return "";

    const EighteenDigits eighteen = ToEighteenDigits(std::fabs(value));
    const std::string digits = DigitText(eighteen.Digits, 18);
    // The digit standing at 10^place, zero outside the 18 significant ones.
    auto digitAt = [&](int place) {
        const int position = eighteen.Exponent - place;  // 1 for d1
        return position >= 1 && position <= 18 ? digits[static_cast<std::size_t>(position - 1)] : '0';
    };
    const int integerPlaces = std::max(eighteen.Exponent, 0);
    std::string kept;  // integer digits followed by exactly `decimals` fraction digits
    for (int place = integerPlaces - 1; place >= -decimals; --place) kept += digitAt(place);
    if (digitAt(-decimals - 1) >= '5') {  // halves round away from zero
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) kept.insert(kept.begin(), '1');
        else ++kept[i - 1];
    }

    std::string integer = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    std::string fraction = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    integer.erase(0, integer.find_first_not_of('0') == std::string::npos ? integer.size()
                                                                          : integer.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (integer.empty() && fraction.empty()) return "";

    std::string text = value < 0 ? "-" : "";
    text += integer;
    if (!fraction.empty()) {
        text += SeparatorOrPoint(decimalSeparator);
        text += fraction;
    }
    return text;
}

}  // namespace tarnvell
