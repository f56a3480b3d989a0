#include "cli/reference_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/converter_options.h"
#include "cli/reference_junction.h"
#include "core/number_text.h"
#include "tests/core/test_support.h"

namespace tarnvell::cli {
namespace {

const GraduationIndex K = IndexOf("K"), PT100 = IndexOf("PT100");

ConverterOptions TableOptions(GraduationIndex graduation, std::optional<std::string> from = {},
                              std::optional<std::string> to = {}, std::optional<std::string> step = {},
                              bool csv = false) {
    ConverterOptions options;
    options.Action = Command::Table;
    options.Sensor = graduation;
    options.From = std::move(from);
    options.To = std::move(to);
    options.Step = std::move(step);
    options.Csv = csv;
    return options;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The printed lines of a short range are the golden case table_short_range; here the plan behind them:
// bounds and step in units of 0.0001 °C, and the graduation's whole range in 1 °C steps by default.
TEST(ReferenceTable, PlanCountsInTenThousandthsOfADegree) {
    const TablePlan shortRange = PlanTable(TableOptions(K, "-1", "1", "0.5"), ".");
    EXPECT_EQ(shortRange.First, -10000);
    EXPECT_EQ(shortRange.Last, 10000);
    EXPECT_EQ(shortRange.Step, 5000);
    EXPECT_EQ(shortRange.LineCount(), 5);
    const TablePlan fourDecimals = PlanTable(TableOptions(PT100, "-0.0001", "99.9999", "0.1"), ".");
    EXPECT_EQ(fourDecimals.First, -1);
    EXPECT_EQ(fourDecimals.Last, 999999);
    EXPECT_EQ(fourDecimals.LineCount(), 1001);  // -0.0001, 99.9999, …, 999.9999: the last step inside
    const TablePlan wholeRange = PlanTable(TableOptions(K), ".");
    EXPECT_EQ(wholeRange.First, -270 * UnitsPerDegree);
    EXPECT_EQ(wholeRange.Last, 1370 * UnitsPerDegree);
    EXPECT_EQ(wholeRange.Step, UnitsPerDegree);
    EXPECT_FALSE(wholeRange.Csv);
}

TEST(ReferenceTable, StepThatDoesNotDivideTheRangeStopsAtTheLastStepInside) {
    const TablePlan plan = PlanTable(TableOptions(PT100, "0", "1", "0.3"), ".");
    EXPECT_EQ(TableText(plan, ".", std::nullopt), "0\t100\n0.3\t100.117\n0.6\t100.234\n0.9\t100.351\n");
}

TEST(ReferenceTable, LocaleSeparatorInTabbedLines) {
    const TablePlan plan = PlanTable(TableOptions(K, "0,5", "1", "0,5"), ",");
    EXPECT_EQ(TableText(plan, ",", std::nullopt), "0,5\t0,01979\n1\t0,03958\n");
}

TEST(ReferenceTable, CsvHasAHeaderAndAlwaysAPoint) {
    const TablePlan plan = PlanTable(TableOptions(K, "0,5", "1", "0,5", true), ",");
    EXPECT_EQ(TableText(plan, ",", std::nullopt), "Temperature (°C),EMF (mV)\r\n0.5,0.01979\r\n1,0.03958\r\n");
    const TablePlan rtd = PlanTable(TableOptions(PT100, "0", "0", {}, true), ".");
    EXPECT_EQ(TableText(rtd, ".", std::nullopt), "Temperature (°C),Resistance (Ω)\r\n0,100\r\n");
}

TEST(ReferenceTable, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
    EXPECT_EQ(CsvField("18.6615"), "18.6615");
    EXPECT_EQ(CsvField("1,5"), "\"1,5\"");
    EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CsvField("two\nlines"), "\"two\nlines\"");
}

TEST(ReferenceTable, WithAJunctionTheSignalIsTheMeasuredEmf) {
    const TablePlan plan = PlanTable(TableOptions(K, "20", "30", "5"), ".");
    const std::optional<ReferenceJunction> junction = ReadReferenceJunction("25", K, ".");
    EXPECT_EQ(TableText(plan, ".", junction), "20\t-0.2021\n25\t0\n30\t0.2031\n");
}

// The whole range of every graduation in 1 °C steps: one line per degree, and the first and last
// lines hold the table's first and last entries.
TEST(ReferenceTable, WholeRangeOfEveryGraduation) {
    for (const Graduation& g : GraduationCatalogue()) {
        const std::vector<std::string> lines =
            Lines(TableText(PlanTable(TableOptions(g.Index), "."), ".", std::nullopt));
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(g.LastTemperature() - g.FirstTemperature + 1))
            << g.Designation;
        EXPECT_EQ(lines.front(), std::to_string(g.FirstTemperature) + '\t' + CLibraryGeneral(g.Table.front()));
        EXPECT_EQ(lines.back(), std::to_string(g.LastTemperature()) + '\t' + CLibraryGeneral(g.Table.back()));
        for (std::size_t i = 0; i < lines.size(); ++i)
            ASSERT_TRUE(lines[i].starts_with(std::to_string(g.FirstTemperature + static_cast<int>(i)) + '\t'))
                << lines[i];
    }
}

TEST(ReferenceTable, FineStepsCountExactly) {
    // 0.1 °C over K's 1640 °C is 16401 lines: a binary step would drift; units of 0.0001 °C do not.
    EXPECT_EQ(PlanTable(TableOptions(K, {}, {}, "0.1"), ".").LineCount(), 16401);
    EXPECT_EQ(PlanTable(TableOptions(K, "0", "100", "100"), ".").LineCount(), 2);
    EXPECT_EQ(PlanTable(TableOptions(K, "0", "0.3", "0.1"), ".").LineCount(), 4);
}

// Zeros that end the decimals are no decimals, however many there are; the number rule alone would
// round the digits beyond the nineteenth and read a value a little off the decimal.
TEST(ReferenceTable, ZerosThatEndTheDecimalsAreNoDecimals) {
    const std::string zeros(30, '0');
    const TablePlan plan = PlanTable(TableOptions(K, "0.1" + zeros, "1370." + zeros, "0.1" + zeros), ".");
    EXPECT_EQ(plan.First, 1000);
    EXPECT_EQ(plan.Last, 1370 * UnitsPerDegree);
    EXPECT_EQ(plan.Step, 1000);
    const TablePlan withExponent = PlanTable(TableOptions(K, "2,50" + zeros + "e1", "30,0000" + zeros, {}), ",");
    EXPECT_EQ(withExponent.First, 25 * UnitsPerDegree);
    EXPECT_EQ(withExponent.Last, 30 * UnitsPerDegree);
    try {
        PlanTable(TableOptions(K, "0.10001" + zeros), ".");
        ADD_FAILURE() << "five decimals and zeros were taken";
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()), "--from 0.10001" + zeros + " has more than four decimals");
    }
}

