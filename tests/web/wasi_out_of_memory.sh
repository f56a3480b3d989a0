#!/usr/bin/env bash
# Out of memory ends the WebAssembly converter as it ends the native one: with the message
# "out of memory" and status 3, the output before it written. A line of 3 MB is read once with all
# the memory the engine gives (then the converter refuses the line as the native one does) and once
# with at most 2 MiB (V8's --wasm-max-mem-pages), which the line's buffer and its message exceed.
#   wasi_out_of_memory.sh NATIVE_CONVERTER WASM_CONVERTER WASI_RUNNER
set -uo pipefail
native=$1
wasm=$2
runner=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

{
  echo 100
  head -c 3000000 /dev/zero | tr '\0' 7
  echo
  echo 100
} >"$work/input"

"$native" K --to-signal <"$work/input" >"$work/native.out" 2>"$work/native.err"
nativeStatus=$?
node "$runner" "$wasm" K --to-signal <"$work/input" >"$work/out" 2>"$work/err"
status=$?
if [[ $status != "$nativeStatus" ]] || ! cmp -s "$work/out" "$work/native.out" || ! cmp -s "$work/err" "$work/native.err"; then
  fail "with all the memory: status $status (native $nativeStatus), messages: $(head -c 300 "$work/err")"
else
  echo "ok   with all the memory: as natively, status $status"
fi

node --wasm-max-mem-pages=32 "$runner" "$wasm" K --to-signal <"$work/input" >"$work/out" 2>"$work/err"
status=$?
[[ $status == 3 ]] && echo "ok   within 2 MiB: status 3" || fail "within 2 MiB: status $status, expected 3"
[[ "$(cat "$work/err")" == "tarnvell-convert: out of memory" ]] && echo "ok   within 2 MiB: the message" ||
  fail "within 2 MiB: messages were: $(head -c 300 "$work/err")"
[[ "$(cat "$work/out")" == "4.0962" ]] && echo "ok   within 2 MiB: the line before converted" ||
  fail "within 2 MiB: output $(head -c 100 "$work/out" | od -c | head -3)"

((failures == 0)) || exit 1
