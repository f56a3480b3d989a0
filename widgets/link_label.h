#pragma once

#include <QLabel>
#include <string_view>

#include "widgets/click_detector.h"

namespace tarnvell::ui {

// A label that acts as a link: it reports clicks and every mouse move over it (it tracks the pointer),
// and shows itself either as plain text or, under the pointer, blue, underlined and in italics. The
// caption is plain text from the label's top left corner. An underline that the font would put below
// the bottom edge is drawn on the bottom row, so that a caption as tall as its label keeps it.
//
// The moves it gets stay with it: they do not go on to its parent.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(QWidget* parent, std::string_view caption);

    // Blue, underlined and italic, or the desktop's text colour without underline and italics.
    void ShowAsLink(bool underPointer);

signals:
    void Clicked();
    void MouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ClickDetector clicks_;
};

}  // namespace tarnvell::ui
