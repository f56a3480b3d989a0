#!/usr/bin/env bash
# The WebAssembly converter, run under Node, must give byte for byte what the native converter gives:
# for every graduation, every 0.01 °C from 1 °C below its range to 1 °C above, and a grid of 20000
# signals across its signal range and a little beyond, both read from standard input; standard output,
# standard error and the exit status are compared.
# The platinum sensors, the other units, a reference junction, tables and refused texts as well.
#   wasi_matches_native.sh NATIVE_CONVERTER WASM_CONVERTER WASI_RUNNER
set -uo pipefail
native=$1
wasm=$2
runner=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

failures=0
compare() {  # NAME ARGUMENT... < input
  local name=$1
  shift
  cat >"$work/input"
  "$native" "$@" <"$work/input" >"$work/native.out" 2>"$work/native.err"
  local nativeStatus=$?
  node "$runner" "$wasm" "$@" <"$work/input" >"$work/wasm.out" 2>"$work/wasm.err"
  local wasmStatus=$?
  local lines
  lines=$(wc -l <"$work/input")
  if [[ $nativeStatus != "$wasmStatus" ]]; then
    echo "FAIL $name: exit status $wasmStatus, native $nativeStatus"
    failures=$((failures + 1))
  elif ! cmp -s "$work/native.out" "$work/wasm.out" || ! cmp -s "$work/native.err" "$work/wasm.err"; then
    echo "FAIL $name: the outputs differ ($lines texts); first differences:"
    diff <(paste "$work/input" "$work/native.out") <(paste "$work/input" "$work/wasm.out") | head -5
    diff "$work/native.err" "$work/wasm.err" | head -5
    failures=$((failures + 1))
  elif [[ ! -s "$work/native.out" && ! -s "$work/native.err" ]]; then
    echo "FAIL $name: no output at all"
    failures=$((failures + 1))
  else
    echo "ok   $name: $lines texts, status $nativeStatus"
  fi
}

catalogue=$("$native" --list) || { echo "FAIL: --list"; exit 1; }
[[ -n "$catalogue" ]] || { echo "FAIL: empty catalogue"; exit 1; }
compare "--list" --list </dev/null
while IFS=$'\t' read -r index designation _ _ tmin tmax smin smax; do
  # Whole hundredths, written with two decimals (negative values too).
  awk -v from="$tmin" -v to="$tmax" 'BEGIN {
    for (i = (from - 1) * 100; i <= (to + 1) * 100; ++i) {
      a = i < 0 ? -i : i
      printf "%s%d.%02d\n", (i < 0 ? "-" : ""), int(a / 100), a % 100
    }
  }' | compare "$designation temperatures" "$index" --to-signal
  awk -v from="$smin" -v to="$smax" 'BEGIN {
    margin = (to - from) / 100; low = from - margin; high = to + margin
    for (k = 0; k <= 20000; ++k) printf "%.6f\n", low + (high - low) * k / 20000
  }' | compare "$designation signals" "$index" --to-temperature
done <<<"$catalogue"

# The platinum sensors by their equation, the other units and a reference junction, on coarser grids.
temperatures() { awk -v from="$1" -v to="$2" -v step="$3" 'BEGIN { for (t = from; t <= to; t += step) printf "%.2f\n", t }'; }
temperatures -210 860 0.37 | compare "PT1000 temperatures" PT1000 --to-signal
awk 'BEGIN { for (r = 150; r <= 4000; r += 0.0913) printf "%.4f\n", r }' | compare "PT1000 resistances" PT1000 --to-temperature
temperatures -210 860 0.37 | compare "certificate sensor" CVD-ALPHA:100,0.00385,1.5,0.1 --to-signal
temperatures -460 2500 0.29 | compare "K in °F" K --to-signal --unit F
temperatures 0 1700 0.23 | compare "S in K" S --to-signal --unit K
awk 'BEGIN { for (m = -6; m <= 50; m += 0.0037) printf "%.4f\n", m }' | compare "K with a reference junction" K --to-temperature --reference-junction 23.5
compare "a table in °F" PT100 --table --unit F --from -300 --to 1500 --step 0.5 </dev/null

# Texts that are no numbers and options that are refused take the error paths.
printf '%s\n' abc 1e9999 '' ' 12 ' 1,5 -0 | compare "refused texts" K --to-signal
compare "unknown option" K --to-nowhere </dev/null

((failures == 0)) || { echo "$failures comparisons differ"; exit 1; }
echo "all comparisons equal"
