#!/usr/bin/env bash
# Runs the vector tool on this machine's x87 and compares what it writes, byte for byte, with the
# committed tests/core/soft_extended_vectors.txt: the vectors are only ever changed through the tool.
#   soft_extended_vectors_match_x87.sh TOOL SOURCE_DIR
set -euo pipefail
tool=$1
root=$2

generated=$(mktemp)
trap 'rm -f "$generated"' EXIT
"$tool" "$root/fuzz/corpus/soft_extended" >"$generated"
if ! cmp -s "$generated" "$root/tests/core/soft_extended_vectors.txt"; then
  echo "tests/core/soft_extended_vectors.txt is not what the vector tool writes on this x87 (- committed, + generated):"
  diff -u "$root/tests/core/soft_extended_vectors.txt" "$generated" | head -60
  exit 1
fi
echo "tests/core/soft_extended_vectors.txt is what the vector tool writes on this x87 ($(grep -vc '^#' "$generated") vectors)"
