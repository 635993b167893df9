#!/usr/bin/env bash
# Fails when a C++ source that git tracks is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(git ls-files '*.cpp' '*.h' | while read -r f; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"
done)
if [ -n "$bad" ]; then
    echo "Not formatted (run: clang-format -i FILE):"
    echo "$bad"
    exit 1
fi
