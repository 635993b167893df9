#!/usr/bin/env bash
# Configures the build folder $1 (default build/ or $ZUV_BUILD_DIR) for the
# scripts. A new folder gets Ninja where it is installed and the build type
# ZUV_BUILD_TYPE, by default Release (the -O2 code of RelWithDebInfo without
# the debug information, which takes a third of the compile time). A folder
# configured before keeps its generator and, unless ZUV_BUILD_TYPE is set,
# its build type. ZUV_WERROR=ON makes any compiler warning stop the build
# (scripts/test.sh, so CI, sets it), ZUV_WERROR=OFF lets warnings through
# again; unset, a folder keeps what it was configured with (a new one: OFF).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${ZUV_BUILD_DIR:-build}}
args=()
if [ -f "$build/CMakeCache.txt" ]; then
  if [ -n "${ZUV_BUILD_TYPE:-}" ]; then args+=(-DCMAKE_BUILD_TYPE="$ZUV_BUILD_TYPE"); fi
else
  if command -v ninja >/dev/null; then args+=(-G Ninja); fi
  args+=(-DCMAKE_BUILD_TYPE="${ZUV_BUILD_TYPE:-Release}")
fi
if [ -n "${ZUV_WERROR:-}" ]; then args+=(-DZUV_WERROR="$ZUV_WERROR"); fi
cmake -S . -B "$build" "${args[@]}" >/dev/null
