#pragma once

#include <optional>

namespace tarnvell::ui {

// What `tarnvell --help` and `tarnvell --version` print, without a window and without a display: the exit
// status once the answer is written to standard output, or nothing when the window is to start. Other
// arguments are left to Qt (-platform, -display and the like).
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace tarnvell::ui
