#pragma once

// Shared by the window tests: the fixture every suite derives from (the windows under test, the error
// boxes watched, the main window's controls found by name), typing and clicking as a user does, and
// readers of the message boxes that handlers open.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/program.h"
#include "windows/main_window.h"

namespace tarnvell::ui::testing {

template <typename Control>
Control* Find(QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("no control named %s", name);
    }
    return control;
}

// Clicks into the field, puts the caret at the end, and types `text` key by key.
inline void TypeAtEnd(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, text);
}

// Clicks into the field, selects its whole text with Home and Shift+End, and types `text` over it.
inline void TypeOver(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(field, text);
}

// Picks a graduation as a user does: opens the list, moves to the item and presses Enter.
inline void PickGraduation(QComboBox* selector, int index) {
    selector->showPopup();
    QAbstractItemView* list = selector->view();
    if (!QTest::qWaitForWindowExposed(list->window())) {
        qFatal("the graduation list did not open");
    }
    list->setCurrentIndex(selector->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

// Clicks a control the way the window system delivers a click: through its window, so that a window
// blocked by a modal box does not get it. (A click sent to the widget itself would bypass modality.)
inline void ClickThroughWindow(QWidget* control, QPoint position) {
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(control->window(), position));
}
inline void ClickThroughWindow(QWidget* control) { ClickThroughWindow(control, control->rect().center()); }

// Moves the pointer, no button pressed, to `position` in `window`, through the window system.
inline void MoveThroughWindow(QWidget* window, QPoint position) { QTest::mouseMove(window->windowHandle(), position); }

// Types `text` (ASCII) key by key into the window's focused control, through the window system.
inline void TypeThroughWindow(QWidget* window, const char* text) {
    for (const char* character = text; *character != 0; ++character) {
        QTest::keyClick(window->windowHandle(), *character);
    }
}

// Runs `action` once, from the event loop that is running, as soon as `condition` holds. For steps that
// must happen while a handler waits in a message box's own event loop.
inline void WhenTrue(std::function<bool()> condition, std::function<void()> action) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, condition = std::move(condition), action = std::move(action)] {
        if (condition()) {
            poll->stop();
            poll->deleteLater();
            action();
        }
    });
    poll->start(5);
}

// The visible message boxes of the program, in no particular order.
inline QList<QMessageBox*> OpenMessageBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
            boxes << box;
        }
    }
    return boxes;
}

// What a message box showed, and how it stood to the other windows.
struct MessageBoxSeen {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* owner = nullptr;
};

inline MessageBoxSeen Read(const QMessageBox& box) {
    MessageBoxSeen seen;
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.format = box.textFormat();
    seen.icon = box.icon();
    for (QAbstractButton* button : box.buttons()) {
        seen.buttons << button->text();
    }
    seen.modality = box.windowModality();
    seen.owner = box.parentWidget();
    return seen;
}

// While it lives, closes every error box (an application-modal box with the stop icon) as soon as it
// opens, with its first button, after counting it and noting what the last one showed.
class ErrorBoxWatcher {
public:
    ErrorBoxWatcher() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || box->icon() != QMessageBox::Critical) {
                return;
            }
            ++count_;
            seen_ = Read(*box);
            QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        });
        poll_.start(5);
    }
    const MessageBoxSeen& Seen() const { return seen_; }
    int Count() const { return count_; }

private:
    QTimer poll_;
    MessageBoxSeen seen_;
    int count_ = 0;
};

// The base of every window test suite. Before each test it makes both windows as start-up does (the
// About window hidden), shows the main window and waits until it is active, finds the main window's
// controls by their names, and starts an ErrorBoxWatcher. After each test it closes any box a failed
// test left open, deletes the windows, and fails the test when the number of error boxes is not
// ExpectedErrorBoxes, so that an unexpected box fails its test instead of blocking the run.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    // Makes the windows afresh (the old ones are deleted) on `readDecimalSeparator`, by default one
    // that reads Separator.
    void MakeProgram(TForm1::DecimalSeparatorSource readDecimalSeparator = {});

    TForm1& Form1() { return program_->Form1; }
    TForm2& Form2() { return program_->Form2; }
    const ErrorBoxWatcher& ErrorBoxes() const { return *errorBoxes_; }

    // Run after the windows are made, and before they are deleted, in each test.
    virtual void BeforeEachTest() {}
    virtual void AfterEachTest() {}

    // The decimal separator that the windows read, unless a test makes them on another source.
    QString Separator;
    // The error boxes that the running test expects to open.
    int ExpectedErrorBoxes = 0;

    // The main window's controls, found by their object names.
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label3 = nullptr;

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<Program> program_;
    std::unique_ptr<ErrorBoxWatcher> errorBoxes_;
};

}  // namespace tarnvell::ui::testing
