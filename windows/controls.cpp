/*
 * Builds the windows' standard controls: each maker creates a widget under its parent, then
 * PlaceControl checks that parent against the geometry table, names the widget and sets its
 * rectangle, so a table entry and the code that creates the control must agree on the parent.
 */
#include "windows/controls.h"

namespace tarnvell::ui {

QWidget* PlaceControl(QWidget* control, std::span<const geometry::Place> places, std::string_view name) {
    const geometry::Place& place = geometry::PlaceOf(places, name);
    const QWidget* parent = control->parentWidget();
    // A control created under the wrong parent would sit at coordinates meant for another widget,
    // so the program stops instead of drawing it misplaced.
    if (parent == nullptr || parent->objectName() != QString::fromUtf8(place.Parent)) {
        qFatal("%.*s is not placed in %.*s", static_cast<int>(name.size()), name.data(),
               static_cast<int>(place.Parent.size()), place.Parent.data());
    }
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(place.Bounds.Left, place.Bounds.Top, place.Bounds.Width, place.Bounds.Height);
    return control;
}

QLabel* MakeCaption(QWidget* parent, std::span<const geometry::Place> places, std::string_view name,
                    std::string_view caption) {
    auto* label = Place(new QLabel(QString::fromUtf8(caption), parent), places, name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QToolButton* MakeFlatButton(QWidget* parent, std::span<const geometry::Place> places, std::string_view name,
                            std::string_view caption) {
    auto* button = Place(new QToolButton(parent), places, name);
    button->setText(QString::fromUtf8(caption));
    button->setAutoRaise(true);
    // With no focus, a click leaves the keyboard focus in the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QFrame* MakeBevel(QWidget* parent, std::span<const geometry::Place> places, std::string_view name) {
    auto* bevel = Place(new QFrame(parent), places, name);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setLineWidth(1);
    return bevel;
}

}  // namespace tarnvell::ui
