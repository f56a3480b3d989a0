#pragma once

// The window operations that the main window's handlers are written in: a thin layer over Qt Widgets,
// so that a handler reads as its steps (test the focus, set a font colour, append a memo line, scroll
// the memo to the top) and every handler runs through the application's error boundary.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "application.h"

namespace tarnvell::ui {

// Font colours of the number fields: the normal window-text colour, and red for out-of-range texts.
enum FontColour { clWindowText, clRed };

// The font of every control that shows text: 宋体 at a character height of 12 pixels, or the closest Song
// (serif) face that Debian ships where 宋体 is not installed.
QFont WindowTextFont();

// A panel that groups controls: a raised bevel, optionally a lowered inner bevel and a single border.
class Panel : public QWidget {
public:
    enum class InnerBevel { None, Lowered };
    enum class Border { None, Single };
    Panel(QWidget* parent, InnerBevel innerBevel, Border border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InnerBevel innerBevel_;
    Border border_;
};

// A one-line text field whose typed characters go through a key-press handler before they are
// inserted. The handler gets the character that the key types and either leaves it or turns it into
// the null character, which the field drops.
//
// A key types a character the way a desktop edit field understands it: Backspace is 8, Enter 13,
// Escape 27, Ctrl with a letter the letter's control code (Ctrl+C is 3, Ctrl+V 22), any other key its
// text. Keys that type nothing (arrows, Delete, Home, End, Insert, function keys, Tab, Shift+Insert)
// bypass the handler and act as usual. So a refused Ctrl+C or Ctrl+V neither copies nor pastes, while
// pasting through the context menu still works and brings its text in unfiltered. Characters committed
// by an input method go through the handler one by one, like typed keys.
class LineEdit : public QLineEdit {
public:
    using KeyPressHandler = std::function<void(LineEdit& sender, char32_t& key)>;

    explicit LineEdit(QWidget* parent);
    void SetKeyPressHandler(KeyPressHandler handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Lets one typed character through the handler and inserts what it leaves; `event` is the key
    // event that typed it, or null for a character committed by an input method.
    void Type(char32_t character, QKeyEvent* event);

    KeyPressHandler keyPressHandler_;
};

// The characters that a key event types, as LineEdit describes; empty for a key that types nothing.
std::u32string TypedCharacters(const QKeyEvent& event);

// Runs `handler` through the application's error boundary each time `signal` of `sender` is emitted;
// the signal's arguments are not passed on.
template <typename Sender, typename Signal>
void Bind(Sender* sender, Signal signal, QObject* context, std::function<void()> handler) {
    QObject::connect(sender, signal, context, [handler = std::move(handler)] { Application::RunHandler(handler); });
}

bool Focused(const QWidget& control);
void SetFocus(QWidget& control);
void SetFontColour(QWidget& control, FontColour colour);

std::string TextOf(const QLineEdit& field);
std::string TextOf(const QComboBox& selector);
void SetText(QLineEdit& field, std::string_view text);
std::u16string Utf16TextOf(const QLineEdit& field);
int CaretPosition(const QLineEdit& field);    // start of the selection, in UTF-16 code units
int SelectionLength(const QLineEdit& field);  // 0 when nothing is selected

void SetCaption(QLabel& label, std::string_view caption);

void ClearMemo(QPlainTextEdit& memo);
// Appends one line and its line break, so that the memo's text always ends with a line break.
void AppendLine(QPlainTextEdit& memo, std::string_view line);
void SetCaretPosition(QPlainTextEdit& memo, int position);
void ScrollToTop(QPlainTextEdit& memo);

}  // namespace tarnvell::ui
