// SoftExtended against the x87's results on a grid of operands (soft_extended_vectors.txt, written on
// x86 by tools/soft_extended_vectors): every operation, conversion and comparison, bit for bit, the
// non-canonical encodings included. It runs wherever the unit tests run, so the software type is
// checked against the hardware on processors that have no x87.

#include "soft_extended_vectors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace tarnvell::vectors {
namespace {

struct Kind {
    const char* Name;
    char Letter;
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << "the lines \"" << kind.Letter << " …\""; }

class SoftExtendedVectors : public testing::TestWithParam<Kind> {};

TEST_P(SoftExtendedVectors, GiveTheX87Bits) {
    std::ifstream file(TARNVELL_SOFT_EXTENDED_VECTORS);
    ASSERT_TRUE(file) << "cannot read " << TARNVELL_SOFT_EXTENDED_VECTORS;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const Outcome outcome = CheckVectors(text, GetParam().Letter);
    for (const std::string& failure : outcome.Failures)
        ADD_FAILURE() << failure;
    EXPECT_EQ(outcome.Failed, 0u) << outcome.Passed << " passed";
    EXPECT_GT(outcome.Passed, 0u) << "no vectors of this kind in " << TARNVELL_SOFT_EXTENDED_VECTORS;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoftExtendedVectors,
                         testing::Values(Kind{"OneOperand", 'u'}, Kind{"TwoOperands", 'b'}, Kind{"FromIntegers", 'i'},
                                         Kind{"FromDoubles", 'd'}, Kind{"FromFloats", 'f'}),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tarnvell::vectors
