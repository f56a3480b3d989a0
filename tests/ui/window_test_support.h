#pragma once

// Shared by the window tests: the window under test, controls found by object name, typing as a user
// does, and a watcher that reads and closes the error box that a handler opens.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "main_window.h"

namespace tarnvell::ui::testing {

// A shown, active main window that reads its decimal separator from `separator`.
inline std::unique_ptr<TForm1> ShowWindow(const QString* separator) {
    auto form = std::make_unique<TForm1>([separator] { return *separator; });
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) {
        qFatal("the main window did not become active");
    }
    return form;
}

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

// What an error box showed.
struct ErrorBoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// While it lives, closes every application-modal message box as soon as it opens, with its first
// button, after counting it and noting what the last one showed.
class ErrorBoxWatcher {
public:
    ErrorBoxWatcher() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            ++count_;
            seen_.title = box->windowTitle();
            seen_.text = box->text();
            seen_.icon = box->icon();
            seen_.buttons.clear();
            for (QAbstractButton* button : box->buttons()) {
                seen_.buttons << button->text();
            }
            QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        });
        poll_.start(5);
    }
    const ErrorBoxSeen& Seen() const { return seen_; }
    int Count() const { return count_; }

private:
    QTimer poll_;
    ErrorBoxSeen seen_;
    int count_ = 0;
};

}  // namespace tarnvell::ui::testing
