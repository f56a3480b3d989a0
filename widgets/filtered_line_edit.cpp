#include "widgets/filtered_line_edit.h"

#include <QInputMethodEvent>

namespace tarnvell::ui {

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
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::u32string(1, static_cast<char32_t>(key - Qt::Key_A + 1));
        return {};
    }
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7f) {
        return {};  // a key that types nothing but reports a control code as its text
    }
    const QList<uint> characters = text.toUcs4();
    return std::u32string(characters.begin(), characters.end());
}

FilteredLineEdit::FilteredLineEdit(QWidget* parent) : QLineEdit(parent) {
    // No number needs anywhere near this many characters; a longer paste is cut here. Without a limit a
    // pasted million digits would take the field seconds to lay out, every time it is painted.
    setMaxLength(LongestText);
}

void FilteredLineEdit::SetKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
    const std::u32string typed = TypedCharacters(*event);
    if (typed.empty() || !keyFilter_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();  // a refused key goes nowhere else either
    if (typed.size() == 1) {
        Type(typed.front(), event);
        return;
    }
    for (const char32_t character : typed) Type(character, nullptr);
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || !keyFilter_) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent endComposition;
    QLineEdit::inputMethodEvent(&endComposition);
    for (const char32_t character : event->commitString().toUcs4()) Type(character, nullptr);
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent composition(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composition);
    }
}

void FilteredLineEdit::Type(char32_t character, QKeyEvent* event) {
    char32_t key = character;
    keyFilter_(*this, key);
    if (key == 0) return;
    if (event != nullptr && key == character) {
        QLineEdit::keyPressEvent(event);  // the key acts as usual: inserts, or erases for Backspace
        return;
    }
    QKeyEvent typedKey(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&key, 1));
    QLineEdit::keyPressEvent(&typedKey);
}

}  // namespace tarnvell::ui
