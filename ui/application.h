#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTranslator>
#include <functional>

namespace tarnvell::ui {

// The application object: title, Chinese standard texts, the program's icon, and the application's
// default error handler.
//
// Every event handler of the program runs through RunHandler, the one place where exceptions are caught
// before they could reach Qt's event loop. An exception that escapes a handler is shown in an error box
// and the program goes on with the next event; what the handler did before the exception stays done.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // "Tarnvell": the title of the error boxes.
    static QString Title();

    // Runs `handler`. Returns false when an exception escaped it; the exception has then been shown by
    // ShowErrorMessage and goes no further.
    static bool RunHandler(const std::function<void()>& handler) noexcept;

    // The application's message box: `text` beside `icon`, titled `title`, with one button "确定".
    // Application-modal: no window of the program takes input until it is closed. It belongs to the
    // active window, which gets the activation and its focus back afterwards.
    static void ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text);

    // The error box: the message, with a closing full stop added by WithClosingFullStop and cut down to
    // 300 characters by ShortenedForDisplay, beside the stop icon, titled with the application title.
    static void ShowErrorMessage(const QString& message);

private:
    QTranslator qtTranslation_;
};

}  // namespace tarnvell::ui
