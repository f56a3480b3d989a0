#!/usr/bin/env bash
# The real program in a real window: on an X server of its own it must show Form1 at its client size
# (277 × 188), convert a temperature typed with the keyboard, open a reference note from a banner hot spot
# and go on converting while it is open, show the About window at its size (305 × 219) and bring it back
# where it was left, and end when "退出" is clicked even though the About window is shown.
#   real_window_smoke.sh PATH/TO/tarnvell PATH/TO/window_geometry.sh
# The sizes and the points clicked come from the window geometry file that the build writes. The
# converted text is read the way a user would take it (real_window_driver.sh). Exit status 77 (skipped)
# when the X tools are not installed.
set -euo pipefail

source "$(dirname "$0")/real_window_driver.sh"
[[ "${!#}" == --on-display ]] || run_on_own_display "$0" "$@"
binary=$1
load_window_geometry "$2"
main_size="${Form1_client_size[0]} x ${Form1_client_size[1]}"
about_size="${Form2_client_size[0]} x ${Form2_client_size[1]}"

start_program "$binary"

[[ "$(size_of "$window")" == "$main_size" ]] || fail "the window is $(size_of "$window"), not $main_size"
echo "window $window: $main_size"

convert_both_ways

# The hot spot over the name's upper left half opens the thermocouple laws in a box of its own, which
# blocks nothing: the main window goes on converting while it is open.
xdotool mousemove --window "$window" "${Form1_Image4_centre[@]}" click 1
note=$(find_window '热电偶基本定律')
[[ -n "$note" ]] || fail "no box titled 热电偶基本定律 appeared after a click on the banner"
echo "note box $note: $(size_of "$note")"
# Out of the way: with no window manager it stays above the main window, in the middle of the screen.
xdotool windowmove --sync "$note" 0 0
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" "${Form1_Edit1_centre[@]}" click --repeat 3 --delay 60 1
xdotool type --delay 40 200
expect_field "${Form1_Edit2_centre[@]}" 1.4408
xdotool windowfocus --sync "$note"
xdotool key --clearmodifiers Return
expect_gone '热电偶基本定律'
echo "the note box closed"

# "关于" shows the About window; "确定" hides it, and "关于" brings it back where it was left.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" "${Form1_SpeedButton1_centre[@]}" click 1
about_window=$(find_window '关于')
[[ -n "$about_window" ]] || fail "no window titled 关于 appeared after 关于"
[[ "$(size_of "$about_window")" == "$about_size" ]] || fail "the About window is $(size_of "$about_window"), not $about_size"
xdotool windowmove --sync "$about_window" 20 300  # beside the main window, which it would cover
placed=$(xdotool getwindowgeometry "$about_window" | awk '/Position/ {print $2}')
xdotool mousemove --window "$about_window" "${Form2_SpeedButton1_centre[@]}" click 1
expect_gone '关于'
xdotool mousemove --window "$window" "${Form1_SpeedButton1_centre[@]}" click 1
about_again=$(find_window '关于')
[[ "$about_again" == "$about_window" ]] || fail "关于 showed window $about_again, not the About window $about_window"
shown_at=$(xdotool getwindowgeometry "$about_again" | awk '/Position/ {print $2}')
[[ "$shown_at" == "$placed" ]] || fail "the About window came back at $shown_at, not where it was left ($placed)"
echo "About window $about_window: $about_size, hidden by 确定 and shown again at $shown_at"

# "退出" closes the main window, and that ends the program, the About window shown or not.
quit_program
