#!/usr/bin/env bash
# Installs what is missing, builds Plotira with its tests and runs them all;
# the tests that need a display run under a private Xvfb server. -noreset keeps
# the server from resetting whenever its last client leaves, which would drop
# the connections of tests starting at that moment.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --output-on-failure --timeout 60 -j"$(nproc)"
