#!/usr/bin/env bash
# Fails when a C++ source that git tracks is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
jobs=$(zuv_jobs)
# Batches of files, one clang-format a batch, on every core.
if out=$(git ls-files -z '*.cpp' '*.h' |
    xargs -0 -r -n 40 -P "$jobs" clang-format --dry-run -Werror 2>&1 >/dev/null); then
    exit 0
fi
bad=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$out" | sort -u)
echo "Not formatted (run: clang-format -i FILE):"
if [ -n "$bad" ]; then echo "$bad"; else echo "$out"; fi
exit 1
