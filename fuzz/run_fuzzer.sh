#!/usr/bin/env bash
# Runs one fuzz target for a bounded time; fails when it finds a crash, a sanitizer report, a broken
# property, a hang or a leak.
#   run_fuzzer.sh FUZZER SEED_DIRECTORY WORK_DIRECTORY SECONDS [libFuzzer options...]
# The seeds are only read. New inputs go to WORK_DIRECTORY/corpus and are read again by the next run;
# a failing input is written to WORK_DIRECTORY/crash-* (or leak-*, timeout-*): run the fuzzer on that
# file alone to see the failure again.
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
shift 4
mkdir -p "$work/corpus"
# -max_len leaves room for the seeds of thousands of digits; one input taking 10 s counts as a hang.
exec "$fuzzer" "$work/corpus" "$seeds" -max_total_time="$seconds" -max_len=6000 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$work/" -print_final_stats=1 "$@"
