#pragma once

#include <string_view>

#include "cli/converter_options.h"
#include "core/reference_table.h"

namespace tarnvell::cli {

// The plan of --table: --from, --to and --step read like the temperature field, in the unit of --unit
// (defaults: the sensor's whole range in steps of 1 degree). Throws UsageError for a text that is no
// number or has more than four decimals, a bound outside the sensor's range (judged in °C), --from above
// --to, and a step outside 0.1 to 100 degrees.
TablePlan PlanTable(const ConverterOptions& options, std::string_view separator);

}  // namespace tarnvell::cli
