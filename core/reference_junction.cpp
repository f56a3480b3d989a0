/*
 * Converts between a thermocouple's hot-end temperature and the EMF an instrument shows when its
 * terminals sit at T rather than 0 °C. It stores E(T) once and shifts every signal by it. At
 * builds a junction only for a thermocouple whose EMF at T exists. MeasuredEmfAt subtracts E(T)
 * from the hot end's EMF, and HotEndAt adds it back before inverting. The text functions parse and
 * write through the sensor as its own conversions do, and the throwing ones wrap the Try ones.
 */
#include "core/reference_junction.h"

#include "core/number_text.h"

namespace tarnvell {

std::optional<ReferenceJunction> ReferenceJunction::At(const Sensor& thermocouple, Extended celsius) {
    // A resistance thermometer has no EMF to subtract, so it gets no junction even when its range
    // holds T.
    if (!thermocouple.IsThermocouple()) return std::nullopt;
    const std::optional<Extended> emf = thermocouple.SignalAt(celsius);
    if (!emf) return std::nullopt;
    return ReferenceJunction(thermocouple, *emf);
}

std::optional<Extended> ReferenceJunction::MeasuredEmfAt(Extended hotEndCelsius) const {
    const std::optional<Extended> hotEnd = sensor_.SignalAt(hotEndCelsius);
    if (!hotEnd) return std::nullopt;
    // For example, with E(T) = 1.0 mV and a hot end of 4.0 mV, the instrument shows 3.0 mV.
    return *hotEnd - junctionEmf_;
}

// This reverses MeasuredEmfAt: with E(T) = 1.0 mV, a measured 3.0 mV is looked up as 4.0 mV. The
// sum is not checked here; TemperatureAt gives nothing when it lies outside the signal range.
std::optional<Extended> ReferenceJunction::HotEndAt(Extended measuredEmf) const {
    return sensor_.TemperatureAt(measuredEmf + junctionEmf_);
}

OrConvertFault<ConversionOutcome> ReferenceJunction::TryMeasuredEmf(std::string_view temperatureText,
                                                                    TemperatureUnit unit,
                                                                    std::string_view separator) const {
    // A clearing text returns Cleared before it is parsed, so the number rule never sees it.
    if (ClearsTheOtherField(temperatureText)) return ConversionOutcome::Cleared();
    const OrConvertFault<Extended> hotEnd = TryParseNumber(temperatureText, separator);
    if (!hotEnd.HasValue()) return hotEnd.Fault();
    const std::optional<Extended> emf = MeasuredEmfAt(ToCelsius(hotEnd.Value(), unit));
    if (!emf) return ConversionOutcome::OutOfRange();
    return ConversionOutcome::Converted(sensor_.SignalText(*emf, separator));
}

OrConvertFault<ConversionOutcome> ReferenceJunction::TryHotEndTemperature(std::string_view emfText,
                                                                          TemperatureUnit unit,
                                                                          std::string_view separator) const {
    if (ClearsTheOtherField(emfText)) return ConversionOutcome::Cleared();
    const OrConvertFault<Extended> emf = TryParseNumber(emfText, separator);
    if (!emf.HasValue()) return emf.Fault();
    // TemperatureFor writes the hot end in `unit` as the sensor writes temperatures, or gives
    // OutOfRange when the shifted EMF leaves the signal range.
    return sensor_.TemperatureFor(emf.Value() + junctionEmf_, unit, separator);
}

ConversionOutcome ReferenceJunction::MeasuredEmf(std::string_view temperatureText, TemperatureUnit unit,
                                                 std::string_view separator) const {
    return ValueOrRaise(TryMeasuredEmf(temperatureText, unit, separator));
}

ConversionOutcome ReferenceJunction::HotEndTemperature(std::string_view emfText, TemperatureUnit unit,
                                                       std::string_view separator) const {
    return ValueOrRaise(TryHotEndTemperature(emfText, unit, separator));
}

}  // namespace tarnvell
