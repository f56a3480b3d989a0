#include "core/reference_table.h"

#include "core/number_text.h"

namespace tarnvell {
namespace {

// A number of the request: its value, read like the temperature field, or why it is none.
struct TableValue {
    Extended Value = 0;
    std::optional<TableRefusal> Refusal;
};

TableValue ReadValue(TableNumber number, const std::optional<std::string>& given, Extended fallback,
                     std::string_view separator) {
    if (!given) return {fallback, std::nullopt};
    const OrConvertFault<Extended> value = TryParseNumber(*given, separator);
    if (!value.HasValue()) return {0, TableRefusal{number, TableFault::NoNumber, value.Fault().Message()}};
    return {value.Value(), std::nullopt};
}

Extended Degrees(std::int64_t units) { return static_cast<Extended>(units) / Extended(UnitsPerDegree); }

// A temperature of the sensor's range (°C) in whole units of the table's unit; the bounds are whole °C,
// which °F and K write with at most two decimals.
std::int64_t RangeUnits(Extended celsius, TemperatureUnit unit) {
    return RoundToInt64(FromCelsius(celsius, unit) * Extended(UnitsPerDegree));
}

std::string UnitsText(std::int64_t units, TemperatureUnit unit, std::string_view separator) {
    return TemperatureText(Degrees(units), unit, separator);
}

bool WithinRange(Extended bound, const Sensor& sensor, TemperatureUnit unit) {
    const Extended celsius = ToCelsius(bound, unit);
    return celsius >= sensor.Tmin() && celsius <= sensor.Tmax();
}

}  // namespace

TablePlanOutcome PlanTable(const Sensor& sensor, const TableRequest& request, std::string_view separator) {
    const TemperatureUnit unit = request.Unit;
    const TableValue from =
        ReadValue(TableNumber::From, request.From, Degrees(RangeUnits(sensor.Tmin(), unit)), separator);
    if (from.Refusal) return {std::nullopt, from.Refusal};
    const TableValue to = ReadValue(TableNumber::To, request.To, Degrees(RangeUnits(sensor.Tmax(), unit)), separator);
    if (to.Refusal) return {std::nullopt, to.Refusal};
    const TableValue step = ReadValue(TableNumber::Step, request.Step, 1, separator);
    if (step.Refusal) return {std::nullopt, step.Refusal};

    const auto refused = [](TableNumber number, TableFault fault, Extended value = 0) {
        return TablePlanOutcome{std::nullopt, TableRefusal{number, fault, {}, value}};
    };
    if (!WithinRange(from.Value, sensor, unit)) return refused(TableNumber::From, TableFault::OutsideTheRange, from.Value);
    if (!WithinRange(to.Value, sensor, unit)) return refused(TableNumber::To, TableFault::OutsideTheRange, to.Value);
    // Checked before the step is counted in units, which a huge step would overflow.
    if (!(Abs(step.Value) <= 100)) return refused(TableNumber::Step, TableFault::StepOutsideItsRange, step.Value);

    // Each number in whole units; the decimal with four places, read back, must be the very value given.
    const std::optional<std::int64_t> first = WholeUnits(from.Value);
    if (!first) return refused(TableNumber::From, TableFault::MoreThanFourDecimals, from.Value);
    const std::optional<std::int64_t> last = WholeUnits(to.Value);
    if (!last) return refused(TableNumber::To, TableFault::MoreThanFourDecimals, to.Value);
    const std::optional<std::int64_t> units = WholeUnits(step.Value);
    if (!units) return refused(TableNumber::Step, TableFault::MoreThanFourDecimals, step.Value);
    if (*first > *last) return refused(TableNumber::From, TableFault::FromAboveTo, from.Value);
    if (*units < SmallestTableStep || *units > LargestTableStep)
        return refused(TableNumber::Step, TableFault::StepOutsideItsRange, step.Value);
    return {TablePlan{sensor, unit, *first, *last, *units, request.Csv}, std::nullopt};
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
        const ConversionOutcome signal = junction ? junction->MeasuredEmf(temperature, plan.Unit, lineSeparator)
                                                  : plan.Sensor.ToSignal(temperature, plan.Unit, lineSeparator);
        if (plan.Csv) {
            text += CsvField(temperature) + fieldSeparator + CsvField(signal.ShownText()) + "\r\n";
        } else {
            text += temperature + fieldSeparator + std::string(signal.ShownText()) + '\n';
        }
    }
    return text;
}

std::string RangeEndText(Extended celsius, TemperatureUnit unit, std::string_view separator) {
    return UnitsText(RangeUnits(celsius, unit), unit, separator);
}

}  // namespace tarnvell
