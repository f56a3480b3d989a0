#!/usr/bin/env bash
# The manual pages as installed by `cmake --install`: `man tarnvell-convert` and `man tarnvell` find
# them, man renders them without a warning, they carry the project's version, and every option that
# a program's --help names is described in its page.
#   man_pages.sh BUILD_DIR CMAKE VERSION
# Exit status 77 (skipped) when man-db is not installed.
set -euo pipefail
build=$1
cmake=$2
version=$3
command -v man >/dev/null || { echo "skipped: man is not installed (scripts/install-deps test)"; exit 77; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root/usr" >"$root/install.log" 2>&1 || { cat "$root/install.log" >&2; exit 1; }

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
for program in tarnvell tarnvell-convert; do
  page=$(MANPATH="$root/usr/share/man" man -w "$program" 2>&1) || { fail "man -w $program: $page"; continue; }
  [[ "$page" == "$root/usr/share/man/man1/$program.1.gz" ]] || fail "man $program finds $page"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=100 MAN_KEEP_FORMATTING= man --warnings -P cat -l "$page" 2>"$root/warnings" | col -b)
  [[ ! -s "$root/warnings" ]] || fail "man $program warns: $(cat "$root/warnings")"
  [[ "$text" == *"Tarnvell $version"* ]] || fail "the page of $program does not carry the version $version"
  grep -q "^NAME" <<<"$text" && grep -q "^ *$program - " <<<"$text" || fail "the page of $program has no NAME line"
  for option in $(LC_ALL=C.UTF-8 "$root/usr/bin/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$option" <<<"$text" || fail "$program --help names $option, its manual page does not"
  done
done
((failures == 0)) || exit 1
echo "man tarnvell and man tarnvell-convert: found, rendered without warnings, every --help option described"
