#!/usr/bin/env bash
# Configures and builds into build/ (or $ZUV_BUILD_DIR), with $ZUV_JOBS
# parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
jobs=$(zuv_jobs)
build=${ZUV_BUILD_DIR:-build}
scripts/configure.sh "$build"
cmake --build "$build" -j"$jobs"
