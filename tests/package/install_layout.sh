#!/usr/bin/env bash
# `cmake --install` of this build into a scratch root, as a package build does it: every file in its
# place (check_installed.sh). Needs no root.
#   install_layout.sh BUILD_DIR CMAKE
set -euo pipefail

build=$1
cmake=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$root.log" 2>&1 || { cat "$root.log" >&2; rm -f "$root.log"; exit 1; }
rm -f "$root.log"
bash "$(dirname "$0")/check_installed.sh" "$root"
