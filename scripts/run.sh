#!/usr/bin/env bash
# Installs what is missing, builds Plotira and starts it in its own working
# folder (PLOTIRA_HOME, by default ~/plotira): the program writes its trace log
# there and reads its point files from there. On the first start the folder
# gets the example diagram and point files; files already there are kept.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$(pwd)
scripts/install-deps.sh
scripts/build.sh --target plotira
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Plotira is a desktop program and needs a graphical display; none is set (DISPLAY is empty)." >&2
  echo "Start it from a desktop session, or under Xvfb for a headless check." >&2
  exit 1
fi
home="${PLOTIRA_HOME:-$HOME/plotira}"
mkdir -p "$home"
cp -n "$source"/examples/*.dia "$home"/
cd "$home"
exec "$source/build/plotira" "$@"
