/*
 * Tests for ParseConverterArguments, which turns a list of argument strings into a
 * ConverterOptions (action, sensor, direction, method, texts, table bounds, unit, separator,
 * transmitter) or throws UsageError. Most tests are tables of rows run in a loop, with the row's
 * name or message streamed into any failure so the failing row can be found. Refusals are compared
 * with what() character for character, so rewording any message in the parser means changing the
 * matching row here.
 */
#include "cli/converter_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnvell::cli {
namespace {

// The separator option comes first and the rest is a valid to-signal conversion of "1" on K, so
// the separator is the only thing that can make parsing succeed or fail.
std::vector<std::string> WithSeparator(const std::string& separator) {
    return {"--separator", separator, "K", "--to-signal", "1"};
}

// Accepted separators are single characters of one to four UTF-8 bytes, and each must come back in
// Separator with its bytes unchanged.
TEST(ConverterOptions, SeparatorIsOnePrintableCharacter) {
    const struct {
        const char* name;
        std::string separator;
    } accepted[] = {{"Comma", ","},
                    {"Point", "."},
                    {"ArabicDecimal", "\xd9\xab"},
                    {"MiddleDot", "\xc2\xb7"},
                    {"Ideographic", "\xe3\x80\x82"},
                    {"FourBytes", "\xf0\x9f\x98\x80"}};
    // The row's name goes into the failure message, because the separator bytes alone would be
    // hard to read in the output.
    for (const auto& a : accepted)
        EXPECT_EQ(ParseConverterArguments(WithSeparator(a.separator)).Separator, a.separator) << a.name;

    // Refused rows cover empty and multi-character texts, digits, signs, the exponent letter,
    // blanks and control characters, malformed UTF-8, invisible format characters, and the digits
    // and signs of other scripts.
    const struct {
        const char* name;
        std::string separator;
    } refused[] = {
        {"Empty", ""},
        {"TwoCharacters", "ab"},
        {"Digit", "5"},
        {"Sign", "-"},
        {"Exponent", "e"},
        {"Blank", " "},
        {"Tab", "\t"},
        {"Delete", "\x7f"},
        {"C1Control", "\xc2\x85"},
        {"NoBreakSpace", "\xc2\xa0"},
        {"Surrogate", "\xed\xa0\x80"},
        {"Overlong", "\xc0\xae"},
        {"BeyondUnicode", "\xf4\x90\x80\x80"},
        {"CutCharacter", "\xe3\x80"},
        {"LoneContinuation", "\x80"},
        {"RightToLeftMark", "\xe2\x80\x8f"},
        {"ZeroWidthSpace", "\xe2\x80\x8b"},
        {"ByteOrderMark", "\xef\xbb\xbf"},
        {"CombiningAcute", "\xcc\x81"},
        {"PrivateUse", "\xee\x80\x80"},
        {"Noncharacter", "\xef\xbf\xbe"},
        {"IdeographicSpace", "\xe3\x80\x80"},
        // Digits and signs of other scripts read as part of the number just the same: "100５5".
        {"FullwidthFive", "\xef\xbc\x95"},
        {"ArabicIndicZero", "\xd9\xa0"},
        {"DevanagariSeven", "\xe0\xa5\xad"},
        {"MathematicalBoldZero", "\xf0\x9d\x9f\x8e"},
        {"MinusSign", "\xe2\x88\x92"},
        {"FullwidthPlus", "\xef\xbc\x8b"},
        {"FullwidthHyphenMinus", "\xef\xbc\x8d"},
        {"SmallPlus", "\xef\xb9\xa2"},
        {"SuperscriptMinus", "\xe2\x81\xbb"},
        {"SubscriptPlus", "\xe2\x82\x8a"},
        {"HeavyMinus", "\xe2\x9e\x96"},
        {"EnDash", "\xe2\x80\x93"},
        {"PlusMinus", "\xc2\xb1"},
    };
    // Only the exception type is checked here; the separator message itself is checked in
    // LongTextsAreQuotedByTheirEnds.
    for (const auto& r : refused)
        EXPECT_THROW(ParseConverterArguments(WithSeparator(r.separator)), UsageError) << r.name;
}

// The command line read as before its parsing was split into steps.
TEST(ConverterOptions, ArgumentsGiveTheseCommands) {
    // Texts before "--" are collected, and everything after it is a text even when it looks like
    // an option or a negative number. The lower-case "k" names the same graduation as "K" below
    // (index 3).
    const ConverterOptions convert = ParseConverterArguments({"k", "--to-temperature", "1", "--", "-2", "--csv"});
    EXPECT_EQ(convert.Action, Command::Convert);
    EXPECT_EQ(convert.Sensor.Graduation(), 3);
    EXPECT_EQ(convert.Way, Direction::ToTemperature);
    EXPECT_EQ(convert.Texts, (std::vector<std::string>{"1", "-2", "--csv"}));

    // A bare number is taken as a graduation index. From and Step keep the texts as given, and a
    // --to that is not given leaves To empty.
    const ConverterOptions table = ParseConverterArguments({"8", "--table", "--from", "0", "--step", "0.5", "--csv"});
    EXPECT_EQ(table.Action, Command::Table);
    EXPECT_EQ(table.Sensor.Graduation(), 8);
    EXPECT_EQ(table.From, "0");
    EXPECT_EQ(table.Step, "0.5");
    EXPECT_FALSE(table.To);
    EXPECT_TRUE(table.Csv);

    // --list needs nothing else, but it does accept --unit (the lower-case "k" gives Kelvin) and
    // --separator.
    EXPECT_EQ(ParseConverterArguments({"--list"}).Action, Command::List);
    const ConverterOptions list = ParseConverterArguments({"--list", "--unit", "k", "--separator", ","});
    EXPECT_EQ(list.Action, Command::List);
    EXPECT_EQ(list.Unit, TemperatureUnit::Kelvin);
    EXPECT_EQ(list.Separator, ",");
    // -h gives Help even after a graduation that does not exist, instead of a UsageError.
    EXPECT_EQ(ParseConverterArguments({"nonsense", "-h"}).Action, Command::Help);
    // Repeating the same direction is accepted. Two different directions, or a repeated valued
    // option such as --from or --method, are refused in the next tests.
    EXPECT_EQ(ParseConverterArguments({"K", "--to-signal", "--to-signal"}).Way, Direction::ToSignal);
}

// --method picks how a graduation converts, and a sensor by its equation has no table; --sensitivity is a
// direction of its own, and with --table a third column.
TEST(ConverterOptions, MethodAndSensitivity) {
    // Without --method, the method is Table.
    const ConverterOptions byTable = ParseConverterArguments({"K", "--to-signal"});
    EXPECT_EQ(byTable.Method, Method::Table);
    EXPECT_EQ(byTable.Sensor.Graduation(), 3);

    // The method value is matched regardless of case ("Equation" here, "equation" below). Under
    // the equation method Graduation() is empty, while Name and Tmax still describe the sensor.
    const ConverterOptions byEquation = ParseConverterArguments({"K", "--method", "Equation", "--sensitivity", "100"});
    EXPECT_EQ(byEquation.Method, Method::Equation);
    EXPECT_EQ(byEquation.Way, Direction::Sensitivity);
    EXPECT_EQ(byEquation.Sensor.Name(), "K");
    EXPECT_FALSE(byEquation.Sensor.Graduation());
    EXPECT_EQ(byEquation.Sensor.Tmax(), 1372);

    // The platinum sensors convert by their equation whatever the method.
    EXPECT_EQ(ParseConverterArguments({"PT1000", "--method", "table", "--to-signal"}).Sensor.Tmax(), 850);

    // With --table, --sensitivity turns on the third column instead of setting a direction, and
    // options may follow --table in any order.
    const ConverterOptions table = ParseConverterArguments({"S", "--table", "--sensitivity", "--method", "equation"});
    EXPECT_EQ(table.Action, Command::Table);
    EXPECT_TRUE(table.SensitivityColumn);
    // The column is off unless --sensitivity is given.
    EXPECT_FALSE(ParseConverterArguments({"S", "--table"}).SensitivityColumn);
    // --list accepts --method, unlike the table-only options refused below.
    EXPECT_EQ(ParseConverterArguments({"--list", "--method", "equation"}).Method, Method::Equation);
}

// Each row pairs an argument list with the exact text UsageError must carry. The order of options
// does not change the message: "--step 5 --list" is refused like "--list --from 0".
TEST(ConverterOptions, WrongArgumentsAreRefusedWithTheirReason) {
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } refused[] = {
        {{"K", "--to-signal", "--to-temperature"}, "give either --to-signal or --to-temperature, not both"},
        {{"K", "--table", "--from"}, "--from needs a value"},
        {{"K", "--table", "--from", "1", "--from", "2"}, "--from is given twice"},
        {{"K", "--to-signal", "--bogus"}, "unknown option --bogus (see --help)"},
        {{"--list", "K"}, "--list takes no graduation, direction or text"},
        {{"--list", "--csv"}, "--from, --to, --step and --csv belong to --table"},
        {{"--list", "--from", "0"}, "--from, --to, --step and --csv belong to --table"},
        {{"--step", "5", "--list"}, "--from, --to, --step and --csv belong to --table"},
        {{"--list", "--reference-junction", "25"}, "--list takes no --reference-junction and no --out-of-range"},
        {{"--list", "--out-of-range", "nan"}, "--list takes no --reference-junction and no --out-of-range"},
        {{"K", "--to-signal", "--csv"}, "--from, --to, --step and --csv belong to --table"},
        {{"--to-signal"}, "no graduation given (see --help)"},
        {{"17", "--to-signal"},
         "unknown graduation '17'; use a designation such as K or PT100, or an index 0 to 16 (see --list), or a "
         "platinum sensor PT1000, PT500, PT200, CVD:R0,A,B,C or CVD-ALPHA:R0,α,δ,β (see --help)"},
        {{"K", "--table", "1"}, "--table takes no direction and no text"},
        {{"K"}, "give --to-signal, --to-temperature or --table"},
        {{"K", "--method", "tables", "--to-signal"}, "--method needs table or equation, not 'tables'"},
        {{"K", "--method", "table", "--method", "table", "--to-signal"}, "--method is given twice"},
        {{"K", "--to-signal", "--method"}, "--method needs a value"},
        {{"K", "--sensitivity", "--to-signal"}, "give only one of --to-signal, --to-temperature and --sensitivity"},
        {{"K", "--to-temperature", "--sensitivity"},
         "give only one of --to-signal, --to-temperature and --sensitivity"},
        {{"K", "--table", "--sensitivity", "--to-signal"},
         "give only one of --to-signal, --to-temperature and --sensitivity"},
        {{"K", "--table", "--to-temperature"}, "--table takes no direction and no text"},
        {{"--list", "--sensitivity"}, "--list takes no graduation, direction or text"},
    };
    // If parsing returns, the row is reported as accepted. An exception of any other type leaves
    // the try and fails the test as a whole.
    for (const auto& r : refused) {
        try {
            ParseConverterArguments(r.arguments);
            ADD_FAILURE() << r.message << ": accepted";
        } catch (const UsageError& error) {
            EXPECT_STREQ(error.what(), r.message);
        }
    }
}

