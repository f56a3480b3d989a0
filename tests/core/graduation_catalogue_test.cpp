#include "core/graduation_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnvell {
namespace {

struct CatalogueRow {
    std::string_view designation, itemText;
    int first, count, zero;
    int tmin, tmax;
    Extended smin, smax;
};

// The catalogue as the selector offers it.
const CatalogueRow ExpectedRows[GraduationCount] = {
    {"S", "S 型热电偶", -50, 364, 10, -50, 1765, -0.2356L, 18.6615L},
    {"R", "R 型热电偶", -50, 364, 10, -50, 1765, -0.2265L, 21.0646L},
    {"B", "B 型热电偶", 0, 361, 0, 0, 1800, -0.0026L, 13.5913L},
    {"K", "K 型热电偶", -270, 329, 54, -270, 1370, -6.4577L, 54.8186L},
    {"N", "N 型热电偶", -270, 315, 54, -270, 1300, -4.3451L, 47.5128L},
    {"E", "E 型热电偶", -270, 255, 54, -270, 1000, -9.835L, 76.3728L},
    {"J", "J 型热电偶", -210, 283, 42, -210, 1200, -8.0954L, 69.5532L},
    {"T", "T 型热电偶", -270, 135, 54, -270, 400, -6.2575L, 20.872L},
    {"PT100", "PT100 型热电阻", -200, 211, 40, -200, 850, 18.52L, 390.48L},
    {"PT10", "PT10 型热电阻", -200, 211, 40, -200, 850, 1.852L, 39.048L},
    {"CU50", "CU50 型热电阻", -50, 41, 10, -50, 150, 39.242L, 82.134L},
    {"CU100", "CU100 型热电阻", -50, 41, 10, -50, 150, 78.48L, 164.27L},
    {"B1", "B1 型热电阻", -200, 141, 40, -200, 500, 8.15L, 130.09L},
    {"B2", "B2 型热电阻", -200, 141, 40, -200, 500, 17.72L, 282.8L},
    {"BA1", "BA1 型热电阻", -200, 171, 40, -200, 650, 7.95L, 153.3L},
    {"BA2", "BA2 型热电阻", -200, 171, 40, -200, 650, 17.28L, 333.25L},
    {"BA3", "BA3 型热电阻", -50, 31, 10, -50, 100, 240, 417.3L},
};

TEST(GraduationCatalogue, RowsInSelectorOrder) {
    int entries = 0;
    for (GraduationIndex i = 0; i < GraduationCount; ++i) {
        const Graduation& g = GraduationAt(i);
        const CatalogueRow& row = ExpectedRows[i];
        SCOPED_TRACE(std::string(row.designation));
        EXPECT_EQ(g.Index, i);
        EXPECT_EQ(g.Designation, row.designation);
        EXPECT_EQ(g.ItemText, row.itemText);
        EXPECT_EQ(g.FirstTemperature, row.first);
        EXPECT_EQ(g.EntryCount, row.count);
        EXPECT_EQ(g.ZeroEntry, row.zero);
        EXPECT_EQ(g.Table.size(), static_cast<std::size_t>(row.count));
        EXPECT_EQ(g.Tmin, row.tmin);
        EXPECT_EQ(g.Tmax, row.tmax);
        EXPECT_EQ(g.Smin, row.smin);
        EXPECT_EQ(g.Smax, row.smax);
        entries += g.EntryCount;
    }
    EXPECT_EQ(entries, 3565);
}

TEST(GraduationCatalogue, KindAndUnitChangeBetweenTAndPt100) {
    for (GraduationIndex i = 0; i < GraduationCount; ++i) {
        const Graduation& g = GraduationAt(i);
        const bool thermocouple = i <= 7;
        EXPECT_EQ(g.Kind, thermocouple ? GraduationKind::Thermocouple : GraduationKind::ResistanceThermometer) << i;
        EXPECT_EQ(KindOf(i), g.Kind) << i;
        EXPECT_EQ(g.SignalUnit, thermocouple ? "mV" : "Ω") << i;
        EXPECT_TRUE(g.ItemText.ends_with(thermocouple ? "型热电偶" : "型热电阻")) << i;
        EXPECT_EQ(g.ItemText, std::string(g.Designation) + (thermocouple ? " 型热电偶" : " 型热电阻"));
    }
    EXPECT_EQ(GraduationAt(7).ItemText, "T 型热电偶");
    EXPECT_EQ(GraduationAt(8).ItemText, "PT100 型热电阻");
}

TEST(GraduationCatalogue, RangesAreExactlyTheTableSpanAndItsExtremes) {
    for (const Graduation& g : GraduationCatalogue()) {
        SCOPED_TRACE(std::string(g.Designation));
        EXPECT_EQ(g.ZeroEntry, -g.FirstTemperature / TableStep);
        EXPECT_EQ(g.Tmin, static_cast<float>(g.FirstTemperature));
        EXPECT_EQ(g.Tmax, static_cast<float>(g.LastTemperature()));
        // Step offsets run from Tmin / 5 to Tmax / 5 and address the first and the last entry.
        EXPECT_EQ(g.EntryAtStep(static_cast<std::int64_t>(g.Tmin) / 5), g.Table.front());
        EXPECT_EQ(g.EntryAtStep(static_cast<std::int64_t>(g.Tmax) / 5), g.Table.back());
        EXPECT_EQ(g.Smax, g.Table.back());
        const std::size_t sminEntry = g.Designation == "B" ? 4 : 0;  // B's lowest value is at 20 °C
        EXPECT_EQ(g.Smin, g.Table[sminEntry]);
        for (Extended v : g.Table) {
            EXPECT_GE(v, g.Smin);
            EXPECT_LE(v, g.Smax);
        }
        EXPECT_EQ(g.EntryAtStep(0),
                  g.Kind == GraduationKind::Thermocouple ? 0 : g.Table[static_cast<std::size_t>(g.ZeroEntry)]);
    }
}

TEST(GraduationCatalogue, ValueAtZeroDegrees) {
    const Extended r0[GraduationCount] = {0, 0, 0, 0, 0, 0, 0, 0, 100, 10, 50, 100, 46, 100, 46, 100, 300};
    for (const Graduation& g : GraduationCatalogue())
        EXPECT_EQ(g.EntryAtStep(0), r0[g.Index]) << g.Designation;
}

TEST(GraduationCatalogue, StepOffsetsAddressEntriesByTemperature) {
    const Graduation& j = GraduationAt(6);
    EXPECT_EQ(j.EntryAtStep(-42), -8.0954L);  // -210 °C, the first entry
    EXPECT_EQ(j.EntryAtStep(-10), -2.4313L);  // -50 °C, position 32
    EXPECT_EQ(j.EntryAtStep(-9), -2.1971L);   // -45 °C, position 33
    EXPECT_EQ(j.EntryAtStep(240), 69.5532L);  // 1200 °C, the last entry
    EXPECT_EQ(GraduationAt(2).Tmax / 5, 360);
    EXPECT_EQ(GraduationAt(7).Tmin / 5, -54);
    EXPECT_EQ(GraduationAt(16).Tmax / 5, 20);
}

TEST(GraduationCatalogue, SingleAndExtendedBoundsAreExact) {
    // The two bounds that are held in single precision lose nothing there.
    EXPECT_EQ(static_cast<Extended>(static_cast<float>(GraduationAt(15).Smax)), GraduationAt(15).Smax);
    EXPECT_EQ(static_cast<Extended>(static_cast<float>(GraduationAt(16).Smin)), GraduationAt(16).Smin);
}

TEST(GraduationCatalogue, IndexOutsideTheCatalogueIsRefused) {
    EXPECT_FALSE(IsGraduationIndex(-1));
    EXPECT_FALSE(IsGraduationIndex(17));
    EXPECT_THROW(GraduationAt(17), std::out_of_range);
    EXPECT_THROW(GraduationAt(-1), std::out_of_range);
}

}  // namespace
}  // namespace tarnvell
