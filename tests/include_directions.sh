#!/usr/bin/env bash
# Dependencies between the project's folders run one way: no folder includes a header of a folder that
# depends on it, or of one it does not build on at all. And the build files of cli/ and web/ keep out of
# each other's targets. Fails with the offending lines.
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

# The command-line converter and the WebAssembly build: neither CMakeLists.txt names a target that the
# other one makes, outside comments. Each edits only its own targets; what one needs of the other comes
# through a Tarnvell:: alias (which CMake lets no other file edit) or a variable of the top-level file.
targets_of() {  # FOLDER: the targets its CMakeLists.txt makes under their own names
  sed 's/#.*//' "$1/CMakeLists.txt" |
    grep -oE '(qt_)?add_(library|executable)\([[:space:]]*[A-Za-z0-9_.+:-]+' | sed -E 's/.*\([[:space:]]*//' | grep -v '::' || true
}
apart=0
for pair in "cli web" "web cli"; do
  read -r folder other <<<"$pair"
  for target in $(targets_of "$other"); do
    pattern="(^|[^A-Za-z0-9_:.+-])$(sed 's/[.+]/\\&/g' <<<"$target")([^A-Za-z0-9_.+-]|$)"
    while IFS= read -r line; do
      echo "$folder/CMakeLists.txt names $other/'s target $target: $line"
      apart=1
    done < <(sed 's/#.*//' "$folder/CMakeLists.txt" | grep -nE "$pattern" || true)
  done
done
[[ $apart -eq 0 ]] && echo "cli/ and web/ name none of each other's targets"
((apart == 0)) || status=1
exit "$status"
