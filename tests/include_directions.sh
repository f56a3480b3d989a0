#!/usr/bin/env bash
# Dependencies between the project's folders run one way: no folder includes a header of a folder that
# depends on it, or of one it does not build on at all. Fails with the offending lines.
#   include_directions.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# What each folder may include besides its own headers.
declare -A allowed=(
  [core]=""
  [cli]="core"
  [window_rules]="core"
  [widgets]=""
  [windows]="core window_rules widgets"
  [app]="core window_rules widgets windows"
  [web]="core window_rules"
)

status=0
for folder in "${!allowed[@]}"; do
  permitted="$folder ${allowed[$folder]}"
  while IFS= read -r line; do
    included=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"${line#*:}")
    if [[ " $permitted " != *" $included "* ]]; then
      echo "wrong direction: $line"
      status=1
    fi
  done < <(grep -rnE '^\s*#include "[a-z_]+/' "$folder" --include='*.cpp' --include='*.h' --include='*.in' || true)
done
[[ $status -eq 0 ]] && echo "every include follows the folders' dependencies"
exit "$status"
