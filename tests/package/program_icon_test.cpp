// The icon theme's pictures (packaging/icons, written by tools/icon) are the window icon's drawing at
// every size, so that the menu and the window show the same picture. After a change of
// app/program_icon.cpp the theme's pictures have to be written again; this fails until they are.

#include "app/program_icon.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using tarnvell::ui::ProgramIconImage;
using tarnvell::ui::ProgramIconSizes;

class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void themePictureIsTheWindowIconDrawing_data() {
        QTest::addColumn<int>("size");
        for (const int size : ProgramIconSizes) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }

    void themePictureIsTheWindowIconDrawing() {
        QFETCH(int, size);
        const QString path = QStringLiteral(TARNVELL_THEME_ICONS "/%1x%1/apps/org.tarnvell.Tarnvell.png").arg(size);
        const QImage stored = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!stored.isNull(), qPrintable(QStringLiteral("cannot read ") + path));
        QCOMPARE(stored.size(), QSize(size, size));

        const QImage drawn = ProgramIconImage(size).convertToFormat(QImage::Format_ARGB32);
        // Both come from the same raster engine; two levels leave room for rounding of a rim pixel.
        int worst = 0;
        QPoint where;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = stored.pixel(x, y), b = drawn.pixel(x, y);
                const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                                 std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                if (difference > worst) {
                    worst = difference;
                    where = QPoint(x, y);
                }
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1 differs from the drawing by %2 at (%3, %4): write the "
                                                       "theme's pictures again with tools/icon")
                                            .arg(path)
                                            .arg(worst)
                                            .arg(where.x())
                                            .arg(where.y())));
    }
};

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
