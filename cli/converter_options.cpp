#include "cli/converter_options.h"

#include <algorithm>
#include <cctype>

namespace tarnvell::cli {
namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The number of bytes of the UTF-8 character that `text` starts with, 0 if it is no valid start.
std::size_t Utf8CharacterLength(const std::string& text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// One character that cannot be taken for part of a number's other syntax.
void CheckSeparator(const std::string& separator) {
    const bool oneCharacter = !separator.empty() && Utf8CharacterLength(separator) == separator.size();
    const bool clashes =
        separator.size() == 1 && std::string_view("0123456789+-eE ").find(separator[0]) != std::string_view::npos;
    if (!oneCharacter || clashes || static_cast<unsigned char>(separator[0]) < 0x20)
        throw UsageError("--separator needs one character that is not a digit, sign, blank or E, not '" + separator +
                         "'");
}

TemperatureUnit ReadUnit(const std::string& name) {
    const auto unit = FindTemperatureUnit(name);
    if (!unit) throw UsageError("--unit needs C, F or K, not '" + name + "'");
    return *unit;
}

}  // namespace

std::optional<GraduationIndex> FindGraduation(const std::string& name) {
    if (!name.empty() && name.size() <= 2 &&
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); })) {
        const int index = std::stoi(name);
        if (IsGraduationIndex(index)) return index;
        return std::nullopt;
    }
    const std::string wanted = Upper(name);
    for (const Graduation& g : GraduationCatalogue()) {
        if (g.Designation == wanted) return g.Index;
    }
    return std::nullopt;
}

ConverterOptions ParseConverterArguments(const std::vector<std::string>& arguments) {
    ConverterOptions options;
    std::optional<std::string> graduationName;
    std::optional<std::string> unit;
    std::optional<Direction> direction;
    bool list = false;
    bool help = false;
    bool table = false;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
            return arguments[++i];
        };
        auto once = [&](std::optional<std::string>& slot) {
            if (slot) throw UsageError(argument + " is given twice");
            slot = value();
        };
        if (optionsEnded || !(argument.starts_with("--") || argument == "-h")) {
            if (!graduationName)
                graduationName = argument;
            else
                options.Texts.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--list") {
            list = true;
        } else if (argument == "--to-signal" || argument == "--to-temperature") {
            const Direction way = argument == "--to-signal" ? Direction::ToSignal : Direction::ToTemperature;
            if (direction && *direction != way)
                throw UsageError("give either --to-signal or --to-temperature, not both");
            direction = way;
        } else if (argument == "--separator") {
            once(options.Separator);
            CheckSeparator(*options.Separator);
        } else if (argument == "--reference-junction") {
            once(options.ReferenceJunction);
        } else if (argument == "--table") {
            table = true;
        } else if (argument == "--from") {
            once(options.From);
        } else if (argument == "--to") {
            once(options.To);
        } else if (argument == "--step") {
            once(options.Step);
        } else if (argument == "--csv") {
            options.Csv = true;
        } else if (argument == "--unit") {
            once(unit);
            options.Unit = ReadUnit(*unit);
        } else {
            throw UsageError("unknown option " + argument + " (see --help)");
        }
    }

    if (help) {
        options.Action = Command::Help;
        return options;
    }
    if (list) {
        if (graduationName || direction || table) throw UsageError("--list takes no graduation, direction or text");
        options.Action = Command::List;
        return options;
    }
    const bool tableOptions = options.From || options.To || options.Step || options.Csv;
    if (tableOptions && !table) throw UsageError("--from, --to, --step and --csv belong to --table");
    if (!graduationName) throw UsageError("no graduation given (see --help)");
    const auto sensor = FindSensorType(*graduationName);
    if (!sensor)
        throw UsageError("unknown graduation '" + *graduationName +
                         "'; use a designation such as K or PT100, or an index 0 to 16 (see --list), or a "
                         "platinum sensor PT1000, PT500, PT200, CVD:R0,A,B,C or CVD-ALPHA:R0,α,δ,β (see --help)");
    options.Sensor = *sensor;
    if (table) {
        if (direction || !options.Texts.empty()) throw UsageError("--table takes no direction and no text");
        options.Action = Command::Table;
        return options;
    }
    if (!direction) throw UsageError("give --to-signal, --to-temperature or --table");
    options.Way = *direction;
    return options;
}

