#pragma once

#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/checked.h"

namespace tarnvell {

// The x87 80-bit extended format computed in integer arithmetic, for processors without the x87 (and
// for checking the hardware): a sign, a 15-bit biased exponent and a 64-bit significand with its
// leading bit stored, denormals and infinities included. Every operation rounds the exact result once
// to the nearest value, ties to even, denormals too, as the x87 does with its precision set to 64 bits.
// The fields lie in memory as the x87 stores them: significand, then sign and exponent.
//
// A value built from a `long double` literal keeps the literal's meaning on every processor: where
// `long double` is the x87 type the bits are copied; where it is wider (binary128, as on ARM64 and
// wasm32) the literal is rounded once more, which gives the nearest 80-bit value unless the wider value
// lies exactly halfway between two 80-bit values; a constant in that case does not compile.
// Not constexpr, so that a constant needing it does not compile: the long double value lies exactly
// halfway between two 80-bit values and no longer tells which one its decimal meant. Write the
// constant with at most 64 significant bits instead.
inline void LongDoubleConstantLiesHalfway() {}

class SoftExtended {
public:
    static constexpr int Bias = 16383;
    static constexpr std::uint16_t InfinityField = 0x7FFF;
    static constexpr std::uint64_t LeadingBit = 1ULL << 63;

    constexpr SoftExtended() = default;

    template <std::integral Integer>
    constexpr SoftExtended(Integer value) {  // NOLINT: converts as the built-in types do
        if constexpr (std::is_signed_v<Integer>) {
            const auto wide = static_cast<std::int64_t>(value);
            *this = FromMagnitude(
                wide < 0, wide < 0 ? 0ULL - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide));
        } else {
            *this = FromMagnitude(false, static_cast<std::uint64_t>(value));
        }
    }
    constexpr SoftExtended(float value) : SoftExtended(static_cast<double>(value)) {}  // exact
    constexpr SoftExtended(double value) { *this = FromDouble(value); }                // exact
    constexpr SoftExtended(long double value) { *this = FromLongDouble(value); }

