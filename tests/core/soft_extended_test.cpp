// The software 80-bit type against a table of edge cases whose results were read from the x87: ties,
// denormals, overflow, signed zeros, NaN, the largest and smallest values. Where `long double` is the
// x87 type the hardware is asked again, so a wrong row in the table shows up as well.

#include "core/soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/extended.h"

namespace tarnvell {
namespace {

// Only the 80-bit extended format has a 64-bit significand, so this is true exactly when long
// double is that format. On other platforms the `if constexpr` branches below drop every hardware
// check, and only the software type is compared with the table.
constexpr bool HardwareIsX87 = std::numeric_limits<long double>::digits == 64;
// Also the exact value of -2^63. The row C03E:8000000000000000 expects it as a real result, not as
// the out-of-range answer.
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

// One 80-bit value in the x87 layout. The top bit of the 16-bit word is the sign, and the other 15
// bits are the exponent biased by 16383. The 64-bit significand keeps its integer bit explicit.
// For example, 1.0 is 3FFF:8000000000000000.
struct Bits {
    std::uint16_t SignAndExponent;
    std::uint64_t Significand;

    // Building from raw fields lets a row name denormals, signed zeros and NaN payloads exactly,
    // which decimal literals could not.
    SoftExtended Soft() const { return SoftExtended::FromBits(SignAndExponent, Significand); }
    // The hardware operand is reached through the software value. The x87 half of each check
    // therefore starts from the very same bit pattern as the software half, and it relies on that
    // conversion to long double.
    long double Hardware() const { return static_cast<long double>(Soft()); }
};

// Prints the exponent word and the significand as zero-padded upper-case hex joined by a colon.
// The buffer needs only 22 bytes of its 40: 4 digits, the colon, 16 digits and the terminator.
// Tests compare these strings, so a failure prints both patterns.
std::string Show(SoftExtended value) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", value.SignAndExponent(),
                  static_cast<unsigned long long>(value.Significand()));
    return text;
}

// By bits, so that -0 and +0 differ, and so do NaNs of other payloads.
void ExpectSameValue(SoftExtended actual, SoftExtended expected, const std::string& what) {
    // On a mismatch, `what` says which side failed: "software" or "x87".
    EXPECT_EQ(Show(actual), Show(expected)) << what;
}

// Sqrt is unary. Its rows still carry a B operand, always zero, and that operand is never used.
enum class Operation { Add, Subtract, Multiply, Divide, Sqrt };

struct OperationCase {
    const char* Name;
    Operation Op;
    // Expected holds the x87 result as bits. For example, in LargestPlusHalfUlpOverflows, A is the
    // largest finite value, whose significand is all ones and so odd. B is 64 exponent steps
    // lower, which is half an ulp of A. The tie rounds to even, past the largest value, giving
    // infinity 7FFF:8000000000000000. One step further down (7FBD), B is a quarter ulp, and A is
    // kept.
    Bits A, B, Expected;
};

// Runs the same operator expression on SoftExtended and on long double. Both sides therefore
// differ only in the type that does the arithmetic.
template <typename T>
T Apply(Operation op, T a, T b) {
    switch (op) {
        case Operation::Add:
            return a + b;
        case Operation::Subtract:
            return a - b;
        case Operation::Multiply:
            return a * b;
        case Operation::Divide:
            return a / b;
        case Operation::Sqrt:
            // Sqrt leaves the switch so that the type-specific square root can be chosen at
            // compile time below. b is ignored.
            break;
    }
    // With a plain `if`, both calls would have to compile for each T. `if constexpr` discards the
    // branch that does not fit T, so std::sqrt is never instantiated with SoftExtended.
    if constexpr (std::is_same_v<T, SoftExtended>) {
        return Sqrt(a);
    } else {
        return std::sqrt(a);
    }
}

// gtest calls this overload to print a failing parameter. It prints the row's name instead of a
// dump of its bytes.
void PrintTo(const OperationCase& c, std::ostream* out) { *out << c.Name; }

class SoftExtendedOperation : public testing::TestWithParam<OperationCase> {};

