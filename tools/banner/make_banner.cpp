// Draws the Tarnvell banner: a 289 x 49 picture shown at the top of the main window.
//
// Left: a temperature probe (connection head, process fitting, sheath) with its lead, and under it
// the caption "ITS-90 国际温标". Right: the program's name in red on two lines, "热电偶 | 热电阻" over
// "分度表 Tarnvell". The window lays invisible click targets over the caption, over each half of the
// upper line and over the lower line, so every text part is fitted into a fixed box (the Area
// constants); the program refuses to write a picture in which any part strays out of its box.
//
// Usage: make_banner [--pixel-ratio 1|2] OUTPUT.jpg   (2: twice the pixels each way, banner@2x.jpg)
// Runs headless: QT_QPA_PLATFORM defaults to "offscreen" when it is not set.

// jpeglib.h uses size_t and FILE without declaring them.
#include <jpeglib.h>

#include <QtCore/QFile>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int kWidth = 289;
constexpr int kHeight = 49;
// Device pixels per picture pixel (--pixel-ratio): 2 draws the same picture with twice the pixels each
// way, for screens that scale by two. Everything is drawn in the 289 x 49 coordinates either way.
int pixelRatio = 1;

// Inclusive pixel boxes of the click targets, in the picture's own coordinates.
struct Area {
    const char* name;
    int x0, y0, x1, y1;
};
constexpr Area kCaptionArea{"caption", 30, 30, 139, 42};
constexpr Area kThermocoupleArea{"upper left", 127, 1, 193, 21};
constexpr Area kResistanceArea{"upper right", 212, 4, 280, 20};
constexpr Area kNameArea{"lower line", 170, 25, 279, 43};

const QColor kTitleRed(0xB8, 0x14, 0x24);
const QColor kNameRed(0xA5, 0x10, 0x1E);
const QColor kCaptionSteel(0x46, 0x52, 0x5E);

QFont cjkFont(int pixelSize, QFont::Weight weight) {
    QFont font;
    // Noto Sans CJK SC comes with fonts-noto-cjk; the others are fallbacks found on many systems.
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Source Han Sans SC"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Droid Sans Fallback")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A run of text in one font and colour; several runs make one line.
struct Run {
    QString text;
    QFont font;
    QColor color;
};

// The outline bounds of a line of runs laid out from a baseline origin at (0, 0).
QRectF lineInk(const std::vector<Run>& runs) {
    QPainterPath path;
    double x = 0;
    for (const Run& run : runs) {
        path.addText(x, 0, run.font, run.text);
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
    return path.boundingRect();
}

QRectF areaRect(const Area& area) { return QRectF(area.x0, area.y0, area.x1 - area.x0 + 1, area.y1 - area.y0 + 1); }

// A picture-sized transparent layer; each text part is drawn on its own so its ink can be measured.
QImage newLayer() {
    QImage layer(kWidth * pixelRatio, kHeight * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(pixelRatio);
    layer.fill(Qt::transparent);
    return layer;
}

void drawLine(QImage& layer, const std::vector<Run>& runs, QPointF origin) {
    QPainter p(&layer);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    double x = origin.x();
    for (const Run& run : runs) {
        p.setFont(run.font);
        p.setPen(run.color);
        p.drawText(QPointF(x, origin.y()), run.text);
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
}

// The inclusive pixel box of everything visibly drawn on a layer, in picture pixels.
std::optional<QRect> inkBox(const QImage& layer) {
    int x0 = layer.width(), y0 = layer.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < layer.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (qAlpha(line[x]) >= 24) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return std::nullopt;
    return QRect(QPoint(x0 / pixelRatio, y0 / pixelRatio), QPoint(x1 / pixelRatio, y1 / pixelRatio));
}

// Passes of a separable box blur of radius 1 on a premultiplied layer (close to a Gaussian).
QImage blurred(const QImage& source, int passes) {
    QImage img = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    std::vector<int> acc(static_cast<size_t>(w) * h * 4);
    for (int pass = 0; pass < passes; ++pass) {
        for (int dir = 0; dir < 2; ++dir) {
            QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < h; ++y) {
                auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
                for (int x = 0; x < w; ++x) {
                    int a = 0, r = 0, g = 0, b = 0;
                    for (int d = -1; d <= 1; ++d) {
                        const int sx = dir == 0 ? std::clamp(x + d, 0, w - 1) : x;
                        const int sy = dir == 1 ? std::clamp(y + d, 0, h - 1) : y;
                        const QRgb c = reinterpret_cast<const QRgb*>(img.constScanLine(sy))[sx];
                        a += qAlpha(c);
                        r += qRed(c);
                        g += qGreen(c);
                        b += qBlue(c);
                    }
                    dst[x] = qRgba((r + 1) / 3, (g + 1) / 3, (b + 1) / 3, (a + 1) / 3);
                }
            }
            img = out;
        }
    }
    img.setDevicePixelRatio(source.devicePixelRatio());
    return img;
}

// Shading across a horizontal metal cylinder between y0 and y1 (light from above).
QLinearGradient cylinderShade(double y0, double y1, QColor dark, QColor mid, QColor light) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0.0, mid.darker(112));
    g.setColorAt(0.22, light);
    g.setColorAt(0.50, mid);
    g.setColorAt(0.86, dark);
    g.setColorAt(1.0, dark.darker(115));
    return g;
}

