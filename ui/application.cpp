#include "application.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "error_message.h"
#include "number_text.h"
#include "platform.h"
#include "program_icon.h"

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
    // translation they stay English; the error box sets its one button text itself.
    if (qtTranslation_.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTranslation_);
    }
}

QString Application::Title() { return QStringLiteral("Tarnvell"); }

bool Application::RunHandler(const std::function<void()>& handler) noexcept {
    QString message;
    try {
        handler();
        return true;
    } catch (const EConvertError& error) {
        message = QString::fromStdString(error.Message());  // Message() keeps a NUL of the text
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = QStringLiteral("未知错误");
    }
    // Shown once the exception is finished with, so that handlers running in the box's own event loop
    // start afresh.
    ShowErrorMessage(message);
    return false;
}

void Application::ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, activeWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void Application::ShowErrorMessage(const QString& message) {
    constexpr std::size_t LongestShownMessage = 300;
    const std::string text = ShortenedForDisplay(WithClosingFullStop(message.toStdString()), LongestShownMessage);
    ShowMessage(QMessageBox::Critical, Title(), QString::fromStdString(text));
}

}  // namespace tarnvell::ui
