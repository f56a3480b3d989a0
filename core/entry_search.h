#pragma once

#include <cstddef>

#include "core/extended.h"
#include "core/graduation_catalogue.h"

namespace tarnvell {

// The position of the first entry, in table order, whose value equals m or exceeds it; on a graduation
// with a DipThreshold (B) a leading entry below it is taken only when it equals m. The signal must not
// exceed the graduation's Smax, so such an entry exists.
//
// This is the entry a walk from the first entry finds; a bucket index over the signal range takes the
// search close to it and exact comparisons settle it.
std::size_t FirstEntryAtOrAbove(const Graduation& graduation, Extended m);

}  // namespace tarnvell
