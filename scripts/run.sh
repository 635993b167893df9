#!/usr/bin/env bash
# Installs what is missing and builds. The main job on the bundled sample
# caisson is added here as soon as the headless calculation exists.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
echo "Built into ${ZUV_BUILD_DIR:-build}/bin"