// The transmitter's option and its three directions go together, and with nothing else.
TEST(ConverterOptions, TransmitterGoesWithTheCurrentDirections) {
    // The transmitter range is kept as the text "0,400", and --transmitter may come before or
    // after its direction.
    const ConverterOptions loop = ParseConverterArguments({"K", "--transmitter", "0,400", "--from-current", "12"});
    EXPECT_EQ(loop.Way, Direction::FromCurrent);
    EXPECT_EQ(loop.Transmitter, "0,400");
    EXPECT_EQ(ParseConverterArguments({"K", "--to-current", "--transmitter", "0,400"}).Way, Direction::ToCurrent);
    EXPECT_EQ(
        ParseConverterArguments({"K", "--current-to-signal", "--reference-junction", "25", "--transmitter", "0,1"}).Way,
        Direction::CurrentToSignal);

    // This message names all five directions, whereas the refusals in
    // WrongArgumentsAreRefusedWithTheirReason that involve only the non-current directions name
    // three; which wording comes back depends on the options given.
    const std::string oneDirection =
        "give only one of --to-signal, --to-temperature, --to-current, --from-current and --current-to-signal";
    // Any direction other than the three current ones, or no direction at all, gives this message.
    const std::string withTheCurrents = "--transmitter goes with --to-current, --from-current or --current-to-signal";
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } refused[] = {
        {{"K", "--to-current", "1"}, "--to-current needs --transmitter LRV,URV"},
        {{"K", "--current-to-signal"}, "--current-to-signal needs --transmitter LRV,URV"},
        {{"K", "--transmitter", "0,400", "--to-signal"}, withTheCurrents},
        {{"K", "--transmitter", "0,400"}, withTheCurrents},
        {{"K", "--transmitter", "0,400", "--table"}, withTheCurrents},
        {{"K", "--transmitter", "0,400", "--to-current", "--from-current"}, oneDirection},
        {{"K", "--to-temperature", "--current-to-signal"}, oneDirection},
        {{"K", "--transmitter", "0,400", "--transmitter", "0,1", "--to-current"}, "--transmitter is given twice"},
        {{"K", "--to-current", "--transmitter"}, "--transmitter needs a value"},
        {{"K", "--transmitter", "0,400", "--from-current", "--reference-junction", "25"},
         "--reference-junction goes with --current-to-signal, not with --from-current"},
        {{"--list", "--transmitter", "0,1"}, "--list takes no --transmitter"},
    };
    for (const auto& r : refused) {
        try {
            ParseConverterArguments(r.arguments);
            ADD_FAILURE() << r.message << ": accepted";
        } catch (const UsageError& error) {
            // what() is a C string and the message is a std::string, so EXPECT_EQ compares the
            // contents, not the pointers.
            EXPECT_EQ(error.what(), r.message);
        }
    }
}

