// SoftExtended against the x87: the same operations on the same operands in both, bit for bit.
//
// Each input is read as a series of steps. A step takes two operands, each shaped by one byte so that
// edge cases come often: raw bits, values near 1, denormals, values near the overflow and underflow
// boundaries, the special values (±0, ±infinity, the largest and smallest values, NaN), a second operand
// one step beside the first, its negation or a power of two below it (ties and cancellation), and
// significands with few bits (exact ties in products and sums). On every pair:
//  - +, −, ×, ÷ and the square root give the same bits (a NaN: the same NaN bits, except the sign when
//    both operands are NaNs with the same significand);
//  - <, <=, == agree;
//  - conversion to double and float, llrint, a cast to int64 (within its range) and NextAfter agree;
//  - the operand read back from int64, uint64, double and float bits agrees.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/extended.h"
#include "core/soft_extended.h"

namespace tarnvell::fuzz {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the differential fuzzer needs the x87 hardware");

// The input, consumed from the front; past its end it gives zeros.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    std::uint64_t Take(std::size_t bytes) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            value = value << 8 | (at_ < size_ ? data_[at_++] : 0);
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct Bits {
    std::uint16_t SignAndExponent;
    std::uint64_t Significand;
};

Bits BitsOf(long double value) {
    Bits bits{};
    std::memcpy(&bits.Significand, &value, 8);
    std::memcpy(&bits.SignAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return bits;
}

long double Hardware(Bits bits) {
    long double value = 0;
    std::memcpy(&value, &bits.Significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &bits.SignAndExponent, 2);
    return value;
}

// The x87 refuses unnormals and treats pseudo-denormals specially; the software type never makes them.
Bits Canonical(Bits bits) {
    const int field = bits.SignAndExponent & 0x7FFF;
    if (field == 0) {
        bits.Significand &= ~SoftExtended::LeadingBit;
    } else {
        bits.Significand |= SoftExtended::LeadingBit;
    }
    return bits;
}

Bits Shaped(Reader& in, const Bits* first) {
    const auto shape = static_cast<unsigned>(in.Take(1));
    const auto sign = static_cast<std::uint16_t>(shape & 0x80 ? 0x8000 : 0);
    const std::uint64_t significand = in.Take(8);
    const auto small = static_cast<int>(in.Take(1));
    Bits bits{};
    switch (shape & 0x0F) {
        case 0:
            bits = {static_cast<std::uint16_t>(in.Take(2)), significand};
            break;
        case 1:
            bits = {static_cast<std::uint16_t>(sign | (0x3FFF + small % 80 - 40)), significand};
            break;
        case 2:
            bits = {sign, significand >> (small % 64)};
            break;  // denormal
        case 3:
            bits = {static_cast<std::uint16_t>(sign | (0x7FFE - small % 70)), significand};
            break;  // near overflow
        case 4:
            bits = {static_cast<std::uint16_t>(sign | (1 + small % 70)), significand};
            break;  // near underflow
        case 5: {
            const Bits specials[] = {{0, 0},
                                     {0x7FFF, SoftExtended::LeadingBit},
                                     {0x7FFE, ~0ULL},
                                     {1, SoftExtended::LeadingBit},
                                     {0, 1},
                                     {0, ~0ULL >> 1},
                                     {0x7FFF, 0xC000000000000000ULL},
                                     {0x3FFF, SoftExtended::LeadingBit}};
            bits = specials[small % 8];
            bits.SignAndExponent |= sign;
            break;
        }
        case 6:
            if (first != nullptr) {  // beside the first operand
                const long double a = Hardware(*first);
                const long double away = small & 1 ? std::numeric_limits<long double>::infinity() : 0.0L;
                long double b = small & 2 ? std::nextafter(a, away) : a;
                if (small & 4) b = -b;
                if (small & 8) b = std::ldexp(b, -(small >> 4) - 56);  // within the guard bits of a sum
                bits = BitsOf(b);
                break;
            }
            [[fallthrough]];
        case 7:  // few bits: exact halves in products and sums
            bits = {static_cast<std::uint16_t>(sign | (0x3FFF + small % 130 - 65)),
                    significand & ~(~0ULL >> (1 + small % 63))};
            bits.Significand |= SoftExtended::LeadingBit | (small & 0x40 ? 1ULL << (63 - small % 64) : 0);
            break;
        default:
            bits = {static_cast<std::uint16_t>(sign | (0x3FFF + small - 128)), significand};
            break;
    }
    return Canonical(bits);
}

[[noreturn]] void Mismatch(const char* what, Bits a, Bits b, const char* soft, const char* hard) {
    std::fprintf(stderr,
                 "\n*** SoftExtended differs from the x87: %s\n    a = %04X:%016llX  b = %04X:%016llX\n"
                 "    software %s\n    x87      %s\n",
                 what, a.SignAndExponent, static_cast<unsigned long long>(a.Significand), b.SignAndExponent,
                 static_cast<unsigned long long>(b.Significand), soft, hard);
    std::abort();
}

// Two NaN operands with the same significand: which sign comes back depends on the order in which the
// compiler put the operands on the x87 stack, so any NaN will do.
bool EitherNaN(Bits a, Bits b, SoftExtended soft) {
    const SoftExtended sa = SoftExtended::FromBits(a.SignAndExponent, a.Significand);
    const SoftExtended sb = SoftExtended::FromBits(b.SignAndExponent, b.Significand);
    return sa.IsNaN() && sb.IsNaN() && a.Significand == b.Significand && soft.IsNaN();
}

void Same(const char* what, Bits a, Bits b, SoftExtended soft, long double hard) {
    const Bits h = BitsOf(hard);
    if (soft.SignAndExponent() == h.SignAndExponent && soft.Significand() == h.Significand) return;
    if (EitherNaN(a, b, soft) && std::isnan(hard)) return;
    char s[40], x[40];
    std::snprintf(s, sizeof s, "%04X:%016llX", soft.SignAndExponent(),
                  static_cast<unsigned long long>(soft.Significand()));
    std::snprintf(x, sizeof x, "%04X:%016llX", h.SignAndExponent, static_cast<unsigned long long>(h.Significand));
    Mismatch(what, a, b, s, x);
}

template <typename T>
void SameValue(const char* what, Bits a, Bits b, T soft, T hard) {
    if (std::memcmp(&soft, &hard, sizeof soft) == 0) return;
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(soft) && std::isnan(hard)) return;  // the payload of a narrowed NaN is not ours
    }
    char s[40], x[40];
    std::snprintf(s, sizeof s, "%.17g", static_cast<double>(soft));
    std::snprintf(x, sizeof x, "%.17g", static_cast<double>(hard));
    Mismatch(what, a, b, s, x);
}

