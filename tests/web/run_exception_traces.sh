#!/usr/bin/env bash
# Builds the converter and the page (scripts/web build) and checks that the page's module holds no
# trace of exception handling, against the converter, which must hold them (exception_traces.mjs).
#   run_exception_traces.sh SOURCE_DIRECTORY
set -euo pipefail
source=$1
bash "$source/scripts/web" build >/dev/null
exec node "$source/tests/web/exception_traces.mjs" "$source/build/web/tarnvell-core.wasm" \
  "$source/build/web/tarnvell-convert.wasm" llvm-objdump-14
