#!/usr/bin/env bash
# Both programs answer --version with their name and the project's version, and `tarnvell --help`
# prints its usage and ends without a display (no DISPLAY, no WAYLAND_DISPLAY: opening a window would
# fail).
#   command_line.sh TARNVELL TARNVELL_CONVERT VERSION
set -uo pipefail
window=$1
converter=$2
version=$3

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# Runs a program with an empty environment but PATH, and with a time limit, so that a window that opens
# after all cannot hang the test.
run() { timeout 10 env -i PATH="$PATH" QT_QPA_PLATFORM=xcb "$@"; }

for case in "$window tarnvell" "$converter tarnvell-convert"; do
  read -r program name <<<"$case"
  out=$(run "$program" --version 2>&1)
  status=$?
  [[ $status -eq 0 ]] || fail "$name --version: status $status"
  [[ "$out" == "$name $version" ]] || fail "$name --version printed '$out', not '$name $version'"
done

for option in --help -h; do
  out=$(run "$window" "$option" 2>/dev/null)
  status=$?
  [[ $status -eq 0 ]] || fail "tarnvell $option: status $status (did it try to open the window?)"
  [[ "$out" == "Usage: tarnvell "* ]] || fail "tarnvell $option printed: $out"
  [[ "$out" == *"--version"* ]] || fail "tarnvell $option does not mention --version"
done

((failures == 0)) || exit 1
echo "--version of both programs: $version; tarnvell --help without a display"
