#pragma once

#include <QMouseEvent>
#include <QRect>

namespace tarnvell::ui {

// A click as the desktop counts it: the left button pressed over a widget and released over it again.
// The widgets that report clicks feed it their press and release events.
class ClickDetector {
public:
    void Press(const QMouseEvent& event) { pressed_ = event.button() == Qt::LeftButton; }

    // True when this release ends a click inside `area` (the widget's own rectangle).
    bool Release(const QMouseEvent& event, const QRect& area) {
        const bool clicked =
            pressed_ && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
        pressed_ = false;
        return clicked;
    }

private:
    bool pressed_ = false;
};

}  // namespace tarnvell::ui
