#!/usr/bin/env bash
# The fixture of the web tests: the converter and the page built for WebAssembly into the test build's
# own folder (scripts/web build FOLDER), and beside them the exception runtime's test program and the
# checker of the software 80-bit type against the x87's vectors.
#   build_for_tests.sh SOURCE_DIRECTORY FOLDER
set -euo pipefail
source=$1
folder=$2
bash "$source/scripts/web" build "$folder"
cmake --build "$folder" --target tarnvell-wasm-runtime-test tarnvell-soft-extended-vectors -j2
