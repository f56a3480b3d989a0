#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>

#include <array>

namespace tarnvell::ui {

// The program's icon: a thermometer with its scale on a blue tile, drawn in code so that the program
// needs no image files. The icon theme's pictures (packaging/icons) are these same drawings, written
// by tools/icon.

// The sizes in pixels at which the icon is drawn, as in the icon theme.
inline constexpr std::array<int, 8> ProgramIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// Draws the icon into the square (0, 0)–(size, size) of `painter`. Every size is laid out on its own,
// so that the small ones stay sharp.
void PaintProgramIcon(QPainter& painter, int size);

// The icon at one size, on a transparent background.
QImage ProgramIconImage(int size);

// The icon at all of ProgramIconSizes.
QIcon ProgramIcon();

}  // namespace tarnvell::ui
