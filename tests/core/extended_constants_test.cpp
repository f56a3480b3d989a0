// The 80-bit constants the core is built from are the same bits whatever processor compiled them: the
// tables, the catalogue's bounds and the powers of ten. `long double` literals are exact only where
// `long double` is the x87 type; elsewhere these tests show that the software type still got the
// nearest 80-bit value of every one.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "core/extended.h"
#include "core/graduation_catalogue.h"
#include "core/its90_thermocouples.h"
#include "core/number_text.h"
#include "tests/core/equation_reference_cases.h"

namespace tarnvell {
namespace {

std::string BitsOf(Extended value) {
    const SoftExtended soft(value);  // the same bits, whichever type Extended is
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", soft.SignAndExponent(),
                  static_cast<unsigned long long>(soft.Significand()));
    return text;
}

// Every entry is the nearest value to a decimal of at most seven digits, which the general format gives
// back; the parser turns that decimal into its nearest value with one correctly rounded division (19
// digits and a power of ten up to 10^27 are exact). An entry one bit off reads back differently.
TEST(ExtendedConstants, EveryTableEntryAndBoundIsTheNearestValueOfItsDecimal) {
    for (const Graduation& g : GraduationCatalogue()) {
        for (std::size_t k = 0; k < g.Table.size(); ++k) {
            const std::string text = FormatGeneral(g.Table[k], ".");
            ASSERT_LE(text.size(), 9u) << g.Designation << " entry " << k << ": " << text;
            EXPECT_EQ(BitsOf(ParseNumber(text, ".")), BitsOf(g.Table[k]))
                << g.Designation << " entry " << k << ": " << text;
        }
        for (const Extended bound : {g.Smin, g.Smax}) {
            const std::string text = FormatGeneral(bound, ".");
            EXPECT_EQ(BitsOf(ParseNumber(text, ".")), BitsOf(bound)) << g.Designation << " bound " << text;
        }
    }
}

// Every ITS-90 coefficient and subrange end of the equation method is the nearest 80-bit value of its
// published decimal, rounded once in exact arithmetic by tools/equation_reference.py: a digit typed
// wrong, or a literal rounded twice on a processor whose long double is wider, shows here.
TEST(ExtendedConstants, EveryIts90CoefficientIsTheNearestValueOfItsDecimal) {
    std::size_t compared = 0;
    for (const equation_reference::CoefficientCase& c : equation_reference::Its90Coefficients) {
        if (c.Subrange < 0) {
            const Extended exponential[] = {KExponentialA0, KExponentialA1, KExponentialA2};
            EXPECT_EQ(BitsOf(exponential[c.Term]), c.Bits) << "K's exponential term, constant " << c.Term;
            continue;
        }
        const Its90ReferenceFunction* function = FindIts90ReferenceFunction(c.Designation);
        ASSERT_NE(function, nullptr) << c.Designation;
        const Its90Subrange& subrange = function->Subranges[static_cast<std::size_t>(c.Subrange)];
        const Extended value = c.Term < 0 ? subrange.High : subrange.Coefficients[static_cast<std::size_t>(c.Term)];
        EXPECT_EQ(BitsOf(value), c.Bits) << c.Designation << " subrange " << c.Subrange << " term " << c.Term;
        if (c.Term >= 0) ++compared;
    }
    // Every coefficient of the core was compared.
    std::size_t held = 0;
    for (const Its90ReferenceFunction& f : Its90ReferenceFunctions()) {
        for (const Its90Subrange& subrange : f.Subranges)
            held += subrange.Coefficients.size();
    }
    EXPECT_EQ(compared, held);
}

// 10^k for the factors the number rules use: 10^0..10^31, 10^(32·j), 10^(512·j), each the nearest
// 80-bit value, worked out once with exact integers.
struct PowerCase {
    int Exponent;
    const char* Bits;
};

void PrintTo(const PowerCase& c, std::ostream* out) { *out << "10^" << c.Exponent; }

class PowerOfTen : public testing::TestWithParam<PowerCase> {};

TEST_P(PowerOfTen, IsTheNearestValue) { EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1, GetParam().Exponent)), GetParam().Bits); }

INSTANTIATE_TEST_SUITE_P(
    Factors, PowerOfTen,
    testing::ValuesIn(std::vector<PowerCase>{
        {0, "3FFF:8000000000000000"},    {1, "4002:A000000000000000"},    {2, "4005:C800000000000000"},
        {3, "4008:FA00000000000000"},    {4, "400C:9C40000000000000"},    {5, "400F:C350000000000000"},
        {6, "4012:F424000000000000"},    {7, "4016:9896800000000000"},    {8, "4019:BEBC200000000000"},
        {9, "401C:EE6B280000000000"},    {10, "4020:9502F90000000000"},   {11, "4023:BA43B74000000000"},
        {12, "4026:E8D4A51000000000"},   {13, "402A:9184E72A00000000"},   {14, "402D:B5E620F480000000"},
        {15, "4030:E35FA931A0000000"},   {16, "4034:8E1BC9BF04000000"},   {17, "4037:B1A2BC2EC5000000"},
        {18, "403A:DE0B6B3A76400000"},   {19, "403E:8AC7230489E80000"},   {20, "4041:AD78EBC5AC620000"},
        {21, "4044:D8D726B7177A8000"},   {22, "4048:878678326EAC9000"},   {23, "404B:A968163F0A57B400"},
        {24, "404E:D3C21BCECCEDA100"},   {25, "4052:84595161401484A0"},   {26, "4055:A56FA5B99019A5C8"},
        {27, "4058:CECB8F27F4200F3A"},   {28, "405C:813F3978F8940984"},   {29, "405F:A18F07D736B90BE5"},
        {30, "4062:C9F2C9CD04674EDF"},   {31, "4065:FC6F7C4045812296"},   {32, "4069:9DC5ADA82B70B59E"},
        {64, "40D3:C2781F49FFCFA6D5"},   {96, "413D:EFB3AB16C59B14A3"},   {128, "41A8:93BA47C980E98CE0"},
        {160, "4212:B616A12B7FE617AA"},  {192, "427C:E070F78D3927556B"},  {224, "42E7:8A5296FFE33CC930"},
        {256, "4351:AA7EEBFB9DF9DE8E"},  {288, "43BB:D226FC195C6A2F8C"},  {320, "4426:81842F29F2CCE376"},
        {352, "4490:9FA42700DB900AD2"},  {384, "44FA:C4C5E310AEF8AA17"},  {416, "4564:F28A9C07E9B09C59"},
        {448, "45CF:957A4AE1EBF7F3D4"},  {480, "4639:B83ED8DC0795A262"},  {512, "46A3:E319A0AEA60E91C7"},
        {1024, "4D48:C976758681750C17"}, {1536, "53ED:B2B8353B3993A7E4"}, {2048, "5A92:9E8B3B5DC53D5DE5"},
        {2560, "6137:8CA554C020A1F0A6"}, {3072, "67DB:F9895D25D88B5A8B"}, {3584, "6E80:DD5DC8A2BF27F3F8"},
        {4096, "7525:C46052028A20979B"}, {4608, "7BCA:AE3511626ED559F0"},
    }),
    [](const testing::TestParamInfo<PowerCase>& info) { return "TenToThe" + std::to_string(info.param.Exponent); });

}  // namespace
}  // namespace tarnvell
