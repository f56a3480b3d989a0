/*
 * Paints the panel from the outside in: an optional one-pixel dark border, a raised one-pixel
 * bevel inside it, and, if asked, a lowered bevel one pixel further in.
 */
#include "widgets/bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace tarnvell::ui {

BevelPanel::BevelPanel(QWidget* parent, InnerBevel innerBevel, Border border)
    : QWidget(parent), innerBevel_(innerBevel), border_(border) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect bevel = rect();
    if (border_ == Border::Single) {
        qDrawPlainRect(&painter, bevel, palette().color(QPalette::Shadow));
        // The bevels start inside the border, so a 100×40 widget's raised bevel covers the 98×38
        // rectangle at (1,1).
        bevel.adjust(1, 1, -1, -1);
    }
    qDrawShadePanel(&painter, bevel, palette(), false, 1);
    if (innerBevel_ == InnerBevel::Lowered) {
        qDrawShadePanel(&painter, bevel.adjusted(1, 1, -1, -1), palette(), true, 1);
    }
}

}  // namespace tarnvell::ui
