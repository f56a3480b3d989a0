#pragma once

#include "about_window.h"
#include "decimal_separator.h"
#include "main_window.h"

namespace tarnvell::ui {

// The program's two windows, made as start-up makes them: the main window Form1 first, then the About
// window Form2, hidden. "关于" and the banner's hot spot Image3 show Form2, or bring it to the front.
// Both live as long as this object.
struct Program {
    explicit Program(TForm1::DecimalSeparatorSource readDecimalSeparator = SystemDecimalSeparator);

    TForm1 Form1;
    TForm2 Form2;
};

}  // namespace tarnvell::ui