    // The value stored as these bits, kept exactly as given. Arithmetic never makes an encoding that the
    // x87 does not make itself, but the bits may come from anywhere, and the operations take the
    // non-canonical ones as the x87 takes them:
    //  - a pseudo-denormal (exponent field 0, integer bit set) is the normal value of field 1 with the same
    //    significand: it computes, compares and converts as that value, and a result is never one;
    //  - an unnormal (field 1 to 0x7FFE, integer bit clear; with a zero significand a pseudo-zero), a
    //    pseudo-infinity and a pseudo-NaN (field 0x7FFF, integer bit clear) are invalid operands: IsNaN
    //    is true for them, +, −, ×, ÷, the square root and rounding to an integral value give the default
    //    NaN (even beside a NaN operand), comparisons are unordered, and conversions give what a NaN gives
    //    (the integer indefinite; a double or float: the default NaN).
    // Negation and Abs only change the sign bit, as the x87's FCHS and FABS do.
    static constexpr SoftExtended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        SoftExtended result;
        result.significand_ = significand;
        result.signAndExponent_ = signAndExponent;
        return result;
    }
    constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr std::uint16_t ExponentField() const { return signAndExponent_ & 0x7FFF; }
    constexpr bool SignBit() const { return (signAndExponent_ & 0x8000) != 0; }

    // NaNs and, as the x87 classifies them, the invalid encodings (see FromBits).
    constexpr bool IsNaN() const {
        return IsInvalidEncoding() || (ExponentField() == InfinityField && (significand_ << 1) != 0);
    }
    constexpr bool IsInf() const { return ExponentField() == InfinityField && significand_ == LeadingBit; }
    constexpr bool IsFinite() const { return ExponentField() != InfinityField && !IsInvalidEncoding(); }
    constexpr bool IsZero() const { return ExponentField() == 0 && significand_ == 0; }
    // A denormal; a pseudo-denormal stands for a normal value.
    constexpr bool IsSubnormal() const {
        return ExponentField() == 0 && significand_ != 0 && !(significand_ & LeadingBit);
    }
    // An unnormal, a pseudo-infinity or a pseudo-NaN: the integer bit clear where the field asks for it.
    constexpr bool IsInvalidEncoding() const { return ExponentField() != 0 && !(significand_ & LeadingBit); }

    static constexpr SoftExtended Infinity(bool negative = false) {
        return FromBits(static_cast<std::uint16_t>(InfinityField | (negative ? 0x8000 : 0)), LeadingBit);
    }
    // The x87's default NaN, which invalid operations give.
    static constexpr SoftExtended DefaultNaN() { return FromBits(0xFFFF, 0xC000000000000000ULL); }

    constexpr SoftExtended operator-() const {
        return FromBits(static_cast<std::uint16_t>(signAndExponent_ ^ 0x8000), significand_);
    }
    constexpr SoftExtended operator+() const { return *this; }
    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
        return a <=> b == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
        if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
        if (a.SignBit() != b.SignBit())
            return a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
        const auto magnitudeOrder = a.Magnitude() <=> b.Magnitude();
        return a.SignBit() ? 0 <=> magnitudeOrder : magnitudeOrder <=> 0;
    }

    // Toward zero, as a cast does. A value outside the integer's range gives the x86's "integer
    // indefinite", the smallest value of a signed type, or 0 for an unsigned one.
    template <std::integral Integer>
    explicit constexpr operator Integer() const {
        using Limits = std::numeric_limits<Integer>;
        const Unpacked u = Unpack();
        if (u.Kind != Unpacked::Finite) return Invalid<Integer>();
        if (u.Significand == 0) return 0;
        std::uint64_t magnitude = 0;
        if (u.Exponent <= -64) {
            magnitude = 0;
        } else if (u.Exponent < 0) {
            magnitude = u.Significand >> -u.Exponent;
        } else if (u.Exponent == 0) {
            magnitude = u.Significand;
        } else {
            return Invalid<Integer>();
        }
        return CheckedInteger<Integer>(u.Negative, magnitude, Limits::min());
    }
    explicit constexpr operator double() const { return ToBinary<double, std::uint64_t, 53, 11>(); }
    explicit constexpr operator float() const { return ToBinary<float, std::uint32_t, 24, 8>(); }
    explicit operator long double() const;

    // To the nearest integer, ties to even (llrint); out of range: the smallest std::int64_t.
    constexpr std::int64_t RoundToInt64() const {
        const Unpacked u = Unpack();
        if (u.Kind != Unpacked::Finite) return std::numeric_limits<std::int64_t>::min();
        if (u.Significand == 0) return 0;
        if (u.Exponent > 0) return std::numeric_limits<std::int64_t>::min();
        if (u.Exponent < -65) return 0;
        // The integer part, and the dropped bits against one half.
        const unsigned __int128 wide = static_cast<unsigned __int128>(u.Significand) << 64 >> -u.Exponent;
        auto whole = static_cast<std::uint64_t>(wide >> 64);
        const auto rest = static_cast<std::uint64_t>(wide);
        if (rest > LeadingBit || (rest == LeadingBit && (whole & 1))) ++whole;
        return CheckedInteger<std::int64_t>(u.Negative, whole, std::numeric_limits<std::int64_t>::min());
    }

    friend constexpr SoftExtended Sqrt(SoftExtended a) {
        if (a.IsInvalidEncoding()) return DefaultNaN();
        const Unpacked u = a.Unpack();
        if (u.Kind == Unpacked::NaN) return Quiet(a);
        if (u.Significand == 0 && u.Kind == Unpacked::Finite) return a;  // ±0
        if (u.Negative) return DefaultNaN();
        if (u.Kind == Unpacked::Infinite) return a;
        // The radicand as a 128-bit integer times an even power of two: sqrt(n · 2^e) = sqrt(n) · 2^(e/2).
        const int odd = u.Exponent & 1;
        const unsigned __int128 radicand = static_cast<unsigned __int128>(u.Significand) << (64 - odd);
        const int exponent = (u.Exponent - 64 + odd) / 2;
        unsigned __int128 remainder = radicand;
        unsigned __int128 root = 0;
        unsigned __int128 bit = static_cast<unsigned __int128>(1) << 126;
        while (bit > remainder)
            bit >>= 2;
        while (bit != 0) {
            if (remainder >= root + bit) {
                remainder -= root + bit;
                root = (root >> 1) + bit;
            } else {
                root >>= 1;
            }
            bit >>= 2;
        }
        // sqrt(radicand) lies above root + 1/2 exactly when remainder > root; it is never exactly there.
        const std::uint64_t fraction = remainder > root ? LeadingBit | 1 : (remainder != 0 ? 1 : 0);
        return Round(false, exponent - 64, static_cast<unsigned __int128>(root) << 64 | fraction, false);
    }

    // The next value from `a` toward `b`, as std::nextafter.
    friend constexpr SoftExtended NextAfter(SoftExtended a, SoftExtended b) {
        if (a.IsNaN() || b.IsNaN()) return a + b;
        if (a == b) return b;
        if (a.IsZero()) return FromBits(b.SignBit() ? 0x8000 : 0, 1);
        const bool away = (a < b) != a.SignBit();
        unsigned __int128 ordinal = a.Magnitude();
        ordinal = away ? ordinal + 1 : ordinal - 1;
        const auto field = static_cast<std::uint16_t>(ordinal >> 63);
        const std::uint64_t significand =
            (static_cast<std::uint64_t>(ordinal) & ~LeadingBit) | (field ? LeadingBit : 0);
        return FromBits(static_cast<std::uint16_t>(field | (a.SignBit() ? 0x8000 : 0)), significand);
    }

