#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, building and
# testing with $ZUV_JOBS parallel jobs (default: every core). The build
# stops at any compiler warning (ZUV_WERROR, which the build folder keeps).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
jobs=$(zuv_jobs)
scripts/install-deps.sh
scripts/check-format.sh
ZUV_WERROR=ON scripts/build.sh
build=${ZUV_BUILD_DIR:-build}
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" --timeout 600
