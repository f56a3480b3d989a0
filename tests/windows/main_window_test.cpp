// The main window in-process: layout, start-up state, both conversions while typing, the change of
// graduation, colours, the error box, and the decimal separator.

#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include "app/application.h"
#include "window_rules/description_lines.h"
#include "window_test_support.h"

using namespace tarnvell::ui;
using namespace tarnvell::ui::testing;

namespace {

const QString OutOfRange = QStringLiteral("温度超出范围");

QString MemoTextFor(int index, const QString& itemText) {
    QString text;
    for (const std::string& line : tarnvell::DescriptionLines(index, itemText.toStdString())) {
        text += QString::fromStdString(line) + u'\n';
    }
    return text;
}

bool IsRed(const QWidget* field) { return field->palette().color(QPalette::Text) == QColor(Qt::red); }

bool IsWindowTextColour(const QWidget* field) {
    return field->palette().color(QPalette::Text) == QApplication::palette(field).color(QPalette::Text);
}

}  // namespace

class MainWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void startsWithSDescribedAndEmptyFields() {
        QCOMPARE(Form1().objectName(), QStringLiteral("Form1"));
        QCOMPARE(Form1().windowTitle(), QStringLiteral("Tarnvell V1.0"));
        QCOMPARE(ComboBox1->currentIndex(), 0);
        QCOMPARE(ComboBox1->currentText(), QStringLiteral("S 型热电偶"));
        QCOMPARE(Memo1->toPlainText(), MemoTextFor(0, QStringLiteral("S 型热电偶")));
        QCOMPARE(Memo1->toPlainText().count(u'\n'), 17);
        QCOMPARE(Label3->text(), QStringLiteral("mV 电势"));
        QCOMPARE(Edit1->text(), QString());
        QCOMPARE(Edit2->text(), QString());
        QCOMPARE(QApplication::focusWidget(), ComboBox1);
    }

    void selectorListsTheSeventeenGraduationsAndOnlyPicks() {
        const QStringList expected = {
            "S 型热电偶",  "R 型热电偶",  "B 型热电偶",     "K 型热电偶",    "N 型热电偶",    "E 型热电偶",
            "J 型热电偶",  "T 型热电偶",  "PT100 型热电阻", "PT10 型热电阻", "CU50 型热电阻", "CU100 型热电阻",
            "B1 型热电阻", "B2 型热电阻", "BA1 型热电阻",   "BA2 型热电阻",  "BA3 型热电阻",
        };
        QStringList items;
        for (int i = 0; i < ComboBox1->count(); ++i) {
            items << ComboBox1->itemText(i);
        }
        QCOMPARE(items, expected);
        QVERIFY(!ComboBox1->isEditable());
    }

    void windowIsFixedSizeCentredAndHasNoMinimiseOrMaximise() {
        QCOMPARE(Form1().size(), QSize(277, 188));
        QCOMPARE(Form1().minimumSize(), QSize(277, 188));
        QCOMPARE(Form1().maximumSize(), QSize(277, 188));
        const Qt::WindowFlags flags = Form1().windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        const QPoint offCentre = Form1().frameGeometry().center() - Form1().screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 1, "the window is not centred on the desktop");
        QVERIFY(!Form1().windowIcon().pixmap(32, 32).isNull());
    }

    void controlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Panel3") << "Panel3"
                                << "Form1" << QRect(0, 0, 277, 50) << ""
                                << "";
        QTest::newRow("Panel1") << "Panel1"
                                << "Form1" << QRect(0, 50, 277, 138) << ""
                                << "";
        QTest::newRow("Panel2") << "Panel2"
                                << "Panel1" << QRect(1, 1, 144, 136) << ""
                                << "";
        QTest::newRow("Label1") << "Label1"
                                << "Panel2" << QRect(4, 5, 125, 13) << "热电偶、热电阻分度号"
                                << "";
        QTest::newRow("Label2") << "Label2"
                                << "Panel2" << QRect(88, 53, 48, 12) << " ℃ 温度"
                                << "";
        QTest::newRow("Label3") << "Label3"
                                << "Panel2" << QRect(92, 74, 42, 12) << "mV 电势"
                                << "";
        QTest::newRow("SpeedButton1") << "SpeedButton1"
                                      << "Panel2" << QRect(7, 102, 54, 25) << "关于"
                                      << "";
        QTest::newRow("SpeedButton2") << "SpeedButton2"
                                      << "Panel2" << QRect(76, 102, 54, 25) << "退出"
                                      << "";
        QTest::newRow("ComboBox1") << "ComboBox1"
                                   << "Panel2" << QRect(4, 22, 110, 20) << ""
                                   << "选择需要查询的热电偶、热电阻分度号";
        QTest::newRow("Edit1") << "Edit1"
                               << "Panel2" << QRect(4, 48, 86, 20) << ""
                               << "根据温度查询相应的电势值、电阻值";
        QTest::newRow("Edit2") << "Edit2"
                               << "Panel2" << QRect(4, 73, 86, 20) << ""
                               << "根据电势值、电阻值查询相应的温度";
        QTest::newRow("Memo1") << "Memo1"
                               << "Panel1" << QRect(145, 1, 131, 136) << ""
                               << "";
    }
    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        auto* control = Find<QWidget>(Form1(), name.toLatin1().constData());
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->toolTip(), hint);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), caption);
        } else if (auto* button = qobject_cast<QToolButton*>(control)) {
            QCOMPARE(button->text(), caption);
            QVERIFY(button->autoRaise());
        }
        // Every glyph of the captions is in the font that the window found.
        const QFontMetrics metrics(control->font());
        for (const QChar character : caption) {
            QVERIFY2(metrics.inFont(character), qPrintable(QStringLiteral("no glyph for ") + character));
        }
        QCOMPARE(control->font().pixelSize(), 12);
    }

    void tabWalksSelectorFieldsAndMemoOnly() {
        const QList<QWidget*> order = {Edit1, Edit2, Memo1, ComboBox1, Edit1};
        for (QWidget* expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        for (const char* name : {"Panel1", "Panel2", "Panel3", "SpeedButton1", "SpeedButton2"}) {
            QCOMPARE(Find<QWidget>(Form1(), name)->focusPolicy(), Qt::NoFocus);
        }
    }

    // The road of one conversion: each keystroke converts, and the written field converts nothing back.
    void typingATemperatureShowsTheSignalAfterEveryKey() {
        PickGraduation(ComboBox1, 3);  // K
        const QStringList signalAfterEachKey = {"0.03958", "0.3969", "4.0962"};
        QTest::mouseClick(Edit1, Qt::LeftButton);
        for (int typed = 0; typed < 3; ++typed) {
            QTest::keyClick(Edit1, "100"[typed]);
            QCOMPARE(Edit2->text(), signalAfterEachKey[typed]);
        }
        TypeOver(Edit2, QStringLiteral("4.0962"));
        QCOMPARE(Edit1->text(), QStringLiteral("100"));
        QCOMPARE(Edit2->text(), QStringLiteral("4.0962"));
    }

    void typingConvertsIntoTheOtherField_data() {
        QTest::addColumn<int>("graduation");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addRow("S temperature with decimals") << 0 << "Edit1"
                                                     << "100.5"
                                                     << "0.64959";
        QTest::addRow("S small signal in scientific form") << 0 << "Edit1"
                                                           << "0.01"
                                                           << "5.46E-5";
        QTest::addRow("S temperature at the upper bound") << 0 << "Edit1"
                                                          << "1765"
                                                          << "18.6615";
        QTest::addRow("PT100 negative temperature") << 8 << "Edit1"
                                                    << "-38.25"
                                                    << "84.963";
        QTest::addRow("lone minus empties the other field") << 0 << "Edit1"
                                                            << "-"
                                                            << "";
        QTest::addRow("trailing zeros are not written back") << 3 << "Edit1"
                                                             << "100.00"
                                                             << "4.0962";
        QTest::addRow("K signal on a table entry") << 3 << "Edit2"
                                                   << "4.09620"
                                                   << "100";
        QTest::addRow("PT100 signal between entries") << 8 << "Edit2"
                                                      << "110"
                                                      << "25.6959";
        QTest::addRow("PT100 result below one degree") << 8 << "Edit2"
                                                       << "100.01"
                                                       << ".0256";
        QTest::addRow("B low end") << 2 << "Edit2"
                                   << "-0.0011"
                                   << "5";
        QTest::addRow("S temperature out of range") << 0 << "Edit1"
                                                    << "1765.0001" << OutOfRange;
        QTest::addRow("S signal out of range") << 0 << "Edit2"
                                               << "18.6616" << OutOfRange;
    }
    void typingConvertsIntoTheOtherField() {
        QFETCH(int, graduation);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        if (graduation != 0) {
            PickGraduation(ComboBox1, graduation);
        }
        QLineEdit* input = field == "Edit1" ? Edit1 : Edit2;
        QLineEdit* output = field == "Edit1" ? Edit2 : Edit1;
        TypeAtEnd(input, typed);
        QCOMPARE(output->text(), shown);
        QCOMPARE(IsRed(output), shown == OutOfRange);
        QCOMPARE(input->text(), typed);  // the written field started no conversion back
        QVERIFY(IsWindowTextColour(input));
    }

    void pickingAGraduationDescribesItAndMovesIntoTheMemoAtItsTop_data() {
        QTest::addColumn<int>("pickedBefore");  // -1: none, S as at start-up
        QTest::addColumn<int>("graduation");
        QTest::addColumn<QString>("unit");
        QTest::addRow("B, the longest description") << -1 << 2 << "mV 电势";
        QTest::addRow("PT100") << -1 << 8 << "Ω 欧姆";
        QTest::addRow("BA3, the last item") << -1 << 16 << "Ω 欧姆";
        QTest::addRow("T after CU50: millivolts again") << 10 << 7 << "mV 电势";
        QTest::addRow("S after PT10: back to the first item") << 9 << 0 << "mV 电势";
    }
    void pickingAGraduationDescribesItAndMovesIntoTheMemoAtItsTop() {
        QFETCH(int, pickedBefore);
        QFETCH(int, graduation);
        QFETCH(QString, unit);
        if (pickedBefore >= 0) {
            PickGraduation(ComboBox1, pickedBefore);
        }
        // Leave the memo scrolled to its end with the caret there, so the change has something to undo.
        Memo1->moveCursor(QTextCursor::End);
        Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
        QVERIFY(Memo1->verticalScrollBar()->value() > 0);

        PickGraduation(ComboBox1, graduation);
        QCOMPARE(ComboBox1->currentIndex(), graduation);
        QCOMPARE(Memo1->toPlainText(), MemoTextFor(graduation, ComboBox1->itemText(graduation)));
        QCOMPARE(Label3->text(), unit);
        QCOMPARE(QApplication::focusWidget(), Memo1);
        QCOMPARE(Memo1->textCursor().position(), 0);
        QCOMPARE(Memo1->verticalScrollBar()->value(), Memo1->verticalScrollBar()->minimum());
    }

    // After a change by keyboard the next key goes to the memo, not to the selector.
    void keyboardChangeLeavesTheNextKeyToTheMemo() {
        QCOMPARE(QApplication::focusWidget(), ComboBox1);
        QTest::keyClick(ComboBox1, Qt::Key_Down);
        QCOMPARE(ComboBox1->currentIndex(), 1);
        QCOMPARE(Memo1->toPlainText(), MemoTextFor(1, QStringLiteral("R 型热电偶")));
        QCOMPARE(QApplication::focusWidget(), Memo1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(ComboBox1->currentIndex(), 1);
        QVERIFY(Memo1->textCursor().position() > 0);
    }

    void changingGraduationLeavesBothFieldsAsTheyWere() {
        TypeAtEnd(Edit1, QStringLiteral("100"));
        QCOMPARE(Edit2->text(), QStringLiteral("0.6459"));  // S
        PickGraduation(ComboBox1, 3);                       // K
        QCOMPARE(Edit1->text(), QStringLiteral("100"));
        QCOMPARE(Edit2->text(), QStringLiteral("0.6459"));
        TypeAtEnd(Edit1, QStringLiteral("0"));  // one more key converts on K
        QCOMPARE(Edit2->text(), QStringLiteral("41.2756"));

        TypeOver(Edit1, QStringLiteral("2000"));
        QCOMPARE(Edit2->text(), OutOfRange);
        PickGraduation(ComboBox1, 8);  // PT100: the red text stays red
        QCOMPARE(Edit2->text(), OutOfRange);
        QVERIFY(IsRed(Edit2));
    }

    void typingTurnsRedTextBackToTheWindowTextColour() {
        TypeAtEnd(Edit1, QStringLiteral("1765.0001"));
        QVERIFY(IsRed(Edit2));
        QTest::keyClick(Edit1, Qt::Key_Backspace);
        QCOMPARE(Edit2->text(), QStringLiteral("18.6615"));
        QVERIFY(IsWindowTextColour(Edit2));

        // Red in the temperature field turns back when the user types a signal.
        TypeOver(Edit2, QStringLiteral("18.6616"));
        QCOMPARE(Edit1->text(), OutOfRange);
        QVERIFY(IsRed(Edit1));
        QTest::keyClick(Edit2, Qt::Key_Backspace);
        QCOMPARE(Edit1->text(), QStringLiteral("1764.9521"));
        QVERIFY(IsWindowTextColour(Edit1));

        // Typing into the field that shows the red text turns it back as well, and emptying it clears
        // the other field in the window-text colour.
        TypeOver(Edit1, QStringLiteral("2000"));
        QVERIFY(IsRed(Edit2));
        TypeOver(Edit1, QStringLiteral("-"));
        QCOMPARE(Edit2->text(), QString());
        QVERIFY(IsWindowTextColour(Edit2));
    }

    // Texts that the key filter lets through but that are no number: a digit typed after the red
    // out-of-range text, and a digit typed in front of a sign. The error box names the whole text, the
    // field typed into keeps it, the other field keeps what it showed, both in the window-text colour,
    // and the window goes on converting.
    void textThatIsNoNumberShowsTheErrorBoxAndTheOtherFieldKeepsItsText_data() {
        QTest::addColumn<QString>("temperatureFirst");  // typed into Edit1 first
        QTest::addColumn<QString>("field");             // then a digit typed into this field
        QTest::addColumn<bool>("atStart");              // at the start of its text, else at its end
        QTest::addColumn<QString>("edit1");
        QTest::addColumn<QString>("edit2");
        QTest::addRow("digit after the red out-of-range text") << "2000"
                                                               << "Edit2" << false << "2000"
                                                               << "温度超出范围5";
        QTest::addRow("digit in front of the sign") << "-5"
                                                    << "Edit1" << true << "3-5"
                                                    << "-0.0267";
    }
    void textThatIsNoNumberShowsTheErrorBoxAndTheOtherFieldKeepsItsText() {
        QFETCH(QString, temperatureFirst);
        QFETCH(QString, field);
        QFETCH(bool, atStart);
        QFETCH(QString, edit1);
        QFETCH(QString, edit2);
        TypeAtEnd(Edit1, temperatureFirst);
        QLineEdit* typedInto = field == "Edit1" ? Edit1 : Edit2;
        const QString typed = atStart ? edit1 : edit2;

        ExpectedErrorBoxes = 1;
        QTest::mouseClick(typedInto, Qt::LeftButton);
        QTest::keyClick(typedInto, atStart ? Qt::Key_Home : Qt::Key_End);
        QTest::keyClick(typedInto, atStart ? '3' : '5');
        QTRY_COMPARE(ErrorBoxes().Count(), 1);
        const MessageBoxSeen& box = ErrorBoxes().Seen();
        QCOMPARE(box.title, QStringLiteral("Tarnvell"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, "'" + typed + "' is not a valid floating point value.");
        QCOMPARE(box.buttons, QStringList{QStringLiteral("确定")});
        QCOMPARE(Edit1->text(), edit1);
        QCOMPARE(Edit2->text(), edit2);
        QVERIFY(IsWindowTextColour(Edit1));
        QVERIFY(IsWindowTextColour(Edit2));

        // The program goes on: the next text converts. (Offscreen there is no window manager to hand
        // the activation back from the closed box.)
        Form1().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form1()));
        TypeOver(Edit2, QStringLiteral("1"));
        QCOMPARE(Edit1->text(), QStringLiteral("146.2972"));
    }

    // The separator is the one of the settings: the window reads it when it is made and again when the
    // settings change; the program's own window reads the system locale ("." under C, "," where the
    // test runs under a German locale: its CTest entry says which it expects). With it numbers are
    // typed and read, results are written, and where it is a comma a typed full stop enters the comma.
    void decimalSeparatorOfTheSettings_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("separator");
        QTest::addRow("comma from the start") << "from the start"
                                              << ",";
        QTest::addRow("comma after a change of settings") << "changed"
                                                          << ",";
        QTest::addRow("system locale") << "system"
                                       << qEnvironmentVariable("TARNVELL_TEST_EXPECTED_SEPARATOR", QStringLiteral("."));
    }
    void decimalSeparatorOfTheSettings() {
        QFETCH(QString, setting);
        QFETCH(QString, separator);
        if (setting == "from the start") {
            Separator = separator;
            MakeProgram();
        } else if (setting == "system") {
            MakeProgram(SystemDecimalSeparator);
        } else {
            PickGraduation(ComboBox1, 3);  // K
            TypeAtEnd(Edit1, QStringLiteral("1.5"));
            QCOMPARE(Edit2->text(), QStringLiteral("0.05937"));
            Separator = separator;
            QEvent localeChange(QEvent::LocaleChange);
            QApplication::sendEvent(&Form1(), &localeChange);
        }
        PickGraduation(ComboBox1, 3);  // K
        TypeOver(Edit1, "1" + separator + "5");
        QCOMPARE(Edit1->text(), "1" + separator + "5");
        QCOMPARE(Edit2->text(), "0" + separator + "05937");  // 1.5 °C: 0.3 of the 5 °C entry, 0.1979 mV
        TypeOver(Edit2, "0" + separator + "0595");
        QCOMPARE(Edit1->text(), "1" + separator + "5033");
        if (separator != ".") {
            // A typed full stop enters the separator where one may go; a second one is refused.
            PickGraduation(ComboBox1, 0);  // S
            TypeOver(Edit1, QStringLiteral("100.5"));
            QCOMPARE(Edit1->text(), "100" + separator + "5");
            QCOMPARE(Edit2->text(), "0" + separator + "64959");
            TypeAtEnd(Edit1, QStringLiteral(".2"));
            QCOMPARE(Edit1->text(), "100" + separator + "52");
        }
    }

    // "关于" shows the About window and leaves the main window as it was; "退出" closes the main window.
    // (That closing it ends the program is seen in the program-exit tests.)
    void aboutShowsTheAboutWindowAndQuitClosesTheMainWindow() {
        QVERIFY(!Form2().isVisible());
        QTest::mouseClick(Find<QToolButton>(Form1(), "SpeedButton1"), Qt::LeftButton);  // "关于"
        QVERIFY(QTest::qWaitForWindowExposed(&Form2()));
        QVERIFY(Form1().isVisible());

        QTest::mouseClick(Find<QToolButton>(Form1(), "SpeedButton2"), Qt::LeftButton);  // "退出"
        QVERIFY(!Form1().isVisible());
    }
};

int main(int argc, char** argv) {
    Application application(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
