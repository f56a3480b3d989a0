/*
 * Reads the system separator, and falls back to "." for any separator that is not exactly one code
 * point.
 */
#include "windows/decimal_separator.h"

#include <QLocale>

namespace tarnvell::ui {

QString SystemDecimalSeparator() { return QLocale::system().decimalPoint(); }

QString UsableDecimalSeparator(const QString& separator) {
    return separator.toUcs4().size() == 1 ? separator : QStringLiteral(".");
}

}  // namespace tarnvell::ui
