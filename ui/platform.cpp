/*
 * Implements the widget layer that the windows' handlers use: factory functions that name and
 * place controls, and the Panel, Label and Image controls that draw themselves, with Label and
 * Image turning a left press and release into Clicked. LineEdit passes each typed character
 * through a key-press handler one at a time. TypedCharacters reduces a key event to characters,
 * and each character runs through Application::RunHandler. Type then inserts whatever the handler
 * leaves, either by replaying the original key event or by building a new one. The remaining free
 * functions wrap single Qt calls on fields, labels and memos.
 */
#include "platform.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>
#include <limits>
#include <qdrawutil.h>

namespace tarnvell::ui {

// The families are tried in list order and the first one installed is used.
QFont WindowTextFont() {
    QFont font;
    // AR PL UMing is a Song face with the same 12-pixel cell and half-width Latin letters, so the
    // captions fit their labels as they do in 宋体; the Noto faces at least show every glyph.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    return font;
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

Label* MakeLabel(QWidget* parent, const char* name, std::string_view caption, QRect bounds) {
    return Place(new Label(parent, caption), name, bounds);
}

QToolButton* MakeFlatButton(QWidget* parent, const char* name, std::string_view caption, QRect bounds) {
    auto* button = Place(new QToolButton(parent), name, bounds);
    button->setText(FromUtf8(caption));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QFrame* MakeBevel(QWidget* parent, const char* name, QRect bounds) {
    auto* bevel = Place(new QFrame(parent), name, bounds);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setLineWidth(1);
    return bevel;
}

void CentreOnDesktop(QWidget& window) {
    // The offset of the frame's centre from the window position is subtracted from the screen
    // centre. With a 1920x1080 screen, the centre is (959, 539). A 277x188 frame at (0, 0) has its
    // centre at (138, 93). The window therefore moves to (821, 446).
    window.move(window.screen()->geometry().center() - (window.frameGeometry().center() - window.pos()));
}

Panel::Panel(QWidget* parent, InnerBevel innerBevel, Border border)
    : QWidget(parent), innerBevel_(innerBevel), border_(border) {}

// Drawn from the outside in: the optional single border in the Shadow colour, then a raised
// one-pixel bevel inside it, then, for a Lowered inner bevel, a sunken one-pixel bevel one pixel
// further in. Without a border, the raised bevel starts at the widget's edge.
void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect bevel = rect();
    if (border_ == Border::Single) {
        qDrawPlainRect(&painter, bevel, palette().color(QPalette::Shadow));
        bevel.adjust(1, 1, -1, -1);
    }
    qDrawShadePanel(&painter, bevel, palette(), false, 1);
    if (innerBevel_ == InnerBevel::Lowered) {
        qDrawShadePanel(&painter, bevel.adjusted(1, 1, -1, -1), palette(), true, 1);
    }
}

Label::Label(QWidget* parent, std::string_view caption) : QLabel(FromUtf8(caption), parent) {
    setTextFormat(Qt::PlainText);
    // From the top, so that a caption as tall as its label keeps its underline inside it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // A caption as tall as its label would lose its underline below the bottom edge (the Song faces put
    // it one pixel under the descent); it goes on the bottom row instead.
    if (!font().underline() || text().isEmpty()) {
        return;
    }
    const QFontMetrics metrics(font());
    // The row just below the underline. For example, with ascent 10 and underlinePos 1 it is 12,
    // so a label 12 pixels high (rows 0 to 11) gets its line drawn here on row 11.
    const int underlineRow = metrics.ascent() + metrics.underlinePos() + 1;
    if (underlineRow < height()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // Capped at the label's width so that a clipped caption's underline ends at the right edge.
    // The line then runs from column 0 to length - 1.
    const int length = std::min(metrics.horizontalAdvance(text()), width());
    painter.drawLine(0, height() - 1, length - 1, height() - 1);
}

void Label::mousePressEvent(QMouseEvent* event) {
    // Remembers whether this press was with the left button. A press with any other button clears
    // it, so a right press followed by a left release is no click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the remembered left press and a left release inside the label, so a press
    // dragged off the label before release is no click. pressed_ is cleared on every release.
    const bool clicked = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (clicked) {
        emit Clicked();
    }
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit MouseMoved();
}

QRect ProportionalRect(QSize area, QSize picture) {
    if (picture.isEmpty()) {
        return {};
    }
    // For example, an 80x40 picture in a 100x50 area is drawn at (0, 0) at its own size.
    if (picture.width() <= area.width() && picture.height() <= area.height()) {
        return {QPoint(0, 0), picture};
    }
    // 64-bit products: a picture can be tens of thousands of pixels wide.
    const auto scale = [](int length, int numerator, int denominator) {
        return static_cast<int>(static_cast<long long>(length) * numerator / denominator);
    };
    int width = area.width();
    // A 400x100 picture in a 100x50 area gets height 100*100/400 = 25, so 100x25. A 200x400
    // picture would get 200, too tall, so its height becomes 50 and its width 50*200/400 = 25. The
    // picture is non-empty here, so neither denominator is zero.
    int height = scale(area.width(), picture.height(), picture.width());
    if (height > area.height()) {
        height = area.height();
        width = scale(area.height(), picture.width(), picture.height());
    }
    return {0, 0, width, height};
}

Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::SetPicture(const QImage& picture) {
    picture_ = picture;
    scaled_ = QPixmap();
    update();
}

void Image::paintEvent(QPaintEvent*) {
    const QRect target = ProportionalRect(size(), picture_.size());
    if (target.isEmpty()) {
        return;
    }
    // SetPicture leaves a null pixmap of size 0x0, which never equals a non-empty target, so a new
    // picture is always rescaled. After that, the scaled copy is reused until the target size
    // changes with the widget.
    if (scaled_.size() != target.size()) {
        scaled_ = QPixmap::fromImage(picture_.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QPainter(this).drawPixmap(target.topLeft(), scaled_);
}

void Image::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (clicked) {
        emit Clicked();
    }
}

std::u32string TypedCharacters(const QKeyEvent& event) {
    const auto modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        // Ctrl+Backspace types DEL (127), plain Backspace 8.
        return control ? U"\x7f" : U"\b";
    case Qt::Key_Escape:
        return U"\x1b";
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return U"\r";
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:  // X11 reports DEL (127) as its text
        return {};
    default:
        break;
    }
    // Ctrl with Alt is AltGr on many keyboards and types the AltGr character.
    if (control && !modifiers.testFlag(Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            // Key codes A to Z are consecutive, so Ctrl+C gives Key_C - Key_A + 1 = 3 and Ctrl+V
            // gives 22. Ctrl with any other key types nothing.
            return std::u32string(1, static_cast<char32_t>(key - Qt::Key_A + 1));
        }
        return {};
    }
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7f) {
        return {};  // a key that types nothing but reports a control code as its text
    }
    // The text can hold more than one character, and a character outside the BMP arrives as two
    // UTF-16 units; toUcs4 turns them into whole code points.
    const QList<uint> characters = text.toUcs4();
    return std::u32string(characters.begin(), characters.end());
}

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {
    // No number needs anywhere near this many characters; a longer paste is cut here. Without a limit a
    // pasted million digits would take the field seconds to lay out, every time it is painted.
    setMaxLength(LongestFieldText);
}

void LineEdit::SetKeyPressHandler(KeyPressHandler handler) { keyPressHandler_ = std::move(handler); }

void LineEdit::keyPressEvent(QKeyEvent* event) {
    const std::u32string typed = TypedCharacters(*event);
    // With no handler, or a key that types nothing, the field handles the event as usual.
    if (typed.empty() || !keyPressHandler_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();  // a refused key goes nowhere else either
    // A single character keeps its original event, so that a key the handler leaves does exactly
    // what it would have done. Several characters are typed one by one without an event.
    if (typed.size() == 1) {
        Type(typed.front(), event);
        return;
    }
    for (const char32_t character : typed) {
        Type(character, nullptr);
    }
}

void LineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || !keyPressHandler_) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // An empty input-method event ends the composition in progress before the committed characters
    // are inserted, so they do not land inside the preedit text. Any remaining preedit is restored
    // afterwards with its attributes.
    QInputMethodEvent endComposition;
    QLineEdit::inputMethodEvent(&endComposition);
    for (const char32_t character : event->commitString().toUcs4()) {
        Type(character, nullptr);
    }
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent composition(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composition);
    }
}

