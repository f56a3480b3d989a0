/*
 * Turns the program's arguments into ConverterOptions in two passes, and supplies the help and
 * version texts. ReadArguments walks the arguments with an ArgumentCursor and sorts them into
 * words (the graduation first, then the texts) and options. TakeOption records each option in a
 * GivenArguments, checking a separator, unit or method value as soon as it is read and refusing a
 * second use of a valued option. CommandOf then settles which command the whole line asks for, by
 * a fixed precedence of help, version, list, table and conversion, refuses options that do not go
 * with it, and resolves the sensor through FindSensorType. Each refusal is a UsageError thrown at
 * the first problem met, so only one problem is reported per run.
 */
#include "cli/converter_options.h"

#include <utility>

#include "cli/message_text.h"
#include "core/character_classes.h"
#include "core/number_text.h"
#include "core/program_version.h"
#include "core/sensor_catalogue.h"
#include "core/utf8.h"

namespace tarnvell::cli {
namespace {

// Code points that print nothing visible or change how the text around them is shown: controls,
// format characters (direction marks, joiners, the byte order mark), blanks and line separators,
// combining marks, variation selectors, private use and noncharacters.
constexpr struct {
    // Both bounds are inclusive; a single code point is a range whose First equals its Last.
    char32_t First, Last;
} Unprintable[] = {
    {0x0000, 0x0020},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x0300, 0x036F},    {0x0483, 0x0489},
    {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},    {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x1680, 0x1680},   {0x180B, 0x180F},   {0x1AB0, 0x1AFF},    {0x1DC0, 0x1DFF},
    {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},   {0x20D0, 0x20FF},    {0x3000, 0x3000},
    {0x3164, 0x3164},   {0xD800, 0xF8FF},   {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},    {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},  {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
};

// A code point is printable unless one of the ranges holds it, or it is one of the two code points
// that end a plane.
bool IsPrintable(char32_t codePoint) {
    // Masking drops the lowest bit and every bit above the low sixteen. 0x1FFFF & 0xFFFE is
    // 0xFFFE, so it is refused. 0xFFFD gives 0xFFFC and goes on to the ranges.
    if ((codePoint & 0xFFFE) == 0xFFFE) return false;  // U+FFFE, U+FFFF and their likes in every plane
    for (const auto& range : Unprintable) {
        if (codePoint >= range.First && codePoint <= range.Last) return false;
    }
    return true;
}

// One printable character, in valid UTF-8, that cannot be taken for part of a number's other syntax: no
// digit and no sign of any script, and no exponent letter.
void CheckSeparator(const std::string& separator) {
    char32_t codePoint = 0;
    // The number of bytes DecodeUtf8Character took must be the whole separator: "," passes and
    // ",," does not.
    const bool oneCharacter = DecodeUtf8Character(separator, codePoint) == separator.size() && !separator.empty();
    // Only the two ASCII exponent letters are compared here; digits and signs of any script are
    // left to IsDecimalDigit and IsSignCharacter.
    const bool clashes =
        IsDecimalDigit(codePoint) || IsSignCharacter(codePoint) || codePoint == 'e' || codePoint == 'E';
    // Any one of the three failures gives the same message, quoting the value shortened.
    if (!oneCharacter || clashes || !IsPrintable(codePoint))
        throw UsageError("--separator needs one printable character that is not a digit, sign, blank or E, not '" +
                         Shortened(separator) + "'");
}

// FindTemperatureUnit decides which names are accepted. An unknown one is refused, quoted
// shortened.
TemperatureUnit ReadUnit(const std::string& name) {
    const auto unit = FindTemperatureUnit(name);
    if (!unit) throw UsageError("--unit needs C, F or K, not '" + Shortened(name) + "'");
    return *unit;
}

// FindMethod decides which names are accepted. An unknown one is refused, quoted as given.
Method ReadMethod(const std::string& name) {
    const auto method = FindMethod(name);
    if (!method) throw UsageError("--method needs table or equation, not '" + name + "'");
    return *method;
}

}  // namespace

// FindSensor reports one of three things. A name with a malformed number gives NoNumber, whose
// message is shortened and followed by the refusal. Any other refusal text is refused as it
// stands. Otherwise Found is returned, which is left empty for a name FindSensor does not know;
// NamedSensor reports that case.
std::optional<Sensor> FindSensorType(const std::string& name, Method method) {
    SensorLookup lookup = FindSensor(name, method);
    if (lookup.NoNumber)
        throw UsageError("sensor " + Shortened(name) + ": " + ShortenedMessage(EConvertError(*lookup.NoNumber)) +
                         " (" + lookup.Refusal + ")");
    if (!lookup.Refusal.empty()) throw UsageError("sensor " + Shortened(name) + ": " + lookup.Refusal);
    // The lookup is local, so its sensor is moved out rather than copied.
    return std::move(lookup.Found);
}

namespace {

// What the command line says, before its parts are checked against each other.
struct GivenArguments {
    ConverterOptions Options;  // texts and option values as given
    // The first word of the command line, whatever it looks like; checked only in CommandOf.
    std::optional<std::string> GraduationName;
    // Set by the direction options. Repeating the same direction is accepted; SetDirection refuses
    // a different one.
    std::optional<Direction> Way;
    // Flags may be given more than once; only whether they appeared counts.
    bool List = false;
    bool Help = false;
    bool Version = false;
    bool Table = false;
    // The raw names are kept so that a second --unit or --method is refused. Their parsed values
    // go into Options.
    std::optional<std::string> UnitName;
    std::optional<std::string> MethodName;
};

// The arguments one by one; an option's value is the argument after it.
class ArgumentCursor {
public:
    // Holds a reference to the argument vector, which must outlive the cursor; ReadArguments keeps
    // both within one call.
    explicit ArgumentCursor(const std::vector<std::string>& arguments) : arguments_(arguments) {}
    bool AtEnd() const { return next_ == arguments_.size(); }
    // Has no bounds check of its own; callers test AtEnd first, as ReadArguments and ValueOf do.
    const std::string& Next() { return arguments_[next_++]; }
    // The value is the next argument, whatever it looks like: "--out-of-range --csv" sets the text
    // "--csv" and does not set the --csv flag.
    const std::string& ValueOf(const std::string& option) {
        // A value is missing only when the option is the last argument.
        if (AtEnd()) throw UsageError(option + " needs a value");
        return Next();
    }

private:
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
};

// A second occurrence is refused before its value is read, even when it would be the same value.
void SetOnce(std::optional<std::string>& slot, const std::string& option, ArgumentCursor& cursor) {
    if (slot) throw UsageError(option + " is given twice");
    slot = cursor.ValueOf(option);
}

// The directions by their options.
constexpr struct {
    // Matched against whole arguments, so "--to" is not taken for "--to-signal"; "--to" is its own
    // option.
    std::string_view Option;
    Direction Way;
} Directions[] = {
    {"--to-signal", Direction::ToSignal},
    {"--to-temperature", Direction::ToTemperature},
    {"--sensitivity", Direction::Sensitivity},
    {"--to-current", Direction::ToCurrent},
    {"--from-current", Direction::FromCurrent},
    {"--current-to-signal", Direction::CurrentToSignal},
};

// Gives the first match, or nullopt for an argument that is no direction, so TakeOption goes on to
// its other branches.
std::optional<Direction> DirectionOf(const std::string& option) {
    for (const auto& direction : Directions) {
        if (option == direction.Option) return direction.Way;
    }
    return std::nullopt;
}

// These three directions read or write loop currents, so they need --transmitter.
bool IsTransmitterDirection(Direction way) {
    return way == Direction::ToCurrent || way == Direction::FromCurrent || way == Direction::CurrentToSignal;
}

// The message depends on the two directions that clash. A current direction with any other
// direction gives the first. --sensitivity with --to-signal or --to-temperature gives the second.
// --to-signal with --to-temperature gives the last. Example: "--to-signal --to-current" gives the
// first message, whichever comes first.
void SetDirection(std::optional<Direction>& slot, Direction way) {
    if (slot && *slot != way) {
        if (IsTransmitterDirection(way) || IsTransmitterDirection(*slot))
            throw UsageError("give only one of --to-signal, --to-temperature, --to-current, --from-current and "
                             "--current-to-signal");
        if (way == Direction::Sensitivity || *slot == Direction::Sensitivity)
            throw UsageError("give only one of --to-signal, --to-temperature and --sensitivity");
        throw UsageError("give either --to-signal or --to-temperature, not both");
    }
    // Reached for the first direction, and for a repeat of the same one.
    slot = way;
}

// The first word names the graduation; every later one is a text.
void TakeWord(const std::string& word, GivenArguments& given) {
    // Texts keep their order on the command line, and are converted and numbered in that order.
    if (!given.GraduationName)
        given.GraduationName = word;
    else
        given.Options.Texts.push_back(word);
}

// One option, with its value when it takes one.
void TakeOption(const std::string& option, ArgumentCursor& cursor, GivenArguments& given) {
    // Flags may repeat. Each valued option goes through SetOnce, which takes the next argument as
    // its value.
    ConverterOptions& options = given.Options;
    if (option == "--help" || option == "-h") {
        given.Help = true;
    } else if (option == "--version") {
        given.Version = true;
    } else if (option == "--out-of-range") {
        // The value is stored first, then checked.
        SetOnce(options.OutOfRange, option, cursor);
        // One output line per input line, whatever the text says.
        if (options.OutOfRange->find_first_of("\r\n") != std::string::npos)
            throw UsageError("--out-of-range takes a text without line breaks");
    } else if (option == "--list") {
        given.List = true;
    } else if (const std::optional<Direction> way = DirectionOf(option)) {
        // A clash between directions is refused here, as soon as the second one is read.
        SetDirection(given.Way, *way);
    } else if (option == "--transmitter") {
        SetOnce(options.Transmitter, option, cursor);
    } else if (option == "--separator") {
        SetOnce(options.Separator, option, cursor);
        // The separator is checked at once during reading, so a bad one is refused even when
        // --help is also given.
        CheckSeparator(*options.Separator);
    } else if (option == "--reference-junction") {
        SetOnce(options.ReferenceJunction, option, cursor);
    } else if (option == "--table") {
        given.Table = true;
    } else if (option == "--from") {
        SetOnce(options.From, option, cursor);
    } else if (option == "--to") {
        SetOnce(options.To, option, cursor);
    } else if (option == "--step") {
        SetOnce(options.Step, option, cursor);
    } else if (option == "--csv") {
        options.Csv = true;
    } else if (option == "--unit") {
        SetOnce(given.UnitName, option, cursor);
        // Unit and method names are parsed at once, so an unknown one fails during reading, before
        // CommandOf looks at --help.
        options.Unit = ReadUnit(*given.UnitName);
    } else if (option == "--method") {
        SetOnce(given.MethodName, option, cursor);
        options.Method = ReadMethod(*given.MethodName);
    } else {
        // Any other argument that starts with "--" and is not "--" itself ends here.
        throw UsageError("unknown option " + Shortened(option) + " (see --help)");
    }
}

// Sorts the arguments into words and options; after "--" every argument is a word.
GivenArguments ReadArguments(const std::vector<std::string>& arguments) {
    // Reading fills only `given`; no option is checked against another until CommandOf.
    GivenArguments given;
    ArgumentCursor cursor(arguments);
    bool optionsEnded = false;
    while (!cursor.AtEnd()) {
        const std::string& argument = cursor.Next();
        // Only arguments starting with "--", and "-h", are options. "-100" or "-5.5" is a word, so
        // negative temperatures can be given as texts.
        if (optionsEnded || !(argument.starts_with("--") || argument == "-h")) {
            TakeWord(argument, given);
        } else if (argument == "--") {
            // The "--" itself is consumed. Once options have ended, a later "--" is taken as a
            // word.
            optionsEnded = true;
        } else {
            TakeOption(argument, cursor, given);
        }
    }
    return given;
}

// A missing graduation and an unknown one are refused with different messages; the second lists
// the accepted forms.
Sensor NamedSensor(const std::optional<std::string>& name, Method method) {
    if (!name) throw UsageError("no graduation given (see --help)");
    const auto sensor = FindSensorType(*name, method);
    if (!sensor)
        throw UsageError("unknown graduation '" + Shortened(*name) +
                         "'; use a designation such as K or PT100, or an index 0 to 16 (see --list), or a "
                         "platinum sensor PT1000, PT500, PT200, CVD:R0,A,B,C or CVD-ALPHA:R0,α,δ,β (see --help)");
    // FindSensorType has already refused malformed names, so an empty result here can only mean an
    // unknown name.
    return *sensor;
}

// Shared by the table check and the conversion check for a --transmitter without a current
// direction.
constexpr const char* TransmitterDirections =
    "--transmitter goes with --to-current, --from-current or --current-to-signal";

// Reverse lookup in Directions, for messages; an empty view for a direction the table lacks.
std::string_view OptionOf(Direction way) {
    for (const auto& direction : Directions) {
        if (way == direction.Way) return direction.Option;
    }
    return {};
}

// Which command the arguments ask for, and whether their parts go together.
ConverterOptions CommandOf(GivenArguments given) {
    // Takes its argument by value and returns the Options part with Action set. Precedence is
    // --help over everything, including options that clash, then --version, then --list, then
    // --table, then a conversion.
    ConverterOptions& options = given.Options;
    if (given.Help) {
        options.Action = Command::Help;
        return options;
    }
    if (given.Version) {
        options.Action = Command::Version;
        return options;
    }
    // These four options make sense only with --table.
    const bool tableOptions = options.From || options.To || options.Step || options.Csv;
    if (given.List) {
        // Texts can exist only after a graduation word, since the first word is taken as the
        // graduation, so checking GraduationName also refuses texts.
        if (given.GraduationName || given.Way || given.Table)
            throw UsageError("--list takes no graduation, direction or text");
        if (tableOptions) throw UsageError("--from, --to, --step and --csv belong to --table");
        if (options.ReferenceJunction || options.OutOfRange)
            throw UsageError("--list takes no --reference-junction and no --out-of-range");
        if (options.Transmitter) throw UsageError("--list takes no --transmitter");
        options.Action = Command::List;
        return options;
    }
    if (tableOptions && !given.Table) throw UsageError("--from, --to, --step and --csv belong to --table");
    // The sensor is resolved before any table or direction check, so an unknown graduation is
    // reported before a missing direction. options.Method is the one --method set, or
    // ConverterOptions' own default.
    options.Sensor = NamedSensor(given.GraduationName, options.Method);
    if (given.Table) {
        // --sensitivity adds a column to the table; no other direction goes with it.
        options.SensitivityColumn = given.Way == Direction::Sensitivity;
        // Any other direction, and any text, is refused with the table.
        if ((given.Way && !options.SensitivityColumn) || !options.Texts.empty())
            throw UsageError("--table takes no direction and no text");
        if (options.Transmitter) throw UsageError(TransmitterDirections);
        options.Action = Command::Table;
        return options;
    }
    // Checked before a missing direction, so "K --transmitter 0,400" gets TransmitterDirections
    // rather than the request for a direction.
    if (options.Transmitter && !(given.Way && IsTransmitterDirection(*given.Way)))
        throw UsageError(TransmitterDirections);
    // Reached only with no table, list, help or version, so a conversion needs a direction.
    if (!given.Way) throw UsageError("give --to-signal, --to-temperature or --table");
    options.Way = *given.Way;
    // A current direction needs the transmitter range. Among those directions, only
    // --current-to-signal keeps the reference junction.
    if (IsTransmitterDirection(options.Way)) {
        if (!options.Transmitter) throw UsageError(std::string(OptionOf(options.Way)) + " needs --transmitter LRV,URV");
        // The junction changes a thermocouple's EMF, which only --current-to-signal writes.
        if (options.ReferenceJunction && options.Way != Direction::CurrentToSignal)
            throw UsageError("--reference-junction goes with --current-to-signal, not with " +
                             std::string(OptionOf(options.Way)));
    }
    // Directions without a current keep --reference-junction and --out-of-range as given.
    // ConvertStream or ConvertTexts, given a BatchConverter, then does the converting.
    return options;
}

}  // namespace

// A UsageError from either pass reaches the caller unchanged.
ConverterOptions ParseConverterArguments(const std::vector<std::string>& arguments) {
    return CommandOf(ReadArguments(arguments));
}

std::string ConverterHelp() {
    // Returned exactly as written. The raw literal keeps its line breaks, indentation and
    // non-ASCII characters, and it ends with a line feed.
    return R"(Usage:
  tarnvell-convert SENSOR --to-signal [--method M] [--unit U] [--reference-junction T] [TEXT...]
  tarnvell-convert SENSOR --to-temperature [--method M] [--unit U] [--reference-junction T]
                   [TEXT...]
  tarnvell-convert SENSOR --sensitivity [--method M] [--unit U] [TEXT...]
  tarnvell-convert SENSOR --table [--method M] [--unit U] [--from T] [--to T] [--step S] [--csv]
                   [--sensitivity] [--reference-junction T]
  tarnvell-convert SENSOR --transmitter LRV,URV --to-current [--method M] [--unit U] [TEXT...]
  tarnvell-convert SENSOR --transmitter LRV,URV --from-current [--method M] [--unit U] [TEXT...]
  tarnvell-convert SENSOR --transmitter LRV,URV --current-to-signal [--method M]
                   [--reference-junction T] [TEXT...]
  tarnvell-convert --list [--method M] [--unit U]
  tarnvell-convert --help
  tarnvell-convert --version

Converts temperatures into thermocouple EMF (mV) or RTD resistance (Ω) and back, and gives a
sensor's sensitivity: the seventeen graduations by the same reference tables and the same 80-bit
interpolation as the Tarnvell window, or by the equations the tables were made from (--method),
platinum sensors of other resistances by their Callendar–Van Dusen equation, standard platinum
resistance thermometers by the ITS-90 and thermistors by their data sheets' equations; and, for
4-20 mA transmitters on any of them, temperatures and signals into loop currents and back.

SENSOR is one of:
  a graduation  a designation in any letter case (S R B K N E J T PT100 PT10 CU50 CU100 B1 B2 BA1
                BA2 BA3) or its index 0 to 16, converted as --method says: by default the
                built-in table of the graduation, one value per 5 °C, with linear interpolation
                between entries, as in the window.
  PT1000, PT500, PT200
                platinum sensors of 1000, 500 and 200 Ω at 0 °C (any letter case), with the standard
                coefficients A = 3.9083e-3, B = -5.775e-7, C = -4.183e-12.
  CVD:R0,A,B,C  a platinum sensor from its calibration certificate: R0 in Ω, then A, B and C. C may
                be left out for a sensor used only at or above 0 °C; it is then 0.
  CVD-ALPHA:R0,α,δ,β
                the same from the α, δ, β form: A = α·(1 + δ/100), B = -α·δ/10⁴, C = -α·β/10⁸;
                β may be left out (0).
  Method for the platinum sensors, whatever --method says: the Callendar–Van Dusen equation itself,
  no table, in 80-bit arithmetic, over -200 to 850 °C:
    R(t) = R0·(1 + A·t + B·t²)                   at and above 0 °C
    R(t) = R0·(1 + A·t + B·t² + C·(t - 100)·t³)  below 0 °C
  A resistance at or above R0 gives its temperature by the quadratic formula; one below R0 by
  Newton's method on the full equation, until a step no longer changes the temperature. Results
  have at most four decimals (1385.055, -.5); a result that rounds to zero is written 0.
  Coefficients are written with a full stop whatever the locale, since commas part them. Those that
  make no sensor (R0 not above 0 Ω, a resistance that does not rise all the way from -200 to
  850 °C, or is not above 0 Ω at -200 °C, or is written 0 there with four decimals) are refused
  with status 2.
  SPRT:RTPW,SUBRANGE,a,b,c,d
                a standard platinum resistance thermometer from its certificate: RTPW, its
                resistance at the triple point of water in Ω, the ITS-90 subrange of its deviation
                function, 4 to 11, and that function's coefficients; those left out are 0, a is
                needed. With W = R/RTPW and x = W - 1, W - Wr(T90) is:
                  4   -189.3442 to 0.01 °C   a·x + b·x·ln W
                  5   -38.8344 to 29.7646    a·x + b·x²
                  6   0.01 to 961.78         a·x + b·x² + c·x³ + d·(W - W(660.323 °C))²,
                                             the d term above 660.323 °C only
                  7   0.01 to 660.323        a·x + b·x² + c·x³
                  8   0.01 to 419.527        a·x + b·x²
                  9   0.01 to 231.928        a·x + b·x²
                  10  0.01 to 156.5985       a·x
                  11  0.01 to 29.7646        a·x
                Wr(T90) is the ITS-90's reference function: below 0.01 °C ln Wr = A0 + Σ Ai·((ln(T90
                / 273.16 K) + 1.5) / 1.5)^i, i = 1 to 12; at and above, Wr = C0 + Σ Ci·((T90 / K -
                754.15) / 481)^i, i = 1 to 9, with the coefficients of the ITS-90's text. A
                temperature gives W by Newton's method on W - ΔW(W) = Wr(T90); a resistance gives
                Wr = W - ΔW(W), and the temperature by Newton's method on the reference function
                itself (not by the approximate inverse functions, which are off by up to 0.13 mK).
                Temperatures have at most five decimals (0.01 mK), resistances six (1 µΩ). Refused
                with status 2: RTPW not above 0 Ω, a subrange other than 4 to 11, more coefficients
                than the subrange takes, and a resistance that does not rise all the way over the
                subrange.
  NTC:A,B,C     a thermistor by Steinhart–Hart: 1/T = A + B·ln R + C·(ln R)³, T in kelvin.
  NTC-BETA:R25,BETA
                a thermistor by its β: R = R25·exp(β·(1/T - 1/298.15 K)).
                Both over -55 to 150 °C; two more numbers, NTC:A,B,C,TMIN,TMAX or
                NTC-BETA:R25,BETA,TMIN,TMAX, give another range in °C. The resistance falls as the
                temperature rises. A resistance gives its temperature in closed form; a temperature
                gives its resistance in closed form for the β form, and for Steinhart–Hart by
                Newton's method on the cubic in ln R. Results have at most four decimals. Refused
                with status 2: B, R25 or β not above 0, TMIN not above -273.15 °C or not below
                TMAX, and a resistance that does not fall all the way over the range.
  For the sensors by an equation, a resistance written as the one of an end of the range gives
  that end, so that a table's first and last lines read back.

