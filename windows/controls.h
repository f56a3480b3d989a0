#pragma once

// Making the controls of the two windows, each at its place in the window's geometry table and under
// its designer name, and wiring their events to handlers through the program's error boundary.

#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <span>
#include <string_view>

#include "windows/program_services.h"
#include "windows/window_geometry.h"

namespace tarnvell::ui {

// Names `control` (its Qt object name) and puts it at the rectangle that `places` gives that name. The
// control must already lie in the parent that the table names; a mismatch ends the program at once.
QWidget* PlaceControl(QWidget* control, std::span<const geometry::Place> places, std::string_view name);

template <typename Control>
Control* Place(Control* control, std::span<const geometry::Place> places, std::string_view name) {
    PlaceControl(control, places, name);
    return control;
}

// A caption: plain text from the label's top left corner.
QLabel* MakeCaption(QWidget* parent, std::span<const geometry::Place> places, std::string_view name,
                    std::string_view caption);

// A flat button: drawn as a button only while the pointer is over it; it takes no focus.
QToolButton* MakeFlatButton(QWidget* parent, std::span<const geometry::Place> places, std::string_view name,
                            std::string_view caption);

// A sunken horizontal rule, two pixels high: a shadow line over a light line.
QFrame* MakeBevel(QWidget* parent, std::span<const geometry::Place> places, std::string_view name);

// Runs `handler` through the program's error boundary each time `signal` of `sender` is emitted; the
// signal's arguments are not passed on.
template <typename Sender, typename Signal>
void Bind(ProgramServices& services, Sender* sender, Signal signal, QObject* context, std::function<void()> handler) {
    QObject::connect(sender, signal, context,
                     [&services, handler = std::move(handler)] { services.RunHandler(handler); });
}

}  // namespace tarnvell::ui
