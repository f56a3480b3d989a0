#include "app/program_icon.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <cmath>

namespace tarnvell::ui {

namespace {

// The picture is laid out on a grid of 16 × 16 units. At 16, 32, 48 ... pixels every edge falls on a
// pixel boundary; at 22 and 24 pixels edges are rounded to whole pixels, so that no edge is smeared
// over two pixels.
class Grid {
public:
    explicit Grid(int size) : scale_(size / 16.0), snap_(size % 16 != 0) {}

    qreal At(qreal units) const {
        const qreal pixels = units * scale_;
        return snap_ ? std::round(pixels) : pixels;
    }
    QRectF Rect(qreal left, qreal top, qreal right, qreal bottom) const {
        return QRectF(QPointF(At(left), At(top)), QPointF(At(right), At(bottom)));
    }
    qreal Length(qreal units) const { return units * scale_; }

private:
    qreal scale_;
    bool snap_;
};

const QColor TileLight(0x4A, 0x86, 0xC5);
const QColor TileDark(0x1E, 0x4B, 0x7E);
const QColor TileEdge(0x16, 0x3A, 0x63);
const QColor TileFlat(0x2F, 0x6C, 0xAC);
const QColor Glass(0xFF, 0xFF, 0xFF);
const QColor GlassShade(0xC9, 0xD6, 0xE4);
const QColor GlassEdge(0x8C, 0xA3, 0xBC);
const QColor Mercury(0xD8, 0x24, 0x2C);
const QColor MercuryLight(0xF2, 0x5A, 0x5F);
const QColor MercuryDark(0xA8, 0x10, 0x1A);
const QColor Scale(0xFF, 0xFF, 0xFF, 235);

// The blue tile with rounded corners that the thermometer stands on.
void PaintTile(QPainter& painter, const Grid& grid, int size, bool shaded) {
    const QRectF tile = grid.Rect(1, 1, 15, 15);
    const qreal tileRadius = grid.Length(3);
    if (shaded) {
        QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
        fill.setColorAt(0, TileLight);
        fill.setColorAt(1, TileDark);
        painter.setBrush(fill);
        const qreal edge = size / 128.0;
        painter.setPen(QPen(TileEdge, edge));
        painter.drawRoundedRect(tile.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2), tileRadius, tileRadius);
        // A lighter rim along the top, as if lit from above.
        painter.setPen(QPen(QColor(255, 255, 255, 70), edge));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(tile.adjusted(edge * 1.5, edge * 1.5, -edge * 1.5, -edge * 1.5), tileRadius - edge,
                                tileRadius - edge);
        painter.setPen(Qt::NoPen);
    } else {
        // One flat colour with a darker rim of about a pixel, which keeps the tile apart from a light
        // panel.
        painter.setBrush(TileEdge);
        painter.drawRoundedRect(tile, tileRadius, tileRadius);
        painter.setBrush(TileFlat);
        painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), tileRadius - 0.5, tileRadius - 0.5);
    }
}

// The glass: a stem with a round top standing in a round bulb.
void PaintGlass(QPainter& painter, const Grid& grid, int size, bool shaded) {
    const QRectF stem = grid.Rect(6, 2, 9, 11);
    const QRectF bulb = grid.Rect(5, 9, 10, 14);
    QPainterPath glass;
    glass.addRoundedRect(stem, stem.width() / 2, stem.width() / 2);
    glass.addEllipse(bulb);
    glass.setFillRule(Qt::WindingFill);
    glass = glass.simplified();
    if (shaded) {
        // A soft shadow below and to the right of the glass.
        painter.setBrush(QColor(0x0B, 0x23, 0x40, 90));
        painter.drawPath(glass.translated(grid.Length(0.35), grid.Length(0.45)));

        QLinearGradient fill(bulb.left(), 0, bulb.right(), 0);
        fill.setColorAt(0.0, GlassShade);
        fill.setColorAt(0.3, Glass);
        fill.setColorAt(1.0, GlassShade);
        painter.setBrush(fill);
        painter.setPen(QPen(GlassEdge, size / 128.0));
    } else {
        painter.setBrush(Glass);
    }
    painter.drawPath(glass);
    painter.setPen(Qt::NoPen);
}

// The mercury: a column down the stem into a pool in the bulb, with a glint on the pool when shaded.
void PaintMercury(QPainter& painter, const Grid& grid, bool shaded) {
    const QRectF column = grid.Rect(7, 5, 8, 11.5);
    const QRectF pool = grid.Rect(6, 10, 9, 13);
    QPainterPath mercury;
    mercury.addRoundedRect(column, shaded ? column.width() / 4 : 0, shaded ? column.width() / 4 : 0);
    if (shaded) {
        mercury.addEllipse(pool);
    } else {
        // A circle of three or four pixels comes out pink at its rim; a block with cut corners stays red.
        mercury.addRoundedRect(pool, pool.width() / 3, pool.height() / 3);
    }
    mercury.setFillRule(Qt::WindingFill);
    mercury = mercury.simplified();
    if (shaded) {
        QRadialGradient fill(pool.center() - QPointF(pool.width() / 5, pool.height() / 5), pool.width() * 0.7);
        fill.setColorAt(0.0, MercuryLight);
        fill.setColorAt(0.45, Mercury);
        fill.setColorAt(1.0, MercuryDark);
        painter.setBrush(fill);
    } else {
        painter.setBrush(Mercury);
    }
    painter.drawPath(mercury);
    if (shaded) {
        painter.setBrush(QColor(255, 255, 255, 170));
        painter.drawEllipse(QRectF(QPointF(grid.At(6.35), grid.At(10.4)), QSizeF(grid.Length(0.8), grid.Length(0.6))));
    }
}

// The scale marks beside the stem, long and short in turn: three at the small sizes, five from 32 up.
void PaintScale(QPainter& painter, const Grid& grid, int size) {
    painter.setBrush(Scale);
    if (size < 32) {
        const qreal rows[] = {3, 5, 7};
        for (int i = 0; i < 3; ++i) {
            painter.drawRect(grid.Rect(10, rows[i], i % 2 == 0 ? 12 : 11, rows[i] + 1));
        }
    } else {
        for (int i = 0; i < 5; ++i) {
            const qreal top = 3 + i;
            painter.drawRect(grid.Rect(9.5, top, i % 2 == 0 ? 12 : 11, top + 0.5));
        }
    }
}

}  // namespace

void PaintProgramIcon(QPainter& painter, int size) {
    const Grid grid(size);
    // From 48 pixels up there is room for shading; below it flat colours keep the shapes distinct.
    const bool shaded = size >= 48;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    PaintTile(painter, grid, size, shaded);
    PaintGlass(painter, grid, size, shaded);
    PaintMercury(painter, grid, shaded);
    PaintScale(painter, grid, size);
    painter.restore();
}

QImage ProgramIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintProgramIcon(painter, size);
    painter.end();
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : ProgramIconSizes) {
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    }
    return icon;
}

}  // namespace tarnvell::ui
