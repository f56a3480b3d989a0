// Closing the main window ends the program, whatever else is open: the About window or an ownerless
// reference note. Each case runs the application's own event loop, as the program does, and checks that
// the loop ends by itself with status 0.

#include "app/application.h"
#include "window_test_support.h"

using namespace tarnvell::ui;
using namespace tarnvell::ui::testing;

namespace {

constexpr int StillRunning = 3;

}  // namespace

class ProgramExitTest : public WindowTest {
    Q_OBJECT

private slots:
    void closingTheMainWindowEndsTheProgram_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<bool>("byQuitButton");
        QTest::addRow("About window shown, 退出") << "About window" << true;
        QTest::addRow("About window shown, close button") << "About window" << false;
        QTest::addRow("About window active, 退出 in the main window") << "About window, active" << true;
        QTest::addRow("thermocouple note open, close button") << "Image4" << false;
        QTest::addRow("two resistance notes open, 退出") << "Image5 twice" << true;
    }
    void closingTheMainWindowEndsTheProgram() {
        QFETCH(QString, open);
        QFETCH(bool, byQuitButton);
        TForm1& Form1 = WindowTest::Form1();
        TForm2& Form2 = WindowTest::Form2();

        const auto closeMainWindow = [&Form1, byQuitButton] {
            if (byQuitButton) {
                Form1.activateWindow();
                QTest::mouseClick(Form1.SpeedButton2, Qt::LeftButton);  // "退出"
            } else {
                Form1.windowHandle()->close();
            }
        };
        int notesOpen = 0;
        if (open.startsWith(QStringLiteral("About window"))) {
            Form2.ShowInFront();
            QVERIFY(QTest::qWaitForWindowActive(&Form2));
            if (open == QStringLiteral("About window")) {
                Form1.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&Form1));
            }
            QTimer::singleShot(0, closeMainWindow);
        } else {
            notesOpen = open.endsWith(QStringLiteral("twice")) ? 2 : 1;
            Picture* hotSpot = open.startsWith(QStringLiteral("Image4")) ? Form1.Image4 : Form1.Image5;
            // Each click waits in its box's own event loop; the next step runs from there.
            WhenTrue([] { return true; }, [hotSpot] { QTest::mouseClick(hotSpot, Qt::LeftButton); });
            if (notesOpen == 2) {
                WhenTrue([] { return OpenMessageBoxes().size() == 1; },
                         [hotSpot] { QTest::mouseClick(hotSpot, Qt::LeftButton); });
            }
            WhenTrue([notesOpen] { return OpenMessageBoxes().size() == notesOpen; }, closeMainWindow);
        }
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(StillRunning); });
        watchdog.start(10000);

        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!Form1.isVisible());
    }
};

int main(int argc, char** argv) {
    Application application(argc, argv);
    ProgramExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "program_exit_test.moc"
