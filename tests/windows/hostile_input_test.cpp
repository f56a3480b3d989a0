// Texts no keyboard would produce, arriving the way they can: pasted from the clipboard, which brings
// them into a field unfiltered. Each gives the conversion's own outcome or the error box, and the window
// goes on converting afterwards.

#include <QClipboard>
#include <QMimeData>

#include "app/application.h"
#include "window_test_support.h"

using namespace tarnvell::ui;
using namespace tarnvell::ui::testing;

namespace {

// Puts `data` on the clipboard as plain text, byte for byte, whatever its encoding.
void PutOnClipboard(const QByteArray& data) {
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/plain"), data);
    QApplication::clipboard()->setMimeData(mime);
}

// Pastes the clipboard over the field's whole text, as Shift+Insert does.
void PasteOver(QLineEdit* field) {
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
}

const QString NotANumber = QStringLiteral("' is not a valid floating point value.");

}  // namespace

class HostileInputTest : public WindowTest {
    Q_OBJECT

private slots:

    void pasted_data() {
        QTest::addColumn<QByteArray>("clipboard");
        QTest::addColumn<bool>("intoTemperature");
        QTest::addColumn<QString>("fieldHolds");  // what the field holds after the paste
        QTest::addColumn<QString>("otherField");  // what the other field then shows; empty: an error box
        const QString cut(FilteredLineEdit::LongestText, QChar(u'7'));
        // A field holds at most 32767 characters; the first 32767 digits still overflow the range.
        QTest::addRow("million digits") << QByteArray(1'000'000, '7') << true << cut << QString();
        // 0.000…: whatever survives the cut, the signal is 0 mV, which is 0 °C on S.
        QTest::addRow("million-digit fraction")
            << ("0." + QByteArray(999'998, '0') + "1") << false
            << ("0." + QString(FilteredLineEdit::LongestText - 2, QChar(u'0'))) << QStringLiteral("0");
        QTest::addRow("tab") << QByteArray("\t25") << true << QStringLiteral("\t25") << QString();
        QTest::addRow("full-width digits") << QByteArray("１００") << true << QStringLiteral("１００") << QString();
        QTest::addRow("invalid UTF-8") << QByteArray(
                                              "1\xFF\xFE"
                                              "2")
                                       << true << QStringLiteral("1\uFFFD\uFFFD2") << QString();
        QTest::addRow("NUL") << QByteArray(
                                    "12\0"
                                    "3",
                                    4)
                             << false << QString::fromUtf16(u"12\u00003", 4) << QString();
        // Exponent digits are read while the exponent is below 500: zeros keep it at 0, so this is 1e2.
        QTest::addRow("exponent of thousands of zeros")
            << ("1e" + QByteArray(5000, '0') + "2") << true << ("1e" + QString(5000, QChar(u'0')) + "2")
            << QStringLiteral("0.6459");
        // …and stop at 999: the nines left over make it no number.
        QTest::addRow("exponent of thousands of nines")
            << ("1e" + QByteArray(5000, '9')) << true << ("1e" + QString(5000, QChar(u'9'))) << QString();
        // Markup is shown as the characters it is, not as bold text and an ampersand.
        QTest::addRow("markup") << QByteArray("<b>big</b> &amp;") << true << QStringLiteral("<b>big</b> &amp;")
                                << QString();
        // Each 😀 is two UTF-16 code units: the cut at 32767 units keeps 16383 whole ones, not half of one more.
        QString emoji;
        for (int i = 0; i < 16383; ++i)
            emoji += QStringLiteral("😀");
        QByteArray manyEmoji;
        for (int i = 0; i < 50'000; ++i)
            manyEmoji += "😀";
        QTest::addRow("50,000 emoji") << manyEmoji << true << emoji << QString();
    }
    void pasted() {
        QFETCH(QByteArray, clipboard);
        QFETCH(bool, intoTemperature);
        QFETCH(QString, fieldHolds);
        QFETCH(QString, otherField);
        QLineEdit* field = intoTemperature ? Edit1 : Edit2;
        QLineEdit* other = intoTemperature ? Edit2 : Edit1;
        TypeAtEnd(other, QStringLiteral("5"));
        const QString before = other->text();

        PutOnClipboard(clipboard);
        PasteOver(field);
        QCOMPARE(field->text(), fieldHolds);
        if (otherField.isEmpty()) {
            ExpectedErrorBoxes = 1;
            QTRY_COMPARE(ErrorBoxes().Count(), 1);
            // The box names the text, cut down to its ends when it is long, so it opens at once.
            const QString shown = ErrorBoxes().Seen().text;
            const qsizetype characters = shown.toUcs4().size();  // an emoji is two UTF-16 code units
            QVERIFY2(characters <= 310, qPrintable(QString::number(characters)));
            QVERIFY(shown.startsWith(u'\'' + fieldHolds.left(20)));
            QVERIFY(shown.endsWith(fieldHolds.right(3) + NotANumber));
            QCOMPARE(ErrorBoxes().Seen().format, Qt::PlainText);
            QVERIFY(!shown.contains(QChar::ReplacementCharacter) || fieldHolds.contains(QChar::ReplacementCharacter));
            QCOMPARE(other->text(), before);
        } else {
            QCOMPARE(other->text(), otherField);
            QCOMPARE(ErrorBoxes().Count(), 0);
        }

        // The window goes on converting: S, 100 °C is 0.6459 mV. (Offscreen there is no window manager to
        // hand the activation back from a closed box.)
        Form1().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form1()));
        TypeOver(Edit1, QStringLiteral("100"));
        QCOMPARE(Edit2->text(), QStringLiteral("0.6459"));
    }

    // The error box shortens a long text but keeps in view where it stops being a number.
    void errorBoxShowsWhereALongTextStopsBeingANumber_data() {
        QTest::addColumn<QByteArray>("clipboard");
        QTest::addColumn<QString>("mustShow");
        QTest::addRow("200 ones, x, 199 twos") << (QByteArray(200, '1') + "x" + QByteArray(199, '2')) << "1x2";
        QTest::addRow("a second point far inside")
            << (QByteArray(9000, '3') + "." + QByteArray(9000, '4') + "." + QByteArray(9000, '5')) << "4.5";
    }
    void errorBoxShowsWhereALongTextStopsBeingANumber() {
        QFETCH(QByteArray, clipboard);
        QFETCH(QString, mustShow);
        PutOnClipboard(clipboard);
        ExpectedErrorBoxes = 1;
        PasteOver(Edit1);
        QTRY_COMPARE(ErrorBoxes().Count(), 1);
        const QString shown = ErrorBoxes().Seen().text;
        QVERIFY2(shown.size() <= 310, qPrintable(QString::number(shown.size())));
        QVERIFY2(shown.contains(mustShow), qPrintable(shown));
        QVERIFY(shown.startsWith(u'\'' + QString::fromLatin1(clipboard.left(20))));
        QVERIFY(shown.endsWith(QString::fromLatin1(clipboard.right(3)) + NotANumber));
    }

    // A pasted direction control would show the box's message turned around or partly hidden: the box
    // writes it as an escape, and shows the rest as it is.
    void errorBoxEscapesDirectionControls_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("shown");
        QTest::addRow("right-to-left override") << QStringLiteral("\u202E100") << QStringLiteral("'\\u202e100");
        QTest::addRow("isolate and mark") << QStringLiteral("1\u2067\u200F2") << QStringLiteral("'1\\u2067\\u200f2");
        QTest::addRow("no-break space kept") << QStringLiteral("1\u00A02") << QStringLiteral("'1\u00A02");
    }
    void errorBoxEscapesDirectionControls() {
        QFETCH(QString, clipboard);
        QFETCH(QString, shown);
        PutOnClipboard(clipboard.toUtf8());
        ExpectedErrorBoxes = 1;
        PasteOver(Edit1);
        QTRY_COMPARE(ErrorBoxes().Count(), 1);
        QCOMPARE(ErrorBoxes().Seen().text, shown + NotANumber);
    }

};

int main(int argc, char** argv) {
    Application application(argc, argv);
    HostileInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hostile_input_test.moc"
