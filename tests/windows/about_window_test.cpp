// The About window: its layout and texts, how it is shown and hidden, the contact labels' link look
// under the pointer, the mail link, and the introduction message.

#include <QDesktopServices>
#include <QPointer>
#include <QScreen>
#include <QUrlQuery>

#include "app/application.h"
#include "window_rules/about_texts.h"
#include "window_rules/support_address.h"
#include "window_test_support.h"

using namespace tarnvell::ui;
using namespace tarnvell::ui::testing;

namespace {

const QString Address = QString::fromUtf8(tarnvell::SupportAddress);

// Stands in for the desktop's mail program: takes the mailto links that the program hands over.
class MailProgram : public QObject {
    Q_OBJECT
public:
    QList<QUrl> links;
public slots:
    void open(const QUrl& link) { links << link; }
};

// How a contact label looks: the link look under the pointer, or plain text.
enum class Look { Plain, Link };

Look LookOf(const QLabel* label) {
    const QColor colour = label->palette().color(QPalette::WindowText);
    const QFont font = label->font();
    if (colour == QColor(Qt::blue) && font.underline() && font.italic()) {
        return Look::Link;
    }
    if (colour == QApplication::palette(label).color(QPalette::WindowText) && !font.underline() && !font.italic()) {
        return Look::Plain;
    }
    qWarning() << label->objectName() << "is neither plain nor a link:" << colour << font.underline() << font.italic();
    return Look(-1);
}

}  // namespace

Q_DECLARE_METATYPE(Look)

// No test here expects an error box; one that opens is closed and fails the test.
class AboutWindowTest : public WindowTest {
    Q_OBJECT

    void BeforeEachTest() override { Form2 = &WindowTest::Form2(); }
    void AfterEachTest() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }

