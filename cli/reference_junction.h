#pragma once

#include <string>
#include <string_view>

#include "cli/sensor_type.h"
#include "core/conversion.h"
#include "core/temperature_units.h"

namespace tarnvell::cli {

// A thermocouple's terminals (its reference junction) at temperature T instead of 0 °C.
//
// The instrument measures E(t) − E(T), the table's EMF at the hot end t less the EMF at T, both by the
// same interpolation the window uses and subtracted in 80-bit arithmetic. Temperatures, T among them,
// are read and written in `unit` and judged in range in °C.
class ReferenceJunction {
public:
    // Reads T like the temperature field. Throws UsageError for a sensor that is no thermocouple,
    // a text that is no number (or empty), and a T outside the graduation's range.
    ReferenceJunction(std::string_view temperatureText, const SensorType& sensor, std::string_view separator,
                      TemperatureUnit unit = TemperatureUnit::Celsius);

    // The EMF the instrument shows for a hot end at the typed temperature: E(t) − E(T).
    ConversionOutcome MeasuredEmf(std::string_view temperatureText, std::string_view separator) const;

    // The hot-end temperature for a measured EMF: the temperature of E + E(T).
    ConversionOutcome HotEndTemperature(std::string_view emfText, std::string_view separator) const;

    Extended JunctionEmf() const { return junctionEmf_; }

private:
    SensorType sensor_;
    TemperatureUnit unit_;
    Extended junctionEmf_;
};

}  // namespace tarnvell::cli
