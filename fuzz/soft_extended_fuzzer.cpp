// SoftExtended against the x87: the same operations on the same operands in both, bit for bit.
//
// Each input is read as a series of steps of two operands (soft_extended_operands.h: shapes that make
// edge cases come often, non-canonical encodings among the raw bits). On every pair:
//  - +, −, ×, ÷ and the square root give the same bits (a NaN: the same NaN bits, except the sign when
//    both operands are NaNs with the same significand);
//  - <, <=, == agree;
//  - conversion to double and float, llrint, a cast to int64 (within its range) and, for canonical
//    encodings, NextAfter agree (the C library's nextafter is no x87 operation and reads the bits of
//    a non-canonical encoding in its own way);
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
#include "soft_extended_operands.h"

namespace tarnvell::fuzz {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the differential fuzzer needs the x87 hardware");

bool IsCanonical(Bits bits) {
    const Bits canonical = Canonical(bits);
    return canonical.Significand == bits.Significand;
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
    if (IsCanonical(a) && IsCanonical(b)) Same("nextafter(a, b)", a, b, NextAfter(sa, sb), std::nextafter(ha, hb));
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
