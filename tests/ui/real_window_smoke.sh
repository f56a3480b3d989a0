#!/usr/bin/env bash
# The real program in a real window: on an X server of its own it must show Form1 at 277 × 188, convert
# a temperature typed with the keyboard, open a reference note from a banner hot spot and go on converting
# while it is open, show the About window at 305 × 219 and bring it back where it was left, and end when
# "退出" is clicked even though the About window is shown.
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

# Where the controls are inside the window: Panel1 at (0, 50), Panel2 at (1, 1) in it, Edit1 at (4, 48)
# and Edit2 at (4, 73) in Panel2, each 86 × 20; "关于" at (7, 102) and "退出" at (76, 102), 54 × 25.
# The banner's hot spot Image4 at (122, 3), 62 × 19, in Panel3 at (0, 0). In the About window: "确定" at
# (203, 183), 74 × 24.
edit1=(48 109)
edit2=(48 134)
about=(35 165)
quit=(104 165)
image4=(153 12)
about_ok=(240 195)

# Waits for a shown window with exactly this title and prints its id.
find_window() {
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1 || true
}

# Polls until no shown window has this title.
expect_gone() {
  for _ in $(seq 1 50); do
    [[ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]] && return 0
    sleep 0.1
  done
  fail "the window '$1' is still shown"
}

size_of() {
  xwininfo -id "$1" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w " x " h}'
}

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

# The hot spot over the name's upper left half opens the thermocouple laws in a box of its own, which
# blocks nothing: the main window goes on converting while it is open.
xdotool mousemove --window "$window" "${image4[@]}" click 1
note=$(find_window '热电偶基本定律')
[[ -n "$note" ]] || fail "no box titled 热电偶基本定律 appeared after a click on the banner"
echo "note box $note: $(size_of "$note")"
# Out of the way: with no window manager it stays above the main window, in the middle of the screen.
xdotool windowmove --sync "$note" 0 0
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" "${edit1[@]}" click --repeat 3 --delay 60 1
xdotool type --delay 40 200
expect_field "${edit2[@]}" 1.4408
xdotool windowfocus --sync "$note"
xdotool key --clearmodifiers Return
expect_gone '热电偶基本定律'
echo "the note box closed"

# "关于" shows the About window; "确定" hides it, and "关于" brings it back where it was left.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" "${about[@]}" click 1
about_window=$(find_window '关于')
[[ -n "$about_window" ]] || fail "no window titled 关于 appeared after 关于"
[[ "$(size_of "$about_window")" == "305 x 219" ]] || fail "the About window is $(size_of "$about_window"), not 305 x 219"
xdotool windowmove --sync "$about_window" 20 300  # beside the main window, which it would cover
placed=$(xdotool getwindowgeometry "$about_window" | awk '/Position/ {print $2}')
xdotool mousemove --window "$about_window" "${about_ok[@]}" click 1
expect_gone '关于'
xdotool mousemove --window "$window" "${about[@]}" click 1
about_again=$(find_window '关于')
[[ "$about_again" == "$about_window" ]] || fail "关于 showed window $about_again, not the About window $about_window"
shown_at=$(xdotool getwindowgeometry "$about_again" | awk '/Position/ {print $2}')
[[ "$shown_at" == "$placed" ]] || fail "the About window came back at $shown_at, not where it was left ($placed)"
echo "About window $about_window: 305 x 219, hidden by 确定 and shown again at $shown_at"

# "退出" closes the main window, and that ends the program, the About window shown or not.
xdotool mousemove --window "$window" "${quit[@]}" click 1
for _ in $(seq 1 50); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program is still running after 退出 (the About window is shown)"
status=0
wait "$program" || status=$?
program=
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "the program ended with status 0 after 退出"
