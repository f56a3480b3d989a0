#pragma once

#include "app/desktop_services.h"
#include "windows/about_window.h"
#include "windows/main_window.h"

namespace tarnvell::ui {

// The program's two windows, made as start-up makes them: the main window Form1 first, then the About
// window Form2, hidden. "关于" and the banner's hot spot Image3 show Form2, or bring it to the front.
// Both live as long as this object.
class Program {
public:
    explicit Program(TForm1::DecimalSeparatorSource readDecimalSeparator = SystemDecimalSeparator);

private:
    DesktopServices services_;  // before the windows, which hold on to it

public:
    TForm1 Form1;
    TForm2 Form2;
};

}  // namespace tarnvell::ui
