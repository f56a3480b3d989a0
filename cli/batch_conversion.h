#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/converter_options.h"
#include "core/conversion.h"
#include "cli/streams.h"
#include "core/reference_junction.h"
#include "core/sensor.h"
#include "core/transmitter.h"

namespace tarnvell::cli {

// The longest line that is converted, in bytes, its line feed and a carriage return before it not
// counted. A longer line is refused with a message and an empty output line, and only its first
// bytes and its last few are kept while it is read, so memory stays bounded whatever the input.
inline constexpr std::size_t LongestLine = std::size_t{1} << 20;

// What a line leaves for standard error besides its output line: nothing, the message of a text that
// was refused, or a note on a current that saturates the transmitter (the line converted).
struct LineMessage {
    std::string Text;  // empty for none
    bool Refused = false;
};

// Converts texts one by one the way the window's other field would show them; with a reference
// junction, a thermocouple's EMF is the one measured against terminals at the junction's temperature.
// The directions of currents need a transmitter.
class BatchConverter {
public:
    BatchConverter(Sensor sensor, Direction way, TemperatureUnit unit, std::string separator,
                   std::optional<ReferenceJunction> junction = std::nullopt,
                   std::string outOfRangeText = std::string(OutOfRangeText),
                   std::optional<Transmitter> transmitter = std::nullopt,
                   std::string failureText = std::string(SensorFailureText));

    // Appends the output line for `text` (with its line feed) to `out`. For a text that is no number the
    // line is empty and the error message is returned (Refused), quoting a long text shortened
    // (Excerpt); for a current that saturates the transmitter (NE 43), the note saying so.
    LineMessage ConvertInto(std::string_view text, std::string& out) const;

    // The outcome for one text; throws EConvertError for a text that is no number.
    LoopOutcome Convert(std::string_view text) const;

    // Where a text that is longer than LongestLine, of which `start` is the beginning, stops being a
    // number, if that lies within `start`; start.size() otherwise.
    std::size_t StopInLongText(std::string_view start) const;

private:
    Sensor sensor_;
    Direction way_;
    TemperatureUnit unit_;
    std::string separator_;
    std::optional<ReferenceJunction> junction_;
    std::string outOfRangeText_;  // the line for a value outside the graduation's range
    std::optional<Transmitter> transmitter_;
    std::string failureText_;  // the line for a current that says the loop has failed
};

// Reads lines from file descriptor `in` until its end and writes one output line per input line to
// `out`, as soon as the lines have been read; a trailing carriage return is removed and a last line
// without a line feed still counts. Messages go to `messages` with their line number.
// Returns ExitConverted when every line converted, ExitTextsRefused otherwise. Throws OutputError
// when `out` cannot be written and std::runtime_error when `in` cannot be read, after writing what
// was converted before.
int ConvertStream(const BatchConverter& converter, int in, int out, MessageChannel& messages);

// Converts command-line texts; messages name the argument's position among the texts.
int ConvertTexts(const BatchConverter& converter, const std::vector<std::string>& texts, int out,
                 MessageChannel& messages);

}  // namespace tarnvell::cli
