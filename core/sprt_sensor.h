#pragma once

#include <optional>
#include <string_view>

#include "core/conversion_method.h"
#include "core/equation_solving.h"
#include "core/sensor_lookup.h"

namespace tarnvell {

// The ITS-90 reference function of platinum resistance thermometers: Wr(T90), the ratio R(T90)/R(273.16 K)
// of the ideal thermometer, at t90 in °C (T90 = t90 + 273.15 K), and dWr/dt90 per °C:
//   below 0.01 °C            ln Wr = A0 + Σ Ai·((ln(T90 / 273.16 K) + 1.5) / 1.5)^i,  i = 1…12
//   at and above 0.01 °C     Wr = C0 + Σ Ci·((T90 / K − 754.15) / 481)^i,             i = 1…9
// with the coefficients of the ITS-90's own text (its Table 4), each the nearest 80-bit value of its
// decimal; polynomials by Horner's scheme, value and derivative in one pass, e^x and ln x of the core's
// own (exponential.h). Meant for -189.3442 to 961.78 °C, and computed anywhere above -273.15 °C.
ValueAndSlope SprtReferenceRatio(Extended celsius);

// A standard platinum resistance thermometer from its certificate: "SPRT:RTPW,SUBRANGE,a[,b[,c[,d]]]"
// (prefix in any letter case), RTPW its resistance at the triple point of water in Ω, SUBRANGE the
// ITS-90 subrange its deviation function belongs to, 4 to 11, and that function's coefficients (those
// left out are 0), written with a full stop whatever the locale and parted by commas. With W the ratio
// R(T90)/RTPW and x = W − 1, the thermometer's W − Wr(T90) is:
//   4   -189.3442 … 0.01 °C   a·x + b·x·ln W
//   5   -38.8344 … 29.7646    a·x + b·x²
//   6   0.01 … 961.78         a·x + b·x² + c·x³ + d·(W − W(660.323 °C))², the d term above 660.323 °C
//   7   0.01 … 660.323        a·x + b·x² + c·x³
//   8   0.01 … 419.527        a·x + b·x²
//   9   0.01 … 231.928        a·x + b·x²
//   10  0.01 … 156.5985       a·x
//   11  0.01 … 29.7646        a·x
// A temperature gives W by Newton's method on W − ΔW(W) = Wr(T90), within a bracket; a resistance gives
// Wr = W − ΔW(W), and T90 by Newton's method on the reference function itself within a bracket (as
// EquationModel inverts an equation), not by the ITS-90's approximate inverse functions. Temperatures
// are written "#.#####" (0.01 mK), resistances "#.######" (1 µΩ); a resistance whose text is that of an
// end of the range gives that end's temperature. Refused with the reason: coefficients that are no
// numbers, too few or too many for the subrange, a subrange that is not 4 to 11, RTPW not above 0 Ω, a
// resistance that does not rise all the way over the subrange, and resistances too small to be written
// (or too large for 80 bits).
std::optional<SensorLookup> FindSprtSensor(std::string_view name, Method method);

}  // namespace tarnvell