--to-signal       each TEXT is a temperature, as typed into the temperature field
--to-temperature  each TEXT is an EMF or a resistance, as typed into the signal field
--sensitivity     each TEXT is a temperature, and its line is the sensor's sensitivity there with
                  at most four decimals: dE/dt in µV per degree for a thermocouple, dR/dt in Ω per
                  degree for a resistance thermometer, the degree being --unit's. By the table, the
                  slope of the table segment the temperature lies in: at an entry's own temperature
                  the segment that starts there, at the last entry the one that ends there. By an
                  equation, its derivative. A reference junction changes no sensitivity.
--transmitter LRV,URV
    a 4-20 mA transmitter on the sensor, ranged LRV to URV in the unit of --unit (written with a
    full stop whatever the locale; LRV below URV, both within the sensor's range): 4 mA at LRV,
    20 mA at URV, I = 4 + 16·(t - LRV)/(URV - LRV) between. It goes with one of:
--to-current         each TEXT is a temperature; the line is its current in mA
--from-current       each TEXT is a current in mA; the line is its temperature
--current-to-signal  each TEXT is a current in mA; the line is the sensor's signal at its
                     temperature, by the sensor's own conversion (with --reference-junction, a
                     thermocouple's EMF against terminals at T)
    Currents are written with at most four decimals, temperatures as the sensor writes them.
    Currents are read by NAMUR NE 43: from 3.8 to 20.5 mA a reading; below 4 and above 20 mA the
    transmitter saturates, and the line is the temperature on the line carried on, with a note
    "saturated: below 4 mA" or "above 20 mA" on standard error (the status stays 0); above 3.6 and
    below 3.8 mA, or above 20.5 and below 21 mA, 温度超出范围; at or below 3.6 and at or above
    21 mA the loop has failed: 传感器故障. --out-of-range's TEXT stands for both. Towards a
    current, a temperature beyond LRV or URV gives the saturated current, held at 3.8 and 20.5 mA,
    with the same note.

Without TEXT arguments, standard input is read one text per line (a trailing carriage return is
removed) and one line is written per input line, in order, as the lines arrive. Each output line is
what the other field of the window would show: the result, an empty line for an empty text, "-" or
"+", or 温度超出范围 for a value outside the sensor's range (see --out-of-range). A line may be up
to 1048576 bytes (1 MiB) long, its line feed and carriage return not counted. Lines end in LF; only
--csv ends its lines in CR LF.

A text that is no number, or a longer line, gives an empty output line, so the output stays aligned
with the input; its error message goes to standard error with the line (or argument) number, the
remaining texts are still converted, and the exit status is 1 at the end. A value outside the range
converts to its text and keeps the status 0. Messages quote a long text shortened to its ends and
the place where it stops being a number, and show control characters, direction controls, the
no-break space and bytes that are not UTF-8 as escapes (\r, \x1b, \u202e, \u00a0).

--out-of-range TEXT
    print TEXT instead of 温度超出范围 for a value outside the range (and of 传感器故障 for a failed
    loop), for example nan, or "" for an empty line; TEXT has no line break.
--method M
    how the seventeen graduations convert: table (the default) or equation, in any letter case.
    table     the built-in table: one value per 5 °C, rounded to the table's decimals (0.0001 mV,
              0.01 or 0.001 Ω), with linear interpolation between entries, as in the window. Every
              output is exactly what it is without --method.
    equation  the relation each table was generated from, in 80-bit arithmetic, with no table:
              S R B K N E J T  the ITS-90 reference functions of IEC 60584-1 (the coefficients of
                  NIST Monograph 175), every subrange, K's exponential term above 0 °C, over the
                  standards' full ranges: S and R -50 to 1768.1 °C, B 0 to 1820, K -270 to 1372,
                  N -270 to 1300, E -270 to 1000, J -210 to 1200, T -270 to 400;
              PT100, PT10  the Callendar–Van Dusen equation of IEC 60751, as PT1000 below;
              CU50, CU100  R0·(1 + A·t + B·t·(t - 100) + C·t²·(t - 100)), A = 4.280e-3,
                  B = -9.31e-8, C = 1.23e-9;
              B1, B2  the Callendar–Van Dusen form with A = 3.94851e-3, B = -5.851e-7,
                  C = -4.03e-12; BA1, BA2, BA3 with A = 3.96847e-3, B = -5.847e-7, C = -4.22e-12
                  (BA3 is three BA2); these over their tables' ranges.
              A signal gives its temperature by Newton's method on the equation itself, kept
              within a bracket around the root, until a step no longer changes the temperature.
              Every result has at most four decimals (0.1 µV, 0.1 mΩ, 0.0001 °C), rounded once.
              Type B's EMF dips below 0 mV from 0 °C to about 42.13 °C (lowest, -0.0026 mV, near
              21 °C), so that an EMF at or below 0 mV belongs to two temperatures: it is out of
              range for --to-temperature, whose answers start at about 42.13 °C.
    How far apart the two are, measured every 0.01 °C over the tables' ranges: the signals by at
    most 0.32 µV at and above 0 °C, 0.83 µV from -200 to 0 °C and 1.41 µV below -200 °C, and
    0.0161 Ω; the temperatures of the same signal by at most 0.007 °C above 0 °C (S and R
    0.02 °C; B 0.17 °C near 45 °C, where its EMF hardly rises), 0.04 °C from -200 to 0 °C and
    0.61 °C below -200 °C, where the EMF flattens, and 0.045 °C for resistance thermometers. The
    equations' ranges also reach beyond the tables'. PT1000, PT500, PT200 and certificates
    convert by their equation with either method.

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
    measured EMF E gives the hot-end temperature of E + E(T). E(T) is the sensor's own value at T,
    by the same method. T is read like a typed temperature and must lie in the sensor's range.
