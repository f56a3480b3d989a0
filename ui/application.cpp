#include "application.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "error_message.h"
#include "number_text.h"
#include "program_icon.h"

namespace tarnvell::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(Title());
    // The menu entry's name (packaging/): Wayland desktops find the entry, and with it the icon, by it.
    setDesktopFileName(QStringLiteral("org.tarnvell.Tarnvell"));
    setWindowIcon(ProgramIcon());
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

void Application::ShowErrorMessage(const QString& message) {
    const QString text = QString::fromStdString(WithClosingFullStop(message.toStdString()));
    QMessageBox box(QMessageBox::Critical, Title(), text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

}  // namespace tarnvell::ui
