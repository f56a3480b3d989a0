// Re-derives every table entry from its relation and compares it, bit for bit, with the stored table.
//
// The coefficients below are typed in again from the published sources, independently of
// tools/generate_tables.py, so a wrong digit in either place shows up here. Relations are evaluated in
// 80-bit arithmetic; the decimals come out the same as in exact arithmetic because no entry lies within
// 0.0002 of a unit of its last decimal from a rounding tie.

#include "core/graduation_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/graduation_catalogue.h"
#include "core/number_text.h"
#include "tests/core/test_support.h"

namespace tarnvell {
namespace {

// A table entry as a decimal: Units · 10^-Decimals.
struct DecimalEntry {
    // Signed count of units of 10^-Decimals; -0.0005 is {-5, 4}.
    std::int64_t Units;
    int Decimals;

    // One division of the integer by ScaleByPowerOfTen(1, Decimals), which gives 10^Decimals;
    // {75686, 3} becomes 75686 / 1000.
    Extended Nearest() const { return static_cast<Extended>(Units) / ScaleByPowerOfTen(1, Decimals); }

    std::string Text() const {
        // Pads with zeros so a digit precedes the point: {-5, 4} gives "5", then "00005", then
        // "0.0005", then "-0.0005".
        std::string digits = std::to_string(std::llabs(Units));
        if (digits.size() <= static_cast<std::size_t>(Decimals))
            digits.insert(0, static_cast<std::size_t>(Decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(Decimals), ".");
        return (Units < 0 ? "-" : "") + digits;
    }
};

// Rounded in long double, which holds every 80-bit value exactly.
std::int64_t RoundToUnits(Extended value, int decimals) {
    // Scales first, then rounds half away from zero: 0.64594 mV at 4 decimals gives 6459.4 and so
    // 6459.
    return std::llround(static_cast<long double>(value * ScaleByPowerOfTen(1, decimals)));
}

// ---- Thermocouples: ITS-90 reference functions, IEC 60584-1 = NIST Monograph 175 (NIST ITS-90
// Thermocouple Database, srdata.nist.gov/its90). Coefficients c0, c1, ... in mV and °C.

struct Piece {
    // A closed range [From, To] in °C and its coefficients, lowest power first.
    Extended From, To;
    std::vector<Extended> C;
};

// Built once on first call and keyed by the first letter of a thermocouple's designation.
const std::map<char, std::vector<Piece>>& ReferenceFunctions() {
    static const std::map<char, std::vector<Piece>> functions = {
        {'S',
         {{-50,
           1064.18L,
           {0, 5.40313308631e-3L, 1.25934289740e-5L, -2.32477968689e-8L, 3.22028823036e-11L, -3.31465196389e-14L,
            2.55744251786e-17L, -1.25068871393e-20L, 2.71443176145e-24L}},
          {1064.18L,
           1664.5L,
           {1.32900444085L, 3.34509311344e-3L, 6.54805192818e-6L, -1.64856259209e-9L, 1.29989605174e-14L}},
          {1664.5L,
           1768.1L,
           {1.46628232636e2L, -2.58430516752e-1L, 1.63693574641e-4L, -3.30439046987e-8L, -9.43223690612e-15L}}}},
        {'R',
         {{-50,
           1064.18L,
           {0, 5.28961729765e-3L, 1.39166589782e-5L, -2.38855693017e-8L, 3.56916001063e-11L, -4.62347666298e-14L,
            5.00777441034e-17L, -3.73105886191e-20L, 1.57716482367e-23L, -2.81038625251e-27L}},
          {1064.18L,
           1664.5L,
           {2.95157925316L, -2.52061251332e-3L, 1.59564501865e-5L, -7.64085947576e-9L, 2.05305291024e-12L,
            -2.93359668173e-16L}},
          {1664.5L,
           1768.1L,
           {1.52232118209e2L, -2.68819888545e-1L, 1.71280280471e-4L, -3.45895706453e-8L, -9.34633971046e-15L}}}},
        {'B',
         {{0,
           630.615L,
           {0, -2.46508183460e-4L, 5.90404211710e-6L, -1.32579316360e-9L, 1.56682919010e-12L, -1.69445292400e-15L,
            6.29903470940e-19L}},
          {630.615L,
           1820,
           {-3.89381686210L, 2.85717474700e-2L, -8.48851047850e-5L, 1.57852801640e-7L, -1.68353448640e-10L,
            1.11097940130e-13L, -4.45154310330e-17L, 9.89756408210e-21L, -9.37913302890e-25L}}}},
        {'K',
         {{-270,
           0,
           {0, 3.94501280250e-2L, 2.36223735980e-5L, -3.28589067840e-7L, -4.99048287770e-9L, -6.75090591730e-11L,
            -5.74103274280e-13L, -3.10888728940e-15L, -1.04516093650e-17L, -1.98892668780e-20L, -1.63226974860e-23L}},
          {0,
           1372,
           {-1.76004136860e-2L, 3.89212049750e-2L, 1.85587700320e-5L, -9.94575928740e-8L, 3.18409457190e-10L,
            -5.60728448890e-13L, 5.60750590590e-16L, -3.20207200030e-19L, 9.71511471520e-23L, -1.21047212750e-26L}}}},
        {'N',
         {{-270,
           0,
           {0, 2.61591059620e-2L, 1.09574842280e-5L, -9.38411115540e-8L, -4.64120397590e-11L, -2.63033577160e-12L,
            -2.26534380030e-14L, -7.60893007910e-17L, -9.34196678350e-20L}},
          {0,
           1300,
           {0, 2.59293946010e-2L, 1.57101418800e-5L, 4.38256272370e-8L, -2.52611697940e-10L, 6.43118193390e-13L,
            -1.00634715190e-15L, 9.97453389920e-19L, -6.08632456070e-22L, 2.08492293390e-25L, -3.06821961510e-29L}}}},
        {'E',
         {{-270,
           0,
           {0, 5.86655087080e-2L, 4.54109771240e-5L, -7.79980486860e-7L, -2.58001608430e-8L, -5.94525830570e-10L,
            -9.32140586670e-12L, -1.02876055340e-13L, -8.03701236210e-16L, -4.39794973910e-18L, -1.64147763550e-20L,
            -3.96736195160e-23L, -5.58273287210e-26L, -3.46578420130e-29L}},
          {0,
           1000,
           {0, 5.86655087100e-2L, 4.50322755820e-5L, 2.89084072120e-8L, -3.30568966520e-10L, 6.50244032700e-13L,
            -1.91974955040e-16L, -1.25366004970e-18L, 2.14892175690e-21L, -1.43880417820e-24L, 3.59608994810e-28L}}}},
        {'J',
         {{-210,
           760,
           {0, 5.03811878150e-2L, 3.04758369300e-5L, -8.56810657200e-8L, 1.32281952950e-10L, -1.70529583370e-13L,
            2.09480906970e-16L, -1.25383953360e-19L, 1.56317256970e-23L}},
          {760,
           1200,
           {2.96456256810e2L, -1.49761277860L, 3.17871039240e-3L, -3.18476867010e-6L, 1.57208190040e-9L,
            -3.06913690560e-13L}}}},
        {'T',
         {{-270,
           0,
           {0, 3.87481063640e-2L, 4.41944343470e-5L, 1.18443231050e-7L, 2.00329735540e-8L, 9.01380195590e-10L,
            2.26511565930e-11L, 3.60711542050e-13L, 3.84939398830e-15L, 2.82135219250e-17L, 1.42515947790e-19L,
            4.87686622860e-22L, 1.07955392700e-24L, 1.39450270620e-27L, 7.97951539270e-31L}},
          {0,
           400,
           {0, 3.87481063640e-2L, 3.32922278800e-5L, 2.06182434040e-7L, -2.18822568460e-9L, 1.09968809280e-11L,
            -3.08157587720e-14L, 4.54791352900e-17L, -2.75129016730e-20L}}}},
    };
    return functions;
}

// The first piece whose closed range holds t wins, so a shared end such as K's 0 °C goes to the
// lower piece, giving c0 = 0 and no exponential term. The polynomial is evaluated by Horner's
// scheme, walking the coefficients from the highest power down.
Extended ReferenceEmf(char type, Extended t) {
    for (const Piece& piece : ReferenceFunctions().at(type)) {
        if (t < piece.From || t > piece.To) continue;
        Extended e = 0;
        for (auto c = piece.C.rbegin(); c != piece.C.rend(); ++c)
            e = e * t + *c;
        // Only K's second piece starts at 0, which picks it out for the exponential term.
        if (type == 'K' && piece.From == 0) {  // K above 0 °C adds a0·exp(a1·(t − a2)²)
            const Extended a0 = 0.1185976L, a1 = -1.183432e-4L, a2 = 126.9686L;
            e += a0 * Extended(std::exp(static_cast<long double>(a1 * (t - a2) * (t - a2))));
        }
        return e;
    }
    // Records a failure without ending the test; the 0 returned then shows as a mismatched entry.
    ADD_FAILURE() << type << " has no reference function at " << static_cast<double>(t);
    return 0;
}

// ---- Resistance thermometers.

struct PlatinumRelation {
    // W(t) = 1 + A·t + B·t² with C·(t − 100)·t³ added only below 0 °C. Iec60751(100, 100) = 100·(1
    // + 0.39083 − 0.005775) = 138.5055, stored at 2 decimals as 138.51.
    Extended A, B, C;
    Extended operator()(Extended r0, Extended t) const {
        Extended w = 1 + A * t + B * t * t;
        if (t < 0) w += C * (t - 100) * t * t * t;
        return r0 * w;
    }
};
// PT100 and PT10 use this set, B1 and B2 PlatinumW1389, and BA1 to BA3 PlatinumW1391, as chosen in
// Derive.
const PlatinumRelation Iec60751{3.9083e-3L, -5.775e-7L, -4.183e-12L};
const PlatinumRelation PlatinumW1389{3.94851e-3L, -5.851e-7L, -4.03e-12L};
const PlatinumRelation PlatinumW1391{3.96847e-3L, -5.847e-7L, -4.22e-12L};

// Both correction terms carry (t − 100), so at 100 °C only the linear term is left: Copper(50,
// 100) = 50·1.428 = 71.4.
Extended Copper(Extended r0, Extended t) {
    const Extended a = 4.280e-3L, b = -9.31e-8L, c = 1.23e-9L;
    return r0 * (1 + a * t + b * t * (t - 100) + c * t * t * (t - 100));
}

using Temperatures = std::map<int, DecimalEntry>;

// Entries at multiples of 10 °C from `atTen` (which may hold listed values of their own); every odd
// multiple of 5 °C is the mean of its two neighbours, exact or rounded to the table's decimals with a
// half rounded up.
enum class Midpoint { Exact, RoundHalfUp };
// Exact writes the mean with one more decimal: 159.96 and 164.27 sum to 32423 units, and times 5
// that is 162.115 at 3 decimals. RoundHalfUp halves in place: 73.542 and 75.686 give (149228 + 1)
// / 2 = 74614, while an odd sum of 5 gives 3.
Temperatures WithMidpoints(int first, int last, int decimals, Midpoint midpoint,
                           const std::function<DecimalEntry(int)>& atTen) {
    Temperatures entries;
    for (int t = first; t <= last; t += 10)
        entries[t] = atTen(t);
    // The loop stops before last, so each midpoint has both neighbours; at() throws if last −
    // first is not a multiple of 10.
    for (int t = first + 5; t < last; t += 10) {
        const DecimalEntry lower = entries.at(t - 5), upper = entries.at(t + 5);
        EXPECT_EQ(lower.Decimals, upper.Decimals);
        const std::int64_t sum = lower.Units + upper.Units;
        if (midpoint == Midpoint::Exact)
            entries[t] = {sum * 5, lower.Decimals + 1};
        else {
            EXPECT_EQ(lower.Decimals, decimals);
            EXPECT_GT(sum, 0) << "half-up rounding below is written for positive values";
            // Integer division truncates toward zero, so adding 1 rounds a half up only for
            // positive sums, as the check above requires.
            entries[t] = {(sum + 1) / 2, decimals};
        }
    }
    return entries;
}

// Every step from first to last comes from the relation, except temperatures listed in ownValues,
// which are taken as they stand.
Temperatures Relation(int first, int last, int decimals, const std::function<Extended(Extended)>& relation, int step,
                      const std::map<int, DecimalEntry>& ownValues = {}) {
    Temperatures entries;
    for (int t = first; t <= last; t += step) {
        auto own = ownValues.find(t);
        entries[t] = own != ownValues.end() ? own->second : DecimalEntry{RoundToUnits(relation(t), decimals), decimals};
    }
    return entries;
}

// Thermocouples use their reference function at every 5 °C with 4 decimals. Resistance
// thermometers are chosen by designation, and most compute only the 10 °C entries, with
// WithMidpoints filling in the rest.
Temperatures Derive(GraduationIndex index) {
    const Graduation& g = GraduationAt(index);
    const int first = g.FirstTemperature, last = g.LastTemperature();
    if (g.Kind == GraduationKind::Thermocouple) {
        const char type = g.Designation[0];
        return Relation(
            first, last, 4, [type](Extended t) { return ReferenceEmf(type, t); }, 5);
    }
    // The returned callable copies the relation, the decimals and the map of own values ([=]), so
    // it keeps them after tenth returns.
    auto tenth = [&](const std::function<Extended(Extended)>& relation, int decimals,
                     const std::map<int, DecimalEntry>& own = {}) {
        return [=](int t) {
            auto found = own.find(t);
            return found != own.end() ? found->second : DecimalEntry{RoundToUnits(relation(t), decimals), decimals};
        };
    };
    const std::string designation(g.Designation);
    if (designation == "PT100")
        return Relation(
            first, last, 2, [](Extended t) { return Iec60751(100, t); }, 5);
    if (designation == "PT10")
        return WithMidpoints(first, last, 3, Midpoint::RoundHalfUp,
                             tenth([](Extended t) { return Iec60751(10, t); }, 3));
    if (designation == "CU50")
        return WithMidpoints(first, last, 3, Midpoint::RoundHalfUp,
                             tenth([](Extended t) { return Copper(50, t); }, 3, {{120, {75686, 3}}}));
    if (designation == "CU100")
        return WithMidpoints(first, last, 2, Midpoint::Exact, tenth([](Extended t) { return Copper(100, t); }, 2));
    if (designation == "B1")
        return WithMidpoints(first, last, 2, Midpoint::Exact,
                             tenth([](Extended t) { return PlatinumW1389(46, t); }, 2));
    if (designation == "B2")
        return WithMidpoints(first, last, 2, Midpoint::Exact,
                             tenth([](Extended t) { return PlatinumW1389(100, t); }, 2, {{290, {20957, 2}}}));
    if (designation == "BA1")
        return WithMidpoints(
            first, last, 2, Midpoint::Exact,
            tenth([](Extended t) { return PlatinumW1391(46, t); }, 2,
                  {{280, {9500, 2}}, {380, {11148, 2}}, {570, {14132, 2}}, {640, {15181, 2}}, {650, {15330, 2}}}));
    // Shared by BA2 and BA3, since BA3 is built from BA2's 10 °C values.
    const std::map<int, DecimalEntry> ba2Own = {{170, {16578, 2}}, {480, {27701, 2}}, {490, {28041, 2}},
                                                {500, {28380, 2}}, {530, {29391, 2}}, {630, {32680, 2}}};
    if (designation == "BA2")
        return WithMidpoints(first, last, 2, Midpoint::Exact,
                             tenth([](Extended t) { return PlatinumW1391(100, t); }, 2, ba2Own));
    // Each BA3 10 °C entry is three times BA2's at the same temperature: 100.00 at 0 °C gives
    // 300.00, and 139.10 at 100 °C gives 417.30.
    if (designation == "BA3") {
        const Temperatures ba2 = Relation(
            -50, 100, 2, [](Extended t) { return PlatinumW1391(100, t); }, 10, ba2Own);
        return WithMidpoints(first, last, 2, Midpoint::Exact, [&](int t) {
            return DecimalEntry{3 * ba2.at(t).Units, 2};
        });
    }
    // An unknown designation yields an empty map, which also fails the size assertion in the test.
    ADD_FAILURE() << "no rule for " << designation;
    return {};
}

TEST(GraduationTables, EveryEntryIsTheNearestExtendedValueOfItsDerivedDecimal) {
    int entries = 0;
    for (const Graduation& g : GraduationCatalogue()) {
        SCOPED_TRACE(std::string(g.Designation));
        const Temperatures derived = Derive(g.Index);
        ASSERT_EQ(derived.size(), g.Table.size());
        for (const auto& [temperature, decimal] : derived) {
            // Position is (t − first) / 5; S at 100 °C is (100 + 50) / 5 = 30.
            const Extended stored = g.Table[static_cast<std::size_t>((temperature - g.FirstTemperature) / 5)];
            EXPECT_EQ(stored, decimal.Nearest()) << temperature << " °C should hold " << decimal.Text();
            // The number parser reads each decimal text back as the very same value.
            EXPECT_EQ(ParseNumber(decimal.Text(), "."), stored) << decimal.Text();
            ++entries;
        }
    }
    // Matches the catalogue's total, so no table is skipped.
    EXPECT_EQ(entries, 3565);
}

// Entries quoted in the reference sources, a third check besides the relations and the stored data.
TEST(GraduationTables, QuotedSampleEntries) {
    // at() below throws for a designation without samples, so every graduation in the catalogue
    // needs an entry here.
    const std::map<std::string, std::vector<std::pair<int, Extended>>> samples = {
        {"S",
         {{-50, -0.2356L},
          {-5, -0.0267L},
          {0, 0},
          {100, 0.6459L},
          {1060, 10.2851L},
          {1065, 10.3438L},
          {1665, 17.5418L},
          {1765, 18.6615L}}},
        {"R", {{-50, -0.2265L}, {100, 0.6474L}, {1000, 10.506L}, {1065, 11.3748L}, {1665, 19.7457L}, {1765, 21.0646L}}},
        {"B",
         {{0, 0},
          {5, -0.0011L},
          {20, -0.0026L},
          {40, -0.0005L},
          {45, 0.0007L},
          {100, 0.0332L},
          {630, 1.9745L},
          {635, 2.0058L},
          {1000, 4.8343L},
          {1800, 13.5913L}}},
        {"K",
         {{-270, -6.4577L},
          {-200, -5.8914L},
          {-5, -0.1966L},
          {5, 0.1979L},
          {100, 4.0962L},
          {1000, 41.2756L},
          {1370, 54.8186L}}},
        {"N", {{-270, -4.3451L}, {-205, -4.0384L}, {100, 2.7741L}, {1000, 36.2555L}, {1300, 47.5128L}}},
        {"E", {{-270, -9.835L}, {-265, -9.8212L}, {100, 6.3189L}, {1000, 76.3728L}}},
        {"J",
         {{-210, -8.0954L},
          {-50, -2.4313L},
          {-45, -2.1971L},
          {0, 0},
          {755, 42.5993L},
          {760, 42.9186L},
          {765, 43.2387L},
          {1200, 69.5532L}}},
        {"T", {{-270, -6.2575L}, {-250, -6.1804L}, {100, 4.2785L}, {400, 20.872L}}},
        {"PT100", {{-200, 18.52L}, {-195, 20.68L}, {0, 100}, {5, 101.95L}, {100, 138.51L}, {850, 390.48L}}},
        {"PT10", {{-155, 3.763L}, {-15, 9.413L}, {-5, 9.805L}, {0, 10}, {85, 13.281L}, {605, 31.532L}, {850, 39.048L}}},
        {"CU50", {{-50, 39.242L}, {65, 63.912L}, {115, 74.614L}, {120, 75.686L}, {125, 76.76L}, {150, 82.134L}}},
        {"CU100", {{-35, 84.955L}, {5, 102.145L}, {135, 157.815L}, {145, 162.115L}, {150, 164.27L}}},
        {"B1", {{-200, 8.15L}, {-195, 9.15L}, {0, 46}, {100, 63.89L}, {500, 130.09L}}},
        {"B2", {{115, 144.635L}, {285, 207.77L}, {290, 209.57L}, {295, 211.38L}, {500, 282.8L}}},
        {"BA1", {{-45, 37.725L}, {275, 94.165L}, {280, 95}, {285, 95.84L}, {650, 153.3L}}},
        {"BA2", {{-85, 65.795L}, {165, 163.89L}, {170, 165.78L}, {175, 167.66L}, {650, 333.25L}}},
        {"BA3", {{-50, 240}, {-45, 246.045L}, {0, 300}, {15, 317.805L}, {40, 347.34L}, {100, 417.3L}}},
    };
    for (const Graduation& g : GraduationCatalogue()) {
        for (const auto& [temperature, value] : samples.at(std::string(g.Designation))) {
            EXPECT_EQ(g.Table[static_cast<std::size_t>((temperature - g.FirstTemperature) / 5)], value)
                << g.Designation << " at " << temperature << " °C";
        }
    }
}

// The signal search relies on this order. (The catalogue test checks that only B has a dip threshold.)
TEST(GraduationTables, EveryTableWithoutADipRisesStrictly) {
    // B is skipped, being the only table with a dip threshold; every other table must rise from
    // each entry to the next.
    for (const Graduation& g : GraduationCatalogue()) {
        if (g.DipThreshold) continue;
        for (std::size_t k = 1; k < g.Table.size(); ++k)
            EXPECT_LT(g.Table[k - 1], g.Table[k]) << g.Designation << " entry " << k;
    }
}

TEST(GraduationTables, BFallsTo20DegreesAndRisesFromThere) {
    // B starts at 0 °C, so position k is k·5 °C: positions 1 to 8 are 5 to 40 °C, and position 4
    // (20 °C) is its lowest.
    const auto b = Named("B").Table;
    for (std::size_t k = 1; k <= 8; ++k)
        EXPECT_LT(b[k], 0) << "B is negative from 5 °C to 40 °C";
    for (std::size_t k = 1; k <= 4; ++k)
        EXPECT_LT(b[k], b[k - 1]) << "B falls to 20 °C";
    for (std::size_t k = 5; k < b.size(); ++k)
        EXPECT_LT(b[k - 1], b[k]) << "B rises from 20 °C, entry " << k;
    // Position 9 is 45 °C, the entry the catalogue test also finds as B's dip threshold.
    EXPECT_GT(b[9], 0) << "45 °C is B's first positive entry";
}

}  // namespace
}  // namespace tarnvell
