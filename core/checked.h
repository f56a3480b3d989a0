#pragma once

#include <cstdio>
#include <cstdlib>

// TARNVELL_EXPECT(condition): a precondition or invariant that the code relies on and states, checked
// at run time in checked builds and compiled out elsewhere. Checked builds are those with the CMake
// option TARNVELL_CHECKED (on by default with the sanitizers, so the sanitizer tests and the fuzz runs
// check) and those without NDEBUG (Debug). A failed check names the condition and its place on
// standard error and aborts. The condition is never evaluated in other builds, so it must have no
// effect of its own.
#if defined(TARNVELL_CHECKED) || !defined(NDEBUG)
#define TARNVELL_CHECKS_ACTIVE 1
#define TARNVELL_EXPECT(condition) \
    ((condition) ? static_cast<void>(0) : ::tarnvell::CheckFailed(#condition, __FILE__, __LINE__))
#else
#define TARNVELL_CHECKS_ACTIVE 0
#define TARNVELL_EXPECT(condition) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif

namespace tarnvell {

[[noreturn]] inline void CheckFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace tarnvell