void LineEdit::Type(char32_t character, QKeyEvent* event) {
    char32_t key = character;
    // A handler that throws has its error shown by RunHandler and inserts nothing. A handler that
    // sets the key to 0 refuses it.
    if (!Application::RunHandler([&] { keyPressHandler_(*this, key); }) || key == 0) {
        return;
    }
    if (event != nullptr && key == character) {
        QLineEdit::keyPressEvent(event);  // the key acts as usual: inserts, or erases for Backspace
        return;
    }
    // A replaced character, or one typed without a key event, is inserted through a new key event
    // that carries only its text, with key code 0 and no modifiers.
    QKeyEvent typedKey(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&key, 1));
    QLineEdit::keyPressEvent(&typedKey);
}

bool Focused(const QWidget& control) { return control.hasFocus(); }

void SetFocus(QWidget& control) { control.setFocus(Qt::OtherFocusReason); }

void SetFontColour(QWidget& control, FontColour colour) {
    // Fields draw their text in the Text colour, labels in the WindowText colour.
    const QPalette standard = QApplication::palette(&control);
    QPalette palette = control.palette();
    // Both roles are set, so one call works on fields and labels alike.
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
        switch (colour) {
        case clWindowText:
            palette.setColor(role, standard.color(role));
            break;
        case clRed:
            palette.setColor(role, Qt::red);
            break;
        case clBlue:
            palette.setColor(role, Qt::blue);
            break;
        }
    }
    control.setPalette(palette);
}

