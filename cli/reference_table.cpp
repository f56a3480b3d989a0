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
    if (!(Abs(value) < 1e15L)) throw UsageError(option + " " + text + " is far outside every range");
    const auto units = std::llround(static_cast<long double>(value * UnitsPerDegree));  // exact in long double
    // The decimal with four places, read back, must be the very value given.
    if (static_cast<Extended>(units) / UnitsPerDegree != value)
        throw UsageError(option + " " + text + " has more than four decimals");
    return units;
}

std::string TemperatureText(std::int64_t units, std::string_view separator) {
    return FormatGeneral(static_cast<Extended>(units) / UnitsPerDegree, separator);
}

}  // namespace

TablePlan PlanTable(const ConverterOptions& options, std::string_view separator) {
    const Graduation& g = GraduationAt(options.Graduation);
    const std::int64_t tmin = static_cast<std::int64_t>(g.Tmin) * UnitsPerDegree;
    const std::int64_t tmax = static_cast<std::int64_t>(g.Tmax) * UnitsPerDegree;
    TablePlan plan;
    plan.Graduation = options.Graduation;
    plan.Csv = options.Csv;
    plan.First = options.From ? ReadUnits("--from", *options.From, separator) : tmin;
    plan.Last = options.To ? ReadUnits("--to", *options.To, separator) : tmax;
    plan.Step = options.Step ? ReadUnits("--step", *options.Step, separator) : UnitsPerDegree;

    const std::string range = TemperatureText(tmin, separator) + " to " + TemperatureText(tmax, separator) + " °C";
    if (plan.First < tmin || plan.First > tmax)
        throw UsageError("--from " + TemperatureText(plan.First, separator) + " is outside " +
                         std::string(g.Designation) + "'s range, " + range);
    if (plan.Last < tmin || plan.Last > tmax)
        throw UsageError("--to " + TemperatureText(plan.Last, separator) + " is outside " + std::string(g.Designation) +
                         "'s range, " + range);
    if (plan.First > plan.Last) throw UsageError("--from must not lie above --to");
    if (plan.Step < SmallestStep || plan.Step > LargestStep)
        throw UsageError("--step must lie between " + TemperatureText(SmallestStep, separator) + " and 100 °C");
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
        const bool thermocouple = KindOf(plan.Graduation) == GraduationKind::Thermocouple;
        text += CsvField("Temperature (°C)") + ',' + CsvField(thermocouple ? "EMF (mV)" : "Resistance (Ω)") + "\r\n";
    }
    for (std::int64_t units = plan.First; units <= plan.Last; units += plan.Step) {
        const std::string temperature = TemperatureText(units, lineSeparator);
        const ConversionOutcome signal = junction ? junction->MeasuredEmf(temperature, lineSeparator)
                                                  : TemperatureToSignal(temperature, plan.Graduation, lineSeparator);
        if (plan.Csv) {
            text += CsvField(temperature) + fieldSeparator + CsvField(signal.ShownText()) + "\r\n";
        } else {
            text += temperature + fieldSeparator + std::string(signal.ShownText()) + '\n';
        }
    }
    return text;
}

}  // namespace tarnvell::cli
