#pragma once

#include <span>

#include "core/extended.h"
#include "core/graduation_catalogue.h"

namespace tarnvell {

// The reference table of a graduation: entry k is the signal at FirstTemperature + 5·k °C, each the
// 80-bit value nearest to a short decimal (0.0001 mV for thermocouples, 0.01 or 0.001 Ω for resistance
// thermometers). Constant data; throws std::out_of_range for an index that is not 0 to 16.
std::span<const Extended> GraduationTable(GraduationIndex index);

}  // namespace tarnvell
