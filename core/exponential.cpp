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

}  // namespace tarnvell