TEST(ReferenceTable, BadBoundsOrStepAreRefused) {
    const struct {
        const char* name;
        ConverterOptions options;
        const char* message;
    } refused[] = {
        {"FromBelowTmin", TableOptions(K, "-271"), "--from -271 is outside K's range, -270 to 1370 °C"},
        {"ToAboveTmax", TableOptions(K, {}, "1370.0001"), "--to 1370.0001 is outside K's range, -270 to 1370 °C"},
        {"FromAboveTo", TableOptions(K, "10", "5"), "--from must not lie above --to"},
        {"StepTooSmall", TableOptions(K, {}, {}, "0.09"), "--step must lie between 0.1 and 100 °C"},
        {"StepTooLarge", TableOptions(K, {}, {}, "100.5"), "--step must lie between 0.1 and 100 °C"},
        {"ZeroStep", TableOptions(K, {}, {}, "0"), "--step must lie between 0.1 and 100 °C"},
        {"NegativeStep", TableOptions(K, {}, {}, "-1"), "--step must lie between 0.1 and 100 °C"},
        {"HugeStep", TableOptions(K, {}, {}, "1e300"), "--step must lie between 0.1 and 100 °C"},
        {"FiveDecimals", TableOptions(K, "0.00001"), "--from 0.00001 has more than four decimals"},
        {"FiveDecimalStep", TableOptions(K, {}, {}, "0.10001"), "--step 0.10001 has more than four decimals"},
        {"NoNumber", TableOptions(K, "abc"), "--from: 'abc' is not a valid floating point value"},
        {"Empty", TableOptions(K, {}, ""), "--to: '' is not a valid floating point value"},
        {"Huge", TableOptions(K, "1e300"), "--from 1E300 is outside K's range, -270 to 1370 °C"},
        // Fifteen nines are too many units of 0.0001 °C for 64 bits: the range is what is wrong.
        {"FifteenNines", TableOptions(K, "999999999999999"),
         "--from 999999999999999 is outside K's range, -270 to 1370 °C"},
        {"FifteenNinesBelow", TableOptions(K, {}, "-999999999999999"),
         "--to -999999999999999 is outside K's range, -270 to 1370 °C"},
        // The general format would round this to the range's end: the message quotes it as typed.
        {"JustAboveTmax", TableOptions(K, {}, "1370.00000000000001"),
         "--to 1370.00000000000001 is outside K's range, -270 to 1370 °C"},
    };
    for (const auto& r : refused) {
        try {
            PlanTable(r.options, ".");
            ADD_FAILURE() << r.name << " was accepted";
        } catch (const UsageError& error) {
            EXPECT_STREQ(error.what(), r.message) << r.name;
        }
    }
    EXPECT_NO_THROW(PlanTable(TableOptions(K, "-270", "1370", "0.1"), "."));
    EXPECT_NO_THROW(PlanTable(TableOptions(K, "1e2", "1E+3", "100"), "."));
}

