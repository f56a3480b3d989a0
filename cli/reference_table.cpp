#include "cli/reference_table.h"

#include <string>

#include "cli/message_text.h"
#include "core/number_text.h"

namespace tarnvell::cli {
namespace {

std::string OptionName(TableNumber number) {
    switch (number) {
        case TableNumber::To:
            return "--to";
        case TableNumber::Step:
            return "--step";
        case TableNumber::From:
            break;
    }
    return "--from";
}

const std::optional<std::string>& GivenText(const ConverterOptions& options, TableNumber number) {
    switch (number) {
        case TableNumber::To:
            return options.To;
        case TableNumber::Step:
            return options.Step;
        case TableNumber::From:
            break;
    }
    return options.From;
}

// A bound as a message about its range quotes it: as typed, shortened when it is long, since the
// value written with four decimals may be the range's very end ("2498.00004" °F as 2498) or thousands
// of digits long ("1e4000"). In °C the general format of the value ("1E300"), unless that text is not
// the value itself ("1370.00000000000001" as 1370).
std::string QuotedBound(const std::string& typed, Extended value, TemperatureUnit unit, std::string_view separator) {
    if (unit == TemperatureUnit::Celsius) {
        const std::string general = FormatGeneral(value, separator);
        if (ParseNumber(general, separator) == value) return general;
    }
    return Shortened(typed);
}

std::string Wording(const TableRefusal& refusal, const ConverterOptions& options, std::string_view separator) {
    const std::string name = OptionName(refusal.Number);
    const std::string typed = GivenText(options, refusal.Number).value_or("");
    const TemperatureUnit unit = options.Unit;
    const std::string symbol(UnitSymbol(unit));
    switch (refusal.Fault) {
        case TableFault::NoNumber:
            return name + ": " + ShortenedMessage(EConvertError(*refusal.NoNumber));
        case TableFault::MoreThanFourDecimals:
            return name + " " + Shortened(typed) + " has more than four decimals";
        case TableFault::OutsideTheRange:
            return name + " " + QuotedBound(typed, refusal.Value, unit, separator) + " is outside " +
                   Shortened(options.Sensor.Name()) + "'s range, " + RangeEndText(options.Sensor.Tmin(), unit, separator) +
                   " to " + RangeEndText(options.Sensor.Tmax(), unit, separator) + ' ' + symbol;
        case TableFault::FromAboveTo:
            return "--from must not lie above --to";
        case TableFault::StepOutsideItsRange:
            break;
    }
    return "--step must lie between " +
           FormatGeneral(static_cast<Extended>(SmallestTableStep) / Extended(UnitsPerDegree), separator) +
           " and 100 " + symbol;
}

}  // namespace

TablePlan PlanTable(const ConverterOptions& options, std::string_view separator) {
    const TableRequest request{options.From, options.To, options.Step, options.Unit, options.Csv,
                               options.SensitivityColumn};
    const TablePlanOutcome outcome = tarnvell::PlanTable(options.Sensor, request, separator);
    if (outcome.Refusal) throw UsageError(Wording(*outcome.Refusal, options, separator));
    return *outcome.Plan;
}

}  // namespace tarnvell::cli
