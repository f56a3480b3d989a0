// The banner across the top of the main window: the built-in picture and how it is drawn, the four hot
// spots over it, the boxes they open and what the rest of the program can do while a box is open.

#include <QCursor>
#include <QImage>
#include <QPointer>

#include "app/application.h"
#include "window_rules/reference_notes.h"
#include "window_test_support.h"
#include "windows/window_geometry.h"

using namespace tarnvell::ui;
using namespace tarnvell::ui::testing;

namespace {

namespace geometry = tarnvell::geometry;

QString Q(std::string_view text) { return QString::fromUtf8(text); }

QRect ToQRect(geometry::Rect rect) { return QRect(rect.Left, rect.Top, rect.Width, rect.Height); }

// A control's rectangle in its parent, as the window's geometry table gives it.
QRect TableBounds(std::string_view name) { return ToQRect(geometry::BoundsOf(geometry::MainWindowPlaces, name)); }

const QSize PictureSize(geometry::BannerPictureSize.Width, geometry::BannerPictureSize.Height);

// Makes Edit1 the focused control of an active main window, as a click into it does where a window
// manager activates the window clicked, then types a temperature through the window system.
void TypeTemperature(TForm1& form, const char* text) {
    form.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&form, 200));  // in vain while a modal box blocks it
    ClickThroughWindow(form.Edit1);
    TypeThroughWindow(&form, text);
}

}  // namespace

class BannerTest : public WindowTest {
    Q_OBJECT

private slots:

    void embeddedPictureHasTheBannerSizeInFullColour() {
        const QImage picture(QStringLiteral(":/banner.jpg"));
        QCOMPARE(picture.size(), PictureSize);
        QVERIFY(!picture.isGrayscale());
        QCOMPARE(Form1().Image1->Image().size(), PictureSize);
    }

