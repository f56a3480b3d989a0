#!/usr/bin/env bash
# Runs the converter on one golden case and compares its output, errors and exit status.
#   run_golden.sh CONVERTER CASE_DIRECTORY
# A case directory holds: args (one argument per line), optionally stdin, stdout, optionally stderr
# (empty when absent), status, optionally env (VAR=VALUE lines) and optionally needs-locale (a locale
# name; the case is skipped with status 77 when that locale is not installed).
set -uo pipefail
converter=$1
case_dir=$2

if [[ -f "$case_dir/needs-locale" ]]; then
  wanted=$(<"$case_dir/needs-locale")
  # locale -a spells de_DE.UTF-8 as de_DE.utf8
  normalised=$(tr '[:upper:]' '[:lower:]' <<<"${wanted//-/}")
  if ! locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d - | grep -qxF "$normalised"; then
    echo "locale $wanted is not installed: skipped"
    exit 77
  fi
fi

args=()
while IFS= read -r line || [[ -n "$line" ]]; do args+=("$line"); done <"$case_dir/args"
environment=(LC_ALL=C.UTF-8)
if [[ -f "$case_dir/env" ]]; then
  while IFS= read -r line || [[ -n "$line" ]]; do environment+=("$line"); done <"$case_dir/env"
fi
input=/dev/null
[[ -f "$case_dir/stdin" ]] && input="$case_dir/stdin"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -i PATH="$PATH" "${environment[@]}" "$converter" "${args[@]}" <"$input" >"$work/stdout" 2>"$work/stderr"
echo $? >"$work/status"
expected_stderr=/dev/null
[[ -f "$case_dir/stderr" ]] && expected_stderr="$case_dir/stderr"

failed=0
diff -u "$case_dir/stdout" "$work/stdout" || failed=1
diff -u "$expected_stderr" "$work/stderr" || failed=1
diff -u "$case_dir/status" "$work/status" || failed=1
exit $failed