void CheckPair(Bits a, Bits b) {
    const SoftExtended sa = SoftExtended::FromBits(a.SignAndExponent, a.Significand);
    const SoftExtended sb = SoftExtended::FromBits(b.SignAndExponent, b.Significand);
    const long double ha = Hardware(a), hb = Hardware(b);

    Same("a + b", a, b, sa + sb, ha + hb);
    Same("a - b", a, b, sa - sb, ha - hb);
    Same("a * b", a, b, sa * sb, ha * hb);
    Same("a / b", a, b, sa / sb, ha / hb);
    Same("sqrt(a)", a, b, Sqrt(sa), std::sqrt(ha));
    Same("sqrt(|b|)", a, b, Sqrt(Abs(sb)), std::sqrt(std::fabs(hb)));
    Same("-a", a, b, -sa, -ha);
    Same("nextafter(a, b)", a, b, NextAfter(sa, sb), std::nextafter(ha, hb));
    SameValue("a < b", a, b, sa < sb, ha < hb);
    SameValue("a <= b", a, b, sa <= sb, ha <= hb);
    SameValue("a == b", a, b, sa == sb, ha == hb);
    SameValue("a > b", a, b, sa > sb, ha > hb);

    SameValue("double(a)", a, b, static_cast<double>(sa), static_cast<double>(ha));
    SameValue("float(a)", a, b, static_cast<float>(sa), static_cast<float>(ha));
    SameValue("llrint(a)", a, b, sa.RoundToInt64(), static_cast<std::int64_t>(std::llrint(ha)));
    if (std::isfinite(ha) && std::fabs(ha) < 0x1p63L)
        SameValue("int64(a)", a, b, static_cast<std::int64_t>(sa), static_cast<std::int64_t>(ha));
    if (std::isfinite(ha) && ha > -1 && ha < 0x1p64L)
        SameValue("uint64(a)", a, b, static_cast<std::uint64_t>(sa), static_cast<std::uint64_t>(ha));

    // From the other types: the operand's significand as integers, its narrowed values as floats.
    const auto asSigned = static_cast<std::int64_t>(a.Significand);
    Same("from int64", a, b, SoftExtended(asSigned), static_cast<long double>(asSigned));
    Same("from uint64", a, b, SoftExtended(b.Significand), static_cast<long double>(b.Significand));
    double d = 0;
    std::memcpy(&d, &a.Significand, sizeof d);
    Same("from double", a, b, SoftExtended(d), static_cast<long double>(d));
    float f = 0;
    std::memcpy(&f, &b.Significand, sizeof f);
    Same("from float", a, b, SoftExtended(f), static_cast<long double>(f));
}

}  // namespace
}  // namespace tarnvell::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnvell::fuzz;
    Reader in(data, size);
    do {
        const Bits a = Shaped(in, nullptr);
        const Bits b = Shaped(in, &a);
        CheckPair(a, b);
        CheckPair(b, a);
    } while (!in.Done());
    return 0;
}