private:
    // A value taken apart: Significand · 2^Exponent, the significand's leading bit set unless it is 0.
    struct Unpacked {
        enum KindOf { Finite, Infinite, NaN } Kind;
        bool Negative;
        int Exponent;
        std::uint64_t Significand;
    };

    // An invalid encoding is taken apart as the default NaN, which is what any operation on it gives.
    constexpr Unpacked Unpack() const {
        const int field = ExponentField();
        if (IsInvalidEncoding()) return {Unpacked::NaN, true, 0, DefaultNaN().significand_};
        if (field == InfinityField) return {IsNaN() ? Unpacked::NaN : Unpacked::Infinite, SignBit(), 0, significand_};
        if (significand_ == 0) return {Unpacked::Finite, SignBit(), 0, 0};
        // A denormal (field 0) has the weight of field 1; it is shifted up to put its leading bit on top.
        const int shift = std::countl_zero(significand_);
        return {Unpacked::Finite, SignBit(), (field == 0 ? 1 : field) - Bias - 63 - shift, significand_ << shift};
    }

    // The common case, taken first: both normal, with the leading bit in place (not unnormals).
    static constexpr bool BothNormal(SoftExtended a, SoftExtended b) {
        return a.ExponentField() - 1U < InfinityField - 1U && b.ExponentField() - 1U < InfinityField - 1U &&
               (a.significand_ & b.significand_ & LeadingBit) != 0;
    }
    constexpr Unpacked UnpackNormal() const {
        return {Unpacked::Finite, SignBit(), ExponentField() - Bias - 63, significand_};
    }

    // The order of magnitudes: the bits of the exponent and the significand without its leading bit.
    constexpr unsigned __int128 Magnitude() const {
        const std::uint16_t field = ExponentField();
        const std::uint64_t fraction = significand_ & ~LeadingBit;
        if (field == 0) return significand_;  // a denormal continues below the smallest normal
        return static_cast<unsigned __int128>(field) << 63 | fraction;
    }

    // (m + a little, when sticky) · 2^exponent rounded once to the nearest value, ties to even.
    static constexpr SoftExtended Round(bool negative, int exponent, unsigned __int128 m, bool sticky) {
        const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
        if (m == 0) return FromBits(sign, 0);
        const auto high = static_cast<std::uint64_t>(m >> 64);
        const int leadingZeros =
            high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
        m <<= leadingZeros;
        exponent -= leadingZeros;
        // m now has its top bit set; its top 64 bits are the significand of field `field`.
        int field = exponent + 64 + 63 + Bias;
        if (field >= InfinityField) return Infinity(negative);
        int shift = 64;  // bits dropped from m
        if (field <= 0) {
            shift += 1 - field;  // a denormal keeps fewer bits
            field = 0;
            if (shift > 128) return FromBits(sign, 0);  // below half the smallest denormal
        }
        std::uint64_t kept = 0;
        bool roundUp = false;
        if (shift == 128) {
            roundUp = m > (static_cast<unsigned __int128>(1) << 127) ||
                      (m == static_cast<unsigned __int128>(1) << 127 && sticky);
        } else {
            kept = static_cast<std::uint64_t>(m >> shift);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
            const unsigned __int128 rest = m & ((half << 1) - 1);
            roundUp = rest > half || (rest == half && (sticky || (kept & 1)));
        }
        if (roundUp) {
            ++kept;
            if (kept == 0) {  // carried out of the significand
                kept = LeadingBit;
                if (++field >= InfinityField) return Infinity(negative);
            } else if (field == 0 && (kept & LeadingBit)) {
                field = 1;  // rounded up to the smallest normal
            }
        }
        return FromBits(static_cast<std::uint16_t>(sign | field), kept);
    }

    static constexpr SoftExtended FromMagnitude(bool negative, std::uint64_t magnitude) {
        return Round(negative, 0, magnitude, false);
    }

    // A finite value in the encoding that arithmetic gives it: a pseudo-denormal as field 1.
    static constexpr SoftExtended Canonical(SoftExtended a) {
        if (a.ExponentField() != 0 || !(a.significand_ & LeadingBit)) return a;
        return FromBits(static_cast<std::uint16_t>(a.signAndExponent_ | 1), a.significand_);
    }

    // A NaN operand comes back quiet, as the x87 gives it.
    static constexpr SoftExtended Quiet(SoftExtended a) {
        return FromBits(a.signAndExponent_, a.significand_ | 0xC000000000000000ULL);
    }
    // An invalid encoding among the operands gives the default NaN, whatever the other operand is. Of two
    // NaN operands the x87 returns a quiet one before a signaling one, else the one with the larger
    // significand; the result is quiet. (Two NaNs that differ only in sign give either.)
    static constexpr SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
        if (a.IsInvalidEncoding() || b.IsInvalidEncoding()) return DefaultNaN();
        if (!a.IsNaN()) return Quiet(b);
        if (!b.IsNaN()) return Quiet(a);
        constexpr std::uint64_t QuietBit = 0x4000000000000000ULL;
        const bool quietA = (a.significand_ & QuietBit) != 0, quietB = (b.significand_ & QuietBit) != 0;
        if (quietA != quietB) return quietA ? a : b;
        return Quiet(b.significand_ > a.significand_ ? b : a);
    }

    static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract) {
        if (subtract) b = -b;
        if (BothNormal(a, b)) return AddFinite(a.UnpackNormal(), b.UnpackNormal());
        if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, subtract ? -b : b);
        if (a.IsInf() || b.IsInf()) {
            if (a.IsInf() && b.IsInf() && a.SignBit() != b.SignBit()) return DefaultNaN();
            return a.IsInf() ? a : b;
        }
        if (b.IsZero()) return a.IsZero() ? FromBits(a.SignBit() && b.SignBit() ? 0x8000 : 0, 0) : Canonical(a);
        if (a.IsZero()) return Canonical(b);
        return AddFinite(a.Unpack(), b.Unpack());
    }

    // Two finite values other than zero.
    static constexpr SoftExtended AddFinite(Unpacked x, Unpacked y) {
        TARNVELL_EXPECT(x.Kind == Unpacked::Finite && y.Kind == Unpacked::Finite && x.Significand != 0 &&
                        y.Significand != 0);
        if (x.Exponent < y.Exponent || (x.Exponent == y.Exponent && x.Significand < y.Significand)) {
            const Unpacked larger = y;
            y = x;
            x = larger;
        }
        // Both significands at bits 126..63: a carry has room above, 63 guard bits below. A part of the
        // smaller one shifted out past bit 0 is kept as a 1 in bit 0, enough to round correctly.
        const unsigned __int128 mx = static_cast<unsigned __int128>(x.Significand) << 63;
        unsigned __int128 my = static_cast<unsigned __int128>(y.Significand) << 63;
        const int distance = x.Exponent - y.Exponent;
        if (distance >= 127) {
            my = 1;
        } else if (distance > 0) {
            const bool lost = (my & ((static_cast<unsigned __int128>(1) << distance) - 1)) != 0;
            my = my >> distance | (lost ? 1 : 0);
        }
        if (x.Negative == y.Negative) return Round(x.Negative, x.Exponent - 63, mx + my, false);
        const unsigned __int128 difference = mx - my;
        if (difference == 0) return FromBits(0, 0);  // x − x is +0 when rounding to nearest
        return Round(x.Negative, x.Exponent - 63, difference, false);
    }

    static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b) {
        if (BothNormal(a, b)) return MultiplyFinite(a.UnpackNormal(), b.UnpackNormal());
        if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
        const bool negative = a.SignBit() != b.SignBit();
        if (a.IsInf() || b.IsInf()) {
            if (a.IsZero() || b.IsZero()) return DefaultNaN();
            return Infinity(negative);
        }
        if (a.IsZero() || b.IsZero()) return FromBits(negative ? 0x8000 : 0, 0);
        return MultiplyFinite(a.Unpack(), b.Unpack());
    }

    static constexpr SoftExtended MultiplyFinite(Unpacked x, Unpacked y) {
        return Round(x.Negative != y.Negative, x.Exponent + y.Exponent,
                     static_cast<unsigned __int128>(x.Significand) * y.Significand, false);
    }

    static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b) {
        if (BothNormal(a, b)) return DivideFinite(a.UnpackNormal(), b.UnpackNormal());
        if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
        const bool negative = a.SignBit() != b.SignBit();
        if (a.IsInf()) return b.IsInf() ? DefaultNaN() : Infinity(negative);
        if (b.IsInf()) return FromBits(negative ? 0x8000 : 0, 0);
        if (b.IsZero()) return a.IsZero() ? DefaultNaN() : Infinity(negative);
        if (a.IsZero()) return FromBits(negative ? 0x8000 : 0, 0);
        return DivideFinite(a.Unpack(), b.Unpack());
    }

    static constexpr SoftExtended DivideFinite(Unpacked x, Unpacked y) {
        const bool negative = x.Negative != y.Negative;
        // One division gives 64 or 65 bits of the quotient; its remainder gives the next bit and the
        // sticky bit: x/y = (2q + bit + rest/y) / 2 · 2^-64.
        const unsigned __int128 dividend = static_cast<unsigned __int128>(x.Significand) << 64;
        const unsigned __int128 quotient = dividend / y.Significand;
        const unsigned __int128 twiceRemainder = (dividend - quotient * y.Significand) << 1;
        const bool nextBit = twiceRemainder >= y.Significand;
        const bool restLeft = twiceRemainder != (nextBit ? y.Significand : 0);
        return Round(negative, x.Exponent - y.Exponent - 65, quotient << 1 | (nextBit ? 1 : 0), restLeft);
    }

    static constexpr SoftExtended FromDouble(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int field = static_cast<int>(bits >> 52) & 0x7FF;
        const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
        if (field == 0x7FF) {
            if (fraction == 0) return Infinity(negative);
            // A NaN comes over quiet, as the x87 loads it.
            return FromBits(static_cast<std::uint16_t>(0x7FFF | (negative ? 0x8000 : 0)),
                            0xC000000000000000ULL | fraction << 11);
        }
        if (field == 0) return Round(negative, -1074, fraction, false);
        return Round(negative, field - 1075, fraction | 1ULL << 52, false);
    }

    static constexpr SoftExtended FromLongDouble(long double value) {
        using Limits = std::numeric_limits<long double>;
        static_assert(Limits::digits >= 64, "long double literals must carry at least the 64 bits of the x87 type");
        if constexpr (Limits::digits == 64) {
            if (!std::is_constant_evaluated()) {  // the x87 type itself
                SoftExtended result;
                std::memcpy(&result.significand_, &value, sizeof result.significand_);
                std::memcpy(&result.signAndExponent_, reinterpret_cast<const char*>(&value) + 8,
                            sizeof result.signAndExponent_);
                return result;
            }
        }
        if (value != value) return DefaultNaN();
        const bool negative = __builtin_copysignl(1.0L, value) < 0;
        long double magnitude = negative ? -value : value;
        if (magnitude == 0) return FromBits(negative ? 0x8000 : 0, 0);
        if (magnitude > Limits::max()) return Infinity(negative);
        // magnitude = (whole + part) · 2^exponent with whole in [2^63, 2^64); each scaling is exact.
        int exponent = 0;
        while (magnitude >= 0x1p64L) {
            magnitude *= 0x1p-64L;
            exponent += 64;
        }
        while (magnitude < 0x1p63L) {
            magnitude *= 0x1p64L;
            exponent -= 64;
        }
        while (magnitude >= 0x1p64L) {
            magnitude *= 0.5L;
            exponent += 1;
        }
        const auto whole = static_cast<std::uint64_t>(magnitude);
        // The bits below the 64th: at most 49 more in binary128, so these 64 hold them exactly.
        const auto part = static_cast<std::uint64_t>((magnitude - static_cast<long double>(whole)) * 0x1p64L);
        if (std::is_constant_evaluated() && part == LeadingBit) LongDoubleConstantLiesHalfway();
        return Round(negative, exponent - 64, static_cast<unsigned __int128>(whole) << 64 | part, false);
    }

    template <typename Binary, typename Bits, int Digits, int ExponentBits>
    constexpr Binary ToBinary() const {
        constexpr int BinaryBias = (1 << (ExponentBits - 1)) - 1;
        constexpr Bits MaxField = (Bits{1} << ExponentBits) - 1;
        const Unpacked u = Unpack();
        const Bits sign = u.Negative ? Bits{1} << (Digits + ExponentBits - 1) : 0;
        if (u.Kind == Unpacked::Infinite)
            return std::bit_cast<Binary>(static_cast<Bits>(sign | MaxField << (Digits - 1)));
        if (u.Kind == Unpacked::NaN) {
            const auto payload = static_cast<Bits>(u.Significand >> (64 - Digits)) | Bits{1} << (Digits - 2);
            return std::bit_cast<Binary>(static_cast<Bits>(sign | MaxField << (Digits - 1) | payload));
        }
        if (u.Significand == 0) return std::bit_cast<Binary>(sign);
        // value = Significand · 2^Exponent; the target's field is that of its leading bit. A denormal
        // keeps fewer bits and has field 0.
        int field = u.Exponent + 63 + BinaryBias;
        int dropped = 64 - Digits;
        if (field >= static_cast<int>(MaxField))
            return std::bit_cast<Binary>(static_cast<Bits>(sign | MaxField << (Digits - 1)));
        if (field <= 0) {
            dropped += 1 - field;
            field = 0;
        }
        if (dropped > 64) return std::bit_cast<Binary>(sign);  // below half the smallest denormal
        std::uint64_t kept = dropped == 64 ? 0 : u.Significand >> dropped;
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (dropped - 1);
        const unsigned __int128 rest = static_cast<unsigned __int128>(u.Significand) & ((half << 1) - 1);
        if (rest > half || (rest == half && (kept & 1))) ++kept;
        // Adding the kept bits to the field moves a carry into the next binade, or from the largest
        // denormal to the smallest normal, by itself.
        const std::uint64_t encoded = (field == 0 ? 0 : static_cast<std::uint64_t>(field - 1) << (Digits - 1)) + kept;
        if (encoded >= static_cast<std::uint64_t>(MaxField) << (Digits - 1))
            return std::bit_cast<Binary>(static_cast<Bits>(sign | MaxField << (Digits - 1)));
        return std::bit_cast<Binary>(static_cast<Bits>(sign | encoded));
    }

    template <std::integral Integer>
    static constexpr Integer Invalid() {
        return std::is_signed_v<Integer> ? std::numeric_limits<Integer>::min() : 0;
    }

    template <std::integral Integer>
    static constexpr Integer CheckedInteger(bool negative, std::uint64_t magnitude, Integer) {
        using Limits = std::numeric_limits<Integer>;
        if constexpr (std::is_signed_v<Integer>) {
            const auto largest = static_cast<std::uint64_t>(Limits::max());
            if (negative) {
                if (magnitude > largest + 1) return Limits::min();
                return static_cast<Integer>(0 - static_cast<std::int64_t>(magnitude - 1) - 1);
            }
            if (magnitude > largest) return Limits::min();
            return static_cast<Integer>(magnitude);
        } else {
            if (negative && magnitude != 0) return 0;
            if (magnitude > static_cast<std::uint64_t>(Limits::max())) return 0;
            return static_cast<Integer>(magnitude);
        }
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

inline SoftExtended::operator long double() const {
    if constexpr (std::numeric_limits<long double>::digits == 64) {  // the x87 type: the same bits
        long double value = 0;
        std::memcpy(&value, &significand_, sizeof significand_);
        std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent_, sizeof signAndExponent_);
        return value;
    } else {  // a wider type holds every value exactly
        const Unpacked u = Unpack();
        long double magnitude = std::numeric_limits<long double>::infinity();
        if (u.Kind == Unpacked::NaN) return std::numeric_limits<long double>::quiet_NaN();
        if (u.Kind == Unpacked::Finite) magnitude = std::ldexp(static_cast<long double>(u.Significand), u.Exponent);
        return u.Negative ? -magnitude : magnitude;
    }
}

}  // namespace tarnvell

template <>
struct std::numeric_limits<tarnvell::SoftExtended> {
    using T = tarnvell::SoftExtended;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr float_denorm_style has_denorm = denorm_present;
    static constexpr bool has_denorm_loss = false;
    static constexpr float_round_style round_style = round_to_nearest;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;

    static constexpr T min() noexcept { return T::FromBits(1, T::LeadingBit); }
    static constexpr T max() noexcept { return T::FromBits(0x7FFE, ~0ULL); }
    static constexpr T lowest() noexcept { return T::FromBits(0xFFFE, ~0ULL); }
    static constexpr T epsilon() noexcept { return T::FromBits(T::Bias - 63, T::LeadingBit); }
    static constexpr T round_error() noexcept { return T::FromBits(T::Bias - 1, T::LeadingBit); }
    static constexpr T infinity() noexcept { return T::Infinity(); }
    static constexpr T quiet_NaN() noexcept { return T::FromBits(0x7FFF, 0xC000000000000000ULL); }
    static constexpr T signaling_NaN() noexcept { return T::FromBits(0x7FFF, 0xA000000000000000ULL); }
    static constexpr T denorm_min() noexcept { return T::FromBits(0, 1); }
};
