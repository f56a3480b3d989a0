#include "cli/reference_table.h"

#include <cmath>

#include "core/conversion.h"
#include "core/number_text.h"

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

// The option's value in units of 0.0001 °C; refused when it has finer decimals. Its magnitude has been
// checked against a range, so the units fit.
std::int64_t Units(const TemperatureOption& option) {
    const auto units = std::llround(option.Value * UnitsPerDegree);
    // The decimal with four places, read back, must be the very value given.
    if (static_cast<Extended>(units) / UnitsPerDegree != option.Value)
        throw UsageError(option.Name + " " + option.Text + " has more than four decimals");
    return units;
}

void CheckWithinRange(const TemperatureOption& bound, const Graduation& g, std::string_view separator) {
    if (bound.Value >= g.Tmin && bound.Value <= g.Tmax) return;
    throw UsageError(bound.Name + " " + FormatGeneral(bound.Value, separator) + " is outside " +
                     std::string(g.Designation) + "'s range, " + FormatGeneral(g.Tmin, separator) + " to " +
                     FormatGeneral(g.Tmax, separator) + " °C");
}

std::string TemperatureText(std::int64_t units, std::string_view separator) {
    return FormatGeneral(static_cast<Extended>(units) / UnitsPerDegree, separator);
}

}  // namespace

TablePlan PlanTable(const ConverterOptions& options, std::string_view separator) {
    const Graduation& g = GraduationAt(options.Graduation);
    const TemperatureOption from = ReadOption("--from", options.From, g.Tmin, separator);
    const TemperatureOption to = ReadOption("--to", options.To, g.Tmax, separator);
    const TemperatureOption step = ReadOption("--step", options.Step, 1, separator);
    CheckWithinRange(from, g, separator);
    CheckWithinRange(to, g, separator);
    const std::string stepRange = "--step must lie between " + TemperatureText(SmallestStep, separator) + " and 100 °C";
    if (!(std::fabs(step.Value) <= 100)) throw UsageError(stepRange);

    TablePlan plan;
    plan.Graduation = options.Graduation;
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
        const bool thermocouple = GraduationAt(plan.Graduation).IsThermocouple();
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
