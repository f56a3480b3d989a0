#!/usr/bin/env bash
# Times the command-line converter as a whole process:
#  - on a file of one million temperatures, against awk doing a trivial multiplication on the same
#    file, in alternating runs;
#  - printing the full 1 °C reference table of S (-50 to 1765 °C).
#   bench/converter_timing.sh [CONVERTER] [RUNS]
# Prints each run's wall-clock seconds and the medians.
set -euo pipefail
converter=${1:-build/release/cli/tarnvell-convert}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One million temperatures with four decimals across S's range, the same file every time.
awk 'BEGIN { srand(1); for (i = 0; i < 1000000; i++) printf "%.4f\n", -50 + rand() * 1815 }' >"$work/input"

TIMEFORMAT=%R
time_of() { { time "$@" >/dev/null 2>&1; } 2>&1; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

converter_times=()
awk_times=()
for ((run = 1; run <= runs; run++)); do
  converter_times+=("$(time_of sh -c "LC_ALL=C.UTF-8 exec '$converter' S --to-signal <'$work/input'")")
  awk_times+=("$(time_of awk '{printf "%.4f\n", $1*0.04}' "$work/input")")
  echo "run $run: converter ${converter_times[-1]} s, awk ${awk_times[-1]} s"
done
echo "median over $runs runs of 1000000 lines: converter $(printf '%s\n' "${converter_times[@]}" | median) s," \
     "awk $(printf '%s\n' "${awk_times[@]}" | median) s"

table_times=()
for ((run = 1; run <= runs; run++)); do
  table_times+=("$(time_of "$converter" S --table)")
done
echo "median over $runs runs of the full 1 °C table of S: $(printf '%s\n' "${table_times[@]}" | median) s"
