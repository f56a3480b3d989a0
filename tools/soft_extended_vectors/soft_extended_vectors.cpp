// Writes the x87's results on a fixed grid of operands, one vector a line, to standard output: the
// committed tests/core/soft_extended_vectors.txt, which the unit tests compare with SoftExtended on
// every processor (see the file's head for the format). Runs only on x86, where the hardware type is
// the x87's; the test core.soft_extended_vectors_match_x87 runs it and compares its output with the
// committed file.
//   soft_extended_vectors SEED_DIRECTORY > tests/core/soft_extended_vectors.txt
// SEED_DIRECTORY is fuzz/corpus/soft_extended: each seed of the differential fuzz target is read as
// that target reads it, and its operands become vectors too.
//
// The grid: exponents at every boundary that rounding meets (the denormal edge, the smallest and largest
// doubles and floats, 2^63 and 2^64 for the integer conversions, overflow) times significand patterns
// (one bit, all ones, alternating, the values just below, at and above each double and float rounding
// boundary, ties to even in both directions); denormals; zeros, infinities and NaNs; the non-canonical
// encodings; sums whose addends lie 0 to 200 places apart; products and quotients with exact ties, in
// the normal and the denormal range; overflow; and pairs from a fixed pseudo-random sequence.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/extended.h"
#include "fuzz/soft_extended_operands.h"

#ifndef TARNVELL_HAVE_X87
#error "the vector tool records what the x87 gives, so it runs on x86 only"
#endif