ConverterOptions InUnit(ConverterOptions options, TemperatureUnit unit) {
    options.Unit = unit;
    return options;
}

constexpr auto Fahrenheit = TemperatureUnit::Fahrenheit, Kelvin = TemperatureUnit::Kelvin;

TEST(ReferenceTableInUnits, BoundsStepAndFirstColumnInTheUnit) {
    const TablePlan fahrenheit = PlanTable(InUnit(TableOptions(K, "32", "212", "90"), Fahrenheit), ".");
    EXPECT_EQ(TableText(fahrenheit, ".", std::nullopt), "32\t0\n122\t2.0231\n212\t4.0962\n");
    // Temperatures in °F and K are written with "#.####": 32.5 °F is 0.2778 °C.
    const TablePlan kelvin = PlanTable(InUnit(TableOptions(K, "273.15", "273.65", "0.5", true), Kelvin), ".");
    EXPECT_EQ(TableText(kelvin, ".", std::nullopt), "Temperature (K),EMF (mV)\r\n273.15,0\r\n273.65,0.01979\r\n");
    const std::optional<ReferenceJunction> junction = ReadReferenceJunction("77", K, ".", Fahrenheit);  // 25 °C
    EXPECT_EQ(TableText(PlanTable(InUnit(TableOptions(K, "68", "86", "9"), Fahrenheit), "."), ".", junction),
              "68\t-0.2021\n77\t0\n86\t0.2031\n");
}

// By default the whole range in steps of one degree of the unit; the range's ends, whole °C, are exact
// in °F and in K and lie inside.
TEST(ReferenceTableInUnits, WholeRangeInEachUnit) {
    const std::vector<std::string> t = Lines(TableText(PlanTable(InUnit(TableOptions(7), Kelvin), "."), ".", {}));
    ASSERT_EQ(t.size(), 671u);
    EXPECT_EQ(t.front(), "3.15\t-6.2575");
    EXPECT_EQ(t.back(), "673.15\t20.872");
    const std::vector<std::string> pt100 =
        Lines(TableText(PlanTable(InUnit(TableOptions(PT100), Fahrenheit), "."), ".", {}));
    ASSERT_EQ(pt100.size(), 1891u);  // -328 to 1562 °F
    EXPECT_EQ(pt100.front(), "-328\t18.52");
    EXPECT_EQ(pt100.back(), "1562\t390.48");
}

TEST(ReferenceTableInUnits, PlatinumSensorByItsEquation) {
    ConverterOptions options = TableOptions(K, "-200", "850", "100");
    options.Sensor = *FindSensorType("PT1000");
    const std::vector<std::string> lines = Lines(TableText(PlanTable(options, "."), ".", std::nullopt));
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "-200\t185.2008");
    EXPECT_EQ(lines[1], "-100\t602.5584");
    EXPECT_EQ(lines[3], "100\t1385.055");
    EXPECT_EQ(lines[10], "800\t3757.04");  // 1000 · (1 + 3.9083e-3 · 800 − 5.775e-7 · 800²)
    options.Csv = true;
    EXPECT_TRUE(
        TableText(PlanTable(options, "."), ".", std::nullopt).starts_with("Temperature (°C),Resistance (Ω)\r\n"));
}

