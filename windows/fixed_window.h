#pragma once

#include <QString>
#include <QWidget>

#include "windows/window_geometry.h"

namespace tarnvell::ui {

// A top-level window of the classic fixed kind, as both of the program's windows are: a client area of
// fixed size, a title bar with the system menu and a close button only, every control in the windows'
// font, centred on the desktop when first shown; later showings keep the last position.
class FixedWindow : public QWidget {
public:
    FixedWindow(std::string_view name, const QString& title, geometry::Size clientSize);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool shownBefore_ = false;
};

}  // namespace tarnvell::ui
