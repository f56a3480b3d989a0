#!/usr/bin/env bash
# Fetches puppeteer-core into tests/web/node_modules when it is missing, and drives the page built into
# PAGE_DIRECTORY (scripts/web build) in headless Chromium (page_test.mjs) on a free port; the native
# converter gives the CSV that the page's must equal.
#   run_page_test.sh SOURCE_DIRECTORY PAGE_DIRECTORY NATIVE_CONVERTER
set -euo pipefail
source=$1
pages=$2
native=$3
if [[ ! -d "$source/tests/web/node_modules/puppeteer-core" ]]; then
  (cd "$source/tests/web" && npm ci --no-audit --no-fund --silent)
fi
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
exec node "$source/tests/web/page_test.mjs" "$pages" "$port" "$native"
