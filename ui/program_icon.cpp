#include "program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tarnvell::ui {

QIcon ProgramIcon() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // Glass: a stem with a round bulb at its foot.
    QPainterPath glass;
    glass.addRoundedRect(QRectF(12.5, 2.5, 7, 22), 3.5, 3.5);
    glass.addEllipse(QRectF(9.5, 19.5, 13, 11));
    glass.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(240, 240, 240));
    painter.drawPath(glass.simplified());

    // Mercury column and bulb.
    const QColor mercury(200, 30, 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mercury);
    painter.drawRect(QRectF(14.5, 9, 3, 14));
    painter.drawEllipse(QRectF(11.5, 21.5, 9, 7));

    // Scale marks to the right of the stem.
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    for (int y = 6; y <= 20; y += 3) {
        painter.drawLine(QPointF(21, y + 0.5), QPointF(y % 2 == 0 ? 26 : 24, y + 0.5));
    }
    painter.end();
    return QIcon(picture);
}

}  // namespace tarnvell::ui