// --sensitivity adds the sensitivity at each temperature as a third column, with the line's separator;
// a reference junction changes the signal column only.
TEST(ReferenceTable, SensitivityColumn) {
    ConverterOptions options = TableOptions(PT100, "0", "10", "5");
    options.SensitivityColumn = true;
    // (101.95 − 100) / 5 Ω/°C: the table segment from each entry
    EXPECT_EQ(TableText(PlanTable(options, ","), ",", std::nullopt), "0\t100\t,39\n5\t101,95\t,39\n10\t103,9\t,39\n");
    options.Csv = true;
    EXPECT_EQ(Lines(TableText(PlanTable(options, ","), ",", std::nullopt)).front(),
              "Temperature (°C),Resistance (Ω),Sensitivity (Ω/°C)\r");

    ConverterOptions k = TableOptions(K, "0", "20", "10");
    k.SensitivityColumn = true;
    k.Sensor = Sensor(K, Method::Equation);
    const std::optional<ReferenceJunction> junction = ReadReferenceJunction("25", k.Sensor, ".");
    EXPECT_EQ(TableText(PlanTable(k, "."), ".", std::nullopt),
              "0\t0\t39.4501\n10\t.3969\t39.9141\n20\t.7981\t40.3292\n");
    EXPECT_EQ(TableText(PlanTable(k, "."), ".", junction),
              "0\t-1.0002\t39.4501\n10\t-.6034\t39.9141\n20\t-.2021\t40.3292\n");
}

// The equations' ranges end where the standards' do; a range's end typed in °F, which (°F − 32) × 5 / 9
// turns into a value a unit in the last place beside 1768.1 °C, still counts as that end.
TEST(ReferenceTableInUnits, EquationRangeEndsInEachUnit) {
    ConverterOptions fahrenheit = InUnit(TableOptions(IndexOf("S"), "3214"), Fahrenheit);
    fahrenheit.Sensor = Sensor(IndexOf("S"), Method::Equation);
    fahrenheit.Step = "0.58";
    EXPECT_EQ(TableText(PlanTable(fahrenheit, "."), ".", std::nullopt), "3214\t18.6902\n3214.58\t18.6935\n");
    ConverterOptions kelvin = InUnit(TableOptions(IndexOf("S"), "2041", {}, "0.25"), Kelvin);
    kelvin.Sensor = Sensor(IndexOf("S"), Method::Equation);
    EXPECT_EQ(TableText(PlanTable(kelvin, "."), ".", std::nullopt), "2041\t18.691\n2041.25\t18.6935\n");
    fahrenheit.To = "3214.5801";
    EXPECT_THROW(PlanTable(fahrenheit, "."), UsageError);
}

TEST(ReferenceTableInUnits, BoundsOutsideTheRangeAreRefusedInTheUnit) {
    const struct {
        const char* name;
        ConverterOptions options;
        std::string message;
    } refused[] = {
        {"FromBelowTmin", InUnit(TableOptions(K, "-454.0001"), Fahrenheit),
         "--from -454.0001 is outside K's range, -454 to 2498 °F"},
        {"ToAboveTmax", InUnit(TableOptions(K, {}, "1643.1501"), Kelvin),
         "--to 1643.1501 is outside K's range, 3.15 to 1643.15 K"},
        // Bounds are quoted as typed: four decimals would write this as the range's end, 2498 °F, …
        {"JustAboveTmax", InUnit(TableOptions(K, "2498.00004"), Fahrenheit),
         "--from 2498.00004 is outside K's range, -454 to 2498 °F"},
        // … and this as a number of 4001 digits.
        {"ThousandsOfDigits", InUnit(TableOptions(K, {}, "1e4000"), Kelvin),
         "--to 1e4000 is outside K's range, 3.15 to 1643.15 K"},
        // A long text is shortened to its ends, as in every message.
        {"LongText", InUnit(TableOptions(K, "-" + std::string(300, '9')), Fahrenheit),
         "--from -" + std::string(31, '9') + "…" + std::string(32, '9') + " is outside K's range, -454 to 2498 °F"},
        {"StepTooSmall", InUnit(TableOptions(K, {}, {}, "0.09"), Fahrenheit), "--step must lie between 0.1 and 100 °F"},
    };
    for (const auto& r : refused) {
        try {
            PlanTable(r.options, ".");
            ADD_FAILURE() << r.name << " was taken";
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), r.message) << r.name;
        }
    }
}

}  // namespace
}  // namespace tarnvell::cli
