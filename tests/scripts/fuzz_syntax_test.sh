#!/usr/bin/env bash
# The fuzz targets compile with the clang that scripts/fuzz.sh builds them
# with: `scripts/fuzz.sh --syntax` (into $ZUV_FUZZ_DIR) passes, and it
# compiled every source the targets are built from, each unity batch of each
# library among them. What it compiled is asked of Ninja afterwards, not of
# the script: of each source of the fuzzing build (Ninja's compile database)
# at least one object must be up to date; a source none of whose objects is
# was never compiled, and is named. Exit status 77 (no clang) skips.
set -uo pipefail
root=${1:?source folder}
build=${ZUV_FUZZ_DIR:?the folder of the syntax check}

bash "$root/scripts/fuzz.sh" --syntax
status=$?
[ "$status" = 0 ] || exit "$status"

# "SOURCE OBJECT" for each compile of the fuzzing build.
compiles=$(cmake --build "$build" -- -t compdb 2>/dev/null | awk '
  /^ *"file": / { file = $0; sub(/^ *"file": "/, "", file); sub(/",?$/, "", file) }
  /^ *"output": / {
    out = $0
    sub(/^ *"output": "/, "", out)
    sub(/",?$/, "", out)
    if (out ~ /\.o$/) print file, out
  }')
[ -n "$compiles" ] || { echo "FAIL: no compile found in $build"; exit 1; }
# The objects Ninja would still build (never compiled, or older than what
# they are compiled from), by a dry run. A dry run stops at the step that
# re-runs CMake, which CMake's checked globs make due every time: it runs on
# a copy of the build file without that step.
mapfile -t all < <(cut -d' ' -f2 <<<"$compiles")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
awk '/^build build\.ninja: RERUN_CMAKE/ {skip = 1; next} skip && /^  / {next} {skip = 0; print}' \
  "$build/build.ninja" >"$tmp/check.ninja"
pending=$(ninja -C "$build" -f "$tmp/check.ninja" -n "${all[@]}" |
  sed -n 's/^.*Building CXX object \(.*\)$/\1/p' | sort -u)
missing=$(awk 'NR == FNR { pending[$0] = 1; next }
  { sources[$1] = 1; if (!($2 in pending)) done[$1] = 1 }
  END { for (s in sources) if (!(s in done)) print s }' <(echo "$pending") - <<<"$compiles" | sort)
if [ -n "$missing" ]; then
  echo "FAIL: scripts/fuzz.sh --syntax did not compile $(wc -l <<<"$missing") of the" \
    "$(cut -d' ' -f1 <<<"$compiles" | sort -u | wc -l) sources of the fuzz targets:"
  sed "s|^$build/||; s/^/   /" <<<"$missing"
  exit 1
fi
echo "every one of the $(cut -d' ' -f1 <<<"$compiles" | sort -u | wc -l) sources of the fuzz targets" \
  "compiles with $(clang++ --version | head -1)"
