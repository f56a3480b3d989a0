#pragma once

#include <string_view>

#include "core/extended.h"
#include "core/number_text.h"

namespace tarnvell {

// What the sensors converted by an equation share: the one root finder, the margin by which a computed
// bound still counts as the bound, and how a printed range end reads back.

// A value and the derivative there, as Newton's method asks for them.
struct ValueAndSlope {
    Extended Value;
    Extended Slope;
};

// Each step of the search shrinks its bracket, so it ends long before this; the cap only makes the end
// of the loop plain to see.
inline constexpr int MostNewtonSteps = 200;

// The x at which a rising function `f` (x -> ValueAndSlope) reaches `target`, by Newton's method from
// `start`, kept within the bracket below..above around the root (f(below) <= target <= f(above)): every
// step moves the bracket's end on its side of the root to where it stands, a step that would leave the
// bracket halves it instead, and the search stops when a step no longer changes x (or x is the root).
template <typename Function>
Extended NewtonInBracket(const Function& f, Extended target, Extended below, Extended above, Extended start) {
    Extended x = start;
    for (int step = 0; step < MostNewtonSteps; ++step) {
        const ValueAndSlope point = f(x);
        const Extended excess = point.Value - target;
        if (excess == 0) break;
        (excess < 0 ? below : above) = x;
        Extended next = x - excess / point.Slope;
        if (next == x) break;
        if (!(next > below && next < above)) next = below + (above - below) / 2;
        if (next == x) break;
        x = next;
    }
    return x;
}

// A temperature or signal computed as a bound (a range's end in °F, a signal at a range's end) may miss
// the bound's own value by a few units in the last place; within this margin it counts as the bound.
inline Extended BoundMargin(Extended bound) { return Abs(bound) * 0x1p-58L; }

// A temperature bound typed in °F comes out of (°F − 32) × 5 / 9 a few units in the last place of the °F
// value beside the bound, which is far more than BoundMargin where the bound lies near 0 °C (32.018 °F
// for 0.01 °C); within this margin of a bound (°C) a temperature counts as the bound.
inline Extended TypedBoundMargin(Extended celsius) { return (2 * Abs(celsius) + 32) * 0x1p-60L; }

// Whether `signal`, which lies beyond the end `end` of a signal range, is written as that end through
// `pattern`: a sensor whose ends are computed gives a signal at an end that its text rounds away from the
// range (3904.81126… Ω printed 3904.8113), and that text still names the end, so that the first and
// last rows of a table read back. Anything farther stays outside.
inline bool WrittenAsEnd(Extended signal, Extended end, std::string_view pattern) {
    return Abs(signal - end) < 1 && FormatWithPattern(signal, pattern, ".") == FormatWithPattern(end, pattern, ".");
}

}  // namespace tarnvell
