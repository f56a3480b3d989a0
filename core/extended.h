#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/soft_extended.h"

namespace tarnvell {

// Every table value, bound and conversion step is an x87 80-bit extended float: a 64-bit significand,
// each operation rounded to nearest with ties to even. Where `long double` is that type (x86-64 Linux)
// the hardware computes it; elsewhere, or with TARNVELL_SOFTWARE_EXTENDED, SoftExtended computes the
// same bits in integer arithmetic. This is the one place that chooses.
#if defined(__x86_64__) || defined(__i386__)
// The x87 type itself, whichever type the core computes with: for the tools that record what the
// hardware gives, so that the software type can be checked against it.
using HardwareExtended = long double;
#define TARNVELL_HAVE_X87 1
#endif

#if defined(TARNVELL_SOFTWARE_EXTENDED) || !defined(TARNVELL_HAVE_X87)
#define TARNVELL_EXTENDED_IN_SOFTWARE 1
using Extended = SoftExtended;
#else
using Extended = HardwareExtended;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Tarnvell needs long double to be the x87 80-bit extended type (64-bit significand)");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "Tarnvell needs long double to be the x87 80-bit extended type (15-bit exponent)");
static_assert(std::numeric_limits<Extended>::has_denorm == std::denorm_present,
              "Tarnvell needs long double to have denormal values, as the x87 extended type does");

// The operations the core needs beyond + − × ÷ and comparisons, named the same for both types.
// Always inlined, so that the code is exactly what calling the standard functions directly gives.
[[gnu::always_inline]] inline long double Abs(long double value) { return std::fabs(value); }
[[gnu::always_inline]] inline bool IsFinite(long double value) { return std::isfinite(value); }
[[gnu::always_inline]] inline bool IsNaN(long double value) { return std::isnan(value); }
[[gnu::always_inline]] inline bool IsInf(long double value) { return std::isinf(value); }
[[gnu::always_inline]] inline bool IsSubnormal(long double value) { return std::fpclassify(value) == FP_SUBNORMAL; }
[[gnu::always_inline]] inline bool SignBit(long double value) { return std::signbit(value); }
[[gnu::always_inline]] inline long double Sqrt(long double value) { return std::sqrt(value); }
[[gnu::always_inline]] inline long double NextAfter(long double from, long double to) {
    return std::nextafter(from, to);
}
// To the nearest integer, ties to even: the default rounding mode, in one x87 store.
[[gnu::always_inline]] inline std::int64_t RoundToInt64(long double value) { return std::llrint(value); }
// To the nearest integral value, ties to even, as an extended value.
[[gnu::always_inline]] inline long double RoundToIntegral(long double value) { return std::nearbyint(value); }
// The 15-bit biased exponent, as the x87 stores it after the 8 bytes of the significand.
[[gnu::always_inline]] inline int ExponentField(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    return (bytes[9] & 0x7F) << 8 | bytes[8];
}
#endif

// The same operations on the software type; Sqrt and NextAfter are its own.
inline SoftExtended Abs(SoftExtended value) {
    return SoftExtended::FromBits(value.SignAndExponent() & 0x7FFF, value.Significand());
}
inline bool IsFinite(SoftExtended value) { return value.IsFinite(); }
inline bool IsNaN(SoftExtended value) { return value.IsNaN(); }
inline bool IsInf(SoftExtended value) { return value.IsInf(); }
inline bool IsSubnormal(SoftExtended value) { return value.IsSubnormal(); }
inline bool SignBit(SoftExtended value) { return value.SignBit(); }
inline std::int64_t RoundToInt64(SoftExtended value) { return value.RoundToInt64(); }
inline int ExponentField(SoftExtended value) { return value.ExponentField(); }
// From 2^63 up every value is integral (64-bit significand); below, the rounded integer keeps the sign
// of a zero result, as nearbyint does. A NaN comes back quiet, an invalid encoding as the default NaN,
// as from any arithmetic.
inline SoftExtended RoundToIntegral(SoftExtended value) {
    if (value.IsNaN()) return value + value;
    if (!value.IsFinite() || !(Abs(value) < SoftExtended(0x1p63))) return value;
    const std::int64_t whole = value.RoundToInt64();
    // Just below 2^63 a half rounds up to 2^63, beyond int64, whose "integer indefinite" is -2^63.
    const SoftExtended rounded = whole == std::numeric_limits<std::int64_t>::min() && !value.SignBit()
                                     ? SoftExtended(0x1p63)
                                     : SoftExtended(whole);
    return value.SignBit() && rounded == 0 ? -rounded : rounded;
}

}  // namespace tarnvell
