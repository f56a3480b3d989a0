/*
 * Sets up and tears down each window test. init resets the per-test settings, builds the windows,
 * then starts the error box watcher; cleanup stops the watcher, closes leftover boxes, deletes the
 * windows and checks the error box count.
 */
#include "window_test_support.h"

namespace tarnvell::ui::testing {

void WindowTest::MakeProgram(TForm1::DecimalSeparatorSource readDecimalSeparator) {
    if (!readDecimalSeparator) {
        // The lambda reads Separator on every call, so changing it mid-test changes what later
        // reads see.
        readDecimalSeparator = [this] { return Separator; };
    }
    // Deletes the old windows before the new ones are made.
    program_.reset();
    program_ = std::make_unique<Program>(std::move(readDecimalSeparator));
    program_->Form1.show();
    if (!QTest::qWaitForWindowActive(&program_->Form1)) {
        qFatal("the main window did not become active");
    }
    ComboBox1 = Find<QComboBox>(program_->Form1, "ComboBox1");
    Edit1 = Find<QLineEdit>(program_->Form1, "Edit1");
    Edit2 = Find<QLineEdit>(program_->Form1, "Edit2");
    Memo1 = Find<QPlainTextEdit>(program_->Form1, "Memo1");
    Label3 = Find<QLabel>(program_->Form1, "Label3");
}

void WindowTest::init() {
    Separator = QStringLiteral(".");
    ExpectedErrorBoxes = 0;
    MakeProgram();
    errorBoxes_ = std::make_unique<ErrorBoxWatcher>();
    BeforeEachTest();
}

void WindowTest::cleanup() {
    AfterEachTest();
    const int shown = errorBoxes_->Count();
    // The watcher goes first, so boxes closed below are not counted.
    errorBoxes_.reset();
    // A test that failed half-way may leave its boxes open; they go with the test.
    for (QMessageBox* box : OpenMessageBoxes()) {
        box->done(QMessageBox::Ok);
    }
    program_.reset();
    // Compared last, because a failing QCOMPARE returns and would otherwise skip deleting the
    // windows.
    QCOMPARE(shown, ExpectedErrorBoxes);
}

}  // namespace tarnvell::ui::testing
