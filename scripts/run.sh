#!/usr/bin/env bash
# Installs what is missing, builds Plotira and starts it in its own working
# folder (PLOTIRA_HOME, by default ~/plotira): the program writes its trace log
# there and reads its point files from there. On the first start, when the
# folder does not exist yet, it gets the example diagram and point files;
# later starts leave it as it is.
# With everything installed and built, it goes straight to the program.
# What installing and building print goes to standard error, so that
# standard output carries only the program's own (the record finder's trace).
set -euo pipefail
cd "$(dirname "$0")/.."
source=$(pwd)
scripts/install-deps.sh >&2
# Built again only when a source, a CMakeLists.txt or a source folder (its
# time changes when a file is added or removed) is newer than the last build
# made here; the stamp takes the time at which that build began.
stamp=build/plotira.built
sources=(CMakeLists.txt main.cpp app document numerics ogl platform plot ui util)
if [ ! -x build/plotira ] || [ ! -e "$stamp" ] ||
   [ -n "$(find "${sources[@]}" -newer "$stamp" -print -quit)" ]; then
  mkdir -p build
  touch "$stamp.new"
  scripts/build.sh --target plotira >&2
  mv "$stamp.new" "$stamp"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Plotira is a desktop program and needs a graphical display; none is set (DISPLAY is empty)." >&2
  echo "Start it from a desktop session, or under Xvfb for a headless check." >&2
  exit 1
fi
home="${PLOTIRA_HOME:-$HOME/plotira}"
if [ ! -e "$home" ]; then
  mkdir -p "$home"
  cp "$source"/examples/*.dia "$home"/
fi
cd "$home"
exec "$source/build/plotira" "$@"
