#include "widgets/picture.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <mutex>

namespace tarnvell::ui {
namespace {

// What screen readers are told of a picture control: a graphic while it shows a picture; without one it
// is a hot spot, a button that their press action clicks.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(Picture* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::Role role() const override { return IsHotSpot() ? QAccessible::Button : QAccessible::Graphic; }

    QStringList actionNames() const override { return IsHotSpot() ? QStringList{pressAction()} : QStringList{}; }

    void doAction(const QString& action) override {
        if (IsHotSpot() && action == pressAction()) static_cast<Picture*>(widget())->Click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool IsHotSpot() const { return static_cast<const Picture*>(widget())->Image().isNull(); }
};

QAccessibleInterface* MakeAccessiblePicture(const QString&, QObject* object) {
    auto* picture = qobject_cast<Picture*>(object);
    return picture != nullptr ? new AccessiblePicture(picture) : nullptr;
}

}  // namespace

QRect ProportionalRect(QSize area, QSize picture) {
    if (picture.isEmpty()) return {};
    if (picture.width() <= area.width() && picture.height() <= area.height()) return {QPoint(0, 0), picture};
    // 64-bit products: a picture can be tens of thousands of pixels wide.
    const auto scale = [](int length, int numerator, int denominator) {
        return static_cast<int>(static_cast<long long>(length) * numerator / denominator);
    };
    int width = area.width();
    int height = scale(area.width(), picture.height(), picture.width());
    if (height > area.height()) {
        height = area.height();
        width = scale(area.height(), picture.width(), picture.height());
    }
    return {0, 0, width, height};
}

Picture::Picture(QWidget* parent) : QWidget(parent) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(MakeAccessiblePicture); });
}

void Picture::SetPicture(const QImage& picture, const QImage& doubleSize) {
    picture_ = picture;
    doubleSize_ = doubleSize;
    scaled_ = QPixmap();
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    const QRect target = ProportionalRect(size(), picture_.size());
    if (target.isEmpty()) return;
    // Scaled straight to the screen's pixels, from the larger picture where the screen has more pixels
    // than the window has units.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    if (scaled_.size() != pixels || scaled_.devicePixelRatio() != ratio) {
        const QImage& source = ratio > 1 && !doubleSize_.isNull() ? doubleSize_ : picture_;
        scaled_ = QPixmap::fromImage(source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(target.topLeft(), scaled_);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(*event);
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (clicks_.Release(*event, rect())) emit Clicked();
}

}  // namespace tarnvell::ui
