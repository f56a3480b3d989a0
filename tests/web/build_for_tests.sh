#!/usr/bin/env bash
# The fixture of the web tests: the converter and the page built for WebAssembly into the test build's
# own folder (scripts/web build FOLDER), and the exception runtime's test program beside them.
#   build_for_tests.sh SOURCE_DIRECTORY FOLDER
set -euo pipefail
source=$1
folder=$2
bash "$source/scripts/web" build "$folder"
cmake --build "$folder" --target tarnvell-wasm-runtime-test -j2
