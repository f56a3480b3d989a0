// Draws the Tarnvell banner: the picture shown at the top of the main window.
//
// Left: a temperature probe (connection head, process fitting, sheath) with its lead, and under it
// the caption "ITS-90 国际温标". Right: the program's name in red on two lines, "热电偶 | 热电阻" over
// "分度表 Tarnvell". The main window lays invisible hot spots over the caption, over each half of the
// upper line and over the lower line. Where they lie comes from the window's geometry table
// (windows/window_geometry.h); the program refuses to write a picture in which a text part strays out
// of the picture pixels under its hot spot, or the divider between the halves into one of them.
//
// Usage: make_banner [--pixel-ratio 1|2] OUTPUT.jpg   (2: twice the pixels each way, banner@2x.jpg)
// Runs headless: QT_QPA_PLATFORM defaults to "offscreen" when it is not set.

// libjpeg's header needs FILE and size_t declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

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
#include <optional>
#include <vector>

#include "windows/window_geometry.h"

namespace {

namespace geometry = tarnvell::geometry;

constexpr int Width = geometry::BannerPictureSize.Width;
constexpr int Height = geometry::BannerPictureSize.Height;
// Device pixels per picture pixel (--pixel-ratio): 2 draws the same picture with twice the pixels each
// way, for screens that scale by two. Everything is drawn in the 289 x 49 coordinates either way.
int PixelRatio = 1;

const QColor TitleRed(0xB8, 0x14, 0x24);
const QColor NameRed(0xA5, 0x10, 0x1E);
const QColor CaptionSteel(0x46, 0x52, 0x5E);

const QColor SteelDark(0x6E, 0x77, 0x81);
const QColor SteelMid(0xBC, 0xC3, 0xCA);
const QColor SteelLight(0xF6, 0xF8, 0xFA);
const QColor AluDark(0x86, 0x8E, 0x97);
const QColor AluMid(0xCF, 0xD4, 0xD9);
const QColor AluLight(0xFB, 0xFC, 0xFD);
const QPen EdgePen(QColor(0x3A, 0x42, 0x4A, 170), 0.8);
const QColor ThreadLine(0x5E, 0x66, 0x6F, 150);

// ---- Text

QFont CjkFont(int pixelSize, QFont::Weight weight) {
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
    QString Text;
    QFont Font;
    QColor Color;
};

// A picture-sized transparent layer; each part is drawn on its own so that its ink can be measured.
QImage NewLayer() {
    QImage layer(Width * PixelRatio, Height * PixelRatio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(PixelRatio);
    layer.fill(Qt::transparent);
    return layer;
}

// A line of runs on a layer of its own, its baseline starting at `origin`.
QImage LineLayer(const std::vector<Run>& runs, QPointF origin) {
    QImage layer = NewLayer();
    QPainter painter(&layer);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    double x = origin.x();
    for (const Run& run : runs) {
        painter.setFont(run.Font);
        painter.setPen(run.Color);
        painter.drawText(QPointF(x, origin.y()), run.Text);
        x += QFontMetricsF(run.Font).horizontalAdvance(run.Text);
    }
    return layer;
}

// A part of the picture on a layer of its own, with the hot spot whose picture pixels its ink must keep
// to (none for a decoration) and those it must stay clear of.
struct Part {
    const char* Name;
    QImage Layer;
    std::string_view Under;
    std::vector<std::string_view> ClearOf;
};

// The text parts. Sizes and baselines are the picture's design; where they must land comes from the
// hot spots (CheckParts). Both halves of the upper line share one size and one baseline.
std::vector<Part> TextParts() {
    const QFont upper = CjkFont(17, QFont::Bold);
    const QFont lower = CjkFont(15, QFont::Bold);
    const QFont caption = CjkFont(12, QFont::Bold);
    const QFont captionPlain = CjkFont(12, QFont::Normal);
    const double upperBaseline = 19;
    return {
        {"upper left", LineLayer({{QStringLiteral("热电偶"), upper, TitleRed}}, {135, upperBaseline}), "Image4", {}},
        {"upper right", LineLayer({{QStringLiteral("热电阻"), upper, TitleRed}}, {221, upperBaseline}), "Image5", {}},
        {"lower line",
         LineLayer({{QStringLiteral("分度表 "), lower, NameRed}, {QStringLiteral("Tarnvell"), lower, NameRed}},
                   {171, 40}),
         "Image3",
         {}},
        {"caption",
         LineLayer({{QStringLiteral("ITS-90"), caption, CaptionSteel},
                    {QStringLiteral(" 国际温标"), captionPlain, CaptionSteel}},
                   {41, 41}),
         "Image2",
         {}},
    };
}

// A fine vertical rule between the halves of the upper line, fading out at both ends; it belongs to
// neither half, so it stays outside both hot spots.
Part Divider() {
    const double x = 203, top = 4, bottom = 21;
    QImage layer = NewLayer();
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fade(0, top, 0, bottom);
    fade.setColorAt(0.0, QColor(0xB8, 0x14, 0x24, 0));
    fade.setColorAt(0.5, QColor(0xB8, 0x14, 0x24, 170));
    fade.setColorAt(1.0, QColor(0xB8, 0x14, 0x24, 0));
    painter.setPen(QPen(QBrush(fade), 1.0));
    painter.drawLine(QPointF(x, top + 1), QPointF(x, bottom - 1));
    painter.end();
    return {"divider", layer, {}, {"Image4", "Image5"}};
}

// ---- Checking the parts against the hot spots

// The inclusive pixel box of everything visibly drawn on a layer.
std::optional<QRect> InkBox(const QImage& layer) {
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
    return QRect(QPoint(x0 / PixelRatio, y0 / PixelRatio), QPoint(x1 / PixelRatio, y1 / PixelRatio));
}

QRect PixelsUnder(std::string_view hotSpot) {
    const geometry::Rect pixels = geometry::BannerPixelsUnder(hotSpot);
    return QRect(pixels.Left, pixels.Top, pixels.Width, pixels.Height);
}

void PrintBox(const QRect& box) { std::printf("x %d-%d, y %d-%d", box.left(), box.right(), box.top(), box.bottom()); }

void PrintName(std::string_view name) { std::printf("%.*s", static_cast<int>(name.size()), name.data()); }

// Whether the part's ink lies inside the picture pixels under its hot spot and clear of those under the
// others it names; prints the boxes.
bool PartIsInPlace(const Part& part) {
    std::printf("%-12s", part.Name);
    const std::optional<QRect> ink = InkBox(part.Layer);
    if (!ink) {
        std::printf("no ink\n");
        return false;
    }
    std::printf("ink ");
    PrintBox(*ink);
    bool inPlace = true;
    if (!part.Under.empty()) {
        const QRect pixels = PixelsUnder(part.Under);
        std::printf("; under ");
        PrintName(part.Under);
        std::printf(" ");
        PrintBox(pixels);
        if (!pixels.contains(*ink)) {
            std::printf("  OUTSIDE");
            inPlace = false;
        }
    }
    for (std::string_view hotSpot : part.ClearOf) {
        std::printf("; clear of ");
        PrintName(hotSpot);
        if (PixelsUnder(hotSpot).intersects(*ink)) {
            std::printf("  INSIDE");
            inPlace = false;
        }
    }
    std::printf("\n");
    return inPlace;
}

bool AllPartsInPlace(const std::vector<Part>& parts) {
    bool allInPlace = true;
    for (const Part& part : parts) {
        allInPlace = PartIsInPlace(part) && allInPlace;
    }
    return allInPlace;
}

// ---- Background and shadow

void DrawBackground(QImage& image) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient warm(0, 0, 0, Height);
    warm.setColorAt(0.0, QColor(0xFF, 0xFD, 0xF8));
    warm.setColorAt(0.55, QColor(0xF8, 0xF1, 0xE6));
    warm.setColorAt(1.0, QColor(0xEE, 0xE2, 0xD0));
    painter.fillRect(image.rect(), warm);

    // A cool steel haze behind the probe, fading out towards the name.
    QLinearGradient steel(0, 0, 150, 0);
    steel.setColorAt(0.0, QColor(0xD8, 0xE0, 0xE8, 150));
    steel.setColorAt(1.0, QColor(0xD8, 0xE0, 0xE8, 0));
    painter.fillRect(QRectF(0, 0, 150, Height), steel);

    // Warm glow around the measuring tip.
    QRadialGradient glow(QPointF(121.0, 15.0), 13.0);
    glow.setColorAt(0.0, QColor(0xFF, 0xA2, 0x3C, 95));
    glow.setColorAt(0.5, QColor(0xFF, 0xB8, 0x60, 40));
    glow.setColorAt(1.0, QColor(0xFF, 0xC8, 0x80, 0));
    painter.fillRect(QRectF(100, 0, 44, 32), glow);

    // Top highlight and a fine rule along the bottom that turns red under the name.
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 200), 1.0));
    painter.drawLine(QPointF(0, 0.5), QPointF(Width, 0.5));
    QLinearGradient rule(0, 0, Width, 0);
    rule.setColorAt(0.0, QColor(0xA8, 0xB2, 0xBC));
    rule.setColorAt(0.45, QColor(0xC9, 0xB8, 0x9E));
    rule.setColorAt(1.0, QColor(0xB8, 0x14, 0x24));
    painter.setPen(QPen(QBrush(rule), 1.0));
    painter.drawLine(QPointF(0, Height - 0.5), QPointF(Width, Height - 0.5));
}

