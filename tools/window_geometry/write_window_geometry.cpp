// Writes the window geometry table (windows/window_geometry.h) as a bash file, for the scripts that
// drive the real program from outside: the real-window tests and the start-up benchmark. For each
// window its client size, and for each control its rectangle in the window's client area and the
// point to click it at, e.g.
//   Form1_client_size=(277 188)
//   Form1_Edit1=(5 99 86 20)        # left top width height
//   Form1_Edit1_centre=(48 109)     # x y
//
// Usage: write_window_geometry OUTPUT.sh

#include <cstdio>
#include <fstream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "windows/window_geometry.h"

namespace {

namespace geometry = tarnvell::geometry;

// The point a click aims at: the middle of the rectangle, rounded towards its top left.
struct Point {
    int X;
    int Y;
};
constexpr Point CentreOf(geometry::Rect rect) { return {rect.Left + rect.Width / 2, rect.Top + rect.Height / 2}; }

static_assert(CentreOf({8, 153, 54, 25}).X == 35 && CentreOf({8, 153, 54, 25}).Y == 165);

void WriteWindow(std::ostream& out, std::string_view window, geometry::Size clientSize,
                 std::span<const geometry::Place> places) {
    out << '\n' << window << "_client_size=(" << clientSize.Width << ' ' << clientSize.Height << ")\n";
    for (const geometry::Place& place : places) {
        const geometry::Rect bounds = geometry::BoundsInWindow(places, place.Name);
        const Point centre = CentreOf(bounds);
        const std::string prefix = std::string(window) + '_' + std::string(place.Name);
        out << prefix << "=(" << bounds.Left << ' ' << bounds.Top << ' ' << bounds.Width << ' ' << bounds.Height
            << ")\n";
        out << prefix << "_centre=(" << centre.X << ' ' << centre.Y << ")\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_window_geometry OUTPUT.sh\n");
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "# Where the controls of the two windows lie, in pixels of the window's client area. Written by\n"
           "# tools/window_geometry from windows/window_geometry.h at build time; change that table, not this.\n"
           "# Rectangles are (left top width height), centres (x y), the point a click aims at.\n";
    WriteWindow(out, geometry::MainWindowName, geometry::MainWindowClientSize, geometry::MainWindowPlaces);
    WriteWindow(out, geometry::AboutWindowName, geometry::AboutWindowClientSize, geometry::AboutWindowPlaces);
    out.close();
    if (!out) {
        std::fprintf(stderr, "write_window_geometry: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
