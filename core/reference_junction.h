#pragma once

#include <optional>
#include <string_view>

#include "core/sensor.h"

namespace tarnvell {

// A thermocouple's terminals (its reference junction) at temperature T instead of 0 °C.
//
// The instrument measures E(t) − E(T), the sensor's EMF at the hot end t less its EMF at T, subtracted in
// 80-bit arithmetic; the hot end of a measured EMF E is the temperature of E + E(T).
class ReferenceJunction {
public:
    // The terminals of `thermocouple` at T °C; nothing for a sensor that is no thermocouple or a T
    // outside its range.
    static std::optional<ReferenceJunction> At(const Sensor& thermocouple, Extended celsius);

    Extended JunctionEmf() const { return junctionEmf_; }  // E(T)

    // E(t) − E(T) for a hot end at t °C; nothing outside the sensor's range.
    std::optional<Extended> MeasuredEmfAt(Extended hotEndCelsius) const;
    // The hot end's temperature (°C) for a measured EMF; nothing when E + E(T) is outside the range.
    std::optional<Extended> HotEndAt(Extended measuredEmf) const;

    // Text to text as the sensor's own conversions, temperatures in `unit`: the EMF the instrument shows
    // for a hot end at the typed temperature, and the hot end's temperature for a typed EMF. A text that
    // is no number gives its fault.
    OrConvertFault<ConversionOutcome> TryMeasuredEmf(std::string_view temperatureText, TemperatureUnit unit,
                                                     std::string_view separator) const;
    OrConvertFault<ConversionOutcome> TryHotEndTemperature(std::string_view emfText, TemperatureUnit unit,
                                                           std::string_view separator) const;
    // The same, throwing EConvertError for a text that is no number.
    ConversionOutcome MeasuredEmf(std::string_view temperatureText, TemperatureUnit unit,
                                  std::string_view separator) const;
    ConversionOutcome HotEndTemperature(std::string_view emfText, TemperatureUnit unit,
                                        std::string_view separator) const;

private:
    ReferenceJunction(const Sensor& thermocouple, Extended junctionEmf)
        : sensor_(thermocouple), junctionEmf_(junctionEmf) {}

    Sensor sensor_;
    Extended junctionEmf_;
};

}  // namespace tarnvell
