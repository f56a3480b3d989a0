#pragma once

#include <optional>
#include <string_view>

#include "core/conversion_method.h"
#include "core/sensor_lookup.h"

namespace tarnvell {

// The range of a thermistor whose name gives none, °C.
inline constexpr int ThermistorTmin = -55;
inline constexpr int ThermistorTmax = 150;

// A thermistor (NTC) by the equation of its data sheet, T in kelvin (T = t + 273.15), the coefficients
// written with a full stop whatever the locale and parted by commas, prefix in any letter case:
//   "NTC:A,B,C[,TMIN,TMAX]"        Steinhart–Hart, 1/T = A + B·ln R + C·(ln R)³
//   "NTC-BETA:R25,BETA[,TMIN,TMAX]"  R = R25·exp(β·(1/T − 1/298.15 K))
// over TMIN to TMAX °C (by default ThermistorTmin to ThermistorTmax). Its resistance falls as the
// temperature rises. A resistance gives its temperature in closed form; a temperature gives the
// resistance in closed form for the β form, and for Steinhart–Hart by Newton's method on the cubic in
// ln R within the bracket of the range's ends, started by linear interpolation between them. Resistances
// and temperatures are written "#.####" (FourDecimals); a resistance whose text is that of an end of the
// range gives that end's temperature. Refused with the reason: coefficients that are no numbers, too few
// or too many, B, R25 or β not above 0, a range whose TMIN is not above -273.15 °C or not below TMAX, a
// resistance that does not fall all the way over the range, and resistances too small to be written (or
// too large for 80 bits).
std::optional<SensorLookup> FindThermistorSensor(std::string_view name, Method method);

}  // namespace tarnvell
