#include "core/reference_table.h"

#include "core/number_text.h"

namespace tarnvell {
namespace {

// A number of the request: its value, read like the temperature field, or why it is none.
struct TableValue {
    Extended Value = 0;
    std::optional<TableRefusal> Refusal;
};

// The text without the zeros that end its decimals ("0.1000" -> "0.1", "2.50e1" -> "2.5e1", "3.0" ->
// "3."). They are no decimals; but the number rule reads the digits beyond the nineteenth with a
// rounding at each, so that "0.10000000000000000000000000000000" would be read as a value a little off
// 0.1, which has more than four decimals.
std::string WithoutTrailingZeroDecimals(std::string_view text, std::string_view separator) {
    if (separator.empty()) separator = ".";  // as the number rule takes it
    const std::size_t point = text.find(separator);
    if (point == std::string_view::npos) return std::string(text);
    const std::size_t decimals = point + separator.size();
    std::size_t digitsEnd = decimals;
    while (digitsEnd < text.size() && text[digitsEnd] >= '0' && text[digitsEnd] <= '9')
        ++digitsEnd;
    std::size_t kept = digitsEnd;
    while (kept > decimals && text[kept - 1] == '0')
        --kept;
    return std::string(text.substr(0, kept)) + std::string(text.substr(digitsEnd));
}

// A bound or step is a decimal: its value is that of its text without the zeros that end its decimals.
// A text that is no number is refused as given.
TableValue ReadValue(TableNumber number, const std::optional<std::string>& given, Extended fallback,
                     std::string_view separator) {
    if (!given) return {fallback, std::nullopt};
    const OrConvertFault<Extended> value = TryParseNumber(WithoutTrailingZeroDecimals(*given, separator), separator);
    if (value.HasValue()) return {value.Value(), std::nullopt};
    const OrConvertFault<Extended> asGiven = TryParseNumber(*given, separator);
    const ConvertFault fault = asGiven.HasValue() ? value.Fault() : asGiven.Fault();
    return {0, TableRefusal{number, TableFault::NoNumber, fault}};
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

// Judged by the sensor, so that a range end typed in °F counts where the sensor counts it.
bool WithinRange(Extended bound, const Sensor& sensor, TemperatureUnit unit) {
    return sensor.Covers(ToCelsius(bound, unit));
}

// A default bound: the end of the sensor's range in whole units, or where that lies outside the range
// (an end that °F writes with more than four decimals: an SPRT's 29.7646 °C is 85.57628 °F), the next
// unit inwards.
Extended DefaultBound(const Sensor& sensor, Extended celsius, TemperatureUnit unit, std::int64_t inwards) {
    const std::int64_t units = RangeUnits(celsius, unit);
    return Degrees(WithinRange(Degrees(units), sensor, unit) ? units : units + inwards);
}

}  // namespace

TablePlanOutcome PlanTable(const Sensor& sensor, const TableRequest& request, std::string_view separator) {
    const TemperatureUnit unit = request.Unit;
    const TableValue from =
        ReadValue(TableNumber::From, request.From, DefaultBound(sensor, sensor.Tmin(), unit, 1), separator);
    if (from.Refusal) return {std::nullopt, from.Refusal};
    const TableValue to = ReadValue(TableNumber::To, request.To, DefaultBound(sensor, sensor.Tmax(), unit, -1), separator);
    if (to.Refusal) return {std::nullopt, to.Refusal};
    const TableValue step = ReadValue(TableNumber::Step, request.Step, 1, separator);
    if (step.Refusal) return {std::nullopt, step.Refusal};

    const auto refused = [](TableNumber number, TableFault fault, Extended value = 0) {
        return TablePlanOutcome{std::nullopt, TableRefusal{number, fault, std::nullopt, value}};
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
    return {TablePlan{sensor, unit, *first, *last, *units, request.Csv, request.Sensitivity}, std::nullopt};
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

std::string RangeEndText(Extended celsius, TemperatureUnit unit, std::string_view separator) {
    return UnitsText(RangeUnits(celsius, unit), unit, separator);
}

}  // namespace tarnvell
