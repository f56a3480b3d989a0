#!/usr/bin/env bash
# Start-up time and peak memory of the real program, in a real window on a private X server.
#   bench/window_startup.sh [PATH/TO/tarnvell] [RUNS]
# For each run: the time from launching the program to the X server mapping its window (the first
# MapNotify, seen by xev on the root window), and the peak resident memory (VmHWM) after the window has
# converted a few typed values both ways. Prints every run, then the median, fastest and slowest.
# Targets: window within 100 ms, peak resident memory under 45 MB. Needs xvfb, x11-utils, xdotool.
#
# The points it clicks come from the window geometry file that the build writes from the window geometry
# table (window_geometry.sh at the top of the build folder, built with the tests or the benchmarks). It is
# taken from the build folder that holds the program: the nearest folder above the binary with a
# CMakeCache.txt. TARNVELL_WINDOW_GEOMETRY=FILE names another.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=${1:-$here/../build/release/app/tarnvell}
runs=${2:-10}
[[ -x "$binary" ]] || { echo "no program at $binary (build it first: cmake --build build/release)" >&2; exit 2; }

# The build folder of the binary: the nearest folder above it that holds a CMakeCache.txt.
build_folder_of() {
  local folder
  folder=$(dirname "$(realpath "$1")")
  while [[ "$folder" != / && ! -f "$folder/CMakeCache.txt" ]]; do folder=$(dirname "$folder"); done
  [[ -f "$folder/CMakeCache.txt" ]] && echo "$folder"
}
if [[ -z "${TARNVELL_WINDOW_GEOMETRY:-}" ]]; then
  build=$(build_folder_of "$binary") || { echo "$binary lies in no CMake build folder: set TARNVELL_WINDOW_GEOMETRY" >&2; exit 2; }
  export TARNVELL_WINDOW_GEOMETRY=$build/window_geometry.sh
fi
[[ -r "$TARNVELL_WINDOW_GEOMETRY" ]] \
  || { echo "no window geometry at $TARNVELL_WINDOW_GEOMETRY (build the folder with the tests or benchmarks)" >&2; exit 2; }
# shellcheck source=/dev/null
source "$TARNVELL_WINDOW_GEOMETRY"

if [[ "${3:-}" != --on-display ]]; then
  exec "$here/../tools/with-xvfb" bash "$0" "$(realpath "$binary")" "$runs" --on-display
fi

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
mkdir -m 700 "$workdir/runtime"

# One launch: prints "milliseconds-to-window peak-kB".
measure_once() {
  local events="$workdir/events" program window mapped start line
  rm -f "$events"
  mkfifo "$events"
  stdbuf -oL xev -root -event substructure >"$events" &
  local watcher=$!
  exec 4<"$events"
  sleep 0.2  # let xev select its events before the program starts

  start=$EPOCHREALTIME
  LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$workdir/runtime" QT_QPA_PLATFORM=xcb "$binary" >/dev/null 2>&1 &
  program=$!
  mapped=
  while IFS= read -r -t 10 line <&4; do
    if [[ "$line" == MapNotify* ]]; then
      mapped=$EPOCHREALTIME
      break
    fi
  done
  kill "$watcher" 2>/dev/null || true
  exec 4<&-
  wait "$watcher" 2>/dev/null || true
  [[ -n "$mapped" ]] || { echo "the window did not appear" >&2; kill "$program"; return 1; }

  # Work the window a little, so that the peak includes conversions, then read the peak and quit.
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tarnvell V1\.0$' | head -n 1)
  xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" "${Form1_Edit1_centre[@]}" click 1 type --delay 10 1234.5
  xdotool mousemove --window "$window" "${Form1_Edit2_centre[@]}" click --repeat 3 --delay 60 1 type --delay 10 12.3456
  sleep 0.3
  local peak
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$program/status")
  xdotool mousemove --window "$window" "${Form1_SpeedButton2_centre[@]}" click 1
  wait "$program" || true

  awk -v s="$start" -v m="$mapped" -v p="$peak" 'BEGIN { printf "%.1f %d\n", (m - s) * 1000, p }'
}

results=()
for run in $(seq 1 "$runs"); do
  result=$(measure_once)
  results+=("$result")
  read -r ms kb <<<"$result"
  printf 'run %2d: window after %6.1f ms, peak resident %6.1f MB\n' "$run" "$ms" "$(awk -v k="$kb" 'BEGIN {print k / 1024}')"
done

printf '%s\n' "${results[@]}" | sort -n | awk '
  { ms[NR] = $1; kb[NR] = $2; if ($2 > maxkb) maxkb = $2 }
  END {
    median = (NR % 2) ? ms[(NR + 1) / 2] : (ms[NR / 2] + ms[NR / 2 + 1]) / 2
    printf "window shown: median %.1f ms, fastest %.1f ms, slowest %.1f ms (target 100 ms)\n", median, ms[1], ms[NR]
    printf "peak resident memory: at most %.1f MB over %d runs (target 45 MB)\n", maxkb / 1024, NR
  }'