std::string ConverterHelp() {
    return R"(Usage:
  tarnvell-convert SENSOR --to-signal [--unit U] [--reference-junction T] [TEXT...]
  tarnvell-convert SENSOR --to-temperature [--unit U] [--reference-junction T] [TEXT...]
  tarnvell-convert SENSOR --table [--unit U] [--from T] [--to T] [--step S] [--csv]
                   [--reference-junction T]
  tarnvell-convert --list [--unit U]
  tarnvell-convert --help

Converts temperatures into thermocouple EMF (mV) or RTD resistance (Ω) and back: the seventeen
graduations by the same reference tables and the same 80-bit interpolation as the Tarnvell window,
and platinum sensors of other resistances by their Callendar–Van Dusen equation.

SENSOR is one of:
  a graduation  a designation in any letter case (S R B K N E J T PT100 PT10 CU50 CU100 B1 B2 BA1
                BA2 BA3) or its index 0 to 16. Method: the built-in table of the graduation, one
                value per 5 °C, with linear interpolation between entries, as in the window.
  PT1000, PT500, PT200
                platinum sensors of 1000, 500 and 200 Ω at 0 °C (any letter case), with the standard
                coefficients A = 3.9083e-3, B = -5.775e-7, C = -4.183e-12.
  CVD:R0,A,B,C  a platinum sensor from its calibration certificate: R0 in Ω, then A, B and C. C may
                be left out for a sensor used only at or above 0 °C; it is then 0.
  CVD-ALPHA:R0,α,δ,β
                the same from the α, δ, β form: A = α·(1 + δ/100), B = -α·δ/10⁴, C = -α·β/10⁸;
                β may be left out (0).
  Method for the platinum sensors: the Callendar–Van Dusen equation itself, no table, in 80-bit
  arithmetic, over -200 to 850 °C:
    R(t) = R0·(1 + A·t + B·t²)                   at and above 0 °C
    R(t) = R0·(1 + A·t + B·t² + C·(t - 100)·t³)  below 0 °C
  A resistance at or above R0 gives its temperature by the quadratic formula; one below R0 by
  Newton's method on the full equation, until a step no longer changes the temperature. Results
  have at most four decimals (1385.055, -.5); a result that rounds to zero is written 0.
  Coefficients are written with a full stop whatever the locale, since commas part them. Those that
  make no sensor (R0 not above 0 Ω, a resistance that does not rise all the way from -200 to
  850 °C, or is not above 0 Ω at -200 °C) are refused with status 2.

--to-signal       each TEXT is a temperature, as typed into the temperature field
--to-temperature  each TEXT is an EMF or a resistance, as typed into the signal field

Without TEXT arguments, standard input is read one text per line (a trailing carriage return is
removed) and one line is written per input line, in order, as the lines arrive. Each output line is
what the other field of the window would show: the result, an empty line for an empty text, "-" or
"+", or 温度超出范围 for a value outside the sensor's range.

A text that is no number gives an empty output line, so the output stays aligned with the input; its
error message goes to standard error with the line (or argument) number, the remaining texts are
still converted, and the exit status is 1 at the end. It is 0 when every text converted.

--unit U
    the unit of every temperature read or written: C (default), F or K, in any letter case. It
    applies to the texts of --to-signal, the results of --to-temperature, --reference-junction,
    --table's bounds, step and first column, and the ranges of --list. Temperatures are converted
    in 80-bit arithmetic (°C = (°F - 32) × 5 / 9, °C = K - 273.15) and judged in range in °C;
    temperatures in °F and K are written with at most four decimals. With C the output is exactly
    what it is without --unit.
--reference-junction T
    thermocouples only: the terminals (reference junction) are at T instead of 0 °C. With
    --to-signal the output is the EMF the instrument measures, E(t) - E(T); with --to-temperature a
    measured EMF E gives the hot-end temperature of E + E(T). E(T) is the graduation's own table
    value at T. T is read like a typed temperature and must lie in the graduation's range.
--table
    print the sensor's reference table: one line per temperature, the temperature and its signal
    separated by a tab.
--from T, --to T  the first and last temperature (default: the sensor's whole range)
--step S          the step, 0.1 to 100 degrees (default 1); T and S have at most four decimals
--csv             comma-separated values with a header line, quoted as RFC 4180 asks and with
                  "." as the decimal separator whatever the locale

--separator C  the decimal separator to read and write (default: the one of the user's locale,
               from LC_ALL, LC_NUMERIC or LANG)
--list         print the catalogue of the seventeen graduations as tab-separated lines: index,
               designation, item text, unit, Tmin, Tmax, Smin, Smax
--help, -h     print this text

A wrong sensor, coefficient, unit, option, junction temperature, bound or step prints a message on
standard error and exits with status 2, without output.

Examples:
  tarnvell-convert K --to-signal 100                          prints 4.0962
  tarnvell-convert pt100 --to-temperature 110                 prints 25.6959
  tarnvell-convert S --to-signal < temperatures.txt > emf.txt
  tarnvell-convert K --reference-junction 25 --to-temperature 3.0962    prints 100.0048
  tarnvell-convert K --reference-junction 25 --to-signal 100            prints 3.096
  tarnvell-convert S --table --from 0 --to 100 --step 10 --csv > s.csv
  tarnvell-convert PT1000 --to-signal 100 -100                prints 1385.055 and 602.5584
  tarnvell-convert PT1000 --to-temperature 1385.055           prints 100
  tarnvell-convert CVD:100,3.9083e-3,-5.775e-7,-4.183e-12 --to-signal 100     prints 138.5055
  tarnvell-convert CVD-ALPHA:100,0.00385055,1.4998,0.10863 --to-temperature 138.5055
  tarnvell-convert K --unit F --to-signal 212                 prints 4.0962
  tarnvell-convert K --unit K --to-temperature 4.0962         prints 373.15
  tarnvell-convert K --unit F --table --from 32 --to 212 --step 90
)";
}

}  // namespace tarnvell::cli
