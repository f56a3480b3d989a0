#include "core/callendar_van_dusen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/checked.h"
#include "core/raise.h"

namespace tarnvell {
namespace {

// The one square root of this file, kept apart so that another 80-bit square root can replace it.
Extended SquareRoot(Extended value) { return Sqrt(value); }

// R(-200) and R(850) carry the rounding of a dozen 80-bit steps, a few units in the last place. A
// resistance typed as the bound's decimal (185.2008 for a Pt1000) may lie that far beyond the computed
// bound; within this margin it counts as the bound.
Extended BoundMargin(Extended bound) { return Abs(bound) * 0x1p-58L; }

// Each step of the search below shrinks its bracket, so it ends long before this; the cap only makes
// the end of the loop plain to see.
constexpr int MostNewtonSteps = 200;

bool AllFinite(const CvdCoefficients& c) { return IsFinite(c.R0) && IsFinite(c.A) && IsFinite(c.B) && IsFinite(c.C); }

Extended EquationAt(const CvdCoefficients& c, Extended t) {
    const Extended t2 = t * t;
    Extended w = 1 + c.A * t + c.B * t2;
    if (t < 0) w = w + c.C * (t - 100) * (t2 * t);
    return c.R0 * w;
}

// dR/dt divided by R0: A + 2·B·t, and below 0 °C also C·(4·t³ − 300·t²).
Extended RelativeSlope(const CvdCoefficients& c, Extended t) {
    const Extended linear = c.A + 2 * c.B * t;
    if (!(t < 0)) return linear;
    const Extended t2 = t * t;
    return linear + c.C * (4 * (t2 * t) - 300 * t2);
}

// Whether the slope is positive over -200..850 °C. At and above 0 °C it is the straight line A + 2·B·t,
// positive when it is at both ends. Below 0 °C it is a cubic, whose lowest point on [-200, 0] is at an
// end or where its own slope 2·B + C·(12·t² − 600·t) is zero: at t = 25 ± √(625 − B / (6·C)).
bool RisesOverTheRange(const CvdCoefficients& c) {
    for (const Extended t : {Extended(CvdSensor::Tmin), Extended(0), Extended(CvdSensor::Tmax)}) {
        if (!(RelativeSlope(c, t) > 0)) return false;
    }
    if (c.C == 0) return true;
    const Extended radicand = 625 - c.B / (6 * c.C);
    if (!(radicand >= 0)) return true;
    const Extended root = SquareRoot(radicand);
    for (const Extended t : {25 - root, 25 + root}) {
        if (t > CvdSensor::Tmin && t < 0 && !(RelativeSlope(c, t) > 0)) return false;
    }
    return true;
}

}  // namespace

CvdCoefficients StandardPlatinum(Extended r0) { return {r0, 3.9083e-3L, -5.775e-7L, -4.183e-12L}; }

CvdCoefficients CoefficientsFromAlpha(Extended r0, Extended alpha, Extended delta, Extended beta) {
    return {r0, alpha * (1 + delta / 100), -(alpha * delta) / 1e4L, -(alpha * beta) / 1e8L};
}

std::optional<std::string> CvdFault(const CvdCoefficients& c) {
    if (!AllFinite(c)) return "the coefficients are too large for 80-bit numbers";
    if (!(c.R0 > 0)) return "R0 must be above 0 Ω";
    if (!RisesOverTheRange(c)) return "the resistance must rise all the way from -200 to 850 °C, and does not";
    if (!IsFinite(EquationAt(c, CvdSensor::Tmax))) return "the resistance at 850 °C is too large for 80-bit numbers";
    if (!(EquationAt(c, CvdSensor::Tmin) > 0)) return "the resistance at -200 °C must be above 0 Ω";
    return std::nullopt;
}

CvdSensor::CvdSensor(const CvdCoefficients& coefficients) : coefficients_(coefficients) {
    if (const auto fault = CvdFault(coefficients)) Raise(std::invalid_argument(*fault));
    rmin_ = EquationAt(coefficients_, Tmin);
    rmax_ = EquationAt(coefficients_, Tmax);
}

Extended CvdSensor::ResistanceAt(Extended t) const { return EquationAt(coefficients_, t); }

Extended CvdSensor::Slope(Extended t) const { return coefficients_.R0 * RelativeSlope(coefficients_, t); }

std::optional<Extended> CvdSensor::Resistance(Extended t) const {
    if (!(t >= Tmin && t <= Tmax)) return std::nullopt;
    return ResistanceAt(t);
}

std::optional<Extended> CvdSensor::Temperature(Extended r) const {
    if (!(r >= rmin_ - BoundMargin(rmin_) && r <= rmax_ + BoundMargin(rmax_))) return std::nullopt;
    const CvdCoefficients& c = coefficients_;
    Extended t = 0;
    if (r >= c.R0) {
        // B·t² + A·t − x = 0 with x = (r − R0) / R0, solved as t = 2·x / (A + √(A² + 4·B·x)): the
        // quadratic formula with its numerator made rational, which neither divides by B (0 for a
        // straight line) nor loses digits to A − √(…) near 0 °C.
        const Extended x = (r - c.R0) / c.R0;
        const Extended discriminant = std::max(c.A * c.A + 4 * c.B * x, Extended(0));
        t = 2 * x / (c.A + SquareRoot(discriminant));
    } else {
        t = TemperatureBelowR0(r);
    }
    // Within the bound margin the result may lie a hair outside the range.
    return std::clamp(t, Extended(Tmin), Extended(Tmax));
}

// Newton's method on the full equation, from the quadratic's answer (C left out), until a step no longer
// changes t. The root stays bracketed between a t whose resistance is below r and one whose resistance
// is not; a step that would leave the bracket halves it instead, so the search cannot wander off a
// curve that bends more than the standard one.
Extended CvdSensor::TemperatureBelowR0(Extended r) const {
    const CvdCoefficients& c = coefficients_;
    TARNVELL_EXPECT(r < c.R0);
    const Extended x = (r - c.R0) / c.R0;  // negative
    const Extended discriminant = c.A * c.A + 4 * c.B * x;
    Extended t = discriminant >= 0 ? 2 * x / (c.A + SquareRoot(discriminant)) : x / c.A;
    Extended below = Tmin;  // R(below) <= r
    Extended above = 0;     // R(above) > r
    t = std::clamp(t, below, above);
    for (int step = 0; step < MostNewtonSteps; ++step) {
        const Extended excess = ResistanceAt(t) - r;
        if (excess == 0) break;
        (excess < 0 ? below : above) = t;
        Extended next = t - excess / Slope(t);
        if (next == t) break;
        if (!(next > below && next < above)) next = below + (above - below) / 2;
        if (next == t) break;
        t = next;
    }
    return t;
}

}  // namespace tarnvell