namespace {

using tarnvell::HardwareExtended;
using tarnvell::fuzz::Bits;
using tarnvell::fuzz::BitsOf;
using tarnvell::fuzz::Canonical;
using tarnvell::fuzz::Hardware;

constexpr std::uint64_t Top = 1ULL << 63;

// The x87 instructions themselves, so that neither the compiler (which could fold or reorder) nor the C
// library (which could work on the bits) stands between the operands and the hardware. The default
// control word of the process: 64-bit precision, round to nearest.
[[gnu::noinline]] HardwareExtended Add(HardwareExtended a, HardwareExtended b) { return a + b; }
[[gnu::noinline]] HardwareExtended Subtract(HardwareExtended a, HardwareExtended b) { return a - b; }
[[gnu::noinline]] HardwareExtended Multiply(HardwareExtended a, HardwareExtended b) { return a * b; }
[[gnu::noinline]] HardwareExtended Divide(HardwareExtended a, HardwareExtended b) { return a / b; }

HardwareExtended SquareRoot(HardwareExtended x) {
    asm("fsqrt" : "+t"(x));
    return x;
}
HardwareExtended RoundToIntegral(HardwareExtended x) {
    asm("frndint" : "+t"(x));
    return x;
}
std::int64_t RoundToInt64(HardwareExtended x) {
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}
std::int64_t TruncateToInt64(HardwareExtended x) {
    std::int64_t result;
    asm("fisttpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}
std::int32_t TruncateToInt32(HardwareExtended x) {
    std::int32_t result;
    asm("fisttpl %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

std::string Show(Bits bits) {
    char text[24];
    std::snprintf(text, sizeof text, "%04X:%016" PRIX64, bits.SignAndExponent, bits.Significand);
    return text;
}
std::string Hex(std::uint64_t value, int digits) {
    char text[20];
    std::snprintf(text, sizeof text, "%0*" PRIX64, digits, value);
    return text;
}
template <typename T>
std::uint64_t RawBits(T value) {
    std::uint64_t raw = 0;
    std::memcpy(&raw, &value, sizeof value);
    return raw;
}

bool IsCanonical(Bits bits) { return Canonical(bits).Significand == bits.Significand; }
bool IsNaNOperand(Bits bits) { return std::isnan(Hardware(bits)); }

char Class(HardwareExtended x) {
    if (std::isnan(x)) return 'q';
    if (std::isinf(x)) return 'i';
    if (x == 0) return 'z';
    return std::fpclassify(x) == FP_SUBNORMAL ? 's' : 'n';
}

class Writer {
public:
    void Comment(const std::string& text) { std::printf("# %s\n", text.c_str()); }

    void Unary(Bits a) {
        if (!unary_.insert(Key(a)).second) return;
        const HardwareExtended x = Hardware(a);
        // Within the range the cast is defined; outside, an unsigned result has no x87 meaning.
        std::string unsignedTruncation = "-";
        if (x > -1 && x < 0x1p64L) unsignedTruncation = Hex(static_cast<std::uint64_t>(x), 16);
        std::printf("u %s %c %s %s %s %s %s %s %s %s\n", Show(a).c_str(), Class(x), Show(BitsOf(SquareRoot(x))).c_str(),
                    Show(BitsOf(RoundToIntegral(x))).c_str(), Hex(RawBits(RoundToInt64(x)), 16).c_str(),
                    Hex(RawBits(TruncateToInt64(x)), 16).c_str(), Hex(RawBits(TruncateToInt32(x)), 8).c_str(),
                    unsignedTruncation.c_str(), Hex(RawBits(static_cast<double>(x)), 16).c_str(),
                    Hex(RawBits(static_cast<float>(x)), 8).c_str());
    }

    void Binary(Bits a, Bits b) {
        // Two NaNs that differ only in sign: which one comes back depends on the order in which the
        // compiler put them on the x87 stack, so they make no vector.
        if (IsNaNOperand(a) && IsNaNOperand(b) && a.Significand == b.Significand &&
            a.SignAndExponent != b.SignAndExponent && IsCanonical(a) && IsCanonical(b))
            return;
        if (!binary_.insert({Key(a), Key(b)}).second) return;
        const HardwareExtended x = Hardware(a), y = Hardware(b);
        const char order = x < y ? '<' : x == y ? '=' : x > y ? '>' : 'u';
        // The C library's nextafter is no x87 operation and reads non-canonical bits in its own way.
        const std::string next =
            IsCanonical(a) && IsCanonical(b) ? Show(BitsOf(std::nextafter(x, y))) : std::string("-");
        std::printf("b %s %s %s %s %s %s %c %s\n", Show(a).c_str(), Show(b).c_str(), Show(BitsOf(Add(x, y))).c_str(),
                    Show(BitsOf(Subtract(x, y))).c_str(), Show(BitsOf(Multiply(x, y))).c_str(),
                    Show(BitsOf(Divide(x, y))).c_str(), order, next.c_str());
    }

    void Both(Bits a, Bits b) {
        Binary(a, b);
        Binary(b, a);
    }

    void Integer(std::uint64_t n) {
        std::printf("i %s %s %s\n", Hex(n, 16).c_str(),
                    Show(BitsOf(static_cast<HardwareExtended>(static_cast<std::int64_t>(n)))).c_str(),
                    Show(BitsOf(static_cast<HardwareExtended>(n))).c_str());
    }

    void Double(std::uint64_t raw) {
        double d = 0;
        std::memcpy(&d, &raw, sizeof d);
        std::printf("d %s %s\n", Hex(raw, 16).c_str(), Show(BitsOf(static_cast<HardwareExtended>(d))).c_str());
    }

    void Float(std::uint32_t raw) {
        float f = 0;
        std::memcpy(&f, &raw, sizeof f);
        std::printf("f %s %s\n", Hex(raw, 8).c_str(), Show(BitsOf(static_cast<HardwareExtended>(f))).c_str());
    }

private:
    static std::pair<std::uint16_t, std::uint64_t> Key(Bits bits) { return {bits.SignAndExponent, bits.Significand}; }

    std::set<std::pair<std::uint16_t, std::uint64_t>> unary_;
    std::set<std::pair<std::pair<std::uint16_t, std::uint64_t>, std::pair<std::uint16_t, std::uint64_t>>> binary_;
};

Bits Negative(Bits bits) { return {static_cast<std::uint16_t>(bits.SignAndExponent ^ 0x8000), bits.Significand}; }

// Significands of normal values: one bit, all ones, alternating, and the values just below, at and above
// the rounding boundaries of double (11 bits dropped) and float (40 bits dropped), ties to even down
// (the kept bits ending in 00 and in 10) and up, and ties that carry into the next binade.
const std::uint64_t NormalPatterns[] = {
    0x8000000000000000, 0x8000000000000001, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xAAAAAAAAAAAAAAAA,
    0xD555555555555555, 0xC000000000000000, 0xA000000000000000, 0xE000000000000000, 0x8000000000000400,
    0x8000000000001400, 0x8000000000000C00, 0x80000000000003FF, 0x8000000000000401, 0xFFFFFFFFFFFFFC00,
    0x8000008000000000, 0x8000028000000000, 0x8000018000000000, 0x8000007FFFFFFFFF, 0x8000008000000001,
    0xFFFFFF8000000000,
};

// Exponent fields: the smallest normals; around the smallest double denormal (2^-1074, field 0x3BCD)
// and normal (2^-1022, 0x3C01), the smallest float denormal (2^-149, 0x3F6A) and normal (2^-126,
// 0x3F81); around 1, where rounding to an integer has its halves; 2^63 and 2^64, the ends of the
// integer conversions; the largest float (0x407E) and double (0x43FE); the largest values.
const std::uint16_t Fields[] = {0x0001, 0x0002, 0x3BCB, 0x3BCC, 0x3BCD, 0x3BFF, 0x3C00, 0x3C01, 0x3F68, 0x3F69, 0x3F6A,
                                0x3F80, 0x3F81, 0x3FBE, 0x3FFD, 0x3FFE, 0x3FFF, 0x4000, 0x4001, 0x4002, 0x401E, 0x401F,
                                0x403C, 0x403D, 0x403E, 0x403F, 0x407E, 0x407F, 0x43FE, 0x43FF, 0x7FFD, 0x7FFE};

const std::uint64_t DenormalPatterns[] = {
    0x0000000000000001, 0x0000000000000002, 0x0000000000000003, 0x0000000000000005, 0x7FFFFFFFFFFFFFFF,
    0x4000000000000000, 0x2AAAAAAAAAAAAAAA, 0x5555555555555555, 0x0000000000000C00, 0x7FFFFFFFFFFFFC00,
};

// ±0, ±infinity, NaNs quiet and signaling with either sign and other payloads, and the non-canonical
// encodings: unnormals (a pseudo-zero among them), pseudo-denormals, pseudo-infinities and pseudo-NaNs.
const Bits Specials[] = {
    {0x0000, 0},
    {0x8000, 0},
    {0x7FFF, Top},
    {0xFFFF, Top},
    {0xFFFF, 0xC000000000000000},  // the default NaN
    {0x7FFF, 0xC000000000000001},
    {0x7FFF, 0x8000000000000001},  // signaling
    {0xFFFF, 0xA000000000000000},  // signaling
    {0x7FFF, 0xFFFFFFFFFFFFFFFF},
    {0x3FFF, 0x4000000000000000},  // unnormals
    {0xBFFF, 0x0000000000000000},
    {0x0001, 0x7FFFFFFFFFFFFFFF},
    {0x0000, 0x8000000000000001},  // pseudo-denormals
    {0x8000, 0xFFFFFFFFFFFFFFFF},
    {0x7FFF, 0x0000000000000000},  // pseudo-infinity
    {0x7FFF, 0x4000000000000001},  // pseudo-NaNs
    {0xFFFF, 0x0000000000000001},
};

// Ordinary values beside which the special ones are tried.
const Bits Ordinary[] = {
    {0x3FFF, Top}, {0xBFFF, 0xC000000000000000}, {0x7FFE, ~0ULL}, {0x0001, Top},
    {0x0000, 1},   {0x8000, 0x7FFFFFFFFFFFFFFF},
};

// A fixed sequence (splitmix64), so that the file is the same on every run.
class Sequence {
public:
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_ = 0x5EED;
};

void WriteUnaryGrid(Writer& out) {
    out.Comment("Unary: the grid of exponents and significand patterns, signs alternating");
    for (std::size_t f = 0; f < std::size(Fields); ++f) {
        for (std::size_t p = 0; p < std::size(NormalPatterns); ++p) {
            const Bits bits{Fields[f], NormalPatterns[p]};
            out.Unary((f + p) % 2 ? Negative(bits) : bits);
            // Both signs where rounding to an integer has its halves, and at the ends of int32 and int64.
            const bool bothSigns = (Fields[f] >= 0x3FFE && Fields[f] <= 0x4000) || Fields[f] == 0x401E ||
                                   Fields[f] == 0x403D || Fields[f] == 0x403E;
            if (bothSigns) out.Unary((f + p) % 2 ? bits : Negative(bits));
        }
    }
    out.Comment("Unary: denormals, special values and non-canonical encodings");
    for (const std::uint64_t p : DenormalPatterns) {
        out.Unary({0x0000, p});
        out.Unary({0x8000, p});
    }
    for (const Bits& s : Specials)
        out.Unary(s);
    for (const Bits& o : Ordinary)
        out.Unary(o);
}

void WriteSpecialPairs(Writer& out) {
    out.Comment("Binary: special values and non-canonical encodings with each other and beside ordinary values");
    for (const Bits& a : Specials) {
        for (const Bits& b : Specials)
            out.Binary(a, b);
        for (const Bits& o : Ordinary)
            out.Both(a, o);
    }
}

void WriteSums(Writer& out) {
    out.Comment("Binary: addends 0 to 200 places apart (halves, ties to even, sticky bits, cancellation)");
    const std::uint64_t first[] = {0x8000000000000000, 0x8000000000000001, 0x8000000000000002,
                                   0x8000000000000003, 0xFFFFFFFFFFFFFFFF, 0xAAAAAAAAAAAAAAAA};
    const int distances[] = {0, 1, 2, 62, 63, 64, 65, 66, 127, 128, 129, 200};
    const std::uint64_t second[] = {0x8000000000000000, 0xC000000000000000, 0xFFFFFFFFFFFFFFFF, 0x8000000000000001};
    int k = 0;
    for (const std::uint64_t a : first) {
        for (const int d : distances) {
            for (const std::uint64_t b : second) {
                const Bits y{static_cast<std::uint16_t>(0x3FFF - d), b};
                out.Binary({0x3FFF, a}, ++k % 2 ? Negative(y) : y);
            }
        }
    }
}

void WriteProducts(Writer& out) {
    out.Comment("Binary: products and quotients of significands with few bits (exact ties)");
    const std::uint64_t few[] = {0x8000000000000000, 0x8000000000000001, 0x8000000000000002, 0x8000000000000003,
                                 0x8000000000000005, 0x8000000000000007, 0xC000000000000000, 0xA000000000000000,
                                 0xE000000000000000, 0xFFFFFFFFFFFFFFFF, 0xAAAAAAAAAAAAAAAB};
    for (const std::uint64_t a : few) {
        for (const std::uint64_t b : few)
            out.Binary({0x3FFF, a}, {0x3FFF, b});
    }
    out.Comment("Binary: into and out of the denormal range (ties to even among the denormals)");
    const Bits small[] = {{0x0000, 1},
                          {0x0000, 2},
                          {0x0000, 3},
                          {0x0000, 5},
                          {0x0000, 6},
                          {0x0000, 7},
                          {0x0000, 0x7FFFFFFFFFFFFFFF},
                          {0x0000, 0x4000000000000001},
                          {0x0000, 0x2AAAAAAAAAAAAAAA},
                          {0x0001, Top},
                          {0x0001, 0xC000000000000000},
                          {0x0001, 0x8000000000000001},
                          {0x0002, Top},
                          {0x0001, 0xFFFFFFFFFFFFFFFF}};
    const Bits factors[] = {{0x3FFE, Top},
                            {0x3FFD, Top},
                            {0x4000, Top},
                            {0x4000, 0xC000000000000000},
                            {0x3FFF, 0xC000000000000000},
                            {0x3FFE, 0xC000000000000000},
                            {0x3FBF, Top},
                            {0x3FFF, 0x8000000000000001}};
    int k = 0;
    for (const Bits& a : small) {
        for (const Bits& b : factors)
            out.Binary(++k % 3 ? a : Negative(a), b);
    }
    out.Comment("Binary: at the top of the range (overflow, and rounding up into it)");
    const Bits large[] = {{0x7FFE, ~0ULL}, {0x7FFE, Top}, {0x7FFD, ~0ULL}, {0x7FFE, 0xFFFFFFFFFFFFFFFE}};
    const Bits steps[] = {{0x4000, Top}, {0x3FFE, Top}, {0x3FFF, 0x8000000000000001},
                          {0x7FBE, Top}, {0xFFBD, Top}, {0x3FFF, ~0ULL}};
    for (const Bits& a : large) {
        for (const Bits& b : steps)
            out.Binary(a, b);
    }
}

void WriteSequence(Writer& out) {
    out.Comment("Binary: pairs from a fixed pseudo-random sequence, within 80 binades of each other");
    Sequence sequence;
    for (int i = 0; i < 200; ++i) {
        const std::uint64_t r = sequence.Next();
        const auto field = static_cast<std::uint16_t>(1 + r % 0x7FFE);
        const auto apart = static_cast<int>(sequence.Next() % 161) - 80;
        const int other = std::clamp(static_cast<int>(field) + apart, 1, 0x7FFE);
        const std::uint64_t a = sequence.Next() | Top, b = sequence.Next() | Top;
        const auto signs = static_cast<std::uint16_t>(r >> 62);
        out.Binary({static_cast<std::uint16_t>(field | (signs & 1 ? 0x8000 : 0)), a},
                   {static_cast<std::uint16_t>(other | (signs & 2 ? 0x8000 : 0)), b});
    }
}

// The seeds in file-name order; each step's two operands, both ways, and each operand alone.
void WriteSeeds(Writer& out, const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    }
    std::sort(seeds.begin(), seeds.end());
    for (const auto& seed : seeds) {
        std::ifstream in(seed, std::ios::binary);
        const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        out.Comment("Seed " + seed.filename().string() + " of the soft_extended fuzz target");
        tarnvell::fuzz::Reader reader(data.data(), data.size());
        do {
            const Bits a = tarnvell::fuzz::Shaped(reader, nullptr);
            const Bits b = tarnvell::fuzz::Shaped(reader, &a);
            out.Unary(a);
            out.Unary(b);
            out.Both(a, b);
        } while (!reader.Done());
    }
}

void WriteConversions(Writer& out) {
    out.Comment("From int64 and uint64: the same 64 bits read both ways");
    const std::uint64_t integers[] = {0,
                                      1,
                                      2,
                                      ~0ULL,
                                      0x7FFFFFFFFFFFFFFF,
                                      0x8000000000000000,
                                      0x8000000000000001,
                                      0xFFFFFFFFFFFFFFFE,
                                      0x0020000000000001,
                                      0xAAAAAAAAAAAAAAAA,
                                      0x5555555555555555,
                                      0x00000000FFFFFFFF,
                                      0x123456789ABCDEF0,
                                      1000000000000000000,
                                      10000000000000000000ULL};
    for (const std::uint64_t n : integers)
        out.Integer(n);
    out.Comment("From double: zeros, ones, the ends of the range, denormals, infinities, NaNs quiet and signaling");
    const std::uint64_t doubles[] = {0x0000000000000000, 0x8000000000000000, 0x3FF0000000000000, 0xBFF8000000000000,
                                     0x3FB999999999999A, 0x3FD5555555555555, 0x7FEFFFFFFFFFFFFF, 0x0010000000000000,
                                     0x000FFFFFFFFFFFFF, 0x0000000000000001, 0x8000000000000001, 0x7FF0000000000000,
                                     0xFFF0000000000000, 0x7FF8000000000000, 0xFFF8000000000000, 0x7FF0000000000001,
                                     0x7FF4000000000000, 0xFFFDEADBEEF00000, 0x4340000000000001};
    for (const std::uint64_t d : doubles)
        out.Double(d);
    out.Comment("From float: the same kinds of values");
    const std::uint32_t floats[] = {0x00000000, 0x80000000, 0x3F800000, 0xBFC00000, 0x3DCCCCCD, 0x7F7FFFFF,
                                    0x00800000, 0x007FFFFF, 0x00000001, 0x80000001, 0x7F800000, 0xFF800000,
                                    0x7FC00000, 0xFFC00000, 0x7F800001, 0x7FA00000, 0xFFDEAD00};
    for (const std::uint32_t f : floats)
        out.Float(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEED_DIRECTORY > soft_extended_vectors.txt\n", argv[0]);
        return 2;
    }
    std::puts(R"(# The x87's results on a fixed grid of operands, one vector a line, for checking SoftExtended on
# every processor. Written by tools/soft_extended_vectors (on x86 only); do not edit by hand.
# A value is SSSS:MMMMMMMMMMMMMMMM: the sign and 15-bit exponent field, then the 64-bit significand,
# in hexadecimal, as the x87 stores them. Integers, doubles and floats are their bits in hexadecimal.
#   u A CLASS SQRT NEARBYINT LLRINT TRUNC64 TRUNC32 TRUNCU64 DOUBLE FLOAT
#       CLASS: q NaN (invalid encodings included), i infinity, z zero, s denormal, n normal; SQRT the
#       square root; NEARBYINT rounded to an integral value (ties to even); LLRINT rounded to int64
#       (ties to even); TRUNC64, TRUNC32 toward zero to int64, int32 (out of range: the integer
#       indefinite); TRUNCU64 toward zero to uint64, "-" where that is outside its range; DOUBLE,
#       FLOAT to nearest, ties to even.
#   b A B SUM DIFFERENCE PRODUCT QUOTIENT ORDER NEXTAFTER
#       ORDER: < = > or u (unordered); NEXTAFTER the next value from A toward B, "-" for a
#       non-canonical operand (the C library's nextafter is no x87 operation).
#   i N INT64 UINT64     the 64 bits N read as int64 and as uint64
#   d D EXTENDED         the double of bits D
#   f F EXTENDED         the float of bits F)");
    Writer out;
    WriteUnaryGrid(out);
    WriteSpecialPairs(out);
    WriteSums(out);
    WriteProducts(out);
    WriteSequence(out);
    WriteSeeds(out, argv[1]);
    WriteConversions(out);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
