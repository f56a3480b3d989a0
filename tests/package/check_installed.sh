#!/usr/bin/env bash
# What an installation put where under ROOT/usr ("/" for the installed package, a DESTDIR otherwise):
# the two programs, the menu entry, the icon at every size of the hicolor theme and as SVG, the
# AppStream metainfo, the entry and the metainfo passing their validators without a remark, the two
# manual pages, the converter's bash completion, and the copyright file and Debian changelog, the
# copyright's terms being the ones the metainfo names.
#   check_installed.sh ROOT
# Exit status 77 (skipped) when desktop-file-validate, appstreamcli or file is not installed.
set -euo pipefail

usr=${1%/}/usr
id=org.tarnvell.Tarnvell

for tool in desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps test)"; exit 77; }
done

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

for program in tarnvell tarnvell-convert; do
  [[ -x "$usr/bin/$program" ]] || fail "$usr/bin/$program is missing or not executable"
done

desktop=$usr/share/applications/$id.desktop
if [[ -f "$desktop" ]]; then
  remarks=$(desktop-file-validate "$desktop" 2>&1) || true
  [[ -z "$remarks" ]] || fail "desktop-file-validate: $remarks"
  exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [[ -n "$exec_program" && -x "$usr/bin/$exec_program" ]] || fail "the entry starts '$exec_program', which is not in $usr/bin"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [[ "$icon" == "$id" ]] || fail "the entry's icon is '$icon', not $id"
else
  fail "no menu entry $desktop"
fi

# Each PNG must have the size of the folder it is in: a desktop takes the folder's word for it.
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  kind=$(file -b "$png" 2>&1) || true
  [[ "$kind" == "PNG image data, $size x $size, "* ]] || fail "$png: $kind"
done
svg=$usr/share/icons/hicolor/scalable/apps/$id.svg
kind=$(file -b "$svg" 2>&1) || true
[[ "$kind" == "SVG Scalable Vector Graphics image"* ]] || fail "$svg: $kind"

metainfo=$usr/share/metainfo/$id.metainfo.xml
remarks=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) || fail "appstreamcli validate: $remarks"

for program in tarnvell tarnvell-convert; do
  page=$usr/share/man/man1/$program.1.gz
  kind=$(file -b "$page" 2>&1) || true
  [[ "$kind" == "gzip compressed data"* ]] || fail "$page: $kind"
done
[[ -f "$usr/share/bash-completion/completions/tarnvell-convert" ]] || fail "no bash completion for tarnvell-convert"
kind=$(file -b "$usr/share/doc/tarnvell/changelog.Debian.gz" 2>&1) || true
[[ "$kind" == "gzip compressed data"* ]] || fail "changelog.Debian.gz: $kind"
copyright=$usr/share/doc/tarnvell/copyright
terms=$(sed -n 's/^License: //p' "$copyright" 2>/dev/null | sort -u)
project_license=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo")
[[ -n "$terms" && "$project_license" == "LicenseRef-$terms" ]] \
  || fail "the copyright file's terms '$terms' are not the metainfo's project_license '$project_license'"

((failures == 0)) || exit 1
echo "installed under $usr: programs, menu entry, icons at 8 sizes and SVG, metainfo, manual pages," \
     "bash completion, copyright and changelog"
