#!/usr/bin/env bash
# Runs a generator and compares what it writes, byte for byte, with the committed file: such a file is
# only ever changed through its generator.
#   generated_file_matches.sh PYTHON SOURCE_DIR GENERATOR COMMITTED_FILE
set -euo pipefail
python=$1
root=$2
generator=$3
committed=$4

generated=$(mktemp)
trap 'rm -f "$generated"' EXIT
(cd "$root" && "$python" "$generator" 2>/dev/null) >"$generated"
if ! cmp -s "$generated" "$root/$committed"; then
  echo "$committed is not what $generator writes (- committed, + generated):"
  diff -u "$root/$committed" "$generated" | head -60
  exit 1
fi
echo "$committed is what $generator writes"
