#include "cli/reference_junction.h"

#include "cli/converter_options.h"
#include "cli/message_text.h"
#include "core/number_text.h"

namespace tarnvell::cli {
namespace {

// The texts that empty the other field in the window do the same here.
bool ClearsTheOtherField(std::string_view text) { return text.empty() || text == "-" || text == "+"; }

}  // namespace

ReferenceJunction::ReferenceJunction(std::string_view temperatureText, const SensorType& sensor,
                                     std::string_view separator, TemperatureUnit unit)
    : sensor_(sensor), unit_(unit), junctionEmf_(0) {
    if (!sensor.IsThermocouple())
        throw UsageError("--reference-junction applies to thermocouples only; " + Shortened(sensor.Name()) +
                         " is a resistance thermometer");
    Extended t = 0;
    try {
        t = ParseNumber(temperatureText, separator);
    } catch (const EConvertError& error) {
        throw UsageError("--reference-junction: " + ShortenedMessage(error));
    }
    const auto emf = sensor.SignalAt(ToCelsius(t, unit));
    if (!emf) {
        const std::string symbol(UnitSymbol(unit));
        throw UsageError("--reference-junction " + Shortened(temperatureText) + ' ' + symbol +
                         " is outside the range of " + sensor.Name() + ", " +
                         TemperatureText(FromCelsius(sensor.Tmin(), unit), unit, separator) + " to " +
                         TemperatureText(FromCelsius(sensor.Tmax(), unit), unit, separator) + ' ' + symbol);
    }
    junctionEmf_ = *emf;
}

ConversionOutcome ReferenceJunction::MeasuredEmf(std::string_view temperatureText, std::string_view separator) const {
    if (ClearsTheOtherField(temperatureText)) return ConversionOutcome::Cleared();
    const auto hotEnd = sensor_.SignalAt(ToCelsius(ParseNumber(temperatureText, separator), unit_));
    if (!hotEnd) return ConversionOutcome::OutOfRange();
    return ConversionOutcome::Converted(FormatGeneral(*hotEnd - junctionEmf_, separator));
}

ConversionOutcome ReferenceJunction::HotEndTemperature(std::string_view emfText, std::string_view separator) const {
    if (ClearsTheOtherField(emfText)) return ConversionOutcome::Cleared();
    return sensor_.TemperatureFor(ParseNumber(emfText, separator) + junctionEmf_, unit_, separator);
}

}  // namespace tarnvell::cli
