#pragma once

// How the soft_extended fuzz target reads its operands from an input, shared with the tool that writes
// the x87's results on them (tools/soft_extended_vectors), so that every seed of the target is also a
// committed vector.
//
// An input is read as a series of steps. A step takes two operands, each shaped by one byte so that
// edge cases come often: raw bits, values near 1, denormals, values near the overflow and underflow
// boundaries, the special values (±0, ±infinity, the largest and smallest values, NaN), a second operand
// one step beside the first, its negation or a power of two below it (ties and cancellation), and
// significands with few bits (exact ties in products and sums). Every operand is a canonical encoding
// except raw bits with bit 0x40 of the shape byte set, which are kept as they are: unnormals,
// pseudo-denormals, pseudo-infinities and pseudo-NaNs included.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/extended.h"
#include "core/soft_extended.h"

namespace tarnvell::fuzz {

#ifdef TARNVELL_HAVE_X87
static_assert(std::numeric_limits<HardwareExtended>::digits == 64, "the x87 type has a 64-bit significand");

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

inline Bits BitsOf(HardwareExtended value) {
    Bits bits{};
    std::memcpy(&bits.Significand, &value, 8);
    std::memcpy(&bits.SignAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return bits;
}

inline HardwareExtended Hardware(Bits bits) {
    HardwareExtended value = 0;
    std::memcpy(&value, &bits.Significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &bits.SignAndExponent, 2);
    return value;
}

// The integer bit set exactly where the field asks for it, as arithmetic leaves it.
inline Bits Canonical(Bits bits) {
    const int field = bits.SignAndExponent & 0x7FFF;
    if (field == 0) {
        bits.Significand &= ~SoftExtended::LeadingBit;
    } else {
        bits.Significand |= SoftExtended::LeadingBit;
    }
    return bits;
}

// One operand; `first` is the step's first operand when this is its second.
inline Bits Shaped(Reader& in, const Bits* first) {
    const auto shape = static_cast<unsigned>(in.Take(1));
    const auto sign = static_cast<std::uint16_t>(shape & 0x80 ? 0x8000 : 0);
    const std::uint64_t significand = in.Take(8);
    const auto small = static_cast<int>(in.Take(1));
    Bits bits{};
    switch (shape & 0x0F) {
        case 0:
            bits = {static_cast<std::uint16_t>(in.Take(2)), significand};
            if (shape & 0x40) return bits;  // as they are, non-canonical encodings too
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
                const HardwareExtended a = Hardware(*first);
                const HardwareExtended away =
                    small & 1 ? std::numeric_limits<HardwareExtended>::infinity() : HardwareExtended(0);
                HardwareExtended b = small & 2 ? std::nextafter(a, away) : a;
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
#endif

}  // namespace tarnvell::fuzz