namespace {

// Only the listed styles change; the face, the size and the other styles stay as they are.
void SetFontStyles(QWidget& control, std::initializer_list<FontStyle> styles, bool on) {
    QFont font = control.font();
    for (const FontStyle style : styles) {
        switch (style) {
        case fsUnderline:
            font.setUnderline(on);
            break;
        case fsItalic:
            font.setItalic(on);
            break;
        }
    }
    control.setFont(font);
}

}  // namespace

void IncludeFontStyles(QWidget& control, std::initializer_list<FontStyle> styles) { SetFontStyles(control, styles, true); }

void ExcludeFontStyles(QWidget& control, std::initializer_list<FontStyle> styles) { SetFontStyles(control, styles, false); }

std::string TextOf(const QLineEdit& field) { return field.text().toStdString(); }

std::string TextOf(const QComboBox& selector) { return selector.currentText().toStdString(); }

void SetText(QLineEdit& field, std::string_view text) { field.setText(FromUtf8(text)); }

std::u16string Utf16TextOf(const QLineEdit& field) {
    const QString text = field.text();
    // The length is in UTF-16 code units, the same units as CaretPosition and SelectionLength.
    return std::u16string(QStringView(text).utf16(), static_cast<std::size_t>(text.size()));
}

int CaretPosition(const QLineEdit& field) {
    // With a selection, the cursor may sit at either end of it, so the selection's start is
    // reported instead.
    return field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
}

int SelectionLength(const QLineEdit& field) { return field.hasSelectedText() ? field.selectionLength() : 0; }

void SetCaption(QLabel& label, std::string_view caption) { label.setText(FromUtf8(caption)); }

void ClearMemo(QPlainTextEdit& memo) { memo.clear(); }

void AppendLine(QPlainTextEdit& memo, std::string_view line) {
    // Inserts through its own cursor at the document's end, not through the memo's caret.
    QTextCursor end(memo.document());
    end.movePosition(QTextCursor::End);
    end.insertText(FromUtf8(line) + u'\n');
}

void SetCaretPosition(QPlainTextEdit& memo, int position) {
    QTextCursor caret = memo.textCursor();
    caret.setPosition(position);
    memo.setTextCursor(caret);
}

void ScrollToTop(QPlainTextEdit& memo) { memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->minimum()); }

void ShowOwnerlessMessage(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Information, FromUtf8(title), FromUtf8(text), QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.setWindowModality(Qt::NonModal);
    box.setAttribute(Qt::WA_QuitOnClose, false);  // an open box does not keep the program running
    // The box has no parent and is not modal, so no window is disabled. This local loop makes the
    // call wait for finished while the program's other events keep running.
    QEventLoop untilClosed;
    QObject::connect(&box, &QMessageBox::finished, &untilClosed, &QEventLoop::quit);
    box.show();
    untilClosed.exec();
}

}  // namespace tarnvell::ui
