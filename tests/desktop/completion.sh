#!/usr/bin/env bash
# The converter's bash completion as a user gets it: installed with `cmake --install` into a scratch
# prefix whose bin/ is on PATH, found there by bash-completion's own loader (which looks in
# DIR/bash-completion/completions for each DIR of XDG_DATA_DIRS, as it does in /usr/share), and asked
# to complete a table of command lines in a bash that has loaded bash-completion.
#   completion.sh BUILD_DIR CMAKE
# Exit status 77 (skipped) when bash-completion is not installed.
set -euo pipefail
build=$1
cmake=$2
loader=/usr/share/bash-completion/bash_completion
[[ -r $loader ]] || { echo "skipped: bash-completion is not installed (scripts/install-deps test)"; exit 77; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root/usr" >"$root/install.log" 2>&1 || { cat "$root/install.log" >&2; exit 1; }

# Each case: the words on the command line, the last one being completed ('' for an empty word), "|",
# and the completions expected, sorted.
cases=(
  "--to-s | --to-signal"
  "--o | --out-of-range"
  "-- | --csv --current-to-signal --from --from-current --help --list --method --out-of-range --reference-junction --sensitivity --separator --step --table --to --to-current --to-signal --to-temperature --transmitter --unit --version"
  "--se | --sensitivity --separator"
  "K --method '' | equation table"
  "K --method e | equation"
  "--method equation '' | B B1 B2 BA1 BA2 BA3 CU100 CU50 E J K N PT10 PT100 R S T"
  "'' | B B1 B2 BA1 BA2 BA3 CU100 CU50 E J K N PT10 PT100 R S T"
  "P | PT10 PT100"
  "cu | cu100 cu50"
  "--separator , pt | pt10 pt100"
  "K --separator '' | , ."
  "K --unit '' | C F K"
  "K --unit F | F"
  "K --from '' |"
  "K --reference-junction '' |"
  "K --out-of-range '' |"
  "K --transmitter '' |"
  "--transmitter 0,400 '' | B B1 B2 BA1 BA2 BA3 CU100 CU50 E J K N PT10 PT100 R S T"
  "K --tr | --transmitter"
  "K --transmitter 0,400 --f | --from --from-current"
  "K --to-signal '' |"
  "K --to-signal --ta | --table"
  "--list '' |"
  "--list -- | --method --separator --unit"
  "--list --unit K --s | --separator"
  "-- '' | B B1 B2 BA1 BA2 BA3 CU100 CU50 E J K N PT10 PT100 R S T"
  "-- K --t |"
)

script=$root/complete.sh
cat >"$script" <<'SCRIPT'
source /usr/share/bash-completion/bash_completion
# Completes the words given, as bash does on a tab after them; prints the candidates sorted on one line.
complete_line() {
  COMP_WORDS=(tarnvell-convert "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  local registration function
  registration=$(complete -p tarnvell-convert 2>/dev/null) || { _completion_loader tarnvell-convert; registration=$(complete -p tarnvell-convert); }
  function=$(sed -n 's/.*-F \([^ ]*\) .*/\1/p' <<<"$registration")
  "$function" tarnvell-convert "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ *$//'
}
SCRIPT

failures=0
for case in "${cases[@]}"; do
  words=${case%%|*}
  expected=$(echo ${case#*|})
  got=$(PATH="$root/usr/bin:$PATH" HOME="$root" XDG_DATA_DIRS="$root/usr/share" bash --norc --noprofile -c "source '$script'; complete_line $words") || true
  got=$(echo $got)
  if [[ "$got" != "$expected" ]]; then
    echo "FAILED: tarnvell-convert ${words}<TAB> gave '$got', not '$expected'" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1
echo "${#cases[@]} command lines completed as expected, by the completion found in $root/usr/share/bash-completion"
