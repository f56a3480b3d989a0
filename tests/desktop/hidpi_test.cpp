// The window on a screen that scales by two (run with QT_SCALE_FACTOR=2): the banner is drawn from the
// picture with twice the pixels, so it is clearly sharper than the ratio-1 banner blown up, and the
// window icon has a drawing of its own at twice the pixels.

#include <QTest>

#include <memory>

#include "app/application.h"
#include "app/program.h"
#include "app/program_icon.h"

using namespace tarnvell::ui;

namespace {

// The mean squared difference of grey levels between neighbouring pixels across and down: a blurred
// picture spreads each edge over more, smaller steps, and their squares sum to less.
double Sharpness(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    long long steps = 0;
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        const uchar* below = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); ++x) {
            const int across = line[x + 1] - line[x];
            const int down = below[x] - line[x];
            sum += across * across + down * down;
            steps += 2;
        }
    }
    return sum / static_cast<double>(steps);
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        program = std::make_unique<Program>([] { return QStringLiteral("."); });
        program->Form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program->Form1));
    }
    void cleanup() { program.reset(); }

    void screenScalesByTwo() { QCOMPARE(program->Form1.devicePixelRatio(), 2.0); }

    // The banner as the window draws it, against plain upscales to the same 546 × 92 pixels: of the banner
    // as the window draws it at ratio 1 (273 × 46), and of the 289 × 49 picture itself, the best that
    // any upscale of it can do. The drawn one has clearly sharper steps than either.
    void bannerIsSharperThanAnUpscale() {
        const QImage drawn = program->Form1.Image1->grab().toImage();
        QCOMPARE(drawn.size(), QSize(546, 92));
        const QImage picture(QStringLiteral(":/banner.jpg"));
        const auto upscale = [](const QImage& image) {
            return image.scaled(546, 92, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const double drawnSharpness = Sharpness(drawn);
        const double ratioOneUpscaled =
            Sharpness(upscale(picture.scaled(273, 46, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        const double pictureUpscaled = Sharpness(upscale(picture));
        qInfo("sharpness: drawn at ratio 2 %.2f; upscaled: the ratio-1 banner %.2f, the 289 x 49 picture %.2f",
              drawnSharpness, ratioOneUpscaled, pictureUpscaled);
        QVERIFY(drawnSharpness > 1.5 * ratioOneUpscaled);
        QVERIFY(drawnSharpness > 1.3 * pictureUpscaled);
    }

    void bannerAtTwiceThePixelsIsBuiltIn() {
        QCOMPARE(QImage(QStringLiteral(":/banner@2x.jpg")).size(), QSize(578, 98));
    }

    // The title bar's 32-pixel icon at ratio 2 is the icon's own 64-pixel drawing, not the 32-pixel one
    // blown up.
    void windowIconHasItsOwnDrawingAtTwiceThePixels() {
        const QPixmap icon = program->Form1.windowIcon().pixmap(QSize(32, 32), 2.0);
        QCOMPARE(icon.size(), QSize(64, 64));
        QImage pixels = icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pixels.setDevicePixelRatio(1);
        QCOMPARE(pixels, ProgramIconImage(64).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

private:
    std::unique_ptr<Program> program;
};

int main(int argc, char** argv) {
    Application application(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
