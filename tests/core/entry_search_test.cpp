#include "core/entry_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/core/test_support.h"

namespace tarnvell {
namespace {

// The search as a walk from the first entry: the reference the fast search must agree with. On a
// graduation with a dip threshold (B) an entry below it stops the walk only by equality.
std::size_t WalkToFirstEntryAtOrAbove(const Graduation& g, Extended m) {
    for (std::size_t k = 0;; ++k) {
        const Extended o = g.Table[k];
        const bool onlyByEquality = g.DipThreshold && o < *g.DipThreshold;
        if (o == m || (!onlyByEquality && o > m)) return k;
    }
}

// Every entry, the values just beside it, and points between neighbours: every place where a search
// could stop one entry too early or too late.
std::vector<Extended> SignalsToTry(const Graduation& g) {
    std::vector<Extended> signals;
    for (std::size_t k = 0; k < g.Table.size(); ++k) {
        const Extended v = g.Table[k];
        signals.push_back(v);
        signals.push_back(NextAfter(v, g.Smin - 1));
        signals.push_back(NextAfter(v, g.Smax + 1));
        if (k > 0) {
            const Extended lower = g.Table[k - 1];
            for (int part = 1; part < 8; ++part)
                signals.push_back(lower + (v - lower) * part / 8);
        }
    }
    std::erase_if(signals, [&](Extended m) { return m < g.Smin || m > g.Smax; });
    return signals;
}

TEST(EntrySearch, AgreesWithAWalkFromTheFirstEntry) {
    for (const Graduation& g : GraduationCatalogue()) {
        for (Extended m : SignalsToTry(g)) {
            ASSERT_EQ(FirstEntryAtOrAbove(g, m), WalkToFirstEntryAtOrAbove(g, m))
                << g.Designation << " at " << static_cast<double>(m);
        }
    }
}

TEST(EntrySearch, BDipEntriesStopOnlyByEquality) {
    const Graduation& b = Named("B");
    EXPECT_EQ(FirstEntryAtOrAbove(b, 0), 0u);          // 0 °C holds 0 mV
    EXPECT_EQ(FirstEntryAtOrAbove(b, -0.0026L), 4u);   // 20 °C, the lowest value
    EXPECT_EQ(FirstEntryAtOrAbove(b, -0.00255L), 9u);  // no entry equal: on to 45 °C
    EXPECT_EQ(FirstEntryAtOrAbove(b, 0.0001L), 9u);
    EXPECT_EQ(FirstEntryAtOrAbove(b, 0.0007L), 9u);  // the threshold itself is the 45 °C entry
    EXPECT_EQ(FirstEntryAtOrAbove(b, b.Smax), b.Table.size() - 1);
}

}  // namespace
}  // namespace tarnvell
