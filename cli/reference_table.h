#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/converter_options.h"
#include "core/reference_junction.h"
#include "core/sensor.h"
#include "core/temperature_units.h"

namespace tarnvell::cli {

// A reference table to print: temperatures from First to Last in steps of Step, all in units of
// 0.0001 degree of the table's unit, so that the temperatures are exact decimals and the number of
// lines is exact.
struct TablePlan {
    tarnvell::Sensor Sensor;
    TemperatureUnit Unit = TemperatureUnit::Celsius;  // of First, Last, Step and the first column
    std::int64_t First = 0;
    std::int64_t Last = 0;
    std::int64_t Step = 0;
    bool Csv = false;
    bool Sensitivity = false;  // a third column: the sensitivity at each temperature

    std::int64_t LineCount() const { return (Last - First) / Step + 1; }
};

// Reads --from, --to and --step like the temperature field, in the unit of --unit (defaults: the
// sensor's whole range in steps of 1 degree). Throws UsageError for a text that is no number or has more
// than four decimals, a bound outside the sensor's range (judged in °C), --from above --to, and a step
// outside 0.1 to 100 degrees.
TablePlan PlanTable(const ConverterOptions& options, std::string_view separator);

// The table's text: one line per temperature, the temperature and its signal as the window shows them,
// and with Sensitivity the sensitivity there, separated by tabs and written with `separator`; as CSV
// (RFC 4180) with a header line and ".". With a junction the signal is the EMF measured against
// terminals at the junction's temperature.
std::string TableText(const TablePlan& plan, std::string_view separator,
                      const std::optional<ReferenceJunction>& junction);

// A field quoted as RFC 4180 asks when it holds a comma, a double quote or a line break.
std::string CsvField(std::string_view field);

}  // namespace tarnvell::cli