--table
    print the sensor's reference table: one line per temperature, the temperature and its signal
    separated by a tab; with --sensitivity a third column, the sensitivity there.
--from T, --to T  the first temperature, and the highest one the table may reach: its last line is
                  the last step at or below --to (default: the sensor's whole range)
--step S          the step, 0.1 to 100 degrees (default 1); T and S have at most four decimals
                  (zeros that end them are no decimals)
--csv             comma-separated values with a header line, quoted as RFC 4180 asks and with
                  "." as the decimal separator whatever the locale

--separator C  the decimal separator to read and write, one printable character that is no digit
               or sign of any script (５, ٠, −, ＋ and – are refused), no blank and no E (default:
               the one of the user's locale, from LC_ALL, LC_NUMERIC or LANG)
--list         print the catalogue of the seventeen graduations as tab-separated lines: index,
               designation, item text, unit, Tmin, Tmax, Smin, Smax; the ranges of --method's
               (with equation, the signals with at most four decimals)
--help, -h     print this text
--version      print the program's name and version

Exit status:
  0  every text converted
  1  some texts were no numbers or too long; every other text converted
  2  a wrong sensor, coefficient, unit, method, option, separator, junction temperature,
     transmitter range, bound or step: a message on standard error and no output
  3  reading the input, writing the output or the messages, or memory failed; the output may be cut
     short, and when only messages were lost it is complete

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
  tarnvell-convert K --to-signal --out-of-range nan 100 2000  prints 4.0962 and nan
  tarnvell-convert K --method equation --to-temperature 4.096     prints 99.9944
  tarnvell-convert pt100 --method equation --to-temperature 110   prints 25.684
  tarnvell-convert S --method equation --to-signal 1768.1         prints 18.6935
  tarnvell-convert K --method equation --sensitivity 100          prints 41.3686 (µV/°C)
  tarnvell-convert K --method equation --unit F --sensitivity 212 prints 22.9825 (µV/°F)
  tarnvell-convert K --sensitivity 100                            prints 41.34, the table's slope
  tarnvell-convert T --method equation --table --step 10 --sensitivity --csv > t.csv
  tarnvell-convert SPRT:25.5,6,0,0,0,0 --to-signal 231.928    prints 48.266341
  tarnvell-convert SPRT:25.5,6,-1.8e-4,2.5e-5 --to-temperature 48.26
  tarnvell-convert NTC:1.288e-3,2.356e-4,9.557e-8 --to-temperature 5000     prints 25.0282
  tarnvell-convert NTC-BETA:10000,3950 --to-signal 50         prints 3588.1826
  tarnvell-convert K --transmitter 0,400 --from-current 12    prints 200
  tarnvell-convert K --transmitter 0,400 --to-current 200     prints 12
  tarnvell-convert K --transmitter 0,400 --current-to-signal 12         prints 8.1385
  tarnvell-convert PT100 --transmitter -88,145 --to-current 41          prints 12.8584
  tarnvell-convert K --transmitter 0,400 --from-current 3.5   prints 传感器故障
)";
}

// The version line ends with a line feed, like the help text.
std::string ConverterVersion() { return "tarnvell-convert " + std::string(ProgramVersion) + '\n'; }

}  // namespace tarnvell::cli
