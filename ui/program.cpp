/*
 * Builds both windows, giving Form1 the separator reader and an opener that shows Form2.
 */
#include "program.h"

namespace tarnvell::ui {

Program::Program(TForm1::DecimalSeparatorSource readDecimalSeparator) : Form1(std::move(readDecimalSeparator)) {
    // The lambda captures this, so it must not run after this Program is destroyed.
    Form1.SetAboutWindowOpener([this] { Form2.ShowInFront(); });
}

}  // namespace tarnvell::ui
