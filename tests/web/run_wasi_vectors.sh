#!/usr/bin/env bash
# Builds the vector checker for WebAssembly (into build/web of the source tree, as scripts/web does)
# and runs it under Node on the x87's vectors: the software 80-bit type as the page and the WASI
# converter compute with it, against the hardware, bit for bit.
#   run_wasi_vectors.sh SOURCE_DIRECTORY
set -euo pipefail
source=$1
bash "$source/scripts/web" build >/dev/null
cmake --build "$source/build/web" --target tarnvell-soft-extended-vectors -j"$(nproc)" >/dev/null
exec node "$source/web/run-wasi.mjs" "$source/build/web/web/tarnvell-soft-extended-vectors" \
  <"$source/tests/core/soft_extended_vectors.txt"