// A message quotes a long name or value by its ends, as it quotes a long text that is no number: a
// coefficient of 10,000 characters gives a line, not 20 KB.
TEST(ConverterOptions, LongTextsAreQuotedByTheirEnds) {
    // A long value is shown as its first 32 and last 32 characters joined by "…". For the option
    // row, the 32 start characters are "--" plus 30 Q. For the coefficient row, they are
    // "CVD:100," (8 characters) plus 24 x, and the end is 30 x plus ",1". For the count row, they
    // are "CVD:" plus 28 Q.
    const std::string q(10'000, 'Q'), q32(32, 'Q'), x(10'000, 'x'), x32(32, 'x');
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string message;
    } refused[] = {
        {"Graduation",
         {q, "--to-signal"},
         "unknown graduation '" + q32 + "…" + q32 +
             "'; use a designation such as K or PT100, or an index 0 to 16 (see --list), or a platinum sensor "
             "PT1000, PT500, PT200, CVD:R0,A,B,C or CVD-ALPHA:R0,α,δ,β (see --help)"},
        {"Unit", {"K", "--unit", q, "--to-signal"}, "--unit needs C, F or K, not '" + q32 + "…" + q32 + "'"},
        {"Separator",
         {"--separator", q, "K", "--to-signal"},
         "--separator needs one printable character that is not a digit, sign, blank or E, not '" + q32 + "…" + q32 +
             "'"},
        {"Option", {"K", "--to-signal", "--" + q}, "unknown option --" + q.substr(0, 30) + "…" + q32 + " (see --help)"},
        {"Coefficient",
         {"CVD:100," + x + ",1", "--to-signal"},
         "sensor CVD:100," + x.substr(0, 24) + "…" + x.substr(0, 30) + ",1: '" + x32 + "…" + x32 +
             "' is not a valid floating point value (coefficients are written with a full stop and parted by "
             "commas)"},
        {"CoefficientCount",
         {"CVD:" + q, "--to-signal"},
         "sensor CVD:" + q.substr(0, 28) + "…" + q32 + ": CVD:R0,A,B,C takes three or four numbers, not 1"},
    };
    // The row's name is streamed with each failure because the expected messages are too long to
    // tell apart at a glance.
    for (const auto& r : refused) {
        try {
            ParseConverterArguments(r.arguments);
            ADD_FAILURE() << r.name << ": accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), r.message) << r.name;
        }
    }
}

}  // namespace
}  // namespace tarnvell::cli
