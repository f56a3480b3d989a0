#include "cli/reference_table.h"

#include <string>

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

std::string Wording(const TableRefusal& refusal, const ConverterOptions& options, std::string_view separator) {
    const std::string name = OptionName(refusal.Number);
    const TemperatureUnit unit = options.Unit;
    const std::string symbol(UnitSymbol(unit));
    switch (refusal.Fault) {
        case TableFault::NoNumber:
            return name + ": " + refusal.Detail;
        case TableFault::MoreThanFourDecimals:
            return name + " " + GivenText(options, refusal.Number).value_or("") + " has more than four decimals";
        case TableFault::OutsideTheRange:
            return name + " " + TemperatureText(refusal.Value, unit, separator) + " is outside " +
                   options.Sensor.Name() + "'s range, " + RangeEndText(options.Sensor.Tmin(), unit, separator) +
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
    const TableRequest request{options.From, options.To, options.Step, options.Unit, options.Csv};
    const TablePlanOutcome outcome = tarnvell::PlanTable(options.Sensor, request, separator);
    if (outcome.Refusal) throw UsageError(Wording(*outcome.Refusal, options, separator));
    return *outcome.Plan;
}

}  // namespace tarnvell::cli
