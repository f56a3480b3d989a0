#include "platform.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <limits>
#include <qdrawutil.h>

namespace tarnvell::ui {

QFont WindowTextFont() {
    QFont font;
    // AR PL UMing is a Song face with the same 12-pixel cell and half-width Latin letters, so the
    // captions fit their labels as they do in 宋体; the Noto faces at least show every glyph.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    return font;
}

Panel::Panel(QWidget* parent, InnerBevel innerBevel, Border border)
    : QWidget(parent), innerBevel_(innerBevel), border_(border) {}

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

std::u32string TypedCharacters(const QKeyEvent& event) {
    const auto modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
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
            return std::u32string(1, static_cast<char32_t>(key - Qt::Key_A + 1));
        }
        return {};
    }
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7f) {
        return {};  // a key that types nothing but reports a control code as its text
    }
    const QList<uint> characters = text.toUcs4();
    return std::u32string(characters.begin(), characters.end());
}

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());  // no length limit
}

void LineEdit::SetKeyPressHandler(KeyPressHandler handler) { keyPressHandler_ = std::move(handler); }

void LineEdit::keyPressEvent(QKeyEvent* event) {
    const std::u32string typed = TypedCharacters(*event);
    if (typed.empty() || !keyPressHandler_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();  // a refused key goes nowhere else either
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
    if (!Application::RunHandler([&] { keyPressHandler_(*this, key); }) || key == 0) {
        return;
    }
    if (event != nullptr && key == character) {
        QLineEdit::keyPressEvent(event);  // the key acts as usual: inserts, or erases for Backspace
        return;
    }
    QKeyEvent typedKey(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&key, 1));
    QLineEdit::keyPressEvent(&typedKey);
}

bool Focused(const QWidget& control) { return control.hasFocus(); }

void SetFocus(QWidget& control) { control.setFocus(Qt::OtherFocusReason); }

void SetFontColour(QWidget& control, FontColour colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Text, colour == clRed ? QColor(Qt::red) : QApplication::palette(&control).color(QPalette::Text));
    control.setPalette(palette);
}

std::string TextOf(const QLineEdit& field) { return field.text().toStdString(); }

std::string TextOf(const QComboBox& selector) { return selector.currentText().toStdString(); }

void SetText(QLineEdit& field, std::string_view text) {
    field.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::u16string Utf16TextOf(const QLineEdit& field) {
    const QString text = field.text();
    return std::u16string(QStringView(text).utf16(), static_cast<std::size_t>(text.size()));
}

int CaretPosition(const QLineEdit& field) {
    return field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
}

int SelectionLength(const QLineEdit& field) { return field.hasSelectedText() ? field.selectionLength() : 0; }

void SetCaption(QLabel& label, std::string_view caption) {
    label.setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void ClearMemo(QPlainTextEdit& memo) { memo.clear(); }

void AppendLine(QPlainTextEdit& memo, std::string_view line) {
    QTextCursor end(memo.document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())) + u'\n');
}

void SetCaretPosition(QPlainTextEdit& memo, int position) {
    QTextCursor caret = memo.textCursor();
    caret.setPosition(position);
    memo.setTextCursor(caret);
}

void ScrollToTop(QPlainTextEdit& memo) { memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->minimum()); }

}  // namespace tarnvell::ui
