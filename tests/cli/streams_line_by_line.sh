#!/usr/bin/env bash
# The converter answers each line as it arrives, before its input ends: a script can talk to it.
set -euo pipefail
converter=$1
coproc CONVERTER { LC_ALL=C.UTF-8 "$converter" K --to-signal; }
# Kept now: bash unsets CONVERTER_PID as soon as it reaps the finished converter.
converter_pid=$CONVERTER_PID
for pair in "100 4.0962" "1 0.03958" "-2.5 -0.0983"; do
  read -r typed expected <<<"$pair"
  echo "$typed" >&"${CONVERTER[1]}"
  if ! IFS= read -r -t 5 answer <&"${CONVERTER[0]}"; then
    echo "no answer to $typed within 5 s while the input stays open"
    exit 1
  fi
  [[ "$answer" == "$expected" ]] || { echo "$typed gave '$answer', expected '$expected'"; exit 1; }
done
exec {CONVERTER[1]}>&-
wait "$converter_pid"
