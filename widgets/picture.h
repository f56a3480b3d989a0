#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "widgets/click_detector.h"

namespace tarnvell::ui {

// Where a proportional picture control draws a picture: at the top left of the area, at the picture's
// own size when it fits, otherwise scaled down with its aspect ratio kept. The width is fitted first;
// when the height that follows is too tall, the height is fitted instead. Sizes are truncated to whole
// pixels. Empty for an empty picture.
//   area 273 × 46, picture 289 × 49  -> (0, 0) 273 × 46
//   area 100 × 100, picture 300 × 70 -> (0, 0) 100 × 23
QRect ProportionalRect(QSize area, QSize picture);

// A picture control: shows its picture at ProportionalRect in its area and reports clicks. Without a
// picture it draws nothing at all, so whatever lies beneath shows through: a hot spot over a larger
// picture, recognised only by its cursor. Screen readers see a picture as a graphic and a hot spot as a
// button with a press action, under its accessible name.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);

    // `doubleSize`, when given, is the same picture with twice the pixels each way: on a screen that scales
    // by more than one it is drawn instead, so that the picture stays as sharp as the text around it.
    void SetPicture(const QImage& picture, const QImage& doubleSize = QImage());
    const QImage& Image() const { return picture_; }

    // A click from code, as a screen reader's press action makes it.
    void Click() { emit Clicked(); }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QImage doubleSize_;
    QPixmap scaled_;  // the picture in device pixels at the size it is drawn, made at the first paint after a change
    ClickDetector clicks_;
};

}  // namespace tarnvell::ui
