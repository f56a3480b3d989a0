#include "core/entry_search.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/checked.h"

namespace tarnvell {
namespace {

// Buckets of equal width over the rising part of a table; each holds the first entry at or above its
// lower edge. A guess from it is usually the entry itself or one step away.
struct BucketIndex {
    std::size_t RisingFrom = 0;  // first entry of the rising part: past a dip (B's), 0 elsewhere
    Extended Low = 0;            // value of that entry
    Extended BucketsPerUnit = 0;
    std::vector<std::uint16_t> FirstEntry;

    BucketIndex() = default;
    explicit BucketIndex(const Graduation& g) {
        const auto table = g.Table;
        if (g.DipThreshold) {
            while (table[RisingFrom] < *g.DipThreshold)
                ++RisingFrom;
        }
        Low = table[RisingFrom];
        const std::size_t buckets = 2 * table.size();
        BucketsPerUnit = static_cast<Extended>(buckets) / (table.back() - Low);
        FirstEntry.resize(buckets);
        std::size_t entry = RisingFrom;
        for (std::size_t b = 0; b < buckets; ++b) {
            const Extended edge = Low + static_cast<Extended>(b) / BucketsPerUnit;
            while (table[entry] < edge)
                ++entry;
            FirstEntry[b] = static_cast<std::uint16_t>(entry);
        }
    }

    std::size_t Guess(Extended m) const {
        const Extended position = (m - Low) * BucketsPerUnit;
        if (!(position > 0)) return RisingFrom;
        const auto bucket = static_cast<std::size_t>(position);
        return FirstEntry[bucket < FirstEntry.size() ? bucket : FirstEntry.size() - 1];
    }
};

const BucketIndex& IndexOf(const Graduation& graduation) {
    static const auto indexes = [] {
        std::array<BucketIndex, GraduationCount> all;
        for (const Graduation& g : GraduationCatalogue())
            all[static_cast<std::size_t>(g.Index)] = BucketIndex(g);
        return all;
    }();
    return indexes[static_cast<std::size_t>(graduation.Index)];
}

}  // namespace

std::size_t FirstEntryAtOrAbove(const Graduation& graduation, Extended m) {
    TARNVELL_EXPECT(m <= graduation.Smax);
    const auto table = graduation.Table;
    const BucketIndex& index = IndexOf(graduation);
    if (graduation.DipThreshold && m < *graduation.DipThreshold) {
        for (std::size_t k = 0; k < index.RisingFrom; ++k) {  // the dip: equality only
            if (table[k] == m) return k;
        }
    }
    // Any starting point works: step back while the entry before is still at or above m, then forward
    // while the entry is below m. The table rises from RisingFrom on.
    std::size_t entry = index.Guess(m);
    while (entry > index.RisingFrom && table[entry - 1] >= m)
        --entry;
    while (table[entry] < m)
        ++entry;
    return entry;
}

}  // namespace tarnvell
