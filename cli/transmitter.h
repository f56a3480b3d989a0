#pragma once

#include <string_view>

#include "core/sensor.h"
#include "core/temperature_units.h"
#include "core/transmitter.h"

namespace tarnvell::cli {

// --transmitter LRV,URV: a 4–20 mA transmitter on `sensor` ranged LRV to URV in `unit`, the two written
// with a full stop whatever the locale and parted by a comma, judged in range in °C. Throws UsageError
// for anything but two numbers, LRV not below URV, and an end outside the sensor's range (which the
// message writes with `separator`, as the other range messages do).
Transmitter ReadTransmitter(std::string_view text, const Sensor& sensor, std::string_view separator,
                            TemperatureUnit unit = TemperatureUnit::Celsius);

}  // namespace tarnvell::cli
