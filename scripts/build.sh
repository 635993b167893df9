#!/usr/bin/env bash
# Configures and builds into build/ (or $ZUV_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZUV_BUILD_DIR:-build}
scripts/configure.sh "$build"
cmake --build "$build" -j"$(nproc)"