// Shading across a vertical cylinder between x0 and x1 (light from the left).
QLinearGradient cylinderShadeX(double x0, double x1, QColor dark, QColor mid, QColor light) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, mid.darker(110));
    g.setColorAt(0.28, light);
    g.setColorAt(0.58, mid);
    g.setColorAt(1.0, dark);
    return g;
}

const QColor kSteelDark(0x6E, 0x77, 0x81);
const QColor kSteelMid(0xBC, 0xC3, 0xCA);
const QColor kSteelLight(0xF6, 0xF8, 0xFA);
const QColor kAluDark(0x86, 0x8E, 0x97);
const QColor kAluMid(0xCF, 0xD4, 0xD9);
const QColor kAluLight(0xFB, 0xFC, 0xFD);
const QPen kEdge(QColor(0x3A, 0x42, 0x4A, 170), 0.8);

// The probe with its lead, on a transparent layer. Sheath axis at y = 15, tip at the right.
QImage drawProbe() {
    QImage layer = newLayer();
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);

    // Lead: leaves the cable gland under the head, bends to the left and runs off the picture.
    QPainterPath cable;
    cable.moveTo(23.0, 29.0);
    cable.cubicTo(23.0, 39.5, 17.0, 44.0, 4.0, 44.0);
    cable.lineTo(-4.0, 44.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x20, 0x24, 0x29), 5.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(cable);
    p.setPen(QPen(QColor(0x3A, 0x41, 0x48), 3.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(cable);
    p.setPen(QPen(QColor(0x85, 0x8E, 0x97, 200), 1.1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(cable.translated(-0.9, -0.9));

    // Cable gland: a hex nut and a dome-shaped seal under the head.
    p.setPen(kEdge);
    p.setBrush(cylinderShadeX(18.8, 27.2, kSteelDark, kSteelMid, kSteelLight));
    p.drawRoundedRect(QRectF(18.8, 24.2, 8.4, 4.0), 0.6, 0.6);
    p.setPen(QPen(QColor(0x5E, 0x66, 0x6F, 150), 0.6));
    p.drawLine(QPointF(21.6, 24.6), QPointF(21.6, 27.8));
    p.drawLine(QPointF(24.4, 24.6), QPointF(24.4, 27.8));
    p.setPen(kEdge);
    p.setBrush(cylinderShadeX(20.0, 26.0, kSteelDark, kSteelMid, kSteelLight));
    p.drawRoundedRect(QRectF(20.0, 28.0, 6.0, 2.6), 1.2, 1.2);

    // Extension nipple between head and fitting.
    p.setBrush(cylinderShade(11.5, 18.5, kSteelDark, kSteelMid, kSteelLight));
    p.drawRect(QRectF(35.0, 11.5, 9.0, 7.0));

    // Hex process fitting: three faces seen from the side, corners chamfered.
    {
        QLinearGradient g(0, 7.5, 0, 22.5);
        const QColor top(0xD7, 0xDC, 0xE1), face(0xEE, 0xF1, 0xF4), low(0x8D, 0x95, 0x9E);
        g.setColorAt(0.0, top.darker(110));
        g.setColorAt(0.24, top);
        g.setColorAt(0.245, face);
        g.setColorAt(0.62, QColor(0xC4, 0xCA, 0xD0));
        g.setColorAt(0.755, QColor(0xB4, 0xBB, 0xC2));
        g.setColorAt(0.76, low);
        g.setColorAt(1.0, low.darker(118));
        QPolygonF hex;
        hex << QPointF(44.0, 8.6) << QPointF(45.0, 7.5) << QPointF(51.0, 7.5) << QPointF(52.0, 8.6)
            << QPointF(52.0, 21.4) << QPointF(51.0, 22.5) << QPointF(45.0, 22.5) << QPointF(44.0, 21.4);
        p.setBrush(g);
        p.drawPolygon(hex);
    }

    // Thread of the fitting.
    {
        const QRectF thread(52.0, 10.5, 6.0, 9.0);
        p.setBrush(cylinderShade(thread.top(), thread.bottom(), kSteelDark, kSteelMid, kSteelLight));
        p.drawRect(thread);
        p.save();
        p.setClipRect(thread);
        p.setPen(QPen(QColor(0x5E, 0x66, 0x6F, 150), 0.6));
        for (double x = 51.0; x < 60.0; x += 1.4)
            p.drawLine(QPointF(x, thread.bottom()), QPointF(x + 1.2, thread.top()));
        p.restore();
        p.setPen(kEdge);
        p.setBrush(Qt::NoBrush);
        p.drawRect(thread);
    }

    // Sheath with a rounded measuring tip; it darkens to a heat tint towards the tip.
    {
        const double y0 = 12.4, y1 = 17.6, tipX = 121.5;
        const double r = (y1 - y0) / 2;
        QPainterPath sheath;
        sheath.moveTo(57.5, y0);
        sheath.lineTo(tipX - r, y0);
        sheath.arcTo(QRectF(tipX - 2 * r, y0, 2 * r, 2 * r), 90.0, -180.0);
        sheath.lineTo(57.5, y1);
        sheath.closeSubpath();
        p.setPen(kEdge);
        p.setBrush(cylinderShade(y0, y1, kSteelDark, kSteelMid, kSteelLight));
        p.drawPath(sheath);

        p.save();
        p.setClipPath(sheath);
        QLinearGradient tint(96.0, 0, tipX, 0);
        tint.setColorAt(0.0, QColor(0xC8, 0x9A, 0x4C, 0));
        tint.setColorAt(0.55, QColor(0xC8, 0x94, 0x48, 90));
        tint.setColorAt(0.85, QColor(0xA0, 0x5E, 0x3A, 130));
        tint.setColorAt(1.0, QColor(0x6E, 0x4A, 0x72, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRect(QRectF(96.0, y0 - 1, tipX - 96.0 + 1, y1 - y0 + 2));
        p.restore();
        p.setPen(kEdge);
        p.setBrush(Qt::NoBrush);
        p.drawPath(sheath);
    }

    // Connection head: body with a domed lid on the left.
    {
        const QRectF body(12.0, 4.8, 24.0, 20.4);
        p.setPen(kEdge);
        p.setBrush(cylinderShade(body.top(), body.bottom(), kAluDark, kAluMid, kAluLight));
        p.drawRoundedRect(body, 2.2, 2.2);

        // Cast ribs on the body.
        p.setPen(QPen(QColor(0x7E, 0x87, 0x90, 120), 0.7));
        for (double x : {17.5, 20.5})
            p.drawLine(QPointF(x, body.top() + 1.6), QPointF(x, body.bottom() - 1.6));
        p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 150), 0.7));
        for (double x : {18.2, 21.2})
            p.drawLine(QPointF(x, body.top() + 1.6), QPointF(x, body.bottom() - 1.6));

        // Red identification band near the neck.
        QLinearGradient band(0, body.top(), 0, body.bottom());
        band.setColorAt(0.0, QColor(0x8E, 0x10, 0x1C));
        band.setColorAt(0.22, QColor(0xE0, 0x3A, 0x44));
        band.setColorAt(0.55, QColor(0xB8, 0x16, 0x26));
        band.setColorAt(1.0, QColor(0x74, 0x0A, 0x14));
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        p.drawRect(QRectF(29.0, body.top() + 0.4, 3.0, body.height() - 0.8));

        // Lid: a little taller than the body, rounded outward.
        QPainterPath lid;
        lid.moveTo(13.2, 3.6);
        lid.lineTo(8.2, 3.6);
        lid.cubicTo(4.6, 3.6, 3.4, 8.0, 3.4, 15.0);
        lid.cubicTo(3.4, 22.0, 4.6, 26.4, 8.2, 26.4);
        lid.lineTo(13.2, 26.4);
        lid.closeSubpath();
        p.setPen(kEdge);
        p.setBrush(cylinderShade(3.6, 26.4, kAluDark, kAluMid, kAluLight));
        p.drawPath(lid);
        // Seam between lid and body, and the lid screw.
        p.setPen(QPen(QColor(0x4A, 0x52, 0x5A, 190), 0.8));
        p.drawLine(QPointF(13.2, 3.9), QPointF(13.2, 26.1));
        p.setPen(QPen(QColor(0x5A, 0x62, 0x6A, 200), 0.6));
        QRadialGradient screw(QPointF(7.6, 14.2), 2.0);
        screw.setColorAt(0.0, QColor(0xF4, 0xF6, 0xF8));
        screw.setColorAt(1.0, QColor(0x8A, 0x92, 0x9B));
        p.setBrush(screw);
        p.drawEllipse(QPointF(8.0, 15.0), 1.8, 1.8);
        p.drawLine(QPointF(6.9, 16.1), QPointF(9.1, 13.9));
    }

    return layer;
}

void drawBackground(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient warm(0, 0, 0, kHeight);
    warm.setColorAt(0.0, QColor(0xFF, 0xFD, 0xF8));
    warm.setColorAt(0.55, QColor(0xF8, 0xF1, 0xE6));
    warm.setColorAt(1.0, QColor(0xEE, 0xE2, 0xD0));
    p.fillRect(image.rect(), warm);

    // A cool steel haze behind the probe, fading out towards the name.
    QLinearGradient steel(0, 0, 150, 0);
    steel.setColorAt(0.0, QColor(0xD8, 0xE0, 0xE8, 150));
    steel.setColorAt(1.0, QColor(0xD8, 0xE0, 0xE8, 0));
    p.fillRect(QRectF(0, 0, 150, kHeight), steel);

    // Warm glow around the measuring tip.
    QRadialGradient glow(QPointF(121.0, 15.0), 13.0);
    glow.setColorAt(0.0, QColor(0xFF, 0xA2, 0x3C, 95));
    glow.setColorAt(0.5, QColor(0xFF, 0xB8, 0x60, 40));
    glow.setColorAt(1.0, QColor(0xFF, 0xC8, 0x80, 0));
    p.fillRect(QRectF(100, 0, 44, 32), glow);

    // Top highlight and a fine rule along the bottom that turns red under the name.
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 200), 1.0));
    p.drawLine(QPointF(0, 0.5), QPointF(kWidth, 0.5));
    QLinearGradient rule(0, 0, kWidth, 0);
    rule.setColorAt(0.0, QColor(0xA8, 0xB2, 0xBC));
    rule.setColorAt(0.45, QColor(0xC9, 0xB8, 0x9E));
    rule.setColorAt(1.0, QColor(0xB8, 0x14, 0x24));
    p.setPen(QPen(QBrush(rule), 1.0));
    p.drawLine(QPointF(0, kHeight - 0.5), QPointF(kWidth, kHeight - 0.5));
}

