#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/conversion_method.h"
#include "core/sensor.h"
#include "core/temperature_units.h"

namespace tarnvell::cli {

// What each text is converted into: its signal, its temperature or the sensitivity at it; the last three
// go with a transmitter: a temperature into its loop current, a current into its temperature, and a
// current into the sensor's signal at that temperature.
enum class Direction { ToSignal, ToTemperature, Sensitivity, ToCurrent, FromCurrent, CurrentToSignal };

enum class Command { Convert, Table, List, Help, Version };

// What the command line asks for. Texts are converted in the given order; with no text, standard input
// is read line by line. Number texts of options stay texts here: they are read with the decimal
// separator, which is known only once the locale has been consulted.
struct ConverterOptions {
    Command Action = Command::Convert;
    tarnvell::Sensor Sensor;  // a graduation, or a platinum sensor by its equation
    tarnvell::Method Method = tarnvell::Method::Table;  // --method: how a graduation converts
    Direction Way = Direction::ToSignal;
    TemperatureUnit Unit = TemperatureUnit::Celsius;  // --unit: of every temperature read or written
    std::vector<std::string> Texts;
    std::optional<std::string> Separator;          // --separator; otherwise the locale's
    std::optional<std::string> ReferenceJunction;  // --reference-junction T, °C
    std::optional<std::string> From, To, Step;     // --table bounds and step, °C
    bool Csv = false;                              // --table as comma-separated values
    bool SensitivityColumn = false;                // --table --sensitivity: a third column
    std::optional<std::string> OutOfRange;         // --out-of-range TEXT, shown instead of 温度超出范围
    // The 4–20 mA transmitter: --transmitter LRV,URV, in --unit, read once the sensor is known.
    std::optional<std::string> Transmitter;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Arguments without the program name. Throws UsageError, whose message goes to standard error with
// exit status 2, for a wrong sensor or option.
ConverterOptions ParseConverterArguments(const std::vector<std::string>& arguments);

// The sensor a name gives (see FindSensor), a graduation converted by `method`; nothing for a name of no
// sensor. Throws UsageError, naming the sensor, for coefficients that are no numbers, too few or too
// many, or make no sensor.
std::optional<tarnvell::Sensor> FindSensorType(const std::string& name,
                                               tarnvell::Method method = tarnvell::Method::Table);

// The help text for --help.
std::string ConverterHelp();

// The line for --version: the program's name and version.
std::string ConverterVersion();

}  // namespace tarnvell::cli
