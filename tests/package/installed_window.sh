#!/usr/bin/env bash
# The installed window program on an X server of its own: its window belongs to the menu entry, it
# converts what is typed into either field, and "退出" ends it.
#   installed_window.sh /usr/bin/tarnvell /usr/share/applications/org.tarnvell.Tarnvell.desktop
# Exit status 77 (skipped) when the X tools are not installed.
set -euo pipefail

source "$(dirname "$0")/../ui/real_window_driver.sh"
[[ "${!#}" == --on-display ]] || run_on_own_display "$0" "$@"
binary=$1
desktop=$2

start_program "$binary"

# Task bars and docks put a window under the menu entry whose StartupWMClass is the window's class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
window_class=$(xprop -id "$window" WM_CLASS)
[[ -n "$entry_class" && "$window_class" == *", \"$entry_class\"" ]] \
  || fail "the window's $window_class does not match the entry's StartupWMClass=$entry_class"
echo "window class matches the menu entry: $window_class"
icons=$(xprop -id "$window" _NET_WM_ICON)
[[ "$icons" == *"Icon (16 x 16)"* ]] || fail "the window shows no 16 × 16 icon"

# S is selected at start: 100 °C is 0.6459 mV; 1 mV is 146.2972 °C.
xdotool mousemove --window "$window" "${edit1[@]}" click 1
xdotool type --delay 40 100
expect_field "${edit2[@]}" 0.6459
expect_field "${edit1[@]}" 100

# Reading Edit2 again selects its whole text, so the typing replaces it.
xdotool mousemove --window "$window" "${edit2[@]}" click --repeat 3 --delay 60 1
xdotool type --delay 40 1
expect_field "${edit1[@]}" 146.2972

quit_program
