/*
 * Makes both windows around the one services object. Form1's About request is connected to Form2's
 * ShowInFront.
 */
#include "app/program.h"

namespace tarnvell::ui {

Program::Program(TForm1::DecimalSeparatorSource readDecimalSeparator)
    : Form1(services_, std::move(readDecimalSeparator)), Form2(services_) {
    QObject::connect(&Form1, &TForm1::AboutWindowRequested, &Form2, &TForm2::ShowInFront);
}

}  // namespace tarnvell::ui
