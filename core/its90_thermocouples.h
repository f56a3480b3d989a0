#pragma once

#include <span>
#include <string_view>

#include "core/extended.h"

namespace tarnvell {

// The ITS-90 thermocouple reference functions of IEC 60584-1, whose coefficients are those of NIST
// Monograph 175 (NIST ITS-90 Thermocouple Database): the EMF E in mV of a thermocouple whose reference
// junction is at 0 °C, as a polynomial in the temperature t in °C on each subrange, and for type K above
// 0 °C an exponential term besides. These are the relations tools/generate_tables.py rounds into the
// tables; each coefficient here is the nearest 80-bit value of its published decimal.

// One subrange: E(t) = c0 + c1·t + c2·t² + … for Low <= t <= High.
struct Its90Subrange {
    Extended Low;                            // °C
    Extended High;                           // °C
    std::span<const Extended> Coefficients;  // c0, c1, …
};

// The reference function of one thermocouple type over its whole range.
struct Its90ReferenceFunction {
    std::string_view Designation;              // "S", "R", "B", "K", "N", "E", "J" or "T"
    std::span<const Its90Subrange> Subranges;  // in rising order, each starting where the one before ends
    bool ExponentialTerm;                      // K: a0·exp(a1·(t − a2)²) is added above 0 °C

    Extended Tmin() const { return Subranges.front().Low; }
    Extended Tmax() const { return Subranges.back().High; }
};

// K's exponential term a0·exp(a1·(t − a2)²): a0 in mV, a1 in 1/°C², a2 in °C.
inline constexpr Extended KExponentialA0 = 1.185976e-1L;
inline constexpr Extended KExponentialA1 = -1.183432e-4L;
inline constexpr Extended KExponentialA2 = 126.9686L;

// The eight functions, in the catalogue's order: S R B K N E J T.
std::span<const Its90ReferenceFunction> Its90ReferenceFunctions();

// The function of a thermocouple type by its designation (upper case); nullptr for any other name.
const Its90ReferenceFunction* FindIts90ReferenceFunction(std::string_view designation);

// E(t) in mV and dE/dt in mV/°C, both from the one subrange that holds t: at a boundary between two
// subranges the lower one, whose range includes its upper end, as the generator takes it. Below or above
// the range, the first or last subrange's own expression. Polynomials by Horner's scheme, value and
// derivative in the same pass.
struct EmfAndSlope {
    Extended Emf;    // mV
    Extended Slope;  // mV/°C
};
EmfAndSlope Its90EmfAndSlope(const Its90ReferenceFunction& function, Extended celsius);

}  // namespace tarnvell
