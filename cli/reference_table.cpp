#include "cli/reference_table.h"

#include <cmath>

#include "cli/message_text.h"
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
Extended DecimalValue(const std::string& text, std::string_view separator) {
    try {
        return ParseNumber(WithoutTrailingZeroDecimals(text, separator), separator);
    } catch (const EConvertError&) {
        ParseNumber(text, separator);  // the error of the text as it was given
        throw;
    }
}

TemperatureOption ReadOption(std::string name, const std::optional<std::string>& given, Extended fallback,
                             std::string_view separator) {
    TemperatureOption option{std::move(name), given ? *given : FormatGeneral(fallback, separator), fallback};
    if (!given) return option;
    try {
        option.Value = DecimalValue(*given, separator);
    } catch (const EConvertError& error) {
        throw UsageError(option.Name + ": " + ShortenedMessage(error));
    }
    return option;
}

// The option's value in units of 0.0001 °C; refused when it has finer decimals. Its magnitude has been
// checked against a range, so the units fit.
std::int64_t Units(const TemperatureOption& option) {
    const auto units = std::llround(static_cast<long double>(option.Value * UnitsPerDegree));  // exact in long double
    // The decimal with four places, read back, must be the very value given.
    if (static_cast<Extended>(units) / UnitsPerDegree != option.Value)
        throw UsageError(option.Name + " " + Shortened(option.Text) + " has more than four decimals");
    return units;
}

Extended Degrees(std::int64_t units) { return static_cast<Extended>(units) / UnitsPerDegree; }

std::string UnitsText(std::int64_t units, TemperatureUnit unit, std::string_view separator) {
    return TemperatureText(Degrees(units), unit, separator);
}

// A temperature of the sensor's range (°C) in whole units of the table's unit; the bounds are whole °C,
// which °F and K write with at most two decimals.
std::int64_t RangeUnits(Extended celsius, TemperatureUnit unit) {
    return std::llround(static_cast<long double>(FromCelsius(celsius, unit) * UnitsPerDegree));
}

// A bound as a message about its range quotes it: as typed, shortened when it is long, since the
// value written with four decimals may be the range's very end ("2498.00004" °F as 2498) or thousands
// of digits long ("1e4000"). In °C the general format of the value ("1E300"), unless that text is not
// the value itself ("1370.00000000000001" as 1370).
std::string QuotedBound(const TemperatureOption& bound, TemperatureUnit unit, std::string_view separator) {
    if (unit == TemperatureUnit::Celsius) {
        const std::string general = FormatGeneral(bound.Value, separator);
        if (ParseNumber(general, separator) == bound.Value) return general;
    }
    return Shortened(bound.Text);
}

// A bound, in the table's unit, must lie in the sensor's range, which is judged in °C.
void CheckWithinRange(const TemperatureOption& bound, const SensorType& sensor, TemperatureUnit unit,
                      std::string_view separator) {
    const Extended celsius = ToCelsius(bound.Value, unit);
    if (celsius >= sensor.Tmin() && celsius <= sensor.Tmax()) return;
    throw UsageError(bound.Name + " " + QuotedBound(bound, unit, separator) + " is outside " +
                     Shortened(sensor.Name()) + "'s range, " +
                     UnitsText(RangeUnits(sensor.Tmin(), unit), unit, separator) + " to " +
                     UnitsText(RangeUnits(sensor.Tmax(), unit), unit, separator) + ' ' + std::string(UnitSymbol(unit)));
}

}  // namespace

TablePlan PlanTable(const ConverterOptions& options, std::string_view separator) {
    const SensorType& sensor = options.Sensor;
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
