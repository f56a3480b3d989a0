/*
 * Turns the text of --transmitter into a ranged Transmitter. The text is split at commas into
 * exactly two ends. Each end is read with a full stop and converted from `unit` to °C, and
 * Transmitter::Ranged judges the pair. Each refusal becomes a UsageError that quotes the part of
 * the text at fault.
 */
#include "cli/transmitter.h"

#include <array>
#include <string>
#include <vector>

#include "cli/converter_options.h"
#include "cli/message_text.h"
#include "core/number_text.h"
#include "core/sensor_name.h"

namespace tarnvell::cli {

Transmitter ReadTransmitter(std::string_view text, const Sensor& sensor, std::string_view separator,
                            TemperatureUnit unit) {
    const std::vector<std::string_view> ends = TextsBetweenCommas(text);
    if (ends.size() != 2)
        throw UsageError("--transmitter needs LRV,URV: two temperatures parted by a comma, not '" + Shortened(text) +
                         "'");
    std::array<Extended, 2> celsius{};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // The ends are read with "." whatever `separator` is, so "-50.5,150" gives -50.5 and 150
        // in every locale.
        const OrConvertFault<Extended> end = TryParseNumber(ends[i], ".");
        if (!end.HasValue())
            throw UsageError("--transmitter: " + ShortenedMessage(EConvertError(end.Fault())) +
                             " (LRV and URV are written with a full stop and parted by a comma)");
        celsius[i] = ToCelsius(end.Value(), unit);
    }
    const Transmitter::Ranging ranging = Transmitter::Ranged(sensor, celsius[0], celsius[1]);
    if (ranging.Made) return *ranging.Made;
    if (ranging.Refusal == Transmitter::Fault::NotRising)
        throw UsageError("--transmitter needs LRV below URV, not '" + Shortened(text) + "'");
    // LowerOutOfRange blames the first end's text, and any other refusal left here blames the
    // second.
    const std::string_view outside = ranging.Refusal == Transmitter::Fault::LowerOutOfRange ? ends[0] : ends[1];
    const std::string symbol(UnitSymbol(unit));
    // The sensor's limits are converted back to the user's unit, so the message compares like with
    // like.
    throw UsageError("--transmitter " + Shortened(outside) + ' ' + symbol + " is outside the range of " +
                     Shortened(sensor.Name()) + ", " +
                     TemperatureText(FromCelsius(sensor.Tmin(), unit), unit, separator) + " to " +
                     TemperatureText(FromCelsius(sensor.Tmax(), unit), unit, separator) + ' ' + symbol);
}

}  // namespace tarnvell::cli
