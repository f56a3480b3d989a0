#include "cli/reference_table.h"

#include <cmath>

#include "core/conversion.h"
#include "core/number_text.h"

namespace tarnvell::cli {
namespace {

constexpr std::int64_t SmallestStep = UnitsPerDegree / 10;  // 0.1 °C
constexpr std::int64_t LargestStep = 100 * UnitsPerDegree;

// A temperature text in units of 0.0001 °C; refused when it is no number or has finer decimals.
std::int64_t ReadUnits(const std::string& option, const std::string& text, std::string_view separator) {
    Extended value = 0;
    try {
        value = ParseNumber(text, separator);
    } catch (const EConvertError& error) {
        throw UsageError(option + ": " + error.Message());
    }
    if (!(std::fabs(value) < 1e15L)) throw UsageError(option + " " + text + " is far outside every range");
    const auto units = std::llround(value * UnitsPerDegree);
    // The decimal with four places, read back, must be the very value given.
    if (static_cast<Extended>(units) / UnitsPerDegree != value)
        throw UsageError(option + " " + text + " has more than four decimals");
    return units;
}

Extended Degrees(std::int64_t units) { return static_cast<Extended>(units) / UnitsPerDegree; }

std::string UnitsText(std::int64_t units, TemperatureUnit unit, std::string_view separator) {
    return TemperatureText(Degrees(units), unit, separator);
}

// A temperature of the sensor's range (°C) in whole units of the table's unit; the bounds are whole °C,
// which °F and K write with at most two decimals.
std::int64_t RangeUnits(Extended celsius, TemperatureUnit unit) {
    return std::llround(FromCelsius(celsius, unit) * UnitsPerDegree);
}

}  // namespace

TablePlan PlanTable(const ConverterOptions& options, std::string_view separator) {
    const SensorType& sensor = options.Sensor;
    const TemperatureUnit unit = options.Unit;
    TablePlan plan;
    plan.Sensor = sensor;
    plan.Unit = unit;
    plan.Csv = options.Csv;
    plan.First = options.From ? ReadUnits("--from", *options.From, separator) : RangeUnits(sensor.Tmin(), unit);
    plan.Last = options.To ? ReadUnits("--to", *options.To, separator) : RangeUnits(sensor.Tmax(), unit);
    plan.Step = options.Step ? ReadUnits("--step", *options.Step, separator) : UnitsPerDegree;

    const std::string symbol(UnitSymbol(unit));
    const auto inRange = [&](std::int64_t units) {
        const Extended celsius = ToCelsius(Degrees(units), unit);
        return celsius >= sensor.Tmin() && celsius <= sensor.Tmax();
    };
    const std::string range = UnitsText(RangeUnits(sensor.Tmin(), unit), unit, separator) + " to " +
                              UnitsText(RangeUnits(sensor.Tmax(), unit), unit, separator) + ' ' + symbol;
    if (!inRange(plan.First))
        throw UsageError("--from " + UnitsText(plan.First, unit, separator) + " is outside " + sensor.Name() +
                         "'s range, " + range);
    if (!inRange(plan.Last))
        throw UsageError("--to " + UnitsText(plan.Last, unit, separator) + " is outside " + sensor.Name() +
                         "'s range, " + range);
    if (plan.First > plan.Last) throw UsageError("--from must not lie above --to");
    if (plan.Step < SmallestStep || plan.Step > LargestStep)
        throw UsageError("--step must lie between " + FormatGeneral(Degrees(SmallestStep), separator) + " and 100 " +
                         symbol);
    return plan;
}

std::string CsvField(std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string TableText(const TablePlan& plan, std::string_view separator,
                      const std::optional<ReferenceJunction>& junction) {
    const std::string_view lineSeparator = plan.Csv ? "." : separator;
    const char fieldSeparator = plan.Csv ? ',' : '\t';
    std::string text;
    if (plan.Csv) {
        const std::string temperatureHeading = "Temperature (" + std::string(UnitSymbol(plan.Unit)) + ")";
        text += CsvField(temperatureHeading) + ',' +
                CsvField(plan.Sensor.IsThermocouple() ? "EMF (mV)" : "Resistance (Ω)") + "\r\n";
    }
    for (std::int64_t units = plan.First; units <= plan.Last; units += plan.Step) {
        const std::string temperature = UnitsText(units, plan.Unit, lineSeparator);
        const ConversionOutcome signal = junction ? junction->MeasuredEmf(temperature, lineSeparator)
                                                  : plan.Sensor.ToSignal(temperature, plan.Unit, lineSeparator);
        if (plan.Csv) {
            text += CsvField(temperature) + fieldSeparator + CsvField(signal.ShownText()) + "\r\n";
        } else {
            text += temperature + fieldSeparator + std::string(signal.ShownText()) + '\n';
        }
    }
    return text;
}

}  // namespace tarnvell::cli