    void proportionalPlacement_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("drawn");
        // The hot spots' picture pixels (geometry::BannerPixelsUnder) rest on this one: the banner fills Image1.
        const QSize bannerArea = TableBounds("Image1").size();
        QTest::addRow("the banner in Image1") << bannerArea << PictureSize << QRect(QPoint(0, 0), bannerArea);
        QTest::addRow("wide picture: width fitted, height truncated")
            << QSize(100, 100) << QSize(300, 70) << QRect(0, 0, 100, 23);
        QTest::addRow("tall picture: height fitted, width truncated")
            << QSize(273, 46) << QSize(100, 200) << QRect(0, 0, 23, 46);
        QTest::addRow("fitted width gives a height one pixel too tall")
            << QSize(100, 49) << QSize(200, 100) << QRect(0, 0, 98, 49);
        QTest::addRow("picture that fits keeps its size") << QSize(273, 46) << QSize(100, 20) << QRect(0, 0, 100, 20);
        QTest::addRow("picture of exactly the area") << QSize(273, 46) << QSize(273, 46) << QRect(0, 0, 273, 46);
        QTest::addRow("too wide only") << QSize(273, 46) << QSize(546, 20) << QRect(0, 0, 273, 10);
        QTest::addRow("huge picture") << QSize(273, 46) << QSize(60000, 50000) << QRect(0, 0, 55, 46);
        QTest::addRow("no picture") << QSize(273, 46) << QSize(0, 0) << QRect();
    }
    void proportionalPlacement() {
        QFETCH(QSize, area);
        QFETCH(QSize, picture);
        QFETCH(QRect, drawn);
        QCOMPARE(ProportionalRect(area, picture), drawn);
    }

    void bannerFillsPanel3InsideItsBevels() {
        Picture* Image1 = Find<Picture>(Form1(), "Image1");
        QCOMPARE(Image1->parentWidget()->objectName(), QStringLiteral("Panel3"));
        QCOMPARE(Image1->geometry(), TableBounds("Image1"));
        QCOMPARE(Image1->geometry(), Form1().Panel3->rect().adjusted(2, 2, -2, -2));  // inside both bevels
        QCOMPARE(Image1->cursor().shape(), Qt::ArrowCursor);

        // The picture covers the whole area: no column or row of the panel's grey shows through.
        const QImage drawn = Image1->grab().toImage();
        const QColor panelGrey = Image1->palette().color(QPalette::Window);
        int greyPixels = 0;
        for (int x = 0; x < drawn.width(); ++x) {
            greyPixels += drawn.pixelColor(x, drawn.height() - 1) == panelGrey;
        }
        for (int y = 0; y < drawn.height(); ++y) {
            greyPixels += drawn.pixelColor(drawn.width() - 1, y) == panelGrey;
        }
        QCOMPARE(greyPixels, 0);
    }

    // Picture pixel boxes of the banner's parts, as tools/banner draws them.
    void hotSpotLiesOverItsPartOfThePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("partInPicture");
        QTest::addRow("Image2: ITS-90 caption") << "Image2" << QRect(QPoint(42, 30), QPoint(128, 41));
        QTest::addRow("Image3: lower line") << "Image3" << QRect(QPoint(171, 27), QPoint(278, 41));
        QTest::addRow("Image4: upper line, left") << "Image4" << QRect(QPoint(136, 4), QPoint(184, 20));
        QTest::addRow("Image5: upper line, right") << "Image5" << QRect(QPoint(222, 4), QPoint(271, 20));
    }
    void hotSpotLiesOverItsPartOfThePicture() {
        QFETCH(QString, name);
        QFETCH(QRect, partInPicture);
        const std::string hotSpotName = name.toStdString();
        auto* hotSpot = Find<Picture>(Form1(), hotSpotName.c_str());
        QCOMPARE(hotSpot->parentWidget()->objectName(), QStringLiteral("Panel3"));
        QCOMPARE(hotSpot->geometry(), TableBounds(hotSpotName));
        QCOMPARE(hotSpot->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(hotSpot->Image().isNull());
        // Above the banner: the panel finds the hot spot at its centre, not the banner beneath.
        QCOMPARE(Form1().Panel3->childAt(hotSpot->geometry().center()), hotSpot);

        // The picture pixels under the hot spot, the banner being drawn shrunk into the whole of Image1.
        const QRect inPicture = ToQRect(geometry::BannerPixelsUnder(hotSpotName));
        QVERIFY2(inPicture.contains(partInPicture), qPrintable(QStringLiteral("covers %1,%2-%3,%4 of the picture")
                                                                   .arg(inPicture.left())
                                                                   .arg(inPicture.top())
                                                                   .arg(inPicture.right())
                                                                   .arg(inPicture.bottom())));
    }

    void hotSpotsDoNotOverlapAndDrawNothing() {
        const QList<Picture*> hotSpots = {Form1().Image2, Form1().Image3, Form1().Image4, Form1().Image5};
        for (qsizetype i = 0; i < hotSpots.size(); ++i) {
            for (qsizetype j = i + 1; j < hotSpots.size(); ++j) {
                QVERIFY2(!hotSpots[i]->geometry().intersects(hotSpots[j]->geometry()),
                         qPrintable(hotSpots[i]->objectName() + " overlaps " + hotSpots[j]->objectName()));
            }
        }
        const QImage withHotSpots = Form1().Panel3->grab().toImage();
        for (Picture* hotSpot : hotSpots) {
            hotSpot->hide();
        }
        QCOMPARE(Form1().Panel3->grab().toImage(), withHotSpots);
    }

    void clickOnTheBannerOutsideTheHotSpotsDoesNothing_data() {
        QTest::addColumn<QPoint>("inPanel3");
        const QRect image3 = TableBounds("Image3");
        const QRect image4 = TableBounds("Image4");
        const QRect image5 = TableBounds("Image5");
        QTest::addRow("the probe") << QPoint(15, 15);
        QTest::addRow("between the name's halves") << QPoint((image4.right() + image5.left()) / 2, image4.center().y());
        QTest::addRow("right of the upper line") << QPoint(image5.right() + 1, image5.center().y());
        QTest::addRow("just left of Image3") << QPoint(image3.left() - 1, image3.center().y());
        QTest::addRow("just below Image4") << QPoint(image4.center().x(), image4.bottom() + 1);
    }
    void clickOnTheBannerOutsideTheHotSpotsDoesNothing() {
        QFETCH(QPoint, inPanel3);
        BevelPanel* Panel3 = Form1().Panel3;
        QCOMPARE(Panel3->childAt(inPanel3), Form1().Image1);
        ClickThroughWindow(Panel3, inPanel3);
        QTest::qWait(20);
        QVERIFY(OpenMessageBoxes().isEmpty());
        QVERIFY(!Form2().isVisible());
    }

    // Which note each hot spot opens, and whether the main window can convert while it is open: the
    // ITS-90 note blocks every window of the program, the other two block nothing and belong to none.
    void hotSpotOpensItsNote_data() {
        QTest::addColumn<QString>("hotSpot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("applicationModal");
        QTest::addRow("Image2: ITS-90") << "Image2" << Q(tarnvell::Its90Note.Title) << Q(tarnvell::Its90Note.Text)
                                        << true;
        QTest::addRow("Image4: thermocouple laws")
            << "Image4" << Q(tarnvell::ThermocoupleLawsNote.Title) << Q(tarnvell::ThermocoupleLawsNote.Text) << false;
        QTest::addRow("Image5: resistance thermometers") << "Image5" << Q(tarnvell::ResistanceThermometerNote.Title)
                                                         << Q(tarnvell::ResistanceThermometerNote.Text) << false;
    }
    void hotSpotOpensItsNote() {
        QFETCH(QString, hotSpot);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, applicationModal);
        TForm1& Form1 = WindowTest::Form1();
        MessageBoxSeen seen;
        QString convertedWhileOpen;
        bool handlerReturned = false;
        bool returnedBeforeClosing = false;

        WhenTrue([] { return OpenMessageBoxes().size() == 1; },
                 [&] {
                     QMessageBox* box = OpenMessageBoxes().front();
                     seen = Read(*box);
                     TypeTemperature(Form1, "100");
                     convertedWhileOpen = Form1.Edit2->text();
                     returnedBeforeClosing = handlerReturned;
                     QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                 });
        ClickThroughWindow(Find<Picture>(Form1, hotSpot.toLatin1().constData()));
        handlerReturned = true;

        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
        QVERIFY(!returnedBeforeClosing);
        QVERIFY(OpenMessageBoxes().isEmpty());
        if (applicationModal) {
            QCOMPARE(seen.modality, Qt::ApplicationModal);
            QCOMPARE(convertedWhileOpen, QString());  // the typed keys never reached the main window
            QCOMPARE(Form1.Edit1->text(), QString());
        } else {
            QCOMPARE(seen.modality, Qt::NonModal);
            QCOMPARE(seen.owner, nullptr);
            QCOMPARE(convertedWhileOpen, QStringLiteral("0.6459"));  // S at 100 °C
        }
    }

    // Each click opens one more box with the same note, and each handler returns when its own box is
    // closed: here the second box is closed first, while the first stays open.
    void twoClicksOnImage4GiveTwoBoxesEachWaitingForItsOwn() {
        Picture* Image4 = Form1().Image4;
        QPointer<QMessageBox> first;
        QPointer<QMessageBox> second;
        QString firstText;
        QString secondText;
        bool secondHandlerReturned = false;
        bool firstStillOpenWhenSecondReturned = false;
        bool firstHandlerReturned = false;

        WhenTrue([] { return OpenMessageBoxes().size() == 1; },
                 [&] {
                     first = OpenMessageBoxes().front();
                     firstText = first->text();
                     WhenTrue([] { return OpenMessageBoxes().size() == 2; },
                              [&] {
                                  for (QMessageBox* box : OpenMessageBoxes()) {
                                      if (box != first) {
                                          second = box;
                                      }
                                  }
                                  secondText = second->text();
                                  QTest::mouseClick(second->button(QMessageBox::Ok), Qt::LeftButton);
                              });
                     ClickThroughWindow(Image4);  // returns once the second box is closed
                     secondHandlerReturned = true;
                     firstStillOpenWhenSecondReturned = first && first->isVisible() && !firstHandlerReturned;
                     QTest::mouseClick(first->button(QMessageBox::Ok), Qt::LeftButton);
                 });
        ClickThroughWindow(Image4);
        firstHandlerReturned = true;

        QVERIFY(secondHandlerReturned);
        QVERIFY(firstStillOpenWhenSecondReturned);
        QVERIFY(OpenMessageBoxes().isEmpty());
        QCOMPARE(firstText, Q(tarnvell::ThermocoupleLawsNote.Text));
        QCOMPARE(secondText, firstText);
    }

    // While an ownerless note is open the main window goes on: a graduation can be picked from the
    // keyboard and the About window opened from it. The ITS-90 note blocks both.
    void mainWindowUnderANote_data() {
        QTest::addColumn<QString>("hotSpot");
        QTest::addColumn<bool>("usable");
        QTest::addRow("Image5: resistance-thermometer note, ownerless") << "Image5" << true;
        QTest::addRow("Image4: thermocouple-laws note, ownerless") << "Image4" << true;
        QTest::addRow("Image2: ITS-90 note, application-modal") << "Image2" << false;
    }
    void mainWindowUnderANote() {
        QFETCH(QString, hotSpot);
        QFETCH(bool, usable);
        TForm1& form = Form1();
        int pickedUnderBox = -1;
        bool aboutShownUnderBox = false;
        WhenTrue([] { return OpenMessageBoxes().size() == 1; },
                 [&] {
                     form.activateWindow();
                     static_cast<void>(QTest::qWaitForWindowActive(&form, 200));  // in vain while blocked
                     ClickThroughWindow(form.Edit1);
                     // From Edit1 back to the selector, and one item down.
                     QTest::keyClick(form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
                     QTest::keyClick(form.windowHandle(), Qt::Key_Down);
                     pickedUnderBox = form.ComboBox1->currentIndex();
                     ClickThroughWindow(form.SpeedButton1);  // "关于"
                     aboutShownUnderBox = Form2().isVisible();
                     QTest::mouseClick(OpenMessageBoxes().front()->button(QMessageBox::Ok), Qt::LeftButton);
                 });
        ClickThroughWindow(Find<Picture>(form, hotSpot.toLatin1().constData()));
        QVERIFY(OpenMessageBoxes().isEmpty());
        QCOMPARE(pickedUnderBox, usable ? 1 : 0);
        QCOMPARE(Memo1->toPlainText().startsWith(QStringLiteral("R 型热电偶：")), usable);
        QCOMPARE(aboutShownUnderBox, usable);
    }
};

int main(int argc, char** argv) {
    Application application(argc, argv);
    BannerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "banner_test.moc"
