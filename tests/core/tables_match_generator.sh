#!/usr/bin/env bash
# Runs the table generator and compares what it writes, byte for byte, with the committed
# core/graduation_tables.cpp: the tables are only ever changed through the generator.
#   tables_match_generator.sh PYTHON SOURCE_DIR
set -euo pipefail
python=$1
root=$2

generated=$(mktemp)
trap 'rm -f "$generated"' EXIT
(cd "$root" && "$python" tools/generate_tables.py) >"$generated"
if ! cmp -s "$generated" "$root/core/graduation_tables.cpp"; then
  echo "core/graduation_tables.cpp is not what tools/generate_tables.py writes (- committed, + generated):"
  diff -u "$root/core/graduation_tables.cpp" "$generated" | head -60
  exit 1
fi
echo "core/graduation_tables.cpp is what tools/generate_tables.py writes"
