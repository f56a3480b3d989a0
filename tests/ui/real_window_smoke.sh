#!/usr/bin/env bash
# The real program in a real window: on an X server of its own it must show Form1 at 277 × 188, convert
# a temperature typed with the keyboard, and end when "退出" is clicked.
#   real_window_smoke.sh PATH/TO/tarnvell
# The converted text is read the way a user would take it (real_window_driver.sh). Exit status 77
# (skipped) when the X tools are not installed.
set -euo pipefail

source "$(dirname "$0")/real_window_driver.sh"
[[ "${!#}" == --on-display ]] || run_on_own_display "$0" "$@"
binary=$1

start_program "$binary"

geometry=$(xwininfo -id "$window")
width=$(awk '/^ *Width:/ {print $2}' <<<"$geometry")
height=$(awk '/^ *Height:/ {print $2}' <<<"$geometry")
[[ "$width x $height" == "277 x 188" ]] || fail "the window is $width x $height, not 277 x 188"
echo "window $window: $width x $height"

# S is selected at start: 100 °C is 0.6459 mV.
xdotool mousemove --window "$window" "${edit1[@]}" click 1
xdotool type --delay 40 100
expect_field "${edit2[@]}" 0.6459
expect_field "${edit1[@]}" 100

# And back: 1 mV is 146.2972 °C. The triple click left Edit2's text selected, so the typing replaces it.
xdotool mousemove --window "$window" "${edit2[@]}" click --repeat 3 --delay 60 1
xdotool type --delay 40 1
expect_field "${edit1[@]}" 146.2972

quit_program
