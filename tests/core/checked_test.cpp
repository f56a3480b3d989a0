// In checked builds (TARNVELL_CHECKED, as the sanitizer build is, or without NDEBUG) a call that breaks
// a precondition the code states stops the program with the condition named, instead of reading past
// a table. Other builds compile the checks out, and this file adds no test there.

#include "core/checked.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/entry_search.h"
#include "core/graduation_catalogue.h"
#include "test_support.h"

namespace tarnvell {
namespace {

#if TARNVELL_CHECKS_ACTIVE
TEST(CheckedPreconditions, SignalSearchAboveTheTableStops) {
    const Graduation& k = Named("K");
    EXPECT_DEATH(FirstEntryAtOrAbove(k, k.Smax + 1), "check failed: m <= graduation.Smax");
    EXPECT_DEATH(FirstEntryAtOrAbove(k, std::numeric_limits<Extended>::quiet_NaN()),
                 "check failed: m <= graduation.Smax");
}

TEST(CheckedPreconditions, EntryOutsideTheTableStops) {
    const Graduation& s = Named("S");
    const std::int64_t lastStep = s.LastTemperature() / TableStep;
    EXPECT_EQ(s.EntryAtStep(lastStep), s.Table.back());
    EXPECT_DEATH(s.EntryAtStep(lastStep + 1), "check failed: ZeroEntry \\+ n >= 0 && ZeroEntry \\+ n < EntryCount");
    EXPECT_DEATH(s.EntryAtStep(-s.ZeroEntry - 1), "check failed: ZeroEntry \\+ n >= 0 && ZeroEntry \\+ n < EntryCount");
}
#endif

}  // namespace
}  // namespace tarnvell
