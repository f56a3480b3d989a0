/*
 * Reads --reference-junction for a sensor by refusing resistance thermometers, parsing the text
 * with the given separator and converting it from `unit` to °C. ReferenceJunction::At then judges
 * it, and each failure becomes a UsageError that quotes the text shortened.
 */
#include "cli/reference_junction.h"

#include <optional>
#include <string>

#include "cli/converter_options.h"
#include "cli/message_text.h"
#include "core/number_text.h"

namespace tarnvell::cli {

ReferenceJunction ReadReferenceJunction(std::string_view temperatureText, const Sensor& sensor,
                                        std::string_view separator, TemperatureUnit unit) {
    // Checked before parsing, so a resistance thermometer is refused even when the text is no
    // number.
    if (!sensor.IsThermocouple())
        throw UsageError("--reference-junction applies to thermocouples only; " + Shortened(sensor.Name()) +
                         " is a resistance thermometer");
    Extended t = 0;
    try {
        t = ParseNumber(temperatureText, separator);
    } catch (const EConvertError& error) {
        throw UsageError("--reference-junction: " + ShortenedMessage(error));
    }
    // ReferenceJunction::At gives nothing for a temperature outside the sensor's range.
    const std::optional<ReferenceJunction> junction = ReferenceJunction::At(sensor, ToCelsius(t, unit));
    if (!junction) {
        const std::string symbol(UnitSymbol(unit));
        // The range ends are written back in the user's unit and separator, matching how the text
        // was typed.
        throw UsageError("--reference-junction " + Shortened(temperatureText) + ' ' + symbol +
                         " is outside the range of " + sensor.Name() + ", " +
                         TemperatureText(FromCelsius(sensor.Tmin(), unit), unit, separator) + " to " +
                         TemperatureText(FromCelsius(sensor.Tmax(), unit), unit, separator) + ' ' + symbol);
    }
    return *junction;
}

}  // namespace tarnvell::cli
