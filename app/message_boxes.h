#pragma once

// Every message box of the program. Texts are UTF-8 and shown as plain text; each box has one button,
// "确定".

#include <QMessageBox>

#include <string_view>

namespace tarnvell::ui {

// The application's message box: `text` beside `icon`, titled `title`. Application-modal: no window of
// the program takes input until it is closed. It belongs to the active window, which gets the
// activation and its focus back afterwards.
void ShowApplicationMessage(QMessageBox::Icon icon, std::string_view title, std::string_view text);

// An information box that belongs to no window: it disables nothing, so every window of the program
// goes on taking input, and it may fall behind them. Returns when this box is closed; the program's
// events, handlers that open more such boxes included, run meanwhile. Ends early when the program ends.
void ShowOwnerlessMessage(std::string_view title, std::string_view text);

// The error box: the message with a closing full stop (WithClosingFullStop), cut down to 300 characters
// (ShortenedForDisplay) with the byte at `keptPlace` in view, beside the stop icon, titled with the
// application title.
void ShowErrorMessage(std::string_view message, std::size_t keptPlace = std::string_view::npos);

}  // namespace tarnvell::ui
