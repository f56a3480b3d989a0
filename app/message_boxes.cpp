/*
 * Turns UTF-8 texts into QStrings and gives each box its one renamed button and plain-text format.
 * A box is then shown in one of two ways: application-modal through exec(), or ownerless with a
 * local event loop that waits for it to finish. The error box reuses the application box once the
 * message is given a full stop and shortened.
 */
#include "app/message_boxes.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>

#include "app/application.h"
#include "window_rules/error_message.h"

namespace tarnvell::ui {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void NameTheButton(QMessageBox& box) { box.button(QMessageBox::Ok)->setText(QStringLiteral("确定")); }

// A message is shown as the characters it holds: a pasted "<b>" is no markup.
void ShowAsPlainText(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

}  // namespace

void ShowApplicationMessage(QMessageBox::Icon icon, std::string_view title, std::string_view text) {
    // The active window is the parent. When none is active, the parent is null, and
    // setWindowModality still blocks every window.
    QMessageBox box(icon, FromUtf8(title), FromUtf8(text), QMessageBox::Ok, QApplication::activeWindow());
    NameTheButton(box);
    ShowAsPlainText(box);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ShowOwnerlessMessage(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Information, FromUtf8(title), FromUtf8(text), QMessageBox::Ok);
    NameTheButton(box);
    ShowAsPlainText(box);
    box.setWindowModality(Qt::NonModal);
    box.setAttribute(Qt::WA_QuitOnClose, false);  // an open box does not keep the program running
    QEventLoop untilClosed;
    // The local loop quits when the box emits finished, which its button or its close button
    // triggers, so the call returns only then.
    QObject::connect(&box, &QMessageBox::finished, &untilClosed, &QEventLoop::quit);
    box.show();
    untilClosed.exec();
}

void ShowErrorMessage(std::string_view message, std::size_t keptPlace) {
    constexpr std::size_t LongestShownMessage = 300;
    // The title goes to UTF-8 through toStdString and is turned back by FromUtf8 inside the
    // application box.
    ShowApplicationMessage(QMessageBox::Critical, Application::Title().toStdString(),
                           ShortenedForDisplay(WithClosingFullStop(message), LongestShownMessage, keptPlace));
}

}  // namespace tarnvell::ui
