#!/usr/bin/env bash
# Runs a generator and compares what it writes, byte for byte, with the committed file: generated
# tables are only ever changed through their generator. By default the reference tables,
# core/graduation_tables.cpp from tools/generate_tables.py.
#   tables_match_generator.sh PYTHON SOURCE_DIR [GENERATOR COMMITTED_FILE]
set -euo pipefail
python=$1
root=$2
generator=${3:-tools/generate_tables.py}
committed=${4:-core/graduation_tables.cpp}

generated=$(mktemp)
trap 'rm -f "$generated"' EXIT
(cd "$root" && "$python" "$generator") >"$generated"
if ! cmp -s "$generated" "$root/$committed"; then
  echo "$committed is not what $generator writes (- committed, + generated):"
  diff -u "$root/$committed" "$generated" | head -60
  exit 1
fi
echo "$committed is what $generator writes"