// One pass of a separable box blur of radius 1 on a premultiplied layer, along x or along y.
QImage BoxBlurred(const QImage& image, bool alongX) {
    const int width = image.width(), height = image.height();
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(image.devicePixelRatio());
    for (int y = 0; y < height; ++y) {
        auto* destination = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int d = -1; d <= 1; ++d) {
                const int sx = alongX ? std::clamp(x + d, 0, width - 1) : x;
                const int sy = alongX ? y : std::clamp(y + d, 0, height - 1);
                const QRgb c = reinterpret_cast<const QRgb*>(image.constScanLine(sy))[sx];
                a += qAlpha(c);
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
            }
            destination[x] = qRgba((r + 1) / 3, (g + 1) / 3, (b + 1) / 3, (a + 1) / 3);
        }
    }
    return out;
}

// Passes of the box blur along both axes (close to a Gaussian).
QImage Blurred(const QImage& source, int passes) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(source.devicePixelRatio());
    for (int pass = 0; pass < passes; ++pass) {
        image = BoxBlurred(BoxBlurred(image, true), false);
    }
    return image;
}

// Draws a layer onto the picture with a soft shadow beneath it.
void CompositeWithShadow(QImage& image, const QImage& layer, QPointF offset, int opacity) {
    QImage shadow = layer;
    {
        QPainter painter(&shadow);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(shadow.rect(), QColor(0x30, 0x28, 0x20, opacity));
    }
    // The same blur width in picture pixels: a box blur's spread grows with the root of its passes.
    shadow = Blurred(shadow, 3 * PixelRatio * PixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(offset, shadow);
    painter.drawImage(QPointF(0, 0), layer);
}

// ---- The probe, drawn from the lead at the left to the head, the fitting and the sheath. Sheath axis
// at y = 15, tip at the right.

// Shading across a horizontal metal cylinder between y0 and y1 (light from above).
QLinearGradient CylinderShade(double y0, double y1, QColor dark, QColor mid, QColor light) {
    QLinearGradient shade(0, y0, 0, y1);
    shade.setColorAt(0.0, mid.darker(112));
    shade.setColorAt(0.22, light);
    shade.setColorAt(0.50, mid);
    shade.setColorAt(0.86, dark);
    shade.setColorAt(1.0, dark.darker(115));
    return shade;
}

// Shading across a vertical cylinder between x0 and x1 (light from the left).
QLinearGradient CylinderShadeX(double x0, double x1, QColor dark, QColor mid, QColor light) {
    QLinearGradient shade(x0, 0, x1, 0);
    shade.setColorAt(0.0, mid.darker(110));
    shade.setColorAt(0.28, light);
    shade.setColorAt(0.58, mid);
    shade.setColorAt(1.0, dark);
    return shade;
}

// The lead: leaves the cable gland under the head, bends to the left and runs off the picture.
void DrawLead(QPainter& painter) {
    QPainterPath cable;
    cable.moveTo(23.0, 29.0);
    cable.cubicTo(23.0, 39.5, 17.0, 44.0, 4.0, 44.0);
    cable.lineTo(-4.0, 44.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x20, 0x24, 0x29), 5.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(cable);
    painter.setPen(QPen(QColor(0x3A, 0x41, 0x48), 3.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(cable);
    painter.setPen(QPen(QColor(0x85, 0x8E, 0x97, 200), 1.1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(cable.translated(-0.9, -0.9));
}

// The cable gland: a hex nut and a dome-shaped seal under the head.
void DrawCableGland(QPainter& painter) {
    painter.setPen(EdgePen);
    painter.setBrush(CylinderShadeX(18.8, 27.2, SteelDark, SteelMid, SteelLight));
    painter.drawRoundedRect(QRectF(18.8, 24.2, 8.4, 4.0), 0.6, 0.6);
    painter.setPen(QPen(ThreadLine, 0.6));
    painter.drawLine(QPointF(21.6, 24.6), QPointF(21.6, 27.8));
    painter.drawLine(QPointF(24.4, 24.6), QPointF(24.4, 27.8));
    painter.setPen(EdgePen);
    painter.setBrush(CylinderShadeX(20.0, 26.0, SteelDark, SteelMid, SteelLight));
    painter.drawRoundedRect(QRectF(20.0, 28.0, 6.0, 2.6), 1.2, 1.2);
}

// The extension nipple between head and fitting.
void DrawNipple(QPainter& painter) {
    painter.setPen(EdgePen);
    painter.setBrush(CylinderShade(11.5, 18.5, SteelDark, SteelMid, SteelLight));
    painter.drawRect(QRectF(35.0, 11.5, 9.0, 7.0));
}

// The hex process fitting: three faces seen from the side, corners chamfered.
void DrawHexFitting(QPainter& painter) {
    QLinearGradient faces(0, 7.5, 0, 22.5);
    const QColor top(0xD7, 0xDC, 0xE1), face(0xEE, 0xF1, 0xF4), low(0x8D, 0x95, 0x9E);
    faces.setColorAt(0.0, top.darker(110));
    faces.setColorAt(0.24, top);
    faces.setColorAt(0.245, face);
    faces.setColorAt(0.62, QColor(0xC4, 0xCA, 0xD0));
    faces.setColorAt(0.755, QColor(0xB4, 0xBB, 0xC2));
    faces.setColorAt(0.76, low);
    faces.setColorAt(1.0, low.darker(118));
    QPolygonF hex;
    hex << QPointF(44.0, 8.6) << QPointF(45.0, 7.5) << QPointF(51.0, 7.5) << QPointF(52.0, 8.6) << QPointF(52.0, 21.4)
        << QPointF(51.0, 22.5) << QPointF(45.0, 22.5) << QPointF(44.0, 21.4);
    painter.setPen(EdgePen);
    painter.setBrush(faces);
    painter.drawPolygon(hex);
}

// The thread of the fitting.
void DrawThread(QPainter& painter) {
    const QRectF thread(52.0, 10.5, 6.0, 9.0);
    painter.setPen(EdgePen);
    painter.setBrush(CylinderShade(thread.top(), thread.bottom(), SteelDark, SteelMid, SteelLight));
    painter.drawRect(thread);
    painter.save();
    painter.setClipRect(thread);
    painter.setPen(QPen(ThreadLine, 0.6));
    for (double x = 51.0; x < 60.0; x += 1.4) {
        painter.drawLine(QPointF(x, thread.bottom()), QPointF(x + 1.2, thread.top()));
    }
    painter.restore();
    painter.setPen(EdgePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(thread);
}

// The sheath with a rounded measuring tip; it darkens to a heat tint towards the tip.
void DrawSheath(QPainter& painter) {
    const double y0 = 12.4, y1 = 17.6, tipX = 121.5;
    const double r = (y1 - y0) / 2;
    QPainterPath sheath;
    sheath.moveTo(57.5, y0);
    sheath.lineTo(tipX - r, y0);
    sheath.arcTo(QRectF(tipX - 2 * r, y0, 2 * r, 2 * r), 90.0, -180.0);
    sheath.lineTo(57.5, y1);
    sheath.closeSubpath();
    painter.setPen(EdgePen);
    painter.setBrush(CylinderShade(y0, y1, SteelDark, SteelMid, SteelLight));
    painter.drawPath(sheath);

    painter.save();
    painter.setClipPath(sheath);
    QLinearGradient tint(96.0, 0, tipX, 0);
    tint.setColorAt(0.0, QColor(0xC8, 0x9A, 0x4C, 0));
    tint.setColorAt(0.55, QColor(0xC8, 0x94, 0x48, 90));
    tint.setColorAt(0.85, QColor(0xA0, 0x5E, 0x3A, 130));
    tint.setColorAt(1.0, QColor(0x6E, 0x4A, 0x72, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRect(QRectF(96.0, y0 - 1, tipX - 96.0 + 1, y1 - y0 + 2));
    painter.restore();
    painter.setPen(EdgePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(sheath);
}

// The body of the connection head, with cast ribs and a red identification band near the neck.
void DrawHeadBody(QPainter& painter) {
    const QRectF body(12.0, 4.8, 24.0, 20.4);
    painter.setPen(EdgePen);
    painter.setBrush(CylinderShade(body.top(), body.bottom(), AluDark, AluMid, AluLight));
    painter.drawRoundedRect(body, 2.2, 2.2);

    painter.setPen(QPen(QColor(0x7E, 0x87, 0x90, 120), 0.7));
    for (double x : {17.5, 20.5}) {
        painter.drawLine(QPointF(x, body.top() + 1.6), QPointF(x, body.bottom() - 1.6));
    }
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 150), 0.7));
    for (double x : {18.2, 21.2}) {
        painter.drawLine(QPointF(x, body.top() + 1.6), QPointF(x, body.bottom() - 1.6));
    }

    QLinearGradient band(0, body.top(), 0, body.bottom());
    band.setColorAt(0.0, QColor(0x8E, 0x10, 0x1C));
    band.setColorAt(0.22, QColor(0xE0, 0x3A, 0x44));
    band.setColorAt(0.55, QColor(0xB8, 0x16, 0x26));
    band.setColorAt(1.0, QColor(0x74, 0x0A, 0x14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRect(QRectF(29.0, body.top() + 0.4, 3.0, body.height() - 0.8));
}

// The lid of the connection head, a little taller than the body and rounded outward, with the seam
// between lid and body and the lid screw.
void DrawHeadLid(QPainter& painter) {
    QPainterPath lid;
    lid.moveTo(13.2, 3.6);
    lid.lineTo(8.2, 3.6);
    lid.cubicTo(4.6, 3.6, 3.4, 8.0, 3.4, 15.0);
    lid.cubicTo(3.4, 22.0, 4.6, 26.4, 8.2, 26.4);
    lid.lineTo(13.2, 26.4);
    lid.closeSubpath();
    painter.setPen(EdgePen);
    painter.setBrush(CylinderShade(3.6, 26.4, AluDark, AluMid, AluLight));
    painter.drawPath(lid);

    painter.setPen(QPen(QColor(0x4A, 0x52, 0x5A, 190), 0.8));
    painter.drawLine(QPointF(13.2, 3.9), QPointF(13.2, 26.1));
    painter.setPen(QPen(QColor(0x5A, 0x62, 0x6A, 200), 0.6));
    QRadialGradient screw(QPointF(7.6, 14.2), 2.0);
    screw.setColorAt(0.0, QColor(0xF4, 0xF6, 0xF8));
    screw.setColorAt(1.0, QColor(0x8A, 0x92, 0x9B));
    painter.setBrush(screw);
    painter.drawEllipse(QPointF(8.0, 15.0), 1.8, 1.8);
    painter.drawLine(QPointF(6.9, 16.1), QPointF(9.1, 13.9));
}

// The probe with its lead, on a transparent layer; later pieces cover earlier ones.
QImage ProbeLayer() {
    QImage layer = NewLayer();
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    for (auto* drawPiece :
         {DrawLead, DrawCableGland, DrawNipple, DrawHexFitting, DrawThread, DrawSheath, DrawHeadBody, DrawHeadLid}) {
        drawPiece(painter);
    }
    return layer;
}

// ---- Writing

// Baseline JPEG with full-resolution colour (no chroma subsampling), so red text keeps crisp edges.
bool WriteJpeg(const QImage& image, const QString& path, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) return false;
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    jpeg_stdio_dest(&compressor, file);
    compressor.image_width = static_cast<JDIMENSION>(rgb.width());
    compressor.image_height = static_cast<JDIMENSION>(rgb.height());
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, quality, TRUE);
    for (int c = 0; c < compressor.num_components; ++c) {
        compressor.comp_info[c].h_samp_factor = 1;
        compressor.comp_info[c].v_samp_factor = 1;
    }
    compressor.optimize_coding = TRUE;
    compressor.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(compressor.next_scanline)));
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--pixel-ratio") && (args[2] == "1" || args[2] == "2")) {
        PixelRatio = args[2].toInt();
        args.remove(1, 2);
    }
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: make_banner [--pixel-ratio 1|2] OUTPUT.jpg\n");
        return 2;
    }
    std::fprintf(stderr, "font: %s\n", qPrintable(QFontInfo(CjkFont(16, QFont::Bold)).family()));

    QImage image(Width * PixelRatio, Height * PixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(PixelRatio);
    DrawBackground(image);
    CompositeWithShadow(image, ProbeLayer(), QPointF(0.6, 1.4), 120);
    std::vector<Part> parts = TextParts();
    parts.insert(parts.begin(), Divider());
    if (!AllPartsInPlace(parts)) {
        std::fprintf(stderr, "make_banner: a part of the picture strays from its hot spot\n");
        return 1;
    }
    {
        QPainter painter(&image);
        for (const Part& part : parts) {
            painter.drawImage(QPointF(0, 0), part.Layer);
        }
    }
    if (!WriteJpeg(image, args[1], 95)) {
        std::fprintf(stderr, "make_banner: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
