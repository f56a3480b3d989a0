#pragma once

#include <span>

namespace tarnvell {

// A run of code points, First to Last inclusive.
struct CodePointRange {
    char32_t First;
    char32_t Last;
};

// Code points of two Unicode general categories, in ascending order, not overlapping and not touching:
// the decimal digits (Nd) and the dashes (Pd). Constant data, written by
// tools/generate_unicode_ranges.py from the Unicode Character Database.
extern const std::span<const CodePointRange> DecimalDigitRanges, DashRanges;

}  // namespace tarnvell
