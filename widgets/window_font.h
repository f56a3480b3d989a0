#pragma once

#include <QFont>
#include <QStringList>

namespace tarnvell::ui {

// The font of every control that shows text, and of the program's message boxes: 宋体 at a character
// height of 12 pixels, or the closest Song (serif) face that Debian ships where 宋体 is not installed.
QFont WindowTextFont();

}  // namespace tarnvell::ui
