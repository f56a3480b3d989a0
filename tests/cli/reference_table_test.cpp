#include "cli/reference_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/converter_options.h"
#include "core/number_text.h"

namespace tarnvell::cli {
namespace {

constexpr GraduationIndex K = 3, PT100 = 8;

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

TEST(ReferenceTable, ShortRangeGivesExactlyTheseLines) {
    const TablePlan plan = PlanTable(TableOptions(K, "-1", "1", "0.5"), ".");
    EXPECT_EQ(TableText(plan, ".", std::nullopt), "-1\t-0.03932\n-0.5\t-0.01966\n0\t0\n0.5\t0.01979\n1\t0.03958\n");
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
    const std::optional<ReferenceJunction> junction(std::in_place, "25", K, ".");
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
        EXPECT_EQ(lines.front(), std::to_string(g.FirstTemperature) + '\t' + FormatGeneral(g.Table.front(), "."));
        EXPECT_EQ(lines.back(), std::to_string(g.LastTemperature()) + '\t' + FormatGeneral(g.Table.back(), "."));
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

TEST(ReferenceTable, BadBoundsOrStepAreRefused) {
    const struct {
        const char* name;
        ConverterOptions options;
    } refused[] = {
        {"FromBelowTmin", TableOptions(K, "-271")},
        {"ToAboveTmax", TableOptions(K, {}, "1370.0001")},
        {"FromAboveTo", TableOptions(K, "10", "5")},
        {"StepTooSmall", TableOptions(K, {}, {}, "0.09")},
        {"StepTooLarge", TableOptions(K, {}, {}, "100.5")},
        {"ZeroStep", TableOptions(K, {}, {}, "0")},
        {"NegativeStep", TableOptions(K, {}, {}, "-1")},
        {"FiveDecimals", TableOptions(K, "0.00001")},
        {"NoNumber", TableOptions(K, "abc")},
        {"Empty", TableOptions(K, {}, "")},
        {"Huge", TableOptions(K, "1e300")},
    };
    for (const auto& r : refused)
        EXPECT_THROW(PlanTable(r.options, "."), UsageError) << r.name;
    EXPECT_NO_THROW(PlanTable(TableOptions(K, "-270", "1370", "0.1"), "."));
    EXPECT_NO_THROW(PlanTable(TableOptions(K, "1e2", "1E+3", "100"), "."));
}

}  // namespace
}  // namespace tarnvell::cli
