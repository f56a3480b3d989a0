#include "widgets/filtered_line_edit.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>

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

namespace {

// Mends the cut that the length limit makes in the middle of a character: QLineEdit cuts a long
// insertion at the limit in UTF-16 code units, which can leave the first half of a surrogate pair.
// Such a half is removed, so the text ends at the character boundary before it. Nothing is refused.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& caret) const override {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool pairs = i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const bool halfOfAPair = text.at(i).isHighSurrogate()  ? !pairs
                                     : text.at(i).isLowSurrogate() ? i == 0 || !text.at(i - 1).isHighSurrogate()
                                                                   : false;
            if (!halfOfAPair) continue;
            text.remove(i, 1);
            if (caret > i) --caret;
            --i;
        }
        return Acceptable;
    }
};

}  // namespace

FilteredLineEdit::FilteredLineEdit(QWidget* parent) : QLineEdit(parent) {
    // No number needs anywhere near this many characters; a longer paste is cut here. Without a limit a
    // pasted million digits would take the field seconds to lay out, every time it is painted.
    setMaxLength(LongestText);
    setValidator(new WholeCharacters(this));
    // A dropped text would come in unfiltered and unconverted.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, &FilteredLineEdit::TextEdited);
    connect(this, &QLineEdit::textChanged, this, &FilteredLineEdit::TextChanged);
}

// QLineEdit reports a change by the user first as edited, then as changed; a change by the program
// only as changed.
void FilteredLineEdit::TextEdited() {
    userEdit_ = true;
    undoText_ = shownText_;
    if (!forgetScheduled_) {
        forgetScheduled_ = true;
        // After the event that made the change, so that an input method's composition goes on undisturbed.
        QTimer::singleShot(0, this, &FilteredLineEdit::ForgetQtHistory);
    }
}

void FilteredLineEdit::TextChanged(const QString& text) {
    if (!userEdit_) undoText_.reset();
    userEdit_ = false;
    shownText_ = text;
}

void FilteredLineEdit::ForgetQtHistory() {
    forgetScheduled_ = false;
    if (!isUndoAvailable() && !isRedoAvailable()) return;
    const int selectionStart = this->selectionStart();
    const int selectionLength = this->selectionLength();
    const int caret = cursorPosition();
    const bool modified = isModified();
    const QSignalBlocker quiet(this);  // the text stays the same: nothing to convert
    setText(text());                   // setting the text is what clears QLineEdit's history
    setModified(modified);
    if (selectionStart < 0) {
        setCursorPosition(caret);
    } else if (caret == selectionStart) {  // selected leftwards: the caret at the selection's start
        setSelection(selectionStart + selectionLength, -selectionLength);
    } else {
        setSelection(selectionStart, selectionLength);
    }
}

void FilteredLineEdit::UndoLastEdit() {
    if (!undoText_) return;
    const QString before = *undoText_;
    const QString after = text();
    setText(before);  // a change like any other for whoever watches the text
    undoText_ = after;
}

// The standard menu, with Undo on the field's own level of undo and no Redo: Undo undoes itself.
void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) return;
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // QLineEdit connects its Undo by name, and Redo, right after it, to an object of its own.
        if (!disconnect(actions[i], SIGNAL(triggered()), this, SLOT(undo()))) continue;
        connect(actions[i], &QAction::triggered, this, &FilteredLineEdit::UndoLastEdit);
        actions[i]->setEnabled(CanUndo() && !isReadOnly());
        if (i + 1 < actions.size()) menu->removeAction(actions[i + 1]);
        break;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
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
