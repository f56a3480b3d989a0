#!/usr/bin/env bash
# The real program under a locale that writes a comma (de_DE.UTF-8), typed into from the keyboard: the
# full stop key and the keypad's decimal key enter the comma, so 100.5 typed with S selected reads
# 100,5 and gives 0,64959 mV, where the full stop used to be dropped silently (1005 °C).
#   real_window_comma_locale.sh PATH/TO/tarnvell PATH/TO/window_geometry.sh
# Exit status 77 (skipped) when the X tools are not installed.
set -euo pipefail

source "$(dirname "$0")/real_window_driver.sh"
[[ "${!#}" == --on-display ]] || run_on_own_display "$0" "$@"
binary=$1
load_window_geometry "$2"

start_program "$binary" de_DE.UTF-8

xdotool mousemove --window "$window" "${Form1_Edit1_centre[@]}" click 1
xdotool type --delay 40 100.5
expect_field "${Form1_Edit2_centre[@]}" 0,64959
expect_field "${Form1_Edit1_centre[@]}" 100,5

# Over the whole text of Edit1 (Home, Shift+End): 2, the keypad's decimal key, 5.
xdotool mousemove --window "$window" "${Form1_Edit1_centre[@]}" click 1
xdotool key --delay 40 Home shift+End
xdotool type --delay 40 2
xdotool key --delay 40 KP_Decimal
xdotool type --delay 40 5
expect_field "${Form1_Edit1_centre[@]}" 2,5
expect_field "${Form1_Edit2_centre[@]}" 0,01365

quit_program
