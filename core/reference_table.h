#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/reference_junction.h"
#include "core/sensor.h"
#include "core/temperature_units.h"

namespace tarnvell {

// A reference table: a sensor's signal at temperatures from First to Last in steps of Step, all counted
// in whole 0.0001 degree of the table's unit (UnitsPerDegree), so that the temperatures are exact
// decimals and the number of lines is exact.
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

// A table's step lies between 0.1 and 100 degrees of its unit.
inline constexpr std::int64_t SmallestTableStep = UnitsPerDegree / 10;
inline constexpr std::int64_t LargestTableStep = 100 * UnitsPerDegree;

// What a table is asked for with: its first and last temperature and its step as typed, in `Unit`, read
// like the temperature field. Left out, the bounds are the sensor's range and the step 1 degree.
struct TableRequest {
    std::optional<std::string> From;
    std::optional<std::string> To;
    std::optional<std::string> Step;
    TemperatureUnit Unit = TemperatureUnit::Celsius;
    bool Csv = false;
    bool Sensitivity = false;
};

// Why a table cannot be made, for the face to word.
enum class TableNumber { From, To, Step };
enum class TableFault {
    NoNumber,              // a text that is no number
    MoreThanFourDecimals,  // finer than 0.0001 degree
    OutsideTheRange,       // a bound outside the sensor's range, judged in °C; Value: the bound
    StepOutsideItsRange,   // not within SmallestTableStep..LargestTableStep
    FromAboveTo,
};
struct TableRefusal {
    TableNumber Number;
    TableFault Fault;
    std::optional<ConvertFault> NoNumber;  // the text's fault, for NoNumber
    Extended Value = 0;
};

// The plan of the table asked for, or why there is none (the first fault found, From before To before
// Step).
struct TablePlanOutcome {
    std::optional<TablePlan> Plan;
    std::optional<TableRefusal> Refusal;
};
TablePlanOutcome PlanTable(const Sensor& sensor, const TableRequest& request, std::string_view separator);

// The table's text: one line per temperature, the temperature and its signal as the sensor writes them,
// and with Sensitivity the sensitivity there, separated by tabs and written with `separator`; as CSV
// (RFC 4180) with a header line, lines ended by CR LF and ".". With a junction the signal is the EMF measured against terminals at the junction's
// temperature.
std::string TableText(const TablePlan& plan, std::string_view separator,
                      const std::optional<ReferenceJunction>& junction);

// A field quoted as RFC 4180 asks when it holds a comma, a double quote or a line break.
std::string CsvField(std::string_view field);

// One end of a sensor's range (°C, a whole number) as a table writes it in `unit`.
std::string RangeEndText(Extended celsius, TemperatureUnit unit, std::string_view separator);

}  // namespace tarnvell
