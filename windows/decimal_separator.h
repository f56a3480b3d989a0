#pragma once

#include <QString>

namespace tarnvell::ui {

// The decimal separator of the user's regional settings (QLocale::system()).
QString SystemDecimalSeparator();

// The separator that the number rules can take: `separator` when it is one character, "." otherwise
// (settings that give none, or more than one character).
QString UsableDecimalSeparator(const QString& separator);

}  // namespace tarnvell::ui
