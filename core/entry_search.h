#pragma once

#include <cstddef>

#include "core/extended.h"
#include "core/graduation_catalogue.h"

namespace tarnvell {

// B's EMF dips below zero from 5 °C to 40 °C; its entries below this value (the 45 °C entry, 0.0007 mV)
// stop the signal search only by equality.
inline constexpr Extended BDipThreshold = 0.0007L;

// The position of the first entry, in table order, whose value equals m or exceeds it; on B an entry
// below BDipThreshold is taken only when it equals m. The signal must not exceed the graduation's Smax,
// so such an entry exists.
//
// This is the entry a walk from the first entry finds; a bucket index over the signal range takes the
// search close to it and exact comparisons settle it.
std::size_t FirstEntryAtOrAbove(const Graduation& graduation, Extended m);

}  // namespace tarnvell
