#include "core/character_classes.h"

#include <algorithm>
#include <span>

#include "core/unicode_ranges.h"

namespace tarnvell {
namespace {

bool InRanges(std::span<const CodePointRange> ranges, char32_t codePoint) {
    // The first range that does not end before the code point.
    const auto range = std::lower_bound(ranges.begin(), ranges.end(), codePoint,
                                        [](const CodePointRange& r, char32_t c) { return r.Last < c; });
    return range != ranges.end() && range->First <= codePoint;
}

// The plus and minus signs that are no dashes, in ascending order.
constexpr char32_t PlusAndMinusSigns[] = {
    0x002B,  // + plus sign
    0x00B1,  // ± plus-minus sign
    0x02D6,  // ˖ modifier letter plus sign
    0x02D7,  // ˗ modifier letter minus sign
    0x2052,  // ⁒ commercial minus sign
    0x207A,  // ⁺ superscript plus sign
    0x207B,  // ⁻ superscript minus
    0x208A,  // ₊ subscript plus sign
    0x208B,  // ₋ subscript minus
    0x2212,  // − minus sign
    0x2213,  // ∓ minus-or-plus sign
    0x2795,  // ➕ heavy plus sign
    0x2796,  // ➖ heavy minus sign
    0xFB29,  // ﬩ Hebrew letter alternative plus sign
    0xFE62,  // ﹢ small plus sign
    0xFF0B,  // ＋ fullwidth plus sign
};

}  // namespace

bool IsDecimalDigit(char32_t codePoint) { return InRanges(DecimalDigitRanges, codePoint); }

bool IsSignCharacter(char32_t codePoint) {
    return std::binary_search(std::begin(PlusAndMinusSigns), std::end(PlusAndMinusSigns), codePoint) ||
           InRanges(DashRanges, codePoint);
}

bool IsBidirectionalControl(char32_t codePoint) {
    return codePoint == 0x061C || codePoint == 0x200E || codePoint == 0x200F ||
           (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

}  // namespace tarnvell