private slots:

    void startsHiddenAsAFixedSizeTopmostWindow() {
        QVERIFY(!Form2->isVisible());
        QCOMPARE(Form2->objectName(), QStringLiteral("Form2"));
        QCOMPARE(Form2->windowTitle(), QStringLiteral("关于"));
        QCOMPARE(Form2->size(), QSize(305, 219));
        QCOMPARE(Form2->minimumSize(), QSize(305, 219));
        QCOMPARE(Form2->maximumSize(), QSize(305, 219));
        const Qt::WindowFlags flags = Form2->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(Form2->font().pixelSize(), 12);
    }

    void controlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addRow("Label1") << "Label1" << QRect(18, 8, 247, 13) << "Tarnvell V1.0 Beta1";
        QTest::addRow("Bevel1") << "Bevel1" << QRect(18, 25, 269, 2) << "";
        QTest::addRow("Label2") << "Label2" << QRect(18, 35, 234, 13) << "作者： " + Address;
        QTest::addRow("Label3") << "Label3" << QRect(18, 52, 255, 13) << "适用于： Windows95/98/ME/NT/2000/XP/2003";
        QTest::addRow("Label4") << "Label4" << QRect(18, 70, 175, 13) << "技术支持： " + Address;
        QTest::addRow("Label5") << "Label5" << QRect(18, 87, 103, 12) << "软件状态： 免费版";
        QTest::addRow("Bevel2") << "Bevel2" << QRect(18, 105, 269, 2) << "";
        QTest::addRow("Bevel3") << "Bevel3" << QRect(18, 176, 269, 2) << "";
        QTest::addRow("SpeedButton1") << "SpeedButton1" << QRect(203, 183, 74, 24) << "确定";
        QTest::addRow("SpeedButton4") << "SpeedButton4" << QRect(116, 183, 74, 24) << "联系作者";
        QTest::addRow("Bevel4") << "Bevel4" << QRect(18, 211, 269, 2) << "";
        QTest::addRow("SpeedButton2") << "SpeedButton2" << QRect(29, 183, 74, 24) << "程序简介";
        QTest::addRow("StaticText1") << "StaticText1" << QRect(18, 112, 269, 61)
                                     << QString::fromUtf8(tarnvell::TermsOfUseNotice);
    }
    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        auto* control = Find<QWidget>(*Form2, name.toLatin1().constData());
        QCOMPARE(control->parentWidget(), Form2);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().pixelSize(), 12);
        const QFontMetrics metrics(control->font());
        for (const QChar character : caption) {
            QVERIFY2(metrics.inFont(character), qPrintable(QStringLiteral("no glyph for ") + character));
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), caption);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // The whole caption is seen: on one line within the label's width, or for the notice wrapped
            // within its box. A support address too long for the window shows here.
            const QRect needed = label->wordWrap() ? metrics.boundingRect(QRect(0, 0, geometry.width(), 10000),
                                                                          Qt::TextWordWrap, caption)
                                                   : QRect(0, 0, metrics.horizontalAdvance(caption), metrics.height());
            QVERIFY2(needed.width() <= geometry.width() && needed.height() <= geometry.height(),
                     qPrintable(QStringLiteral("the caption needs %1 × %2").arg(needed.width()).arg(needed.height())));
        } else if (auto* button = qobject_cast<QToolButton*>(control)) {
            QCOMPARE(button->text(), caption);
            QVERIFY(button->autoRaise());
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        } else {
            auto* bevel = qobject_cast<QFrame*>(control);
            QVERIFY(bevel != nullptr);
            QCOMPARE(bevel->frameShape(), QFrame::HLine);
            QCOMPARE(bevel->frameShadow(), QFrame::Sunken);
        }
    }

    void controlsAreMadeInTheirListedOrder() {
        QStringList order;
        for (QObject* child : Form2->children()) {
            if (child->isWidgetType()) {
                order << child->objectName();
            }
        }
        QCOMPARE(order, (QStringList{"Label1", "Bevel1", "Label2", "Label3", "Label4", "Label5", "Bevel2", "Bevel3",
                                     "SpeedButton1", "SpeedButton4", "Bevel4", "SpeedButton2", "StaticText1"}));
        QCOMPARE(Form2->Label2->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(Form2->Label4->cursor().shape(), Qt::PointingHandCursor);
    }

    // "关于" and the banner's Image3 show the one About window, centred on the desktop the first time,
    // and bring it to the front when it is already shown.
    void shownOrBroughtToTheFront_data() {
        QTest::addColumn<QString>("opener");
        QTest::addRow("关于") << "SpeedButton1";
        QTest::addRow("Image3") << "Image3";
    }
    void shownOrBroughtToTheFront() {
        QFETCH(QString, opener);
        QWidget* control = Find<QWidget>(Form1(), opener.toLatin1().constData());
        ClickThroughWindow(control);
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        const QPoint offCentre = Form2->frameGeometry().center() - Form2->screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 1, "the About window is not centred on the desktop");

        Form1().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form1()));
        ClickThroughWindow(control);
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QVERIFY(Form1().isVisible());
        int aboutWindows = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            aboutWindows += window->objectName() == QStringLiteral("Form2");
        }
        QCOMPARE(aboutWindows, 1);
    }

    // Each way of closing hides the same window, which comes back where it was left, its labels as they
    // were. The close button and the system menu's Close both reach the window as the window system's
    // close request.
    void hiddenAndShownAgainAsItWas_data() {
        QTest::addColumn<bool>("byCloseRequest");
        QTest::addRow("确定") << false;
        QTest::addRow("close button or system menu") << true;
    }
    void hiddenAndShownAgainAsItWas() {
        QFETCH(bool, byCloseRequest);
        QPointer<TForm2> shown = Form2;
        ClickThroughWindow(Form1().SpeedButton1);
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        Form2->move(40, 30);
        const QPoint placed = Form2->pos();
        MoveThroughWindow(Form2, Form2->Label4->geometry().center());
        QCOMPARE(LookOf(Form2->Label4), Look::Link);

        if (byCloseRequest) {
            Form2->windowHandle()->close();
        } else {
            ClickThroughWindow(Form2->SpeedButton1);
        }
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1().isVisible());

        ClickThroughWindow(Form1().SpeedButton1);
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QCOMPARE(shown.data(), Form2);
        QCOMPARE(Form2->pos(), placed);
        QCOMPARE(LookOf(Form2->Label4), Look::Link);
        QCOMPARE(LookOf(Form2->Label2), Look::Plain);
    }

    // The pointer moves, without a button, over the listed places in turn; then both contact labels are
    // as listed. A move over a contact label gives it the link look; a move over the bare surface of
    // the window gives both the plain look; moves anywhere else, and leaving the window, change nothing.
    void linkLookFollowsThePointer_data() {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<Look>("label2");
        QTest::addColumn<Look>("label4");
        QTest::addRow("nothing yet") << QStringList{} << Look::Plain << Look::Plain;
        QTest::addRow("over Label2") << QStringList{"Label2"} << Look::Link << Look::Plain;
        QTest::addRow("over Label4") << QStringList{"Label4"} << Look::Plain << Look::Link;
        QTest::addRow("Label2 stays lit over Label4") << QStringList{"Label2", "Label4"} << Look::Link << Look::Link;
        QTest::addRow("bare surface resets both")
            << QStringList{"Label2", "Label4", "surface"} << Look::Plain << Look::Plain;
        QTest::addRow("bare surface near a rule")
            << QStringList{"Label4", "beside Bevel3"} << Look::Plain << Look::Plain;
        QTest::addRow("lit again after the reset")
            << QStringList{"Label2", "surface", "Label2"} << Look::Link << Look::Plain;
        QTest::addRow("Label1") << QStringList{"Label2", "Label1"} << Look::Link << Look::Plain;
        QTest::addRow("Label3 between the links")
            << QStringList{"Label4", "Label3", "Label5"} << Look::Plain << Look::Link;
        QTest::addRow("a rule") << QStringList{"Label2", "Bevel2"} << Look::Link << Look::Plain;
        QTest::addRow("the notice") << QStringList{"Label4", "StaticText1"} << Look::Plain << Look::Link;
        QTest::addRow("a button") << QStringList{"Label2", "SpeedButton2"} << Look::Link << Look::Plain;
        QTest::addRow("leaving for the main window")
            << QStringList{"Label2", "Label4", "Form1"} << Look::Link << Look::Link;
    }
    void linkLookFollowsThePointer() {
        QFETCH(QStringList, moves);
        QFETCH(Look, label2);
        QFETCH(Look, label4);
        Form2->ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        // Qt drops a move to where the pointer already is, so every case starts from the same corner of
        // the bare surface (which leaves both labels plain, as a fresh window has them).
        MoveThroughWindow(Form2, {1, 1});
        for (const QString& place : moves) {
            if (place == "surface") {
                QCOMPARE(Form2->childAt(5, 5), nullptr);
                MoveThroughWindow(Form2, {5, 5});
            } else if (place == "beside Bevel3") {
                QCOMPARE(Form2->childAt(10, 177), nullptr);
                MoveThroughWindow(Form2, {10, 177});
            } else if (place == "Form1") {
                MoveThroughWindow(&Form1(), {150, 120});
            } else {
                QWidget* control = Find<QWidget>(*Form2, place.toLatin1().constData());
                MoveThroughWindow(Form2, control->geometry().center());
            }
        }
        QCOMPARE(LookOf(Form2->Label2), label2);
        QCOMPARE(LookOf(Form2->Label4), label4);
    }

    // The underline shows, although the Song face puts it just below a 13-pixel label.
    void linkUnderlineIsDrawnWithinTheLabel() {
        Form2->ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        MoveThroughWindow(Form2, {1, 1});
        MoveThroughWindow(Form2, Form2->Label4->geometry().center());
        QCOMPARE(LookOf(Form2->Label4), Look::Link);
        const QImage drawn = Form2->Label4->grab().toImage();
        const int bottom = drawn.height() - 1;
        int bluePixels = 0;
        for (int x = 0; x < drawn.width(); ++x) {
            bluePixels += drawn.pixelColor(x, bottom) == QColor(Qt::blue);
        }
        const int captionWidth = QFontMetrics(Form2->Label4->font()).horizontalAdvance(Form2->Label4->text());
        QVERIFY2(bluePixels >= captionWidth - 2, qPrintable(QStringLiteral("%1 blue pixels").arg(bluePixels)));
    }

    // "联系作者" and a click on either contact label hand the same link to the mail program, which gets
    // the address and the subject intact.
    void mailLinkIsTheSameFromEveryContact_data() {
        QTest::addColumn<QString>("contact");
        QTest::addRow("联系作者") << "SpeedButton4";
        QTest::addRow("Label2") << "Label2";
        QTest::addRow("Label4") << "Label4";
    }
    void mailLinkIsTheSameFromEveryContact() {
        QFETCH(QString, contact);
        mail.links.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");
        Form2->ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        ClickThroughWindow(Find<QWidget>(*Form2, contact.toLatin1().constData()));

        QCOMPARE(mail.links.size(), 1);
        const QUrl& link = mail.links.front();
        QCOMPARE(link.toEncoded(), ("mailto:" + Address + "?Subject=%5BTarnvell%20V1.0%5D").toUtf8());
        QCOMPARE(link.scheme(), QStringLiteral("mailto"));
        QCOMPARE(link.path(), Address);
        QCOMPARE(QUrlQuery(link).queryItemValue(QStringLiteral("Subject"), QUrl::FullyDecoded),
                 QStringLiteral("[Tarnvell V1.0]"));
        // As a mail program reads the text it is given.
        const QUrl reread = QUrl::fromEncoded(link.toEncoded(), QUrl::StrictMode);
        QVERIFY(reread.isValid());
        QCOMPARE(QUrlQuery(reread).queryItemValue(QStringLiteral("Subject"), QUrl::FullyDecoded),
                 QStringLiteral("[Tarnvell V1.0]"));
        QVERIFY(Form2->isVisible());
    }

    // Without a mail program the click shows nothing: no box, and the window stays as it was.
    void noMailProgramShowsNothing() {
        Form2->ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        ClickThroughWindow(Form2->SpeedButton4);
        QTest::qWait(50);
        QVERIFY(OpenMessageBoxes().isEmpty());
        QVERIFY(Form2->isVisible());
    }

    // The introduction blocks both windows while it is open. (That the About window gets the activation
    // back is the window manager's part; offscreen there is none.)
    void introductionMessageBlocksTheProgram() {
        Form2->ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        MessageBoxSeen seen;
        bool aboutStillShownUnderBox = false;
        QString typedUnderBox;
        WhenTrue([] { return OpenMessageBoxes().size() == 1; },
                 [&] {
                     QMessageBox* box = OpenMessageBoxes().front();
                     seen = Read(*box);
                     ClickThroughWindow(Form2->SpeedButton1);  // "确定" of the About window: blocked
                     aboutStillShownUnderBox = Form2->isVisible();
                     ClickThroughWindow(Form1().Edit1);
                     TypeThroughWindow(&Form1(), "100");
                     typedUnderBox = Form1().Edit1->text();
                     QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                 });
        ClickThroughWindow(Form2->SpeedButton2);

        QCOMPARE(seen.title, QStringLiteral("程序简介"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QCOMPARE(seen.text, QString::fromUtf8(tarnvell::IntroductionMessage(tarnvell::SupportAddress)));
        QVERIFY(aboutStillShownUnderBox);
        QCOMPARE(typedUnderBox, QString());
        QVERIFY(Form2->isVisible());
        QVERIFY(OpenMessageBoxes().isEmpty());
    }

private:
    TForm2* Form2 = nullptr;
    MailProgram mail;
};

int main(int argc, char** argv) {
    Application application(argc, argv);
    AboutWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "about_window_test.moc"
