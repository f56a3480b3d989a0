#include "widgets/link_label.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace tarnvell::ui {

LinkLabel::LinkLabel(QWidget* parent, std::string_view caption) : QLabel(QString::fromUtf8(caption), parent) {
    setTextFormat(Qt::PlainText);
    // From the top, so that a caption as tall as its label keeps its underline inside it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void LinkLabel::ShowAsLink(bool underPointer) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText,
                     underPointer ? QColor(Qt::blue) : QApplication::palette(this).color(QPalette::WindowText));
    setPalette(colours);
    QFont look = font();
    look.setUnderline(underPointer);
    look.setItalic(underPointer);
    setFont(look);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The Song faces put the underline one pixel under the descent, below a label of the caption's
    // height; it goes on the bottom row instead.
    if (!font().underline() || text().isEmpty()) return;
    const QFontMetrics metrics(font());
    const int underlineRow = metrics.ascent() + metrics.underlinePos() + 1;
    if (underlineRow < height()) return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int length = std::min(metrics.horizontalAdvance(text()), width());
    painter.drawLine(0, height() - 1, length - 1, height() - 1);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(*event);
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (clicks_.Release(*event, rect())) emit Clicked();
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit MouseMoved();
}

}  // namespace tarnvell::ui
