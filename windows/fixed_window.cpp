#include "windows/fixed_window.h"

#include <QAccessibleWidget>
#include <QScreen>

#include <mutex>

#include "widgets/window_font.h"

namespace tarnvell::ui {
namespace {

// Screen readers take a top-level window for a frame named by its title; Qt's default for a plain
// widget is a nameless filler.
QAccessibleInterface* MakeAccessibleWindow(const QString&, QObject* object) {
    auto* window = dynamic_cast<FixedWindow*>(object);
    return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

FixedWindow::FixedWindow(std::string_view name, const QString& title, geometry::Size clientSize) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(MakeAccessibleWindow); });

    setObjectName(QString::fromUtf8(name));
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(clientSize.Width, clientSize.Height);
    setFont(WindowTextFont());
}

void FixedWindow::showEvent(QShowEvent* event) {
    if (!shownBefore_) {
        shownBefore_ = true;
        // The frame where the window system already knows its size, the client area otherwise.
        move(screen()->geometry().center() - (frameGeometry().center() - pos()));
    }
    QWidget::showEvent(event);
}

}  // namespace tarnvell::ui
