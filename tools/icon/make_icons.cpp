// Writes the program's icon for the hicolor icon theme: a PNG at each of the program's icon sizes and
// a scalable SVG, all from the drawing the window uses (app/program_icon.cpp).
//
// Usage: make_icons DIRECTORY
// Writes DIRECTORY/<N>x<N>/apps/org.tarnvell.Tarnvell.png and DIRECTORY/scalable/apps/org.tarnvell.Tarnvell.svg.
// Runs headless: QT_QPA_PLATFORM defaults to "offscreen" when it is not set.

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtSvg/QSvgGenerator>

#include <cstdio>

#include "app/program_icon.h"

namespace {

const QString IconName = QStringLiteral("org.tarnvell.Tarnvell");

// The path of the icon file in `directory`, its folder created.
QString IconPath(const QDir& directory, const QString& folder, const QString& suffix) {
    const QString relative = folder + QStringLiteral("/apps");
    if (!directory.mkpath(relative)) {
        return {};
    }
    return directory.filePath(relative + u'/' + IconName + suffix);
}

// A PNG at each of the program's icon sizes; false when one cannot be written.
bool WritePngs(const QDir& directory) {
    for (const int size : tarnvell::ui::ProgramIconSizes) {
        const QString path = IconPath(directory, QStringLiteral("%1x%1").arg(size), QStringLiteral(".png"));
        if (path.isEmpty() || !tarnvell::ui::ProgramIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write the %d px icon under %s\n", size,
                         qPrintable(directory.path()));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return true;
}

// The scalable picture: the largest drawing, the one with all its shading. False when it cannot be written.
bool WriteSvg(const QDir& directory) {
    const int largest = tarnvell::ui::ProgramIconSizes.back();
    const QString path = IconPath(directory, QStringLiteral("scalable"), QStringLiteral(".svg"));
    if (path.isEmpty()) {
        std::fprintf(stderr, "make_icons: cannot create the folder for %s\n", qPrintable(IconName));
        return false;
    }
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(largest, largest));
    svg.setViewBox(QRect(0, 0, largest, largest));
    svg.setTitle(QStringLiteral("Tarnvell"));
    svg.setDescription(QStringLiteral("A thermometer with its scale"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    tarnvell::ui::PaintProgramIcon(painter, largest);
    painter.end();
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2 || args[1].startsWith(u'-')) {
        std::fprintf(stderr, "usage: make_icons DIRECTORY\n");
        return 2;
    }
    const QDir directory(args[1]);
    return WritePngs(directory) && WriteSvg(directory) ? 0 : 1;
}
