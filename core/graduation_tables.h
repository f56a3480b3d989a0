#pragma once

#include <span>

#include "core/extended.h"

namespace tarnvell {

// The reference table of each graduation, named by its designation; the catalogue's rows refer to them
// by these names. Entry k is the signal at FirstTemperature + 5·k °C, each the 80-bit value nearest to a
// short decimal (0.0001 mV for thermocouples, 0.01 or 0.001 Ω for resistance thermometers). Constant
// data, written by tools/generate_tables.py.
extern const std::span<const Extended> TableS, TableR, TableB, TableK, TableN, TableE, TableJ, TableT;
extern const std::span<const Extended> TablePT100, TablePT10, TableCU50, TableCU100;
extern const std::span<const Extended> TableB1, TableB2, TableBA1, TableBA2, TableBA3;

}  // namespace tarnvell
