#include "windows/fixed_window.h"

#include <QScreen>

#include "widgets/window_font.h"

namespace tarnvell::ui {

FixedWindow::FixedWindow(std::string_view name, const QString& title, geometry::Size clientSize) {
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
