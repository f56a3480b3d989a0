// Tarnvell: the application object, the main window created first and the About window second (hidden),
// then the message loop, which ends when the main window closes.

#include "app/application.h"
#include "app/program.h"

int main(int argc, char** argv) {
    tarnvell::ui::Application application(argc, argv);
    tarnvell::ui::Program program;
    program.Form1.show();
    return application.exec();
}
