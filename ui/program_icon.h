#pragma once

#include <QIcon>

namespace tarnvell::ui {

// The program's icon: a 32 × 32 thermometer, drawn here so that the program needs no image files.
QIcon ProgramIcon();

}  // namespace tarnvell::ui