// Each row is checked twice against the same expected bits: once in software, and once (on x87) by
// the hardware. The hardware result is converted to SoftExtended for the bit comparison. A table
// entry that the software happens to agree with, but the hardware does not, still fails.
TEST_P(SoftExtendedOperation, GivesTheX87Result) {
    const OperationCase& c = GetParam();
    // For Sqrt rows, B is converted but Apply discards it.
    ExpectSameValue(Apply(c.Op, c.A.Soft(), c.B.Soft()), c.Expected.Soft(), "software");
    if constexpr (HardwareIsX87)
        ExpectSameValue(SoftExtended(Apply(c.Op, c.A.Hardware(), c.B.Hardware())), c.Expected.Soft(), "x87");
}

// Rows use the x87 layout, so an exponent word n below 3FFF scales the value by 2^-n. In
// TieRoundsDownToEven, B's word is 3FBF, 64 below, so B is 2^-64, exactly half of 1.0's ulp of
// 2^-63. The tie keeps the even significand, and the sum stays 1.0. TieRoundsUpToEven starts from
// an odd significand, so the same tie moves it up to ...02. Invalid operations such as 0 times
// infinity, infinity minus infinity, 0/0 and the square root of -1 all expect
// FFFF:C000000000000000, the x87 default NaN, which has its sign set.
INSTANTIATE_TEST_SUITE_P(EdgeCases, SoftExtendedOperation,
                         testing::ValuesIn(std::vector<OperationCase>{
                             {"TieRoundsDownToEven",
                              Operation::Add,
                              {0x3FFF, 0x8000000000000000},
                              {0x3FBF, 0x8000000000000000},
                              {0x3FFF, 0x8000000000000000}},
                             {"TieRoundsUpToEven",
                              Operation::Add,
                              {0x3FFF, 0x8000000000000001},
                              {0x3FBF, 0x8000000000000000},
                              {0x3FFF, 0x8000000000000002}},
                             {"JustAboveTieRoundsUp",
                              Operation::Add,
                              {0x3FFF, 0x8000000000000000},
                              {0x3FBF, 0x8000000000000080},
                              {0x3FFF, 0x8000000000000001}},
                             {"FarSmallerAddendIsSticky",
                              Operation::Subtract,
                              {0x3FFF, 0x8000000000000000},
                              {0x3F37, 0x8000000000000000},
                              {0x3FFF, 0x8000000000000000}},
                             {"CancellationIsExact",
                              Operation::Subtract,
                              {0x3FFF, 0x8000000000000001},
                              {0x3FFF, 0x8000000000000000},
                              {0x3FC0, 0x8000000000000000}},
                             {"SameValuesGivePositiveZero",
                              Operation::Subtract,
                              {0xC000, 0xC000000000000000},
                              {0xC000, 0xC000000000000000},
                              {0x0000, 0x0000000000000000}},
                             {"NegativeZerosAddToNegativeZero",
                              Operation::Add,
                              {0x8000, 0x0000000000000000},
                              {0x8000, 0x0000000000000000},
                              {0x8000, 0x0000000000000000}},
                             {"MixedZerosAddToPositiveZero",
                              Operation::Add,
                              {0x8000, 0x0000000000000000},
                              {0x0000, 0x0000000000000000},
                              {0x0000, 0x0000000000000000}},
                             {"LargestPlusHalfUlpOverflows",
                              Operation::Add,
                              {0x7FFE, 0xFFFFFFFFFFFFFFFF},
                              {0x7FBE, 0x8000000000000000},
                              {0x7FFF, 0x8000000000000000}},
                             {"LargestPlusLessThanHalfUlpStays",
                              Operation::Add,
                              {0x7FFE, 0xFFFFFFFFFFFFFFFF},
                              {0x7FBD, 0x8000000000000000},
                              {0x7FFE, 0xFFFFFFFFFFFFFFFF}},
                             {"LargestTimesTwoOverflows",
                              Operation::Multiply,
                              {0x7FFE, 0xFFFFFFFFFFFFFFFF},
                              {0x4000, 0x8000000000000000},
                              {0x7FFF, 0x8000000000000000}},
                             {"NegativeOverflow",
                              Operation::Multiply,
                              {0xFFFE, 0xFFFFFFFFFFFFFFFF},
                              {0x3FFF, 0xC000000000000000},
                              {0xFFFF, 0x8000000000000000}},
                             {"InfinityMinusInfinityIsNaN",
                              Operation::Subtract,
                              {0x7FFF, 0x8000000000000000},
                              {0x7FFF, 0x8000000000000000},
                              {0xFFFF, 0xC000000000000000}},
                             {"LargestDenormalPlusSmallest",
                              Operation::Add,
                              {0x0000, 0x7FFFFFFFFFFFFFFF},
                              {0x0000, 0x0000000000000001},
                              {0x0001, 0x8000000000000000}},
                             {"DenormalsAdd",
                              Operation::Add,
                              {0x0000, 0x0000000000000005},
                              {0x0000, 0x0000000000000007},
                              {0x0000, 0x000000000000000C}},
                             {"SmallestNormalHalvedIsDenormal",
                              Operation::Divide,
                              {0x0001, 0x8000000000000000},
                              {0x4000, 0x8000000000000000},
                              {0x0000, 0x4000000000000000}},
                             {"SmallestDenormalHalvedTiesToZero",
                              Operation::Multiply,
                              {0x0000, 0x0000000000000001},
                              {0x3FFE, 0x8000000000000000},
                              {0x0000, 0x0000000000000000}},
                             {"SmallestDenormalTimesOneAndHalfTiesToTwo",
                              Operation::Multiply,
                              {0x0000, 0x0000000000000001},
                              {0x3FFF, 0xC000000000000000},
                              {0x0000, 0x0000000000000002}},
                             {"ThreeDenormalsHalvedTieToTwo",
                              Operation::Divide,
                              {0x0000, 0x0000000000000003},
                              {0x4000, 0x8000000000000000},
                              {0x0000, 0x0000000000000002}},
                             {"UnderflowRoundsToDenormal",
                              Operation::Multiply,
                              {0x20BF, 0xC000000000000000},
                              {0x1F03, 0xA000000000000000},
                              {0x0000, 0x0000000000000004}},
                             {"ProductRoundsUpIntoNormalRange",
                              Operation::Multiply,
                              {0x0001, 0x8000000000000000},
                              {0x3FFF, 0x8000000000000001},
                              {0x0001, 0x8000000000000001}},
                             {"ProductTieToEven",
                              Operation::Multiply,
                              {0x3FFF, 0x8000000000000001},
                              {0x3FFF, 0xC000000000000000},
                              {0x3FFF, 0xC000000000000002}},
                             {"ProductOfNegatives",
                              Operation::Multiply,
                              {0xC000, 0xD000000000000000},
                              {0xC002, 0x891A2B3C4D5E6F78},
                              {0x4003, 0xDECA8641FDB97523}},
                             {"NegativeZeroProduct",
                              Operation::Multiply,
                              {0x8000, 0x0000000000000000},
                              {0x4001, 0xA000000000000000},
                              {0x8000, 0x0000000000000000}},
                             {"ZeroTimesInfinityIsNaN",
                              Operation::Multiply,
                              {0x0000, 0x0000000000000000},
                              {0x7FFF, 0x8000000000000000},
                              {0xFFFF, 0xC000000000000000}},
                             {"OneThird",
                              Operation::Divide,
                              {0x3FFF, 0x8000000000000000},
                              {0x4000, 0xC000000000000000},
                              {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
                             {"TwoThirds",
                              Operation::Divide,
                              {0xC000, 0x8000000000000000},
                              {0x4000, 0xC000000000000000},
                              {0xBFFE, 0xAAAAAAAAAAAAAAAB}},
                             {"OneTenth",
                              Operation::Divide,
                              {0x3FFF, 0x8000000000000000},
                              {0x4002, 0xA000000000000000},
                              {0x3FFB, 0xCCCCCCCCCCCCCCCD}},
                             {"TableDecimal",
                              Operation::Divide,
                              {0x4010, 0xB63DC00000000000},
                              {0x400C, 0x9C40000000000000},
                              {0x4003, 0x954AC083126E978D}},
                             {"DivisionByNegativeInfinity",
                              Operation::Divide,
                              {0x3FFF, 0x8000000000000000},
                              {0xFFFF, 0x8000000000000000},
                              {0x8000, 0x0000000000000000}},
                             {"DivisionByZero",
                              Operation::Divide,
                              {0xBFFF, 0x8000000000000000},
                              {0x0000, 0x0000000000000000},
                              {0xFFFF, 0x8000000000000000}},
                             {"ZeroByZeroIsNaN",
                              Operation::Divide,
                              {0x0000, 0x0000000000000000},
                              {0x0000, 0x0000000000000000},
                              {0xFFFF, 0xC000000000000000}},
                             {"QuotientOverflows",
                              Operation::Divide,
                              {0x7FFE, 0xFFFFFFFFFFFFFFFF},
                              {0x3FFE, 0x8000000000000000},
                              {0x7FFF, 0x8000000000000000}},
                             {"QuotientBecomesDenormal",
                              Operation::Divide,
                              {0x0001, 0x8000000000000000},
                              {0x4000, 0xC000000000000000},
                              {0x0000, 0x2AAAAAAAAAAAAAAB}},
                             {"SquareRootOfTwo",
                              Operation::Sqrt,
                              {0x4000, 0x8000000000000000},
                              {0x0000, 0x0000000000000000},
                              {0x3FFF, 0xB504F333F9DE6484}},
                             {"SquareRootOfLargest",
                              Operation::Sqrt,
                              {0x7FFE, 0xFFFFFFFFFFFFFFFF},
                              {0x0000, 0x0000000000000000},
                              {0x5FFE, 0xFFFFFFFFFFFFFFFF}},
                             {"SquareRootOfSmallestDenormal",
                              Operation::Sqrt,
                              {0x0000, 0x0000000000000001},
                              {0x0000, 0x0000000000000000},
                              {0x1FE0, 0xB504F333F9DE6484}},
                             {"SquareRootOfNearlyFour",
                              Operation::Sqrt,
                              {0x4000, 0xFFFFFFFFFFFFFFFF},
                              {0x0000, 0x0000000000000000},
                              {0x3FFF, 0xFFFFFFFFFFFFFFFF}},
                             {"SquareRootOfNegativeZero",
                              Operation::Sqrt,
                              {0x8000, 0x0000000000000000},
                              {0x0000, 0x0000000000000000},
                              {0x8000, 0x0000000000000000}},
                             {"SquareRootOfNegativeIsNaN",
                              Operation::Sqrt,
                              {0xBFFF, 0x8000000000000000},
                              {0x0000, 0x0000000000000000},
                              {0xFFFF, 0xC000000000000000}},
                             {"SquareRootOfInfinity",
                              Operation::Sqrt,
                              {0x7FFF, 0x8000000000000000},
                              {0x0000, 0x0000000000000000},
                              {0x7FFF, 0x8000000000000000}},
                             {"QuietNaNBeforeSignalingNaN",
                              Operation::Add,
                              {0x7FFF, 0xC000000000000000},
                              {0xFFFF, 0x8DF30725FB66AB05},
                              {0x7FFF, 0xC000000000000000}},
                             {"LargerSignificandOfTwoQuietNaNs",
                              Operation::Multiply,
                              {0x7FFF, 0xC000000000000001},
                              {0xFFFF, 0xD000000000000000},
                              {0xFFFF, 0xD000000000000000}},
                             {"SignalingNaNComesBackQuiet",
                              Operation::Sqrt,
                              {0xFFFF, 0x8000000000000001},
                              {0x0000, 0x0000000000000000},
                              {0xFFFF, 0xC000000000000001}},
                         }),
                         [](const testing::TestParamInfo<OperationCase>& info) {
                             // gtest requires each generated name to be non-empty, unique and made
                             // only of letters, digits and underscores. So every row Name must
                             // follow those rules and differ from the others.
                             return std::string(info.param.Name);
                         });

// One value converted every way out: llrint (ties to even), a cast (toward zero), double and float
// (nearest, ties to even, denormals). Out of the int64 range both give the smallest int64.
struct ConversionCase {
    // Converted four ways. The expected result of each way is in the fields below.
    Bits Value;
    // Rounded is expected from both RoundToInt64 and hardware llrint; Truncated is expected from
    // the cast. In row 403D:FFFFFFFFFFFFFFFF, the value is 2^63 - 0.5. Truncation gives 2^63 - 1.
    // Rounding ties to the even neighbour 2^63, which is out of range, so the expected result is
    // Int64Min.
    std::int64_t Rounded, Truncated;
    // The raw IEEE binary64 pattern, kept as an integer so that the comparison is by bits. In row
    // 3BCC:8000000000000000, the value is 2^-1075, half the smallest double denormal. It ties to
    // the even neighbour, zero. Row 3BCD:C000000000000000 is 1.5 times 2^-1074 and rounds up to
    // pattern 2.
    std::uint64_t DoubleBits;
    // The raw binary32 pattern. Row 3FFF:8000008000000000 is 1 + 2^-24, exactly half of float's
    // ulp at 1. It ties down to 3F800000. Row 3FFF:800000C000000000 is just above the half and
    // rounds up to 3F800001.
    std::uint32_t FloatBits;
};

// Conversion rows have no names, so a failure is identified by the value's bit pattern.
void PrintTo(const ConversionCase& c, std::ostream* out) { *out << Show(c.Value.Soft()); }

class SoftExtendedConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(SoftExtendedConversion, GivesTheX87Result) {
    const ConversionCase& c = GetParam();
    const SoftExtended value = c.Value.Soft();
    // Rounds half to even. For example, 0xep-2 is 3.5 and gives 4, while the cast below gives 3.
    // For -0xap-2, -2.5 gives -2 both ways.
    EXPECT_EQ(value.RoundToInt64(), c.Rounded) << Show(value);
    // The cast truncates toward zero. So 2.9 gives 2, and -2.9 gives -2.
    EXPECT_EQ(static_cast<std::int64_t>(value), c.Truncated) << Show(value);
    const auto asDouble = static_cast<double>(value);
    const auto asFloat = static_cast<float>(value);
    std::uint64_t doubleBits = 0;
    std::uint32_t floatBits = 0;
    // memcpy copies the object bytes into an integer. The comparison then covers -0.0 and denormal
    // patterns bit for bit, instead of using floating ==.
    std::memcpy(&doubleBits, &asDouble, sizeof doubleBits);
    std::memcpy(&floatBits, &asFloat, sizeof floatBits);
    EXPECT_EQ(doubleBits, c.DoubleBits) << Show(value);
    EXPECT_EQ(floatBits, c.FloatBits) << Show(value);
    // Back from double and float exactly.
    EXPECT_EQ(SoftExtended(asDouble), SoftExtended(static_cast<long double>(asDouble))) << Show(value);
    EXPECT_EQ(SoftExtended(asFloat), SoftExtended(static_cast<long double>(asFloat))) << Show(value);
    // Only llrint and the double and float narrowings are asked of the hardware here. Their
    // results are compared with the same expected values.
    if constexpr (HardwareIsX87) {
        const long double hardware = c.Value.Hardware();
        EXPECT_EQ(std::llrint(hardware), c.Rounded) << Show(value);
        const double hardwareDouble = static_cast<double>(hardware);
        // memcmp compares the hardware double's bytes with the expected integer's bytes. Both are
        // eight bytes in the platform's own order, so equal bytes mean equal bit patterns.
        EXPECT_EQ(std::memcmp(&hardwareDouble, &c.DoubleBits, sizeof hardwareDouble), 0) << Show(value);
        const float hardwareFloat = static_cast<float>(hardware);
        EXPECT_EQ(std::memcmp(&hardwareFloat, &c.FloatBits, sizeof hardwareFloat), 0) << Show(value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SoftExtendedConversion,
    testing::ValuesIn(std::vector<ConversionCase>{
        {{0x4000, 0xA000000000000000}, 2LL, 2LL, 0x4004000000000000ULL, 0x40200000U},    // 0xap-2
        {{0x4000, 0xE000000000000000}, 4LL, 3LL, 0x400C000000000000ULL, 0x40600000U},    // 0xep-2
        {{0xC000, 0xA000000000000000}, -2LL, -2LL, 0xC004000000000000ULL, 0xC0200000U},  // -0xap-2
        {{0x3FFE, 0x8000000000000000}, 0LL, 0LL, 0x3FE0000000000000ULL, 0x3F000000U},    // 0x8p-4
        {{0xBFFE, 0x8000000000000000}, 0LL, 0LL, 0xBFE0000000000000ULL, 0xBF000000U},    // -0x8p-4
        {{0x4000, 0xB99999999999999A}, 3LL, 2LL, 0x4007333333333333ULL, 0x4039999AU},    // 0xb.99999999999999ap-2
        {{0xC000, 0xB99999999999999A}, -3LL, -2LL, 0xC007333333333333ULL, 0xC039999AU},  // -0xb.99999999999999ap-2
        {{0x403E, 0x8000000000000000}, Int64Min, Int64Min, 0x43E0000000000000ULL, 0x5F000000U},  // 0x8p+60
        {{0xC03E, 0x8000000000000000}, Int64Min, Int64Min, 0xC3E0000000000000ULL, 0xDF000000U},  // -0x8p+60
        {{0x403D, 0xFFFFFFFFFFFFFFFF},
         Int64Min,
         9223372036854775807LL,
         0x43E0000000000000ULL,
         0x5F000000U},                                                                 // 0xf.fffffffffffffffp+59
        {{0x3FFF, 0x8000008000000000}, 1LL, 1LL, 0x3FF0000010000000ULL, 0x3F800000U},  // 0x8.000008p-3
        {{0x3FFF, 0x800000C000000000}, 1LL, 1LL, 0x3FF0000018000000ULL, 0x3F800001U},  // 0x8.00000cp-3
        {{0x3FFF, 0x8000000000000400}, 1LL, 1LL, 0x3FF0000000000000ULL, 0x3F800000U},  // 0x8.0000000000004p-3
        {{0x3BCC, 0x8000000000000000}, 0LL, 0LL, 0x0000000000000000ULL, 0x00000000U},  // 0x8p-1078
        {{0x3BCD, 0xC000000000000000}, 0LL, 0LL, 0x0000000000000002ULL, 0x00000000U},  // 0xcp-1077
        {{0x43FE, 0xFFFFFFFFFFFFFFFF},
         Int64Min,
         Int64Min,
         0x7FF0000000000000ULL,
         0x7F800000U},                                                                 // 0xf.fffffffffffffffp+1020
        {{0x3F69, 0x8000000000000000}, 0LL, 0LL, 0x3690000000000000ULL, 0x00000000U},  // 0x8p-153
        {{0x407E, 0xFFFFFF7FFFFFFFA7},
         Int64Min,
         Int64Min,
         0x47EFFFFFF0000000ULL,
         0x7F7FFFFFU},                                                                 // 0xf.fffff7fffffffa7p+124
        {{0x0000, 0x0000000000000001}, 0LL, 0LL, 0x0000000000000000ULL, 0x00000000U},  // 0x0.000000000000001p-16385
        {{0x3FFB, 0xCCCCCCCCCCCCCCCD}, 0LL, 0LL, 0x3FB999999999999AULL, 0x3DCCCCCDU},  // 0xc.ccccccccccccccdp-7
        {{0x8000, 0x0000000000000000}, 0LL, 0LL, 0x8000000000000000ULL, 0x80000000U},  // -0x0p+0
    }));

// Every integer here fits the 64-bit significand, so each conversion must be exact and round-trip.
TEST(SoftExtended, IntegersConvertExactly) {
    const std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
    const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    // -2^63 has exponent 16383 + 63 = 0x403E, plus the sign bit, giving C03E. Its significand has
    // only the integer bit set.
    EXPECT_EQ(Show(SoftExtended(smallest)), "C03E:8000000000000000");
    // All 64 bits of the largest uint64 fill the significand exactly, with the same exponent
    // 0x403E.
    EXPECT_EQ(Show(SoftExtended(largest)), "403E:FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Show(SoftExtended(-1)), "BFFF:8000000000000000");
    EXPECT_EQ(Show(SoftExtended(0)), "0000:0000000000000000");
    EXPECT_EQ(static_cast<std::uint64_t>(SoftExtended(largest)), largest);
    EXPECT_EQ(static_cast<std::int64_t>(SoftExtended(smallest)), smallest);
    // A value between -1 and 0 truncates to zero, so the unsigned conversion is expected to give 0
    // rather than a wrapped value.
    EXPECT_EQ(static_cast<std::size_t>(SoftExtended(-0.75L)), 0u);
}

// NaN is unordered, so every ordered comparison with it is false, and != is true. Zeros of either
// sign compare equal. Denormals order as ordinary values around zero.
TEST(SoftExtended, ComparesAsTheHardwareDoes) {
    const SoftExtended nan = std::numeric_limits<SoftExtended>::quiet_NaN();
    const SoftExtended denormal = std::numeric_limits<SoftExtended>::denorm_min();
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < 1 || nan > 1 || nan <= 1 || nan >= 1);
    EXPECT_TRUE(SoftExtended(-0.0L) == SoftExtended(0));
    EXPECT_FALSE(SoftExtended(-0.0L) < SoftExtended(0));
    EXPECT_LT(SoftExtended(0), denormal);
    EXPECT_LT(-denormal, SoftExtended(-0.0L));
    // The smallest denormal times 2^63 - 1 is exactly the largest denormal, 0000:7FFFFFFFFFFFFFFF.
    // It must compare below the smallest normal.
    EXPECT_LT(denormal * 0x7FFFFFFFFFFFFFFFLL, std::numeric_limits<SoftExtended>::min());
    // The int operands on one side of these comparisons convert to SoftExtended implicitly.
    EXPECT_LT(-std::numeric_limits<SoftExtended>::max(), -2);
    EXPECT_LT(-3, SoftExtended(-2));
    EXPECT_LT(std::numeric_limits<SoftExtended>::max(), std::numeric_limits<SoftExtended>::infinity());
}

TEST(SoftExtended, NextAfterCrossesBinadesAndTheDenormalBoundary) {
    using Limits = std::numeric_limits<SoftExtended>;
    EXPECT_EQ(Show(NextAfter(SoftExtended(1), 2)), "3FFF:8000000000000001");
    // Stepping down from 1.0 leaves its binade. The exponent drops by one, and the significand
    // becomes all ones.
    EXPECT_EQ(Show(NextAfter(SoftExtended(1), 0)), "3FFE:FFFFFFFFFFFFFFFF");
    // From the smallest normal, one step down clears the integer bit. The exponent word becomes 0,
    // and the result is the largest denormal.
    EXPECT_EQ(Show(NextAfter(Limits::min(), 0)), "0000:7FFFFFFFFFFFFFFF");
    // The reverse step, from the largest denormal, carries into the integer bit and gives the
    // smallest normal.
    EXPECT_EQ(Show(NextAfter(SoftExtended::FromBits(0, 0x7FFFFFFFFFFFFFFF), 1)), "0001:8000000000000000");
    // From +0 toward a negative value, the result is the smallest denormal with the sign set.
    EXPECT_EQ(Show(NextAfter(SoftExtended(0), -1)), "8000:0000000000000001");
    // From the largest finite value toward infinity, the next value is infinity itself.
    EXPECT_EQ(Show(NextAfter(Limits::max(), Limits::infinity())), "7FFF:8000000000000000");
    // For negative values, stepping away from zero raises the significand, just as stepping up
    // does for positive values.
    EXPECT_EQ(Show(NextAfter(SoftExtended(-1), -2)), "BFFF:8000000000000001");
}

TEST(SoftExtended, LimitsAreThoseOfTheX87Type) {
    using Limits = std::numeric_limits<SoftExtended>;
    EXPECT_EQ(Show(Limits::max()), "7FFE:FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Show(Limits::min()), "0001:8000000000000000");
    EXPECT_EQ(Show(Limits::denorm_min()), "0000:0000000000000001");
    // Epsilon must be the gap between 1.0 and the next value, 2^-63, computed here with the
    // software subtraction.
    EXPECT_EQ(Show(Limits::epsilon()), Show(NextAfter(SoftExtended(1), 2) - 1));
    if constexpr (HardwareIsX87) {
        using Hardware = std::numeric_limits<long double>;
        // On x87 the limits must also match the hardware's own limits bit for bit.
        EXPECT_EQ(Show(Limits::max()), Show(SoftExtended(Hardware::max())));
        EXPECT_EQ(Show(Limits::min()), Show(SoftExtended(Hardware::min())));
        EXPECT_EQ(Show(Limits::epsilon()), Show(SoftExtended(Hardware::epsilon())));
        EXPECT_EQ(Show(Limits::infinity()), Show(SoftExtended(Hardware::infinity())));
    }
}

// A long double literal gives the nearest 80-bit value whatever long double is: here checked against
// bit patterns worked out with exact integers.
TEST(SoftExtended, LongDoubleLiteralsGiveTheNearestValue) {
    // The initialisers are constexpr, so the conversion from a long double literal must work in
    // constant expressions.
    constexpr SoftExtended tenth = 0.1L, entry = -0.2356L, huge = 1e4608L, tiny = 1e-4940L;
    EXPECT_EQ(Show(tenth), "3FFB:CCCCCCCCCCCCCCCD");
    EXPECT_EQ(Show(entry), "BFFC:F141205BC01A36E3");
    // The expected exponent word is below 7FFF, so huge is expected to stay finite.
    EXPECT_EQ(Show(huge), "7BCA:AE3511626ED559F0");
    // The expected exponent word is 0, so tiny lands among the denormals. The conversion has to
    // round within the denormal range.
    EXPECT_EQ(Show(tiny), "0000:0000000663278E62");
    // Negative zero keeps its sign bit through the conversion.
    EXPECT_EQ(Show(SoftExtended(-0.0L)), "8000:0000000000000000");
}

}  // namespace
}  // namespace tarnvell
