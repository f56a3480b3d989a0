#!/usr/bin/env bash
# Runs the vector checker, built for WebAssembly by the web tests' fixture, under Node on the x87's
# vectors: the software 80-bit type as the page and the WASI converter compute with it, against the
# hardware, bit for bit.
#   run_wasi_vectors.sh SOURCE_DIRECTORY WEB_BUILD_FOLDER
set -euo pipefail
source=$1
folder=$2
exec node "$source/web/run-wasi.mjs" "$folder/web/tarnvell-soft-extended-vectors" \
  <"$source/tests/core/soft_extended_vectors.txt"
