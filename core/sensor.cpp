/*
 * Gives SensorModel its default temperature writing and gives Sensor its text-to-text conversions.
 * A Sensor holds a name, a shared model and an optional method, and forwards every value
 * computation to the model. Each Try conversion first lets a clearing text through, then parses,
 * brings the temperature to °C, asks the model and writes the result. The plain variants wrap the
 * Try ones. Two free helpers snap a signal just past a range end back to that end, and write
 * temperatures by unit.
 */
#include "core/sensor.h"

#include <utility>

#include "core/graduation_sensor.h"
#include "core/number_text.h"

namespace tarnvell {

std::string SensorModel::WrittenTemperature(Extended celsius, TemperatureUnit unit,
                                            std::string_view separator) const {
    // The value is converted to `unit` before it is rounded, so a °F result keeps four decimals of
    // °F, not of °C.
    return FourDecimals(FromCelsius(celsius, unit), separator);
}

ConversionOutcome SensorModel::TemperatureFor(Extended signal, TemperatureUnit unit,
                                              std::string_view separator) const {
    // The default composes TemperatureAt with WrittenTemperature, so a model that overrides
    // WrittenTemperature changes this output too.
    const std::optional<Extended> celsius = TemperatureAt(signal);
    if (!celsius) return ConversionOutcome::OutOfRange();
    return ConversionOutcome::Converted(WrittenTemperature(*celsius, unit, separator));
}

// The name is the catalogue's designation, and the method is stored because a graduation converts
// differently by table or by equation.
Sensor::Sensor(GraduationIndex graduation, Method method)
    : name_(GraduationAt(graduation).Designation), model_(GraduationModel(graduation, method)), method_(method) {}

Sensor::Sensor(std::string name, std::shared_ptr<const SensorModel> model, std::optional<Method> method)
    : name_(std::move(name)), model_(std::move(model)), method_(method) {}

// The unit is decided by the model's kind, so every thermocouple model reports mV.
std::string_view Sensor::SignalUnit() const { return IsThermocouple() ? "mV" : "Ω"; }

OrConvertFault<ConversionOutcome> Sensor::TryToSignal(std::string_view temperatureText, TemperatureUnit unit,
                                                      std::string_view separator) const {
    if (ClearsTheOtherField(temperatureText)) return ConversionOutcome::Cleared();
    const OrConvertFault<Extended> temperature = TryParseNumber(temperatureText, separator);
    if (!temperature.HasValue()) return temperature.Fault();
    // The range is judged in °C after conversion: 32 °F is looked up as 0 °C.
    const std::optional<Extended> signal = SignalAt(ToCelsius(temperature.Value(), unit));
    if (!signal) return ConversionOutcome::OutOfRange();
    return ConversionOutcome::Converted(SignalText(*signal, separator));
}

OrConvertFault<ConversionOutcome> Sensor::TryToTemperature(std::string_view signalText, TemperatureUnit unit,
                                                           std::string_view separator) const {
    if (ClearsTheOtherField(signalText)) return ConversionOutcome::Cleared();
    const OrConvertFault<Extended> signal = TryParseNumber(signalText, separator);
    if (!signal.HasValue()) return signal.Fault();
    return TemperatureFor(signal.Value(), unit, separator);
}

ConversionOutcome Sensor::ToSignal(std::string_view temperatureText, TemperatureUnit unit,
                                   std::string_view separator) const {
    return ValueOrRaise(TryToSignal(temperatureText, unit, separator));
}

ConversionOutcome Sensor::ToTemperature(std::string_view signalText, TemperatureUnit unit,
                                        std::string_view separator) const {
    return ValueOrRaise(TryToTemperature(signalText, unit, separator));
}

OrConvertFault<ConversionOutcome> Sensor::TryToSensitivity(std::string_view temperatureText, TemperatureUnit unit,
                                                           std::string_view separator) const {
    if (ClearsTheOtherField(temperatureText)) return ConversionOutcome::Cleared();
    const OrConvertFault<Extended> temperature = TryParseNumber(temperatureText, separator);
    if (!temperature.HasValue()) return temperature.Fault();
    const std::optional<Extended> perCelsius = SensitivityAt(ToCelsius(temperature.Value(), unit));
    if (!perCelsius) return ConversionOutcome::OutOfRange();
    // mV/°C → µV/°C; a degree Fahrenheit is 5/9 of a degree Celsius, a kelvin is one.
    Extended perDegree = IsThermocouple() ? *perCelsius * 1000 : *perCelsius;
    // For example, 40 µV/°C becomes 22.2222 µV/°F, and a kelvin result is left as the per-°C
    // value.
    if (unit == TemperatureUnit::Fahrenheit) perDegree = perDegree * 5 / 9;
    return ConversionOutcome::Converted(FourDecimals(perDegree, separator));
}

ConversionOutcome Sensor::ToSensitivity(std::string_view temperatureText, TemperatureUnit unit,
                                        std::string_view separator) const {
    return ValueOrRaise(TryToSensitivity(temperatureText, unit, separator));
}

std::string Sensor::SensitivityUnit(TemperatureUnit unit) const {
    // This pairs with TryToSensitivity's scaling: thermocouples read µV because their mV slope was
    // multiplied by 1000.
    return std::string(IsThermocouple() ? "µV/" : "Ω/") + std::string(UnitSymbol(unit));
}

std::optional<Extended> EndWrittenAs(Extended signal, std::optional<RangeEnd> low, RangeEnd high) {
    const auto writtenAs = [signal](Extended end) {
        // Both sides are written with "." whatever the locale, since only their digits are
        // compared.
        return Abs(signal - end) < 1 && FourDecimals(signal, ".") == FourDecimals(end, ".");  // short texts only
    };
    // The low end is tried only when given and only for a signal below it; the high end only for
    // one above it. For example, 3904.8113 lies above a high end of 3904.81126…, but both write
    // 3904.8113, so it maps to 850 °C.
    if (low && signal < low->Signal && writtenAs(low->Signal)) return low->Celsius;
    if (signal > high.Signal && writtenAs(high.Signal)) return high.Celsius;
    return std::nullopt;
}

std::string TemperatureText(Extended value, TemperatureUnit unit, std::string_view separator) {
    // °C goes through FormatGeneral, while °F and K are always written with four decimals.
    if (unit == TemperatureUnit::Celsius) return FormatGeneral(value, separator);
    return FourDecimals(value, separator);
}

}  // namespace tarnvell
