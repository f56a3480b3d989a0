#pragma once

// Where every control of the two windows lies, in pixels: the one definition that the windows place
// their controls by, and that the banner drawing, the tests, the real-window driver and the start-up
// benchmark read too (the scripts through the shell file that tools/window_geometry writes from it).
// No Qt here, so that any of them can use it.

#include <span>
#include <stdexcept>
#include <string_view>

namespace tarnvell::geometry {

struct Size {
    int Width;
    int Height;
};

struct Rect {
    int Left;
    int Top;
    int Width;
    int Height;

    constexpr int Right() const { return Left + Width; }   // one past the last column
    constexpr int Bottom() const { return Top + Height; }  // one past the last row
    constexpr bool operator==(const Rect&) const = default;
};

// A control: its designer name, the name of the control it lies in (the window's own name for the
// window's client area), and its rectangle in that parent.
struct Place {
    std::string_view Name;
    std::string_view Parent;
    Rect Bounds;
};

inline constexpr std::string_view MainWindowName = "Form1";
inline constexpr Size MainWindowClientSize{277, 188};

// The main window, in the order in which its controls are created. The banner Image1 fills Panel3 inside
// its two one-pixel bevels; the hot spots Image2 to Image5 come after it, so they lie above it. One
// control to a line, as in the About window's table: clang-format leaves both tables as written.
// clang-format off
inline constexpr Place MainWindowPlaces[] = {
    {"Panel3", "Form1", {0, 0, 277, 50}},
    {"Image1", "Panel3", {2, 2, 273, 46}},
    {"Image2", "Panel3", {30, 30, 103, 12}},   // over the ITS-90 caption
    {"Image3", "Panel3", {163, 26, 103, 17}},  // over the name's lower line
    {"Image4", "Panel3", {122, 3, 62, 19}},    // over the left half of the name's upper line
    {"Image5", "Panel3", {202, 6, 64, 15}},    // over its right half
    {"Panel1", "Form1", {0, 50, 277, 138}},
    {"Panel2", "Panel1", {1, 1, 144, 136}},
    {"Label1", "Panel2", {4, 5, 125, 13}},
    {"Label2", "Panel2", {88, 53, 48, 12}},
    {"Label3", "Panel2", {92, 74, 42, 12}},
    {"SpeedButton1", "Panel2", {7, 102, 54, 25}},
    {"SpeedButton2", "Panel2", {76, 102, 54, 25}},
    {"ComboBox1", "Panel2", {4, 22, 110, 20}},
    {"Edit1", "Panel2", {4, 48, 86, 20}},
    {"Edit2", "Panel2", {4, 73, 86, 20}},
    {"Memo1", "Panel1", {145, 1, 131, 136}},
};
// clang-format on

// The banner picture as it is stored; the window draws it shrunk into Image1.
inline constexpr Size BannerPictureSize{289, 49};

inline constexpr std::string_view AboutWindowName = "Form2";
inline constexpr Size AboutWindowClientSize{305, 219};

// The About window, in the order in which its controls are created.
// clang-format off
inline constexpr Place AboutWindowPlaces[] = {
    {"Label1", "Form2", {18, 8, 247, 13}},
    {"Bevel1", "Form2", {18, 25, 269, 2}},
    {"Label2", "Form2", {18, 35, 234, 13}},
    {"Label3", "Form2", {18, 52, 255, 13}},
    {"Label4", "Form2", {18, 70, 175, 13}},
    {"Label5", "Form2", {18, 87, 103, 12}},
    {"Bevel2", "Form2", {18, 105, 269, 2}},
    {"Bevel3", "Form2", {18, 176, 269, 2}},
    {"SpeedButton1", "Form2", {203, 183, 74, 24}},
    {"SpeedButton4", "Form2", {116, 183, 74, 24}},
    {"Bevel4", "Form2", {18, 211, 269, 2}},
    {"SpeedButton2", "Form2", {29, 183, 74, 24}},
    {"StaticText1", "Form2", {18, 112, 269, 61}},
};
// clang-format on

// The place of the control `name`; throws std::out_of_range when the window has none of that name.
constexpr const Place& PlaceOf(std::span<const Place> places, std::string_view name) {
    for (const Place& place : places) {
        if (place.Name == name) return place;
    }
    throw std::out_of_range("no control of that name");
}

// The rectangle of `name` in its parent.
constexpr Rect BoundsOf(std::span<const Place> places, std::string_view name) { return PlaceOf(places, name).Bounds; }

// The rectangle of `name` in the window's client area, through all the controls it lies in.
constexpr Rect BoundsInWindow(std::span<const Place> places, std::string_view name) {
    Rect bounds = BoundsOf(places, name);
    for (std::string_view parent = PlaceOf(places, name).Parent; parent != MainWindowName && parent != AboutWindowName;
         parent = PlaceOf(places, parent).Parent) {
        const Rect outer = BoundsOf(places, parent);
        bounds.Left += outer.Left;
        bounds.Top += outer.Top;
    }
    return bounds;
}

// Hand-worked checks on tables of their own, so that the real tables can change without touching them.
namespace checks {
inline constexpr Place Nested[] = {
    {"Outer", "Form1", {10, 20, 100, 100}},
    {"Inner", "Outer", {1, 2, 50, 50}},
    {"Leaf", "Inner", {3, 4, 5, 6}},
};
static_assert(BoundsInWindow(Nested, "Leaf") == Rect{14, 26, 5, 6});
}  // namespace checks

// The pixels of a picture of `pictureSize`, shown shrunk into the whole of `shown`, that the rectangle
// `spot` lies over, each at least in part; `spot` and `shown` in the same coordinates. Column x of
// `shown` shows the picture from x · p / s up to (x + 1) · p / s, p and s being the picture's and the
// shown widths; the same for the rows.
constexpr Rect PicturePixelsUnder(Rect spot, Rect shown, Size pictureSize) {
    const auto first = [](int shownPixel, int pictureLength, int shownLength) {
        return shownPixel * pictureLength / shownLength;
    };
    const auto pastLast = [](int shownPixel, int pictureLength, int shownLength) {
        return (shownPixel * pictureLength + shownLength - 1) / shownLength;
    };
    const int left = first(spot.Left - shown.Left, pictureSize.Width, shown.Width);
    const int top = first(spot.Top - shown.Top, pictureSize.Height, shown.Height);
    const int right = pastLast(spot.Right() - shown.Left, pictureSize.Width, shown.Width);
    const int bottom = pastLast(spot.Bottom() - shown.Top, pictureSize.Height, shown.Height);
    return {left, top, right - left, bottom - top};
}

// 289 x 49 shown as 273 x 46 at (2, 2): (30, 30)-(133, 42) shows 29.6 to 138.7 across, 29.8 to 42.6 down.
static_assert(PicturePixelsUnder({30, 30, 103, 12}, {2, 2, 273, 46}, {289, 49}) == Rect{29, 29, 110, 14});
// Unshrunk, the picture pixels are the spot's own.
static_assert(PicturePixelsUnder({5, 6, 7, 8}, {0, 0, 20, 20}, {20, 20}) == Rect{5, 6, 7, 8});

// The pixels of the banner picture that the hot spot `hotSpot` (Image2 to Image5, in Panel3) lies over,
// Image1 showing the banner in the whole of its rectangle. The banner drawing keeps each text part
// inside these pixels, and the tests check that the parts are there.
constexpr Rect BannerPixelsUnder(std::string_view hotSpot) {
    return PicturePixelsUnder(BoundsOf(MainWindowPlaces, hotSpot), BoundsOf(MainWindowPlaces, "Image1"),
                              BannerPictureSize);
}

}  // namespace tarnvell::geometry
