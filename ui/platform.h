#pragma once

// The window operations that the windows' handlers are written in: a thin layer over Qt Widgets, so
// that a handler reads as its steps (test the focus, set a font colour, append a memo line, scroll the
// memo to the top) and every handler runs through the application's error boundary.

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "application.h"

namespace tarnvell::ui {

// Font colours: the normal window-text colour, red for out-of-range texts, blue for a link under the
// pointer.
enum FontColour { clWindowText, clRed, clBlue };

// Font styles that a control's font can take on top of its face and size.
enum FontStyle { fsUnderline, fsItalic };

// The font of every control that shows text: 宋体 at a character height of 12 pixels, or the closest Song
// (serif) face that Debian ships where 宋体 is not installed.
QFont WindowTextFont();

// A UTF-8 text of the program's data as Qt's string.
QString FromUtf8(std::string_view text);

// Names a control (its Qt object name) and puts it at its place in its parent.
template <typename Control>
Control* Place(Control* control, const char* name, QRect bounds) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(bounds);
    return control;
}

// A flat button: drawn as a button only while the pointer is over it; it takes no focus.
QToolButton* MakeFlatButton(QWidget* parent, const char* name, std::string_view caption, QRect bounds);

// A sunken horizontal rule, two pixels high: a shadow line over a light line.
QFrame* MakeBevel(QWidget* parent, const char* name, QRect bounds);

// Centres a top-level window on the desktop: the frame where the window system already knows its size,
// the client area otherwise. For the first showing of a window.
void CentreOnDesktop(QWidget& window);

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

    // The most characters a field holds, as in the classic single-line edit control.
    static constexpr int LongestFieldText = 32767;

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

// A label that shows its caption as plain text from its top left corner and reports clicks (a press and
// a release of the left button, both over the label) and mouse moves. Moves without a button reach it
// only when mouse tracking is on; it keeps the moves it gets, so that they do not go on to its parent.
// An underline that the font would put below the bottom edge is drawn on the bottom row.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, std::string_view caption);

signals:
    void Clicked();
    void MouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A label of fixed size: see Label.
Label* MakeLabel(QWidget* parent, const char* name, std::string_view caption, QRect bounds);

// Where a proportional picture control draws a picture: at the top left of the area, at the picture's
// own size when it fits, otherwise scaled down with its aspect ratio kept. The width is fitted first;
// when the height that follows is too tall, the height is fitted instead. Sizes are truncated to whole
// pixels. Empty for an empty picture.
QRect ProportionalRect(QSize area, QSize picture);

// A picture control: shows its picture at ProportionalRect in its area, and reports clicks like Label.
// Without a picture it draws nothing at all, so whatever lies beneath shows through: a hot spot over a
// larger picture, recognised only by its cursor.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QPixmap scaled_;  // the picture at the size it is drawn, made at the first paint after a change
    bool pressed_ = false;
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
void IncludeFontStyles(QWidget& control, std::initializer_list<FontStyle> styles);
void ExcludeFontStyles(QWidget& control, std::initializer_list<FontStyle> styles);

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

// A message box with the information icon and one button "确定" that belongs to no window: it disables
// nothing, so every window of the program goes on taking input, and it may fall behind them. Returns
// when this box is closed; the program's events, including handlers that open more such boxes, run
// meanwhile. Ends early when the program ends.
void ShowOwnerlessMessage(std::string_view title, std::string_view text);

}  // namespace tarnvell::ui
