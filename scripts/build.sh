#!/usr/bin/env bash
# Configures and builds Plotira into build/ (release build with debug info).
# A tree already configured that way is not configured again: the build
# itself configures anew when a CMakeLists.txt or a source folder changed.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=RelWithDebInfo' build/CMakeCache.txt 2>/dev/null ||
   [ ! -e build/Makefile ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j"$(nproc)" "$@"
