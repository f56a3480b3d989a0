#include "cli/reference_table.h"

#include "core/conversion.h"
#include "core/number_text.h"
#include "core/temperature_units.h"

namespace tarnvell::cli {
namespace {

constexpr std::int64_t SmallestStep = UnitsPerDegree / 10;  // 0.1 °C
constexpr std::int64_t LargestStep = 100 * UnitsPerDegree;

// A temperature option: its value, read like the temperature field, and the text it was given as.
struct TemperatureOption {
    std::string Name;
    std::string Text;
    Extended Value = 0;
};

TemperatureOption ReadOption(std::string name, const std::optional<std::string>& given, Extended fallback,
                             std::string_view separator) {
    TemperatureOption option{std::move(name), given ? *given : FormatGeneral(fallback, separator), fallback};
    if (!given) return option;
    try {
        option.Value = ParseNumber(*given, separator);
    } catch (const EConvertError& error) {
        throw UsageError(option.Name + ": " + error.Message());
    }
    return option;
}

// The option's value in units of 0.0001 degree; refused when it has finer decimals. Its magnitude has
// been checked against a range, so the units fit.
std::int64_t Units(const TemperatureOption& option) {
    const std::optional<std::int64_t> units = WholeUnits(option.Value);
    if (!units) throw UsageError(option.Name + " " + option.Text + " has more than four decimals");
    return *units;
}

Extended Degrees(std::int64_t units) { return static_cast<Extended>(units) / Extended(UnitsPerDegree); }

std::string UnitsText(std::int64_t units, TemperatureUnit unit, std::string_view separator) {
    return TemperatureText(Degrees(units), unit, separator);
}

// A temperature of the sensor's range (°C) in whole units of the table's unit; the bounds are whole °C,
// which °F and K write with at most two decimals.
std::int64_t RangeUnits(Extended celsius, TemperatureUnit unit) {
    return RoundToInt64(FromCelsius(celsius, unit) * Extended(UnitsPerDegree));
}

// A bound, in the table's unit, must lie in the sensor's range, which is judged in °C.
void CheckWithinRange(const TemperatureOption& bound, const Sensor& sensor, TemperatureUnit unit,
                      std::string_view separator) {
    if (sensor.Covers(ToCelsius(bound.Value, unit))) return;
    throw UsageError(bound.Name + " " + TemperatureText(bound.Value, unit, separator) + " is outside " + sensor.Name() +
                     "'s range, " + UnitsText(RangeUnits(sensor.Tmin(), unit), unit, separator) + " to " +
                     UnitsText(RangeUnits(sensor.Tmax(), unit), unit, separator) + ' ' + std::string(UnitSymbol(unit)));
}

}  // namespace

TablePlan PlanTable(const ConverterOptions& options, std::string_view separator) {
    const Sensor& sensor = options.Sensor;
    const TemperatureUnit unit = options.Unit;
    const TemperatureOption from =
        ReadOption("--from", options.From, Degrees(RangeUnits(sensor.Tmin(), unit)), separator);
    const TemperatureOption to = ReadOption("--to", options.To, Degrees(RangeUnits(sensor.Tmax(), unit)), separator);
    const TemperatureOption step = ReadOption("--step", options.Step, 1, separator);
    CheckWithinRange(from, sensor, unit, separator);
    CheckWithinRange(to, sensor, unit, separator);
    const std::string stepRange = "--step must lie between " + FormatGeneral(Degrees(SmallestStep), separator) +
                                  " and 100 " + std::string(UnitSymbol(unit));
    if (!(Abs(step.Value) <= 100)) throw UsageError(stepRange);

    TablePlan plan;
    plan.Sensor = sensor;
    plan.Unit = unit;
    plan.Csv = options.Csv;
    plan.Sensitivity = options.SensitivityColumn;
    plan.First = Units(from);
    plan.Last = Units(to);
    plan.Step = Units(step);
    if (plan.First > plan.Last) throw UsageError("--from must not lie above --to");
    if (plan.Step < SmallestStep || plan.Step > LargestStep) throw UsageError(stepRange);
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
        text +=
            CsvField(temperatureHeading) + ',' + CsvField(plan.Sensor.IsThermocouple() ? "EMF (mV)" : "Resistance (Ω)");
        if (plan.Sensitivity) text += ',' + CsvField("Sensitivity (" + plan.Sensor.SensitivityUnit(plan.Unit) + ")");
        text += "\r\n";
    }
    for (std::int64_t units = plan.First; units <= plan.Last; units += plan.Step) {
        const std::string temperature = UnitsText(units, plan.Unit, lineSeparator);
        const ConversionOutcome signal = junction ? junction->MeasuredEmf(temperature, plan.Unit, lineSeparator)
                                                  : plan.Sensor.ToSignal(temperature, plan.Unit, lineSeparator);
        std::string line = plan.Csv ? CsvField(temperature) + fieldSeparator + CsvField(signal.ShownText())
                                    : temperature + fieldSeparator + std::string(signal.ShownText());
        if (plan.Sensitivity) {
            const ConversionOutcome sensitivity = plan.Sensor.ToSensitivity(temperature, plan.Unit, lineSeparator);
            line +=
                fieldSeparator + (plan.Csv ? CsvField(sensitivity.ShownText()) : std::string(sensitivity.ShownText()));
        }
        text += line + (plan.Csv ? "\r\n" : "\n");
    }
    return text;
}

}  // namespace tarnvell::cli
