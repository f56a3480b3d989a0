#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

namespace tarnvell::ui {

// The application object: the program's title, icon and font, and Qt's own Chinese texts.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // "Tarnvell": the title of the error boxes and the task bar's name of the program.
    static QString Title();

private:
    QTranslator qtTranslation_;
};

}  // namespace tarnvell::ui
