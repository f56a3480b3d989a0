#pragma once

#include <memory>
#include <optional>

#include "core/extended.h"
#include "core/sensor.h"

namespace tarnvell {

// The relation an equation sensor converts by: its signal (mV or Ω) at a temperature (°C) and the
// signal's derivative there, in 80-bit arithmetic. Defined on the sensor's range; a few units in the last
// place beyond it as well.
class SensorEquation {
public:
    virtual ~SensorEquation() = default;

    struct Point {
        Extended Signal;
        Extended Slope;  // d(signal)/dt, per °C
    };
    virtual Point At(Extended celsius) const = 0;
};

// Where an equation sensor converts.
struct EquationRange {
    SensorKind Kind;
    Extended Tmin;  // °C
    Extended Tmax;  // °C
    // Set for a signal that first falls from Tmin and then rises to Tmax (type B): a temperature by which
    // it rises again. Signals at or below the one at Tmin then belong to two temperatures, and the inverse
    // takes only signals above it. Nothing for a signal that rises over the whole range.
    std::optional<Extended> RisingBy;
};

// A sensor converted by `equation` over `range`, with no table:
//   - forward, the equation at the temperature; a temperature a few units in the last place beyond a
//     bound (as a bound typed in °F may come out) counts as that bound;
//   - inverse, the temperature whose signal is the one given, by Newton's method on the equation itself:
//     started by linear interpolation in a grid of the equation's values every 10 °C, kept within the
//     grid cell that brackets the root (a step that would leave the bracket halves it instead), and
//     stopped when a step no longer changes the temperature;
//   - sensitivity, the equation's derivative;
//   - signals and temperatures written with FourDecimals.
// Smin is the lowest signal of the range (for a falling start, the bottom of the dip), Smax the signal at
// Tmax. The equation must rise over the range, from RisingBy's dip on where set.
std::shared_ptr<const SensorModel> EquationModel(std::shared_ptr<const SensorEquation> equation,
                                                 const EquationRange& range);

}  // namespace tarnvell