// Draws a layer onto the picture with a soft shadow beneath it.
void compositeWithShadow(QImage& image, const QImage& layer, QPointF offset, int opacity) {
    QImage shadow = layer;
    {
        QPainter s(&shadow);
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), QColor(0x30, 0x28, 0x20, opacity));
    }
    // The same blur width in picture pixels: a box blur's spread grows with the root of its passes.
    shadow = blurred(shadow, 3 * pixelRatio * pixelRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(offset, shadow);
    p.drawImage(QPointF(0, 0), layer);
}

// Baseline JPEG with full-resolution colour (no chroma subsampling), so red text keeps crisp edges.
bool writeJpeg(const QImage& image, const QString& path, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    cinfo.optimize_coding = TRUE;
    cinfo.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(file) == 0;
}

struct Part {
    const Area& area;
    QImage layer;
};

// The largest pixel size, not above `wanted`, at which the line's outline fits the box with a margin.
int fittingSize(int wanted, const std::vector<QRectF>& boxes,
                const std::function<std::vector<std::vector<Run>>(int)>& linesAt) {
    for (int size = wanted; size > 6; --size) {
        const auto lines = linesAt(size);
        bool fits = true;
        for (size_t i = 0; i < lines.size(); ++i) {
            const QRectF ink = lineInk(lines[i]);
            if (ink.width() > boxes[i].width() - 2 || ink.height() > boxes[i].height()) fits = false;
        }
        if (fits) return size;
    }
    return 6;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = QGuiApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--pixel-ratio") && (args[2] == "1" || args[2] == "2")) {
        pixelRatio = args[2].toInt();
        args.remove(1, 2);
    }
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: make_banner [--pixel-ratio 1|2] OUTPUT.jpg\n");
        return 2;
    }
    const QString outPath = args[1];

    const QFont sample = cjkFont(16, QFont::Bold);
    std::fprintf(stderr, "font: %s\n", qPrintable(QFontInfo(sample).family()));

    QImage image(kWidth * pixelRatio, kHeight * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    drawBackground(image);
    compositeWithShadow(image, drawProbe(), QPointF(0.6, 1.4), 120);

    std::vector<Part> parts;

    // Upper line: both halves share one size and one baseline, each centred in its own box.
    {
        const QString left = QStringLiteral("热电偶"), right = QStringLiteral("热电阻");
        const QRectF lbox = areaRect(kThermocoupleArea), rbox = areaRect(kResistanceArea);
        const int size = fittingSize(19, {lbox, rbox}, [&](int s) {
            return std::vector<std::vector<Run>>{{{left, cjkFont(s, QFont::Bold), kTitleRed}},
                                                 {{right, cjkFont(s, QFont::Bold), kTitleRed}}};
        });
        const std::vector<Run> l{{left, cjkFont(size, QFont::Bold), kTitleRed}};
        const std::vector<Run> r{{right, cjkFont(size, QFont::Bold), kTitleRed}};
        const QRectF li = lineInk(l), ri = lineInk(r);
        // Vertical: centre the taller ink in the shared part of both boxes.
        const double top = std::max(lbox.top(), rbox.top()), bottom = std::min(lbox.bottom(), rbox.bottom());
        const double inkTop = std::min(li.top(), ri.top()), inkBottom = std::max(li.bottom(), ri.bottom());
        const double baseline = std::round((top + bottom) / 2 - (inkTop + inkBottom) / 2);
        QImage ll = newLayer(), rl = newLayer();
        drawLine(ll, l, QPointF(std::round(lbox.center().x() - li.center().x()), baseline));
        drawLine(rl, r, QPointF(std::round(rbox.center().x() - ri.center().x()), baseline));
        parts.push_back({kThermocoupleArea, ll});
        parts.push_back({kResistanceArea, rl});

        // A fine divider between the halves, outside both click targets.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const double mid = (kThermocoupleArea.x1 + kResistanceArea.x0 + 1) / 2.0;
        QLinearGradient g(0, top, 0, bottom);
        g.setColorAt(0.0, QColor(0xB8, 0x14, 0x24, 0));
        g.setColorAt(0.5, QColor(0xB8, 0x14, 0x24, 170));
        g.setColorAt(1.0, QColor(0xB8, 0x14, 0x24, 0));
        p.setPen(QPen(QBrush(g), 1.0));
        p.drawLine(QPointF(mid, top + 1), QPointF(mid, bottom - 1));
    }

    // Lower line: the program's name.
    {
        const QRectF box = areaRect(kNameArea);
        auto runsAt = [](int s) {
            return std::vector<Run>{{QStringLiteral("分度表 "), cjkFont(s, QFont::Bold), kNameRed},
                                    {QStringLiteral("Tarnvell"), cjkFont(s, QFont::Bold), kNameRed}};
        };
        const int size = fittingSize(15, {box}, [&](int s) { return std::vector<std::vector<Run>>{runsAt(s)}; });
        const auto runs = runsAt(size);
        const QRectF ink = lineInk(runs);
        QImage layer = newLayer();
        drawLine(
            layer, runs,
            QPointF(std::round(box.center().x() - ink.center().x()), std::round(box.center().y() - ink.center().y())));
        parts.push_back({kNameArea, layer});
    }

    // Caption under the probe.
    {
        const QRectF box = areaRect(kCaptionArea);
        auto runsAt = [](int s) {
            return std::vector<Run>{{QStringLiteral("ITS-90"), cjkFont(s, QFont::Bold), kCaptionSteel},
                                    {QStringLiteral(" 国际温标"), cjkFont(s, QFont::Normal), kCaptionSteel}};
        };
        const int size = fittingSize(12, {box}, [&](int s) { return std::vector<std::vector<Run>>{runsAt(s)}; });
        const auto runs = runsAt(size);
        const QRectF ink = lineInk(runs);
        QImage layer = newLayer();
        drawLine(
            layer, runs,
            QPointF(std::round(box.center().x() - ink.center().x()), std::round(box.center().y() - ink.center().y())));
        parts.push_back({kCaptionArea, layer});
    }

    bool allInside = true;
    {
        QPainter p(&image);
        for (const Part& part : parts) {
            const auto box = inkBox(part.layer);
            const QRect area(QPoint(part.area.x0, part.area.y0), QPoint(part.area.x1, part.area.y1));
            const bool inside = box && area.contains(*box);
            allInside = allInside && inside;
            if (box)
                std::printf("%-12s ink x %d-%d, y %d-%d; area x %d-%d, y %d-%d%s\n", part.area.name, box->left(),
                            box->right(), box->top(), box->bottom(), area.left(), area.right(), area.top(),
                            area.bottom(), inside ? "" : "  OUTSIDE");
            else
                std::printf("%-12s no ink\n", part.area.name);
            p.drawImage(QPointF(0, 0), part.layer);
        }
    }
    if (!allInside) {
        std::fprintf(stderr, "make_banner: a text part does not lie inside its click area\n");
        return 1;
    }

    if (!writeJpeg(image, outPath, 95)) {
        std::fprintf(stderr, "make_banner: cannot write %s\n", qPrintable(outPath));
        return 1;
    }
    return 0;
}
