#pragma once

#include <limits>

namespace tarnvell {

// Every table value, bound and conversion step is an x87 80-bit extended float: a 64-bit significand,
// each operation rounded to nearest with ties to even. On x86-64 Linux g++ this is `long double`.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Tarnvell needs long double to be the x87 80-bit extended type (64-bit significand)");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "Tarnvell needs long double to be the x87 80-bit extended type (15-bit exponent)");
static_assert(std::numeric_limits<Extended>::has_denorm == std::denorm_present,
              "Tarnvell needs long double to have denormal values, as the x87 extended type does");

}  // namespace tarnvell
