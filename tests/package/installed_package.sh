#!/usr/bin/env bash
# The Debian package as a user gets it: built from this build with CPack, installed with apt (which
# pulls its dependencies) after lintian found neither an error nor a warning in it, then the files in
# their places, the installed converter, and the installed
# window on an X server of its own. Afterwards the package is purged, and with it whatever its
# installation pulled in, so that the machine is left as it was.
#   installed_package.sh BUILD_DIR CPACK
# Exit status 77 (skipped) when not run as root, when apt-get or the X tools are missing, when a
# tarnvell package is installed already (a developer's own copy is left alone), or when apt cannot
# fetch the dependencies even after updating its package lists. (Under CI the test command fails on a
# skipped test: scripts/install-deps test provides the tools, the package lists and the locale.)
set -euo pipefail

build=$1
cpack=$2
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "skipped: $*"
  exit 77
}
[[ $(id -u) -eq 0 ]] || skip "installing a package needs root"
command -v apt-get >/dev/null || skip "apt-get is not installed"
for tool in Xvfb xdotool xwininfo xprop xclip lintian; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps test)"
done
status=$(dpkg-query -W -f='${Status}' tarnvell 2>/dev/null) || true
[[ "$status" != *" installed" ]] || skip "a tarnvell package is installed on this machine already"

apt=(apt-get -y -q -o DPkg::Lock::Timeout=120)
export DEBIAN_FRONTEND=noninteractive
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }

# apt reads local packages as its own unprivileged user: the folder must be readable by others.
work=$(mktemp -d)
chmod 755 "$work"
purge=()
cleanup() {
  local status=$?
  if ((${#purge[@]})); then
    echo "purging: ${purge[*]}"
    if ! "${apt[@]}" purge "${purge[@]}" >"$work/purge.log" 2>&1; then
      cat "$work/purge.log" >&2
      echo "FAILED: could not purge ${purge[*]}" >&2
      status=1
    fi
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The installed window is driven at the points of the window geometry that this build wrote.
[[ -r "$build/window_geometry.sh" ]] || fail "no window geometry at $build/window_geometry.sh (build the tests first)"

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/tarnvell_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made no single tarnvell_*.deb: ${debs[*]}"
deb=${debs[0]}
chmod 644 "$deb"
echo "built $(basename "$deb")"

# Every remark is shown; an error or a warning fails the test.
lintian_status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
echo "lintian:"
sed 's/^/  /' "$work/lintian.log"
((lintian_status == 0)) || fail "lintian found errors or warnings in $(basename "$deb") (status $lintian_status)"

# Fetching first tells "apt cannot get the dependencies here" (skip) from "the package does not
# install" (fail). Package lists that have gone stale name versions the mirror no longer has: they are
# fetched afresh once before giving up.
if ! "${apt[@]}" install --download-only "$deb" >"$work/fetch.log" 2>&1; then
  echo "apt could not fetch the dependencies; updating its package lists and trying again"
  "${apt[@]}" update >>"$work/fetch.log" 2>&1 || true
  "${apt[@]}" install --download-only "$deb" >>"$work/fetch.log" 2>&1 \
    || { cat "$work/fetch.log"; skip "apt could not fetch the package's dependencies"; }
fi
before=$(installed_packages)
purge=(tarnvell)
if ! "${apt[@]}" install "$deb" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  fail "apt-get could not install $(basename "$deb")"
fi
pulled=$(comm -13 <(echo "$before") <(installed_packages) | grep -vx tarnvell || true)
[[ -z "$pulled" ]] || purge+=($pulled)
echo "installed with apt; dependencies it pulled in: ${pulled:-none}"

bash "$here/check_installed.sh" / || fail "the installed files are not all in place"

converted=$(/usr/bin/tarnvell-convert K --to-signal 100) || fail "tarnvell-convert ended with status $?"
[[ "$converted" == 4.0962 ]] || fail "tarnvell-convert K --to-signal 100 printed '$converted', not 4.0962"
echo "tarnvell-convert K --to-signal 100: $converted"
page=$(man -w tarnvell-convert 2>&1) || fail "man tarnvell-convert finds no page: $page"
echo "man tarnvell-convert: $page"

bash "$here/installed_window.sh" /usr/bin/tarnvell /usr/share/applications/org.tarnvell.Tarnvell.desktop \
  "$build/window_geometry.sh"
