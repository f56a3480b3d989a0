#!/usr/bin/env bash
# What a screen reader reads of the real program: the program runs on an X server of its own, in a
# D-Bus session of its own where the accessibility bus (AT-SPI) starts on demand, with Qt's
# accessibility bridge on; accessible_tree.py reads its tree with pyatspi and checks names, roles and
# actions.
#   accessibility.sh TARNVELL SUPPORT_ADDRESS
# Exit status 77 (skipped) when Xvfb, xdotool, dbus-run-session, at-spi2-core or python3-pyatspi is
# missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${!#}" != --in-session ]]; then
  for tool in Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps test)"; exit 77; }
  done
  [[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
  exec dbus-run-session -- "$here/../../tools/with-xvfb" bash "$0" "$@" --in-session
fi

program=$1
address=$2
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
pid=
cleanup() {
  [[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$program" >"$work/program.log" 2>&1 &
pid=$!
status=0
/usr/bin/python3 "$here/accessible_tree.py" "$pid" "$address" || status=$?
if ((status != 0)); then
  echo "--- program output:" >&2
  cat "$work/program.log" >&2
fi
exit "$status"
