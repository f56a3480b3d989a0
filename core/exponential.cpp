#include "core/exponential.h"

#include <array>
#include <cstdint>

namespace tarnvell {
namespace {

// ln 2 = Ln2Leading + Ln2Trailing: the leading part has 48 significant bits, so that k · Ln2Leading is
// exact for every |k| below 2^16; the trailing part is the nearest 80-bit value of the rest.
constexpr Extended Ln2Leading = 0xb17217f7d1cfp-48L;
constexpr Extended Ln2Trailing = 0xf35793c7673007e6p-113L;
constexpr Extended InverseLn2 = 0xb8aa3b295c17f0bcp-63L;  // 1 / ln 2, only to choose k

// Beyond these e^x overflows to +∞ or lies below half the smallest denormal.
constexpr Extended Largest = 11357;
constexpr Extended Smallest = -11400;

// 1/n! for n = 0..17, each one correctly rounded division of exact integers (17! < 2^63).
constexpr int SeriesTerms = 17;
constexpr std::array<Extended, SeriesTerms + 1> InverseFactorials = [] {
    std::array<Extended, SeriesTerms + 1> inverse{};
    std::int64_t factorial = 1;
    for (int n = 0; n <= SeriesTerms; ++n) {
        if (n > 0) factorial *= n;
        inverse[static_cast<std::size_t>(n)] = Extended(1) / Extended(factorial);
    }
    return inverse;
}();

// 2/(2n + 1) for n = 1..13, the coefficients of R in Ln: each one correctly rounded division of exact
// integers. The first term left out, 2s²⁹/29, lies below 2^-75 of ln m.
constexpr int LogSeriesTerms = 13;
constexpr std::array<Extended, LogSeriesTerms + 1> LogSeries = [] {
    std::array<Extended, LogSeriesTerms + 1> coefficients{};
    for (int n = 1; n <= LogSeriesTerms; ++n)
        coefficients[static_cast<std::size_t>(n)] = Extended(2) / Extended(2 * n + 1);
    return coefficients;
}();

// √2 rounded down to 80 bits: the significand of m is at most this.
constexpr Extended Sqrt2 = 0xb504f333f9de6484p-63L;

// The exponent field of 1.0, which the biased exponent of a normal value counts from.
constexpr int ExponentBias = 16383;

// 2^exponent for |exponent| <= 16383 by repeated squaring; every step is exact.
Extended PowerOfTwo(int exponent) {
    Extended factor = exponent < 0 ? Extended(0.5L) : Extended(2);
    unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    Extended power = 1;
    while (magnitude != 0) {
        if (magnitude & 1) power = power * factor;
        magnitude >>= 1;
        if (magnitude != 0) factor = factor * factor;
    }
    return power;
}

}  // namespace

Extended ScaleByPowerOfTwo(Extended value, int exponent) {
    // In two halves, so that neither power overflows or falls below the normal range on its own; the
    // first product is exact whenever the result is a normal number.
    const int first = exponent / 2;
    return value * PowerOfTwo(first) * PowerOfTwo(exponent - first);
}

Extended Exp(Extended x) {
    if (IsNaN(x)) return x;
    if (x > Largest) return std::numeric_limits<double>::infinity();
    if (x < Smallest) return 0;
    const std::int64_t k = RoundToInt64(x * InverseLn2);
    const Extended kk = static_cast<Extended>(k);
    // x − k·Ln2Leading is exact (the two lie within a factor of two of each other, or k is 0).
    const Extended r = (x - kk * Ln2Leading) - kk * Ln2Trailing;
    // e^r − 1 = r·(1 + r·(1/2! + r·(1/3! + … + r/17!)))
    Extended series = InverseFactorials[SeriesTerms];
    for (int n = SeriesTerms - 1; n >= 1; --n)
        series = series * r + InverseFactorials[static_cast<std::size_t>(n)];
    const Extended expm1 = r * series;
    return ScaleByPowerOfTwo(1 + expm1, static_cast<int>(k));
}

Extended Ln(Extended x) {
    if (IsNaN(x) || x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<double>::infinity();
    if (IsInf(x)) return x;
    int k = 0;
    if (IsSubnormal(x)) {
        x = x * 0x1p64L;  // exact: a normal value now
        k = -64;
    }
    const int exponent = ExponentField(x) - ExponentBias;
    Extended m = ScaleByPowerOfTwo(x, -exponent);  // 1 <= m < 2, exact
    k += exponent;
    if (m > Sqrt2) {
        m = m / 2;  // exact
        ++k;
    }
    const Extended f = m - 1;  // exact: m lies within a factor of two of 1
    const Extended s = f / (2 + f);
    const Extended z = s * s;
    Extended series = LogSeries[LogSeriesTerms];
    for (int n = LogSeriesTerms - 1; n >= 1; --n)
        series = series * z + LogSeries[static_cast<std::size_t>(n)];
    const Extended r = z * series;
    const Extended halfSquare = f * f / 2;
    const Extended kk = static_cast<Extended>(k);
    // k·Ln2Leading is exact (|k| < 2^15); the small parts are summed first, f last.
    return kk * Ln2Leading - ((halfSquare - (s * (halfSquare + r) + kk * Ln2Trailing)) - f);
}

}  // namespace tarnvell
