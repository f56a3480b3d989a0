// tarnvell-convert: the conversion core for scripts and logger files.

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#ifndef __wasi__
#include <csignal>
#endif
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch_conversion.h"
#include "cli/converter_options.h"
#include "cli/reference_junction.h"
#include "cli/reference_table.h"
#include "cli/streams.h"
#include "cli/transmitter.h"
#include "core/conversion.h"
#include "core/graduation_catalogue.h"
#include "core/number_text.h"
#include "core/temperature_units.h"

namespace {

using namespace tarnvell;
using namespace tarnvell::cli;

// The decimal separator of the user's locale, as the C library resolves LC_ALL, LC_NUMERIC and LANG.
std::string LocaleDecimalSeparator() {
#ifdef __wasi__
    // WASI's C library has no locale data: the runner (web/run-wasi.mjs) resolves the locale with the
    // C library of its system and hands over the decimal point.
    if (const char* point = std::getenv("TARNVELL_DECIMAL_POINT"); point != nullptr && *point != '\0') return point;
#endif
    if (std::setlocale(LC_NUMERIC, "") == nullptr) return ".";  // an unknown locale falls back to "C"
    const char* point = std::localeconv()->decimal_point;
    std::string separator = point != nullptr && *point != '\0' ? point : ".";
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

// The seventeen graduations with the ranges of the method: the tables', or the equations'.
std::string CatalogueLines(TemperatureUnit unit, Method method, const std::string& separator) {
    std::string text;
    for (const Graduation& g : GraduationCatalogue()) {
        const Sensor sensor(g.Index, method);
        text += std::to_string(g.Index) + '\t' + std::string(g.Designation) + '\t' + std::string(g.ItemText) + '\t' +
                std::string(g.SignalUnit) + '\t' + TemperatureText(FromCelsius(sensor.Tmin(), unit), unit, separator) +
                '\t' + TemperatureText(FromCelsius(sensor.Tmax(), unit), unit, separator) + '\t' +
                sensor.SignalText(sensor.Smin(), separator) + '\t' + sensor.SignalText(sensor.Smax(), separator) + '\n';
    }
    return text;
}

int Run(const std::vector<std::string>& arguments, MessageChannel& messages) {
    ConverterOptions options;
    try {
        options = ParseConverterArguments(arguments);
    } catch (const UsageError& error) {
        messages.Write(error.what());
        return ExitUsage;
    }
    if (options.Action == Command::Help) {
        WriteAll(STDOUT_FILENO, ConverterHelp());
        return ExitConverted;
    }
    if (options.Action == Command::Version) {
        WriteAll(STDOUT_FILENO, ConverterVersion());
        return ExitConverted;
    }
    const std::string separator = options.Separator ? *options.Separator : LocaleDecimalSeparator();
    if (options.Action == Command::List) {
        WriteAll(STDOUT_FILENO, CatalogueLines(options.Unit, options.Method, separator));
        return ExitConverted;
    }
    std::optional<ReferenceJunction> junction;
    std::optional<TablePlan> table;
    std::optional<Transmitter> transmitter;
    try {
        if (options.ReferenceJunction)
            junction = ReadReferenceJunction(*options.ReferenceJunction, options.Sensor, separator, options.Unit);
        if (options.Transmitter)
            transmitter = ReadTransmitter(*options.Transmitter, options.Sensor, separator, options.Unit);
        if (options.Action == Command::Table) table = PlanTable(options, separator);
    } catch (const UsageError& error) {
        messages.Write(error.what());
        return ExitUsage;
    }
    if (table) {
        WriteAll(STDOUT_FILENO, TableText(*table, separator, junction));
        return ExitConverted;
    }
    // --out-of-range's text stands for a failed loop's line as well.
    const BatchConverter converter(options.Sensor, options.Way, options.Unit, separator, junction,
                                   options.OutOfRange.value_or(std::string(OutOfRangeText)), transmitter,
                                   options.OutOfRange.value_or(std::string(SensorFailureText)));
    if (!options.Texts.empty()) return ConvertTexts(converter, options.Texts, STDOUT_FILENO, messages);
    return ConvertStream(converter, STDIN_FILENO, STDOUT_FILENO, messages);
}

// A write to a reader that has gone away raises SIGPIPE, which would end the run in the middle of a
// message to standard error as well. It is ignored, and only standard output's reader going away ends
// the run by that signal, as usual; returns whether it did before (a parent may have it ignored).
bool IgnoreBrokenPipeSignal() {
#ifdef __wasi__
    return false;  // WASI has no signals: a write to a closed pipe only fails
#else
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction previous {};
    if (sigaction(SIGPIPE, &ignore, &previous) != 0) return false;
    return previous.sa_handler == SIG_DFL;
#endif
}

void EndByBrokenPipe() {
#ifndef __wasi__
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const bool brokenPipeEnds = IgnoreBrokenPipeSignal();
    MessageChannel messages(STDERR_FILENO);
    int status = ExitInputOutput;
    try {
        status = Run(std::vector<std::string>(argv + 1, argv + argc), messages);
    } catch (const OutputError& error) {
        if (error.BrokenPipe() && brokenPipeEnds) EndByBrokenPipe();
        messages.Write(error.what());
    } catch (const std::bad_alloc&) {
        messages.Write("out of memory");
    } catch (const std::exception& error) {
        messages.Write(error.what());
    }
    // The output is complete, but a message about a refused text is lost: the run failed as well. A
    // usage error keeps its own status.
    if (messages.Lost() && status == ExitTextsRefused) status = ExitInputOutput;
    return status;
}
