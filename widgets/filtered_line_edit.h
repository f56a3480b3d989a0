#pragma once

#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>

namespace tarnvell::ui {

// The characters that a key event types, the way a desktop edit field understands them: Backspace is
// 8, Enter 13, Escape 27, Ctrl with a letter the letter's control code (Ctrl+C is 3, Ctrl+V 22), any
// other key its text. Empty for a key that types nothing: arrows, Delete, Home, End, Insert, function
// keys, Tab, and Ctrl with anything but a letter.
std::u32string TypedCharacters(const QKeyEvent& event);

// A one-line text field whose typed characters pass a filter before they are inserted. The filter gets
// each character that a key types (TypedCharacters) and either leaves it or turns it into the null
// character, which the field drops.
//
// Keys that type nothing bypass the filter and act as usual. So a refused Ctrl+C or Ctrl+V neither
// copies nor pastes, while pasting through the context menu still works and brings its text in
// unfiltered. Characters committed by an input method pass the filter one by one, like typed keys.
//
// As the classic single-line edit control: the field holds at most LongestText characters (UTF-16
// code units, a longer paste cut between two characters), takes no drops, and keeps one level of
// undo: Undo in the context menu goes back to the text before the last change by the user, and a
// second Undo comes back again. A change made by the program leaves nothing to undo.
class FilteredLineEdit : public QLineEdit {
public:
    using KeyFilter = std::function<void(FilteredLineEdit& sender, char32_t& key)>;

    static constexpr int LongestText = 32767;

    explicit FilteredLineEdit(QWidget* parent);
    void SetKeyFilter(KeyFilter filter);

    // Swaps the text with the one before the last change by the user, if there is one.
    void UndoLastEdit();
    bool CanUndo() const { return undoText_.has_value(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Lets one typed character through the filter and inserts what it leaves; `event` is the key event
    // that typed it, or null for a character committed by an input method.
    void Type(char32_t character, QKeyEvent* event);
    void TextEdited();
    void TextChanged(const QString& text);
    // QLineEdit keeps every change since the text was last set, a command per character: fifty pastes
    // of 32767 characters would hold some fifty megabytes. The history is dropped after each change.
    void ForgetQtHistory();

    KeyFilter keyFilter_;
    QString shownText_;                // the text before the change being made
    std::optional<QString> undoText_;  // what Undo brings back
    bool userEdit_ = false;            // between textEdited and textChanged of one change
    bool forgetScheduled_ = false;
};

}  // namespace tarnvell::ui
