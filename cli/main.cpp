// tarnvell-convert: the conversion core for scripts and logger files.

#include <unistd.h>

#include <clocale>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch_conversion.h"
#include "cli/converter_options.h"
#include "cli/reference_junction.h"
#include "cli/reference_table.h"
#include "cli/sensor_type.h"
#include "core/graduation_catalogue.h"
#include "core/number_text.h"
#include "core/temperature_units.h"

namespace {

using namespace tarnvell;
using namespace tarnvell::cli;

// The decimal separator of the user's locale, as the C library resolves LC_ALL, LC_NUMERIC and LANG.
std::string LocaleDecimalSeparator() {
    if (std::setlocale(LC_NUMERIC, "") == nullptr) return ".";  // an unknown locale falls back to "C"
    const char* point = std::localeconv()->decimal_point;
    std::string separator = point != nullptr && *point != '\0' ? point : ".";
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

std::string CatalogueLines(TemperatureUnit unit, const std::string& separator) {
    std::string text;
    for (const Graduation& g : GraduationCatalogue()) {
        text += std::to_string(g.Index) + '\t' + std::string(g.Designation) + '\t' + std::string(g.ItemText) + '\t' +
                std::string(g.SignalUnit) + '\t' + TemperatureText(FromCelsius(g.Tmin, unit), unit, separator) + '\t' +
                TemperatureText(FromCelsius(g.Tmax, unit), unit, separator) + '\t' + FormatGeneral(g.Smin, separator) +
                '\t' + FormatGeneral(g.Smax, separator) + '\n';
    }
    return text;
}

int Run(const std::vector<std::string>& arguments) {
    ConverterOptions options;
    try {
        options = ParseConverterArguments(arguments);
    } catch (const UsageError& error) {
        WriteAll(STDERR_FILENO, std::string("tarnvell-convert: ") + error.what() + '\n');
        return 2;
    }
    if (options.Action == Command::Help) {
        WriteAll(STDOUT_FILENO, ConverterHelp());
        return 0;
    }
    const std::string separator = options.Separator ? *options.Separator : LocaleDecimalSeparator();
    if (options.Action == Command::List) {
        WriteAll(STDOUT_FILENO, CatalogueLines(options.Unit, separator));
        return 0;
    }
    std::optional<ReferenceJunction> junction;
    std::optional<TablePlan> table;
    try {
        if (options.ReferenceJunction)
            junction.emplace(*options.ReferenceJunction, options.Sensor, separator, options.Unit);
        if (options.Action == Command::Table) table = PlanTable(options, separator);
    } catch (const UsageError& error) {
        WriteAll(STDERR_FILENO, std::string("tarnvell-convert: ") + error.what() + '\n');
        return 2;
    }
    if (table) {
        WriteAll(STDOUT_FILENO, TableText(*table, separator, junction));
        return 0;
    }
    const BatchConverter converter(options.Sensor, options.Way, options.Unit, separator, junction);
    if (!options.Texts.empty()) return ConvertTexts(converter, options.Texts, STDOUT_FILENO, STDERR_FILENO);
    return ConvertStream(converter, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        WriteAll(STDERR_FILENO, std::string("tarnvell-convert: ") + error.what() + '\n');
        return 2;
    }
}
