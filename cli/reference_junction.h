#pragma once

#include <string_view>

#include "core/reference_junction.h"
#include "core/sensor.h"
#include "core/temperature_units.h"

namespace tarnvell::cli {

// --reference-junction T: the thermocouple's terminals at T, read like the temperature field in `unit`
// and judged in range in °C. Throws UsageError for a sensor that is no thermocouple, a text that is no
// number (or empty), and a T outside the sensor's range.
ReferenceJunction ReadReferenceJunction(std::string_view temperatureText, const Sensor& sensor,
                                        std::string_view separator,
                                        TemperatureUnit unit = TemperatureUnit::Celsius);

}  // namespace tarnvell::cli
