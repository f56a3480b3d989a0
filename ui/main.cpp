// Tarnvell: the application object, the main window created first, then the message loop, which ends
// when the main window closes.

#include "application.h"
#include "main_window.h"

int main(int argc, char** argv) {
    tarnvell::ui::Application application(argc, argv);
    tarnvell::ui::TForm1 Form1;
    Form1.show();
    return application.exec();
}
