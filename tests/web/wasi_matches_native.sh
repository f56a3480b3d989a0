#!/usr/bin/env bash
# The WebAssembly converter, run under Node, must give byte for byte what the native converter gives:
# for every graduation, every 0.01 °C from 1 °C below its range to 1 °C above, and a grid of 20000
# signals across its signal range and a little beyond, both read from standard input; standard output,
# standard error and the exit status are compared.
# The platinum sensors, the other units, a reference junction, tables and refused texts as well; then
# what the runner passes through: the locale's decimal separator, argument bytes that are not UTF-8,
# closed standard streams, pipes that are slow, non-blocking or whose reader goes away, and a failure
# to reserve the module's memory.
#   wasi_matches_native.sh NATIVE_CONVERTER WASM_CONVERTER WASI_RUNNER
# Exits with 77 (skipped) when everything else compares equal but the de_DE.UTF-8 locale is missing.
set -uo pipefail
native=$1
wasm=$2
runner=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

failures=0
# Judges the outputs left in $work by one case of compare or compare_line.
verdict() {  # NAME NATIVE_STATUS WASM_STATUS
  local name=$1 nativeStatus=$2 wasmStatus=$3
  local lines=0 texts=""
  [[ -s "$work/input" ]] && lines=$(wc -l <"$work/input") && texts="$lines texts, "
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
    echo "ok   $name: ${texts}status $nativeStatus"
  fi
}

compare() {  # NAME ARGUMENT... < input
  local name=$1
  shift
  cat >"$work/input"
  "$native" "$@" <"$work/input" >"$work/native.out" 2>"$work/native.err"
  local nativeStatus=$?
  node "$runner" "$wasm" "$@" <"$work/input" >"$work/wasm.out" 2>"$work/wasm.err"
  verdict "$name" "$nativeStatus" $?
}

# Runs a command line once for each converter, with its own redirections and pipes: in it, "convert"
# stands for the converter ("${converter[@]}" for a command such as env), and "convert_nonblocking" runs the WebAssembly one with standard input and
# output made non-blocking first, as another program sharing them may leave them (the native
# converter, a C program expecting blocking streams as cat does, gets them as they are).
compare_line() {  # NAME COMMAND_LINE
  local name=$1 line=$2
  : >"$work/input"
  convert() { "${converter[@]}" "$@"; }
  converter=("$native")
  convert_nonblocking() { "$native" "$@"; }
  eval "$line" >"$work/native.out" 2>"$work/native.err"
  local nativeStatus=$?
  converter=(node "$runner" "$wasm")
  convert_nonblocking() {
    python3 -c 'import fcntl, os, sys
for fd in (0, 1):
    fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) | os.O_NONBLOCK)
os.execvp(sys.argv[1], sys.argv[1:])' "${converter[@]}" "$@"
  }
  eval "$line" >"$work/wasm.out" 2>"$work/wasm.err"
  verdict "$name" "$nativeStatus" $?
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

# The graduations by their equations, the sensitivity, SPRTs, thermistors and transmitters.
for designation in S B K PT100 CU50; do
  temperatures -275 1825 0.61 | compare "$designation by its equation" "$designation" --method equation --to-signal
done
awk 'BEGIN { for (m = -10; m <= 80; m += 0.0071) printf "%.4f\n", m }' | compare "E by its equation, signals" E --method equation --to-temperature
awk 'BEGIN { for (m = -0.01; m <= 14; m += 0.0013) printf "%.4f\n", m }' | compare "B by its equation, signals" B --method equation --to-temperature
temperatures -275 1400 0.83 | compare "K sensitivity by its equation in °F" K --method equation --sensitivity --unit F
temperatures -275 1400 0.83 | compare "K sensitivity by its table" K --sensitivity
compare "a table by the equation with its sensitivity" T --method equation --table --step 0.5 --sensitivity --csv </dev/null
temperatures -40 970 0.41 | compare "SPRT subrange 6" SPRT:25.5,6,-1.8e-4,2.5e-5,-1.2e-6,4.1e-5 --to-signal
awk 'BEGIN { for (r = 5; r <= 120; r += 0.0173) printf "%.6f\n", r }' | compare "SPRT subrange 4, resistances" SPRT:25.5,4,-1.2e-4,-2.3e-5 --to-temperature
temperatures -60 155 0.13 | compare "thermistor by Steinhart-Hart" NTC:1.288e-3,2.356e-4,9.557e-8 --to-signal
awk 'BEGIN { for (r = 50; r <= 400000; r *= 1.0031) printf "%.4f\n", r }' | compare "thermistor by beta, resistances" NTC-BETA:10000,3950 --to-temperature
awk 'BEGIN { for (i = 30; i <= 220; i += 0.037) printf "%.3f\n", i / 10 }' | compare "transmitter, currents to temperatures" K --transmitter 0,400 --from-current
awk 'BEGIN { for (i = 30; i <= 220; i += 0.037) printf "%.3f\n", i / 10 }' | compare "transmitter, currents to signals" K --transmitter 0,400 --current-to-signal --reference-junction 20
temperatures -100 500 0.77 | compare "transmitter, temperatures to currents" PT100 --transmitter -88,145 --to-current

