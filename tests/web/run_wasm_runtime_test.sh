#!/usr/bin/env bash
# Builds the converter (scripts/web build) and the exception runtime's test program with the same
# runtime, and runs the program under Node (wasm_runtime_test.cpp).
#   run_wasm_runtime_test.sh SOURCE_DIRECTORY
set -euo pipefail
source=$1
bash "$source/scripts/web" build >/dev/null
cmake --build "$source/build/web" --target tarnvell-wasm-runtime-test -j2 >/dev/null
exec node "$source/web/run-wasi.mjs" "$source/build/web/web/tarnvell-wasm-runtime-test"
