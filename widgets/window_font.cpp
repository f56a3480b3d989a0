#include "widgets/window_font.h"

namespace tarnvell::ui {

QFont WindowTextFont() {
    QFont font;
    // AR PL UMing is a Song face with the same 12-pixel cell and half-width Latin letters, so the
    // captions fit their labels as they do in 宋体; the Noto faces at least show every glyph.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    return font;
}

}  // namespace tarnvell::ui
