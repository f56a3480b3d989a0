# Sourced by the tests that drive the real program from outside on an X server of their own
# (real_window_smoke.sh here, tests/package/installed_window.sh): start the program and find its window,
# read a field's text the way a user would take it, and end the program with "退出".
#
# A field's text is read through the X primary selection: a triple click selects the whole field, which
# puts its text there.

# Runs the calling script again on a private X server (tools/with-xvfb), with --on-display appended to
# its arguments; exit status 77 (skipped) when an X tool is missing. Call it as
#   [[ "${!#}" == --on-display ]] || run_on_own_display "$0" "$@"
run_on_own_display() {
  local tool
  for tool in Xvfb xdotool xwininfo xprop xclip; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps test)"; exit 77; }
  done
  exec "$(dirname "${BASH_SOURCE[0]}")/../../tools/with-xvfb" bash "$@" --on-display
}

# Reads where the controls are from the bash file that the build writes from the window geometry table
# (window_geometry.sh at the top of the build folder, written by tools/window_geometry): each window's
# client size, e.g. Form1_client_size=(277 188), and each control's rectangle in its window's client
# area and the point to click it at, e.g. Form1_Edit1_centre=(48 109) and Form2_SpeedButton1_centre
# for the About window's "确定".
load_window_geometry() {
  [[ -r "$1" ]] || fail "no window geometry at '$1' (the build writes it: cmake --build BUILD)"
  # shellcheck source=/dev/null
  source "$1"
}

driver_dir=
program=
window=
stop_program() {
  if [[ -n "$program" ]] && kill -0 "$program" 2>/dev/null; then kill "$program" 2>/dev/null || true; fi
  [[ -z "$driver_dir" ]] || rm -rf "$driver_dir"
}
trap stop_program EXIT

fail() {
  echo "FAILED: $*" >&2
  if [[ -n "$driver_dir" ]]; then
    echo "--- program output:" >&2
    cat "$driver_dir/program.log" >&2 || true
  fi
  exit 1
}

# Starts the program at the path $1 under a fixed locale ($2, C.UTF-8 unless given) and waits until its
# main window shows; sets $program (the process) and $window (the X window), and gives the window the focus.
start_program() {
  driver_dir=$(mktemp -d)
  mkdir -m 700 "$driver_dir/runtime"
  LC_ALL=${2:-C.UTF-8} XDG_RUNTIME_DIR="$driver_dir/runtime" QT_QPA_PLATFORM=xcb "$1" >"$driver_dir/program.log" 2>&1 &
  program=$!
  window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tarnvell V1\.0$' | head -n 1) || true
  [[ -n "$window" ]] || fail "no window titled 'Tarnvell V1.0' appeared"
  xdotool windowfocus --sync "$window"
}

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

# Converts both ways with S, selected at start: 100 °C typed into Edit1 is 0.6459 mV, and 1 mV typed
# into Edit2 is 146.2972 °C.
convert_both_ways() {
  xdotool mousemove --window "$window" "${Form1_Edit1_centre[@]}" click 1
  xdotool type --delay 40 100
  expect_field "${Form1_Edit2_centre[@]}" 0.6459
  expect_field "${Form1_Edit1_centre[@]}" 100
  # Reading Edit2 again selects its whole text, so the typing replaces it.
  xdotool mousemove --window "$window" "${Form1_Edit2_centre[@]}" click --repeat 3 --delay 60 1
  xdotool type --delay 40 1
  expect_field "${Form1_Edit1_centre[@]}" 146.2972
}

# Clicks "退出", which closes the main window, and that must end the program with status 0, whatever
# other window of the program is shown.
quit_program() {
  xdotool mousemove --window "$window" "${Form1_SpeedButton2_centre[@]}" click 1
  for _ in $(seq 1 50); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program" 2>/dev/null && fail "the program is still running after 退出"
  local status=0
  wait "$program" || status=$?
  program=
  [[ $status -eq 0 ]] || fail "the program ended with status $status"
  echo "the program ended with status 0 after 退出"
}
