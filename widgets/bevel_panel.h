#pragma once

#include <QWidget>

namespace tarnvell::ui {

// A panel that groups controls: a raised one-pixel bevel, optionally a lowered one inside it and a
// single dark border around it, as desktop panels of the classic look draw them.
class BevelPanel : public QWidget {
public:
    enum class InnerBevel { None, Lowered };
    enum class Border { None, Single };

    BevelPanel(QWidget* parent, InnerBevel innerBevel, Border border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InnerBevel innerBevel_;
    Border border_;
};

}  // namespace tarnvell::ui
