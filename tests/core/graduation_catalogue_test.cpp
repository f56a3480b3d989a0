/*
 * Checks the graduation catalogue against a hand-written row per graduation: index, designation,
 * item text, kind, signal unit, table layout, temperature and signal bounds and, for B, the dip
 * threshold. Signal bounds are compared with the nearest 80-bit value of their decimal text, once
 * through strtold and once through the project's number parser. Further tests check that a step
 * offset, a temperature divided by 5, addresses the matching entry, that Smin and Smax are the
 * table's extremes, and that lookup by designation or index takes the listed spellings and refuses
 * the rest.
 */
#include "core/graduation_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/number_text.h"
#include "tests/core/test_support.h"

namespace tarnvell {
namespace {

// Short aliases keep each row of the table below on one line.
constexpr auto TC = GraduationKind::Thermocouple;
constexpr auto RT = GraduationKind::ResistanceThermometer;

// first is the first temperature, count the number of entries, zero the position of the 0 °C
// entry; for S, -50 + 5·10 = 0. valueAtZero is that entry's value.
struct CatalogueRow {
    std::string_view designation, itemText;
    GraduationKind kind;
    std::string_view unit;
    int first, count, zero;
    int tmin, tmax;
    const char* smin;  // the bounds as decimal texts
    const char* smax;
    Extended valueAtZero;
    // Left null by every row that has no threshold, which the dip threshold test requires to match
    // an empty optional.
    const char* dipThreshold = nullptr;  // B only
};

// The catalogue as the selector offers it.
const CatalogueRow ExpectedRows[GraduationCount] = {
    {"S", "S 型热电偶", TC, "mV", -50, 364, 10, -50, 1765, "-0.2356", "18.6615", 0},
    {"R", "R 型热电偶", TC, "mV", -50, 364, 10, -50, 1765, "-0.2265", "21.0646", 0},
    {"B", "B 型热电偶", TC, "mV", 0, 361, 0, 0, 1800, "-0.0026", "13.5913", 0, "0.0007"},
    {"K", "K 型热电偶", TC, "mV", -270, 329, 54, -270, 1370, "-6.4577", "54.8186", 0},
    {"N", "N 型热电偶", TC, "mV", -270, 315, 54, -270, 1300, "-4.3451", "47.5128", 0},
    {"E", "E 型热电偶", TC, "mV", -270, 255, 54, -270, 1000, "-9.835", "76.3728", 0},
    {"J", "J 型热电偶", TC, "mV", -210, 283, 42, -210, 1200, "-8.0954", "69.5532", 0},
    {"T", "T 型热电偶", TC, "mV", -270, 135, 54, -270, 400, "-6.2575", "20.872", 0},
    {"PT100", "PT100 型热电阻", RT, "Ω", -200, 211, 40, -200, 850, "18.52", "390.48", 100},
    {"PT10", "PT10 型热电阻", RT, "Ω", -200, 211, 40, -200, 850, "1.852", "39.048", 10},
    {"CU50", "CU50 型热电阻", RT, "Ω", -50, 41, 10, -50, 150, "39.242", "82.134", 50},
    {"CU100", "CU100 型热电阻", RT, "Ω", -50, 41, 10, -50, 150, "78.48", "164.27", 100},
    {"B1", "B1 型热电阻", RT, "Ω", -200, 141, 40, -200, 500, "8.15", "130.09", 46},
    {"B2", "B2 型热电阻", RT, "Ω", -200, 141, 40, -200, 500, "17.72", "282.8", 100},
    {"BA1", "BA1 型热电阻", RT, "Ω", -200, 171, 40, -200, 650, "7.95", "153.3", 46},
    {"BA2", "BA2 型热电阻", RT, "Ω", -200, 171, 40, -200, 650, "17.28", "333.25", 100},
    {"BA3", "BA3 型热电阻", RT, "Ω", -50, 31, 10, -50, 100, "240", "417.3", 300},
};

// The 80-bit value nearest to a decimal text, as the C library rounds it (exactly).
Extended Nearest(const char* text) { return std::strtold(text, nullptr); }

// Row i must describe GraduationAt(i), so the order of ExpectedRows is checked along with the
// contents.
TEST(GraduationCatalogue, RowsInSelectorOrder) {
    int entries = 0;
    for (GraduationIndex i = 0; i < GraduationCount; ++i) {
        const Graduation& g = GraduationAt(i);
        const CatalogueRow& row = ExpectedRows[i];
        SCOPED_TRACE(std::string(row.designation));
        EXPECT_EQ(g.Index, i);
        EXPECT_EQ(g.Designation, row.designation);
        EXPECT_EQ(g.ItemText, row.itemText);
        EXPECT_EQ(g.Kind, row.kind);
        EXPECT_EQ(g.IsThermocouple(), row.kind == TC);
        EXPECT_EQ(g.SignalUnit, row.unit);
        EXPECT_EQ(g.FirstTemperature, row.first);
        EXPECT_EQ(g.EntryCount, row.count);
        EXPECT_EQ(g.ZeroEntry, row.zero);
        EXPECT_EQ(g.Table.size(), static_cast<std::size_t>(row.count));
        // The last temperature is first + 5·(count − 1); for J, -210 + 5·282 = 1200, which is also
        // its Tmax.
        EXPECT_EQ(g.LastTemperature(), row.tmax);
        EXPECT_EQ(g.Tmin, row.tmin);
        EXPECT_EQ(g.Tmax, row.tmax);
        EXPECT_EQ(g.Smin, Nearest(row.smin));
        EXPECT_EQ(g.Smax, Nearest(row.smax));
        EXPECT_EQ(g.EntryAtStep(0), row.valueAtZero);
        entries += g.EntryCount;
    }
    // The sum of all rows' counts: 2406 thermocouple entries plus 1159 resistance thermometer
    // entries.
    EXPECT_EQ(entries, 3565);
}

// A bound typed as its own decimal text parses to exactly the bound, so it lies inside the range. This
// holds for the two bounds held in single precision as well (BA2's 333.25 and BA3's 240).
TEST(GraduationCatalogue, BoundsTypedAsTheirDecimalsAreExactlyTheBounds) {
    for (const CatalogueRow& row : ExpectedRows) {
        const Graduation& g = Named(row.designation);
        EXPECT_EQ(ParseNumber(row.smin, "."), g.Smin) << row.designation << ' ' << row.smin;
        EXPECT_EQ(ParseNumber(row.smax, "."), g.Smax) << row.designation << ' ' << row.smax;
        // Temperature bounds are typed as integer texts, and each must parse to exactly Tmin or
        // Tmax.
        EXPECT_EQ(ParseNumber(std::to_string(row.tmin), "."), g.Tmin) << row.designation;
        EXPECT_EQ(ParseNumber(std::to_string(row.tmax), "."), g.Tmax) << row.designation;
    }
}

TEST(GraduationCatalogue, RangesAreExactlyTheTableSpanAndItsExtremes) {
    for (const Graduation& g : GraduationCatalogue()) {
        SCOPED_TRACE(std::string(g.Designation));
        // Step offsets run from Tmin / 5 to Tmax / 5 and address the first and the last entry.
        EXPECT_EQ(g.EntryAtStep(static_cast<std::int64_t>(g.Tmin) / 5), g.Table.front());
        EXPECT_EQ(g.EntryAtStep(static_cast<std::int64_t>(g.Tmax) / 5), g.Table.back());
        // Smax is both the largest entry and the last one, so no table ends below an earlier
        // value.
        EXPECT_EQ(g.Smax, *std::max_element(g.Table.begin(), g.Table.end()));
        EXPECT_EQ(g.Smax, g.Table.back());
        EXPECT_EQ(g.Smin, *std::min_element(g.Table.begin(), g.Table.end()));
    }
    // Every table but B starts at its smallest value; B's is its 20 °C entry.
    EXPECT_EQ(Named("B").Smin, Named("B").EntryAtStep(4));
    // K stands for the tables whose smallest value is their first entry.
    EXPECT_EQ(Named("K").Smin, Named("K").Table.front());
}

TEST(GraduationCatalogue, OnlyBHasADipThresholdAndItIsIts45DegreeEntry) {
    for (const CatalogueRow& row : ExpectedRows) {
        const Graduation& g = Named(row.designation);
        // ASSERT leaves the test on a mismatch, so the dereference below only runs when a
        // threshold is present.
        ASSERT_EQ(g.DipThreshold.has_value(), row.dipThreshold != nullptr) << row.designation;
        if (row.dipThreshold) {
            EXPECT_EQ(*g.DipThreshold, Nearest(row.dipThreshold)) << row.designation;
        }
    }
    // B starts at 0 °C, so step 9 is its 45 °C entry; the next line compares the free constant
    // with the optional as a whole.
    EXPECT_EQ(*Named("B").DipThreshold, Named("B").EntryAtStep(9));  // bit for bit
    EXPECT_EQ(BDipThreshold, Named("B").DipThreshold);
}

TEST(GraduationCatalogue, StepOffsetsAddressEntriesByTemperature) {
    const Graduation& j = Named("J");
    // J starts at step -42, so step -10 is position -10 − (-42) = 32.
    EXPECT_EQ(j.EntryAtStep(-42), -8.0954L);  // -210 °C, the first entry
    EXPECT_EQ(j.EntryAtStep(-10), -2.4313L);  // -50 °C, position 32
    EXPECT_EQ(j.EntryAtStep(-9), -2.1971L);   // -45 °C, position 33
    EXPECT_EQ(j.EntryAtStep(240), 69.5532L);  // 1200 °C, the last entry
    // B holds 361 entries from 0 °C, so its last step 360 is also its last position.
    EXPECT_EQ(Named("B").Tmax / 5, 360);
    EXPECT_EQ(Named("T").Tmin / 5, -54);
    EXPECT_EQ(Named("BA3").Tmax / 5, 20);
}

TEST(GraduationCatalogue, FoundByItsDesignationInAnyCaseOrByIndex) {
    for (GraduationIndex i = 0; i < GraduationCount; ++i) {
        EXPECT_EQ(FindGraduationByName(ExpectedRows[i].designation), i) << ExpectedRows[i].designation;
        // The decimal index is accepted as a name; "00" and "07" pass below, yet "007", "17",
        // signs, surrounding spaces and a full-width letter are refused.
        EXPECT_EQ(FindGraduationByName(std::to_string(i)), i);
    }
    const struct {
        std::string_view name;
        GraduationIndex index;
    } spellings[] = {{"k", 3}, {"Pt100", 8}, {"cu50", 10}, {"ba3", 16}, {"00", 0}, {"07", 7}};
    for (const auto& s : spellings) EXPECT_EQ(FindGraduationByName(s.name), s.index) << s.name;
    for (std::string_view unknown :
         {"", "PT1000", "K ", " K", "B 型热电偶", "BA", "17", "-1", "+1", "007", "1a", "ｋ"})
        EXPECT_EQ(FindGraduationByName(unknown), std::nullopt) << '"' << unknown << '"';
}

TEST(GraduationCatalogue, IndexOutsideTheCatalogueIsRefused) {
    EXPECT_TRUE(IsGraduationIndex(0));
    EXPECT_TRUE(IsGraduationIndex(16));
    EXPECT_FALSE(IsGraduationIndex(-1));
    EXPECT_FALSE(IsGraduationIndex(17));
    // Valid indices run from 0 to 16; GraduationAt throws std::out_of_range on either side.
    EXPECT_THROW(GraduationAt(17), std::out_of_range);
    EXPECT_THROW(GraduationAt(-1), std::out_of_range);
}

}  // namespace
}  // namespace tarnvell
