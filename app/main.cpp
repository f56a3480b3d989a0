// Tarnvell: the application object, the main window created first and the About window second (hidden),
// then the message loop, which ends when the main window closes. --help and --version answer without
// a window.

#include "app/application.h"
#include "app/command_line.h"
#include "app/program.h"

int main(int argc, char** argv) {
    if (const auto status = tarnvell::ui::AnswerCommandLine(argc, argv)) return *status;
    tarnvell::ui::Application application(argc, argv);
    tarnvell::ui::Program program;
    program.Form1.show();
    return application.exec();
}
