#include "core/reference_junction.h"

#include "core/number_text.h"

namespace tarnvell {

std::optional<ReferenceJunction> ReferenceJunction::At(const Sensor& thermocouple, Extended celsius) {
    if (!thermocouple.IsThermocouple()) return std::nullopt;
    const std::optional<Extended> emf = thermocouple.SignalAt(celsius);
    if (!emf) return std::nullopt;
    return ReferenceJunction(thermocouple, *emf);
}

std::optional<Extended> ReferenceJunction::MeasuredEmfAt(Extended hotEndCelsius) const {
    const std::optional<Extended> hotEnd = sensor_.SignalAt(hotEndCelsius);
    if (!hotEnd) return std::nullopt;
    return *hotEnd - junctionEmf_;
}

std::optional<Extended> ReferenceJunction::HotEndAt(Extended measuredEmf) const {
    return sensor_.TemperatureAt(measuredEmf + junctionEmf_);
}

ConversionOutcome ReferenceJunction::MeasuredEmf(std::string_view temperatureText, TemperatureUnit unit,
                                                 std::string_view separator) const {
    if (ClearsTheOtherField(temperatureText)) return ConversionOutcome::Cleared();
    const std::optional<Extended> emf = MeasuredEmfAt(ToCelsius(ParseNumber(temperatureText, separator), unit));
    if (!emf) return ConversionOutcome::OutOfRange();
    return ConversionOutcome::Converted(sensor_.SignalText(*emf, separator));
}

ConversionOutcome ReferenceJunction::HotEndTemperature(std::string_view emfText, TemperatureUnit unit,
                                                       std::string_view separator) const {
    if (ClearsTheOtherField(emfText)) return ConversionOutcome::Cleared();
    return sensor_.TemperatureFor(ParseNumber(emfText, separator) + junctionEmf_, unit, separator);
}

}  // namespace tarnvell
