#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/converter_options.h"
#include "cli/reference_junction.h"
#include "cli/sensor_type.h"

namespace tarnvell::cli {

// Converts texts one by one the way the window's other field would show them; with a reference
// junction, a thermocouple's EMF is the one measured against terminals at the junction's temperature.
class BatchConverter {
public:
    BatchConverter(SensorType sensor, Direction way, TemperatureUnit unit, std::string separator,
                   std::optional<ReferenceJunction> junction = std::nullopt);

    // Appends the output line for `text` (with its line feed) to `out`. For a text that is no number the
    // line is empty and the error message is returned; otherwise the result is empty.
    std::string ConvertInto(std::string_view text, std::string& out) const;

    // The outcome for one text; throws EConvertError for a text that is no number.
    ConversionOutcome Convert(std::string_view text) const;

private:
    SensorType sensor_;
    Direction way_;
    TemperatureUnit unit_;
    std::string separator_;
    std::optional<ReferenceJunction> junction_;
};

// Reads lines from file descriptor `in` until its end and writes one output line per input line to
// `out`, each batch of lines as soon as it has been read; a trailing carriage return is removed and
// a last line without a line feed still counts. Error messages go to `err` with their line number.
// Returns 0 when every line converted, 1 otherwise.
int ConvertStream(const BatchConverter& converter, int in, int out, int err);

// Converts command-line texts; error messages name the argument's position among the texts.
int ConvertTexts(const BatchConverter& converter, const std::vector<std::string>& texts, int out, int err);

// Writes all of `data` to a file descriptor, retrying after interruptions and partial writes.
void WriteAll(int fd, std::string_view data);

}  // namespace tarnvell::cli
