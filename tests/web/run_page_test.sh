#!/usr/bin/env bash
# Builds the page (scripts/web build), fetches puppeteer-core into tests/web/node_modules when it is
# missing, and drives the page in headless Chromium (page_test.mjs) on a free port.
#   run_page_test.sh SOURCE_DIRECTORY
set -euo pipefail
source=$1
bash "$source/scripts/web" build >/dev/null
if [[ ! -d "$source/tests/web/node_modules/puppeteer-core" ]]; then
  (cd "$source/tests/web" && npm ci --no-audit --no-fund --silent)
fi
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
exec node "$source/tests/web/page_test.mjs" "$source/build/web" "$port"
