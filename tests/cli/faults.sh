#!/usr/bin/env bash
# The converter under faults and hostile input: a line far beyond the length limit under a memory
# limit, stderr closed, full or without a reader, control characters and invalid UTF-8 in messages,
# long runs of digits, and input or output that cannot be read or written.
#   faults.sh CONVERTER
# Time limits only catch a hang or a slowdown of a hundred times; they are no speed measurement.
set -uo pipefail
converter=$1
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
pass() { echo "ok: $*"; }

# Runs the converter with a time limit; the status is left in $status.
convert() {
  timeout 120 "$converter" "$@"
  status=$?
}

expect_status() {
  [[ $status -eq $1 ]] && pass "$2: status $status" || fail "$2: status $status, expected $1"
}

# Prints $2 lines of "100" (4.0962 mV on K), with "abc" at every line number in the list $3.
hundreds_with_bad_lines() {
  awk -v n="$1" -v bad="$2" 'BEGIN { split(bad, b, " "); for (i in b) isbad[b[i]] = 1
    for (i = 1; i <= n; i++) print (i in isbad) ? "abc" : "100" }'
}

# Every output line is 4.0962 but at the bad lines, which are empty.
check_hundreds() {
  local output=$1 n=$2 bad=$3 what=$4
  local wrong
  wrong=$(awk -v n="$n" -v bad="$bad" 'BEGIN { split(bad, b, " "); for (i in b) isbad[b[i]] = 1 }
    { want = (NR in isbad) ? "" : "4.0962"; if ($0 != want) { print "line " NR ": " $0; exit } }
    END { if (NR != n) print NR " lines, not " n }' "$output")
  [[ -z "$wrong" ]] && pass "$what: all $n output lines" || fail "$what: $wrong"
}

# --- One line far beyond the limit, between normal lines, under a memory limit far below its size.
# 1,000 lines, a line of 100 MB, 1,000 more: the long line is refused by number, every other converts.
{
  yes 100 | head -n 1000
  head -c 100000000 /dev/zero | tr '\0' 7
  echo
  yes 100 | head -n 1000
} >"$work/long-line-input"
# AddressSanitizer reserves terabytes of address space, so a sanitized build runs without the limit;
# the plain build's run of this test holds it to the limit.
memory_limit=100000
[[ -n "${TARNVELL_SANITIZED:-}" ]] && memory_limit=unlimited
(ulimit -v "$memory_limit" && exec timeout 120 "$converter" K --to-signal) <"$work/long-line-input" >"$work/out" 2>"$work/err"
status=$?
expect_status 1 "100 MB line under ulimit -v $memory_limit"
check_hundreds "$work/out" 2001 1001 "100 MB line"
grep -qx "tarnvell-convert: line 1001: longer than 1048576 bytes, not converted: '7\{32\}…7\{32\}'" "$work/err" &&
  [[ $(wc -l <"$work/err") -eq 1 ]] && pass "100 MB line: one message, its ends quoted" ||
  fail "100 MB line: messages were: $(cut -c1-300 "$work/err")"

# The limit itself: 1,048,576 bytes (blanks and 100) convert, also before a carriage return; one more
# byte is refused. A long line that stops being a number shows where, and its two ends.
printf '%*s100\n' 1048573 '' >"$work/limit"
printf '%*s100\r\n' 1048573 '' >>"$work/limit"
printf '%*s100\n' 1048574 '' >>"$work/limit"
{ head -c 1000 /dev/zero | tr '\0' 1; printf x; head -c 2000000 /dev/zero | tr '\0' 2; echo 3; } >>"$work/limit"
convert K --to-signal <"$work/limit" >"$work/out" 2>"$work/err"
expect_status 1 "lines at and past the limit"
[[ "$(cat "$work/out")" == $'4.0962\n4.0962' && $(wc -l <"$work/out") -eq 4 ]] && pass "a line of exactly 1 MiB converts" ||
  fail "at the limit: output $(head -c 100 "$work/out" | od -c | head -3)"
ones=$(printf '1%.0s' {1..32})
twos=$(printf '2%.0s' {1..32})
expected="tarnvell-convert: line 3: longer than 1048576 bytes, not converted: '$(printf ' %.0s' {1..32})…$(printf ' %.0s' {1..29})100'
tarnvell-convert: line 4: longer than 1048576 bytes, not converted: '$ones…${ones}x${twos:1}…${twos:1}3'"
[[ "$(cat "$work/err")" == "$expected" ]] && pass "long lines: their ends and where they stop being a number" ||
  fail "long lines: messages were: $(cat "$work/err")"

# --- Messages that cannot be written: stdout stays complete and the status tells.
lines=200000
bad="7 1000 100000 199999"
hundreds_with_bad_lines "$lines" "$bad" >"$work/bad-lines"
convert K --to-signal <"$work/bad-lines" >"$work/out" 2>&-
expect_status 3 "stderr closed"
check_hundreds "$work/out" "$lines" "$bad" "stderr closed"
convert K --to-signal <"$work/bad-lines" >"$work/out" 2>/dev/full
expect_status 3 "stderr full"
check_hundreds "$work/out" "$lines" "$bad" "stderr full"
# A pipe whose reader is gone: opened for reading and writing, given a writer, then closed for reading.
mkfifo "$work/fifo"
exec {both}<>"$work/fifo" {writer}>"$work/fifo" {both}<&-
convert K --to-signal <"$work/bad-lines" >"$work/out" 2>&"$writer"
exec {writer}>&-
expect_status 3 "stderr without a reader"
check_hundreds "$work/out" "$lines" "$bad" "stderr without a reader"
convert K --to-signal 100 abc 100 >"$work/out" 2>&-
expect_status 3 "stderr closed, texts as arguments"
[[ "$(cat "$work/out")" == $'4.0962\n\n4.0962' ]] && pass "arguments: output complete" || fail "arguments: $(cat "$work/out")"
# Without a message the status stays that of the conversion.
convert K --to-signal 100 >"$work/out" 2>&-
expect_status 0 "stderr closed, every text converted"

# --- Input and output that fail have a status of their own: 3.
convert K --to-signal </ >"$work/out" 2>"$work/err"
expect_status 3 "input that cannot be read"
grep -q "^tarnvell-convert: cannot read standard input: " "$work/err" && pass "read failure named" ||
  fail "read failure: $(cat "$work/err")"
convert K --to-signal <"$work/bad-lines" >/dev/full 2>"$work/err"
expect_status 3 "stdout full"
grep -q "^tarnvell-convert: cannot write standard output: " "$work/err" && pass "write failure named" ||
  fail "write failure: $(head -c 300 "$work/err")"
# A reader of stdout that goes away ends the run by SIGPIPE, as for other tools.
yes 100 | head -n 1000000 | timeout 120 "$converter" K --to-signal | head -n 1 >/dev/null
status=${PIPESTATUS[2]}
expect_status 141 "stdout reader gone"

# --- Control characters and invalid UTF-8 reach no terminal: each is escaped, the rest kept.
printf '12\r99\n\e]0;pwned\a5\n1\xff\xfe2\n\xc2\x9b31m\n温度\t\\n\n100\n' >"$work/escapes"
convert K --to-signal <"$work/escapes" >"$work/out" 2>"$work/err"
expect_status 1 "escapes"
expected="tarnvell-convert: line 1: '12\\r99' is not a valid floating point value
tarnvell-convert: line 2: '\\x1b]0;pwned\\x075' is not a valid floating point value
tarnvell-convert: line 3: '1\\xff\\xfe2' is not a valid floating point value
tarnvell-convert: line 4: '\\u009b31m' is not a valid floating point value
tarnvell-convert: line 5: '温度\\t\\n' is not a valid floating point value"
[[ "$(cat "$work/err")" == "$expected" ]] && pass "control characters and invalid UTF-8 escaped" ||
  fail "escapes: messages were: $(od -c "$work/err" | head -20)"
[[ "$(cat "$work/out")" == $'\n\n\n\n\n4.0962' ]] && pass "escapes: output aligned" || fail "escapes: $(cat "$work/out")"
convert --separator $'\e[2J' K --to-signal 1 >"$work/out" 2>"$work/err"
expect_status 2 "a separator with an escape sequence"
grep -qF "not '\\x1b[2J'" "$work/err" && pass "usage messages escaped" || fail "usage message: $(od -c "$work/err")"

# --- Runs of digits: 300 lines of 1,048,576 nines, each far beyond the extended range. The time
# limit of 60 s is some twenty times what they take; arithmetic on the infinite value took minutes.
head -c 1048576 /dev/zero | tr '\0' 9 >"$work/nines"
echo >>"$work/nines"
for _ in $(seq 300); do cat "$work/nines"; done | timeout 60 "$converter" K --to-signal >"$work/out" 2>"$work/err"
status=$?
expect_status 1 "300 lines of a million digits, within 60 s"
[[ $(wc -l <"$work/out") -eq 300 && $(grep -c "^tarnvell-convert: line [0-9]*: '9\{32\}…9\{32\}' is not" "$work/err") -eq 300 ]] &&
  pass "digit runs: 300 refused" || fail "digit runs: $(wc -l <"$work/out") lines, $(head -c 300 "$work/err")"

exit $failed
