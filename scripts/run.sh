#!/usr/bin/env bash
# Installs what is missing, builds Plotira and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --target plotira
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Plotira is a desktop program and needs a graphical display; none is set (DISPLAY is empty)." >&2
  echo "Start it from a desktop session, or under Xvfb for a headless check." >&2
  exit 1
fi
exec build/plotira "$@"
