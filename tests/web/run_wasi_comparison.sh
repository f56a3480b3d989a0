#!/usr/bin/env bash
# Builds the WebAssembly converter (scripts/web build, into build/web of the source tree) and compares
# it with the native converter:
#   run_wasi_comparison.sh NATIVE_CONVERTER SOURCE_DIRECTORY
set -euo pipefail
native=$1
source=$2
bash "$source/scripts/web" build >/dev/null
exec bash "$source/tests/web/wasi_matches_native.sh" "$native" "$source/build/web/tarnvell-convert.wasm" \
  "$source/web/run-wasi.mjs"