# Texts that are no numbers and options that are refused take the error paths.
printf '%s\n' abc 1e9999 '' ' 12 ' 1,5 -0 | compare "refused texts" K --to-signal
compare "unknown option" K --to-nowhere </dev/null

# The decimal separator of the locale, as the C library resolves LC_ALL, LC_NUMERIC and LANG (an empty
# variable counts as unset, an unknown locale as C).
skipped=0
if [[ $(LC_ALL=de_DE.UTF-8 "$native" K --to-signal 100,5 2>/dev/null) != 4,11687 ]]; then
  echo "skip the comma locale's cases: de_DE.UTF-8 is not installed"
  skipped=1
else
  compare_line "a comma locale from LANG" 'LC_ALL= LANG=de_DE.UTF-8 convert K --to-signal 100,5 100.5'
  compare_line "a comma locale, texts read" \
    "printf '%s\n' 100,5 -3,25 1.5 '' 2000 | LC_ALL= LANG=de_DE.UTF-8 convert K --to-signal"
  compare_line "a comma locale, the catalogue" 'LC_ALL=de_DE.UTF-8 convert --list --unit F'
  compare_line "a comma locale, a table" 'LC_ALL=de_DE.UTF-8 convert pt1000 --table --from -10 --to 10 --step 0,5'
  compare_line "LC_NUMERIC before LANG" 'LC_ALL= LANG=C.UTF-8 LC_NUMERIC=de_DE.UTF-8 convert K --to-temperature 4,0962'
  compare_line "LC_ALL before LC_NUMERIC" 'LC_ALL=C.UTF-8 LC_NUMERIC=de_DE.UTF-8 convert K --to-temperature 4,0962 4.0962'
  compare_line "LC_NUMERIC of C under a comma LANG" 'LC_ALL= LANG=de_DE.UTF-8 LC_NUMERIC=C convert K --to-signal 100.5'
  compare_line "--separator over the locale" 'LC_ALL=de_DE.UTF-8 convert K --separator . --to-signal 100.5'
fi
# (through env: assigning an unknown locale in the shell makes bash itself warn)
compare_line "an unknown locale" 'env LC_ALL=xx_XX.UTF-8 "${converter[@]}" K --to-signal 100.5 100,5'

# Arguments are passed as the bytes they are: a byte that is not UTF-8 is written out as it came, and
# escaped in a message.
compare_line "argument bytes that are not UTF-8" $'convert K --to-signal 5000 1\xfe --out-of-range \xfe'
compare_line "a sensor name that is not UTF-8" $'convert K\xc3 --to-signal 100'

# Closed standard streams fail as they do natively; /dev/null is no closed stream.
compare_line "standard output closed" 'convert K --to-signal 100 >&-'
compare_line "standard input closed" 'convert K --to-signal <&-'
compare_line "standard error closed, a text refused" 'convert K --to-signal 100 abc 2>&-'
compare_line "standard error closed, every text converted" 'convert K --to-signal 100 2>&-'
compare_line "output to /dev/null" 'convert K --to-signal 100 abc >/dev/null'
compare_line "input from /dev/null" 'convert K --to-signal </dev/null; echo "status $?"'

# Pipes: a reader slower than the output, input that arrives slowly, the same on streams that another
# program left non-blocking, and a reader that goes away, which ends the run quietly by SIGPIPE.
compare_line "a slow reader" 'seq 1 200000 | convert K --to-signal | (sleep 0.5; cat)'
compare_line "slow input" '(for i in 100 200 300; do echo $i; sleep 0.3; done) | convert K --to-signal'
compare_line "non-blocking streams, a slow reader" \
  'seq 1 200000 | convert_nonblocking K --to-signal | (sleep 0.5; cat)'
compare_line "non-blocking streams, slow input" \
  '(for i in 100 abc 300; do echo $i; sleep 0.3; done) | convert_nonblocking K --to-signal'
compare_line "a reader that goes away" 'seq 1 200000 | convert K --to-signal | head -1; echo "status ${PIPESTATUS[1]}"'

# Node cannot reserve the module's memory: one line, worded as the native converter's, and status 3.
(ulimit -v 4000000 && exec node "$runner" "$wasm" K --to-signal 100) >"$work/wasm.out" 2>"$work/wasm.err"
status=$?
if [[ $status == 3 && ! -s "$work/wasm.out" && $(<"$work/wasm.err") == "tarnvell-convert: out of memory" ]]; then
  echo "ok   no memory for the module: status 3"
else
  echo "FAIL no memory for the module: status $status, standard error:"
  head -3 "$work/wasm.err"
  failures=$((failures + 1))
fi

((failures == 0)) || { echo "$failures comparisons differ"; exit 1; }
((skipped == 0)) || exit 77
echo "all comparisons equal"
