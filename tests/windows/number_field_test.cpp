// The two number fields as keys reach them: which keys the filter sees, what a refused key leaves
// behind (nothing: no insertion, no copy, no paste, no undo), keys that type nothing, pasting through
// the context menu, and characters committed by an input method.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

#include "app/application.h"
#include "window_test_support.h"

using namespace tarnvell::ui;
using namespace tarnvell::ui::testing;

namespace {

// Presses and releases a key with the text that the keyboard reports for it.
void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

}  // namespace

// No key test here expects an error box; one that opens is closed and fails the test.
class NumberFieldTest : public WindowTest {
    Q_OBJECT

    // Something to find on the clipboard, so that a copy or a paste shows.
    void BeforeEachTest() override { QApplication::clipboard()->setText(QStringLiteral("777")); }

private slots:

    void keyActsOrIsRefused_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("after");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        // Characters that build a number go in; others are dropped.
        QTest::addRow("digit") << "12" << 2 << false << int(Qt::Key_3) << none << "3"
                               << "123";
        QTest::addRow("letter") << "12" << 2 << false << int(Qt::Key_A) << none << "a"
                                << "12";
        QTest::addRow("space") << "12" << 2 << false << int(Qt::Key_Space) << none << " "
                               << "12";
        QTest::addRow("full-width digit") << "12" << 2 << false << int(Qt::Key_unknown) << none << "５"
                                          << "12";
        QTest::addRow("Chinese character") << "12" << 2 << false << int(Qt::Key_unknown) << none << "温"
                                           << "12";
        QTest::addRow("second point") << "1.2" << 3 << false << int(Qt::Key_Period) << none << "."
                                      << "1.2";
        QTest::addRow("keypad digit") << "12" << 2 << false << int(Qt::Key_4) << int(Qt::KeypadModifier) << "4"
                                      << "124";
        QTest::addRow("keypad point") << "12" << 2 << false << int(Qt::Key_Period) << int(Qt::KeypadModifier) << "."
                                      << "12.";
        // Control characters are refused, so Ctrl+V, Ctrl+X and Enter do nothing.
        QTest::addRow("Ctrl+V does not paste") << "12" << 2 << false << int(Qt::Key_V) << ctrl << "\x16"
                                               << "12";
        QTest::addRow("Ctrl+V with letter text") << "12" << 2 << false << int(Qt::Key_V) << ctrl << "v"
                                                 << "12";
        QTest::addRow("Ctrl+X does not cut") << "12" << 0 << true << int(Qt::Key_X) << ctrl << "\x18"
                                             << "12";
        QTest::addRow("Enter") << "12" << 2 << false << int(Qt::Key_Return) << none << "\r"
                               << "12";
        // Backspace and keys that type nothing act as usual.
        QTest::addRow("Backspace") << "12" << 2 << false << int(Qt::Key_Backspace) << none << "\b"
                                   << "1";
        QTest::addRow("Delete reporting DEL") << "12" << 0 << false << int(Qt::Key_Delete) << none << "\x7f"
                                              << "2";
        QTest::addRow("Delete reporting nothing") << "12" << 0 << false << int(Qt::Key_Delete) << none << ""
                                                  << "2";
        QTest::addRow("Shift+Insert pastes") << "12" << 2 << false << int(Qt::Key_Insert) << shift << ""
                                             << "12777";
    }
    void keyActsOrIsRefused() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(bool, selectAll);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, keyText);
        QFETCH(QString, after);
        QTest::mouseClick(Edit1, Qt::LeftButton);
        Edit1->setText(before);
        Edit1->setCursorPosition(caret);
        if (selectAll) {
            Edit1->selectAll();
        }
        PressKey(Edit1, Qt::Key(key), Qt::KeyboardModifiers(modifiers), keyText);
        QCOMPARE(Edit1->text(), after);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("777"));
    }

    void ctrlCDoesNotCopyAndCtrlZDoesNotUndo() {
        TypeAtEnd(Edit1, QStringLiteral("12"));
        QTest::keyClick(Edit1, Qt::Key_Home);
        QTest::keyClick(Edit1, Qt::Key_End, Qt::ShiftModifier);
        QVERIFY(Edit1->hasSelectedText());
        PressKey(Edit1, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("777"));
        QTest::keyClick(Edit1, Qt::Key_End);
        PressKey(Edit1, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
        QCOMPARE(Edit1->text(), QStringLiteral("12"));
        PressKey(Edit1, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        QVERIFY(!Edit1->hasSelectedText());
    }

    // Pasting through the context menu brings the text in unfiltered, and it converts.
    void contextMenuPasteBringsTextInUnfiltered() {
        QApplication::clipboard()->setText(QStringLiteral("1e2"));
        QTest::mouseClick(Edit1, Qt::LeftButton);
        bool pasted = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || pasted) {
                return;
            }
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith(QStringLiteral("粘贴"))) {  // Qt's own Chinese "Paste"
                    pasted = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                }
            }
        });
        driver.start(5);
        QContextMenuEvent request(QContextMenuEvent::Mouse, Edit1->rect().center(),
                                  Edit1->mapToGlobal(Edit1->rect().center()));
        QApplication::sendEvent(Edit1, &request);
        QTRY_VERIFY(pasted);
        QTRY_COMPARE(Edit1->text(), QStringLiteral("1e2"));
        QCOMPARE(Edit2->text(), QStringLiteral("0.6459"));  // 100 °C on S
    }

    // An input method commits text at once; each character goes through the filter like a typed key.
    void inputMethodCommitIsFilteredCharacterByCharacter() {
        QTest::mouseClick(Edit2, Qt::LeftButton);
        QInputMethodEvent composing(QStringLiteral("yi"), {});
        QApplication::sendEvent(Edit2, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("1２.6温4"));
        QApplication::sendEvent(Edit2, &commit);
        QCOMPARE(Edit2->text(), QStringLiteral("1.64"));
        QCOMPARE(Edit1->text(), QStringLiteral("223.287"));  // 1.64 mV on S
    }

    // A key whose text holds several characters types them one by one through the filter.
    void keyWithSeveralCharactersIsFilteredCharacterByCharacter() {
        TypeAtEnd(Edit1, QStringLiteral("5"));
        PressKey(Edit1, Qt::Key_unknown, Qt::NoModifier, QStringLiteral(".x.5"));
        QCOMPARE(Edit1->text(), QStringLiteral("5.5"));
    }

    // Under a comma locale the full stop key and the keypad's decimal key both enter the comma, where
    // a point may go.
    void fullStopKeysEnterTheLocaleSeparator_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::addRow("full stop") << "12" << 2 << int(Qt::NoModifier) << "12,";
        QTest::addRow("keypad decimal") << "12" << 2 << int(Qt::KeypadModifier) << "12,";
        QTest::addRow("second point refused") << "1,2" << 3 << int(Qt::KeypadModifier) << "1,2";
        QTest::addRow("point at the start refused") << "12" << 0 << int(Qt::NoModifier) << "12";
    }
    void fullStopKeysEnterTheLocaleSeparator() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        Separator = QStringLiteral(",");
        MakeProgram();
        QTest::mouseClick(Edit1, Qt::LeftButton);
        Edit1->setText(before);
        Edit1->setCursorPosition(caret);
        PressKey(Edit1, Qt::Key_Period, Qt::KeyboardModifiers(modifiers), QStringLiteral("."));
        QCOMPARE(Edit1->text(), after);
    }

    // A text dragged onto a field is not taken: it would come in unfiltered.
    void dropsAreRefused() {
        TypeAtEnd(Edit1, QStringLiteral("5"));
        QMimeData dragged;
        dragged.setText(QStringLiteral("abc"));
        const QPoint middle = Edit1->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Edit1, &enter);
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(QPointF(middle), Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Edit1, &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(Edit1->text(), QStringLiteral("5"));
    }

    // One level of undo, from the context menu: back to the text before the last change, and a second
    // Undo comes back again. Nothing further back is kept, however long the texts were.
    void undoGoesBackOneChangeOnly() {
        TypeAtEnd(Edit1, QStringLiteral("1"));
        const QString afterOne = Edit2->text();
        QApplication::clipboard()->setText(QStringLiteral("23"));
        QTest::keyClick(Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(Edit1->text(), QStringLiteral("123"));
        const QString afterPaste = Edit2->text();
        QTRY_VERIFY(!Edit1->isUndoAvailable());  // the field's own history holds nothing

        QCOMPARE(UndoFromContextMenu(), QStringLiteral("1"));
        QCOMPARE(Edit2->text(), afterOne);  // the undone text converts like any other
        QCOMPARE(UndoFromContextMenu(), QStringLiteral("123"));
        QCOMPARE(Edit2->text(), afterPaste);
        QCOMPARE(UndoFromContextMenu(), QStringLiteral("1"));

        // A long paste is held once, as the text to go back to, not character by character.
        QApplication::clipboard()->setText(QString(FilteredLineEdit::LongestText, QChar(u'0')));
        for (int paste = 0; paste < 3; ++paste) {
            Edit1->selectAll();
            QTest::keyClick(Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        }
        QTRY_VERIFY(!Edit1->isUndoAvailable());
        QCOMPARE(UndoFromContextMenu(), QString(FilteredLineEdit::LongestText, QChar(u'0')));
    }

private:
    // Opens the field's context menu, checks it offers no Redo, clicks Undo and returns the field's text.
    QString UndoFromContextMenu() {
        bool clicked = false;
        bool redoOffered = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || clicked) {
                return;
            }
            for (QAction* action : menu->actions()) {
                redoOffered = redoOffered || action->text().contains(QStringLiteral("Ctrl+Y"));
            }
            for (QAction* action : menu->actions()) {
                if (action->text().contains(QStringLiteral("Ctrl+Z")) && action->isEnabled()) {
                    clicked = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                }
            }
        });
        driver.start(5);
        QContextMenuEvent request(QContextMenuEvent::Mouse, Edit1->rect().center(),
                                  Edit1->mapToGlobal(Edit1->rect().center()));
        QApplication::sendEvent(Edit1, &request);
        if (!QTest::qWaitFor([&] { return clicked && QApplication::activePopupWidget() == nullptr; })) {
            QTest::qFail("no enabled Undo in the context menu", __FILE__, __LINE__);
        }
        if (redoOffered) {
            QTest::qFail("the context menu offers Redo", __FILE__, __LINE__);
        }
        return Edit1->text();
    }
};

int main(int argc, char** argv) {
    Application application(argc, argv);
    NumberFieldTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "number_field_test.moc"
