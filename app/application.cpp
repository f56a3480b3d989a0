#include "app/application.h"

#include <QLibraryInfo>

#include "app/program_icon.h"
#include "widgets/window_font.h"

namespace tarnvell::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(Title());
    // The menu entry's name (packaging/): Wayland desktops find the entry, and with it the icon, by it.
    setDesktopFileName(QStringLiteral("org.tarnvell.Tarnvell"));
    setWindowIcon(ProgramIcon());
    // Message boxes, hints and menus in the windows' own Song face, as on a Chinese desktop; this also
    // spares loading a second CJK face just for them.
    setFont(WindowTextFont());
    // Qt's own Chinese texts, so that the fields' context menus match the rest of the window. Without the
    // translation they stay English; the message boxes set their one button text themselves.
    if (qtTranslation_.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTranslation_);
    }
}

QString Application::Title() { return QStringLiteral("Tarnvell"); }

}  // namespace tarnvell::ui
