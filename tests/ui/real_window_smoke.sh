#!/usr/bin/env bash
# The real program in a real window: on an X server of its own it must show Form1 at 277 × 188, convert
# a temperature typed with the keyboard, and end when "退出" is clicked.
#   real_window_smoke.sh PATH/TO/tarnvell
# The converted text is read the way a user would take it: a triple click selects the whole field, which
# puts it into the X primary selection. Exit status 77 (skipped) when the X tools are not installed.
set -euo pipefail

binary=$1
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${2:-}" != --on-display ]]; then
  for tool in Xvfb xdotool xwininfo xclip; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps test)"; exit 77; }
  done
  exec "$here/../../tools/with-xvfb" bash "$0" "$binary" --on-display
fi

workdir=$(mktemp -d)
program=
cleanup() {
  if [[ -n "$program" ]] && kill -0 "$program" 2>/dev/null; then kill "$program" 2>/dev/null || true; fi
  rm -rf "$workdir"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  echo "--- program output:" >&2
  cat "$workdir/program.log" >&2 || true
  exit 1
}

mkdir -m 700 "$workdir/runtime"
LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$workdir/runtime" QT_QPA_PLATFORM=xcb "$binary" >"$workdir/program.log" 2>&1 &
program=$!

window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tarnvell V1\.0$' | head -n 1) || true
[[ -n "$window" ]] || fail "no window titled 'Tarnvell V1.0' appeared"

geometry=$(xwininfo -id "$window")
width=$(awk '/^ *Width:/ {print $2}' <<<"$geometry")
height=$(awk '/^ *Height:/ {print $2}' <<<"$geometry")
[[ "$width x $height" == "277 x 188" ]] || fail "the window is $width x $height, not 277 x 188"
echo "window $window: $width x $height"

xdotool windowfocus --sync "$window"

# Where the fields are inside the window: Panel1 at (0, 50), Panel2 at (1, 1) in it, Edit1 at (4, 48)
# and Edit2 at (4, 73) in Panel2, each 86 × 20; "退出" at (76, 102), 54 × 25.
edit1=(48 109)
edit2=(48 134)
quit=(104 165)

# Reads a field's whole text through the primary selection.
read_field() {
  xdotool mousemove --window "$window" "$1" "$2" click --repeat 3 --delay 60 1
  timeout 5 xclip -o -selection primary 2>/dev/null || true
}

# Polls until a field shows the expected text.
expect_field() {
  local x=$1 y=$2 expected=$3 shown=
  for _ in $(seq 1 25); do
    shown=$(read_field "$x" "$y")
    [[ "$shown" == "$expected" ]] && { echo "field at ($x, $y) shows $shown"; return 0; }
    sleep 0.2
  done
  fail "the field at ($x, $y) shows '$shown', expected '$expected'"
}

# S is selected at start: 100 °C is 0.6459 mV.
xdotool mousemove --window "$window" "${edit1[@]}" click 1
xdotool type --delay 40 100
expect_field "${edit2[@]}" 0.6459
expect_field "${edit1[@]}" 100

# And back: 1 mV is 146.2972 °C. The triple click left Edit2's text selected, so the typing replaces it.
xdotool mousemove --window "$window" "${edit2[@]}" click --repeat 3 --delay 60 1
xdotool type --delay 40 1
expect_field "${edit1[@]}" 146.2972

# "退出" closes the main window, and that ends the program.
xdotool mousemove --window "$window" "${quit[@]}" click 1
for _ in $(seq 1 50); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program is still running after 退出"
status=0
wait "$program" || status=$?
program=
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "the program ended with status 0 after 退出"
