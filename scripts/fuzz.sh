#!/usr/bin/env bash
# Fuzzes every reader of a file that comes from outside (tools/fuzz/): builds
# the libFuzzer targets with clang and the address and undefined-behaviour
# sanitizers into build-fuzz/ (or $ZUV_FUZZ_DIR), writes the seed corpus from
# the samples and the system's own writers, and runs each target for MINUTES
# minutes (default 1), keeping its corpus between runs. A target fails on a
# crash, a sanitizer report, a hang, or a refused input that changed the data
# in use; its input is kept in build-fuzz/findings/<target>/. Exit status 1
# when any target found something.
#
#   scripts/fuzz.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-1}
if ! command -v clang++ >/dev/null; then
  echo "The fuzz targets need clang with libFuzzer (Debian: apt-get install clang)." >&2
  exit 2
fi
build=${ZUV_FUZZ_DIR:-build-fuzz}
echo "== building the fuzz targets in $build"
CC=clang CXX=clang++ cmake -S tools/fuzz -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
"$build/make_fuzz_seeds" "$build/seeds"
mkdir -p "$build/logs"
status=0
for target in "$build"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=$build/corpus/$name
  findings=$build/findings/$name
  log=$build/logs/$name.log
  mkdir -p "$corpus" "$findings"
  echo "== $name: $minutes min"
  if "$target" -max_total_time=$((minutes * 60)) -timeout=20 -rss_limit_mb=4096 \
       -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "$build/seeds/$name" \
       >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^#[0-9]+ +DONE" "$log" | sed 's/^/   /' || true
  else
    status=1
    echo "   FOUND SOMETHING: $log, inputs in $findings/"
    grep -E "ERROR|SUMMARY|\*\*\*" "$log" | head -5 | sed 's/^/   /' || true
  fi
done
exit $status
