#!/usr/bin/env bash
# The installed window program on an X server of its own: its window belongs to the menu entry, it
# converts what is typed into either field, "关于" opens the About window and "确定" closes it, and
# "退出" ends the program.
#   installed_window.sh /usr/bin/tarnvell /usr/share/applications/org.tarnvell.Tarnvell.desktop \
#       BUILD/window_geometry.sh
# The points clicked and the About window's size come from the window geometry file that the build of the
# package wrote. Exit status 77 (skipped) when the X tools are not installed.
set -euo pipefail

source "$(dirname "$0")/../windows/real_window_driver.sh"
[[ "${!#}" == --on-display ]] || run_on_own_display "$0" "$@"
binary=$1
desktop=$2
load_window_geometry "$3"
about_size="${Form2_client_size[0]} x ${Form2_client_size[1]}"

start_program "$binary"

# Task bars and docks put a window under the menu entry whose StartupWMClass is the window's class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
window_class=$(xprop -id "$window" WM_CLASS)
[[ -n "$entry_class" && "$window_class" == *", \"$entry_class\"" ]] \
  || fail "the window's $window_class does not match the entry's StartupWMClass=$entry_class"
echo "window class matches the menu entry: $window_class"
icons=$(xprop -id "$window" _NET_WM_ICON)
[[ "$icons" == *"Icon (16 x 16)"* ]] || fail "the window shows no 16 × 16 icon"

convert_both_ways

# The About window opens from "关于" and hides again with "确定"; the main window keeps its fields.
xdotool mousemove --window "$window" "${Form1_SpeedButton1_centre[@]}" click 1
about_window=$(find_window '关于')
[[ -n "$about_window" ]] || fail "no window titled 关于 appeared after 关于"
[[ "$(size_of "$about_window")" == "$about_size" ]] || fail "the About window is $(size_of "$about_window"), not $about_size"
xdotool mousemove --window "$about_window" "${Form2_SpeedButton1_centre[@]}" click 1
expect_gone '关于'
echo "About window $about_window opened by 关于 and closed by 确定"
expect_field "${Form1_Edit1_centre[@]}" 146.2972

quit_program
