#!/usr/bin/env bash
# The fuzz targets build with the clang that scripts/fuzz.sh builds them
# with: `scripts/fuzz.sh --link` (into $ZUV_FUZZ_DIR) compiles and links every
# target with libFuzzer and the sanitizers and starts each. What it built is
# asked of the build afterwards, not of the script: every fuzz_*.cpp of
# tools/fuzz has its program there, and Ninja has nothing left to build for
# any of them (each source, library and link up to date). Exit status 77 (no
# clang with libFuzzer) skips.
set -uo pipefail
root=${1:?source folder}
build=${ZUV_FUZZ_DIR:?the folder of the link check}

bash "$root/scripts/fuzz.sh" --link
status=$?
[ "$status" = 0 ] || exit "$status"

targets=()
for src in "$root"/tools/fuzz/fuzz_*.cpp; do
  name=$(basename "$src" .cpp)
  [ "$name" = fuzz_support ] || targets+=("$name")
done
missing=()
for name in "${targets[@]}"; do
  [ -x "$build/$name" ] || missing+=("$name")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: scripts/fuzz.sh --link built no program of ${missing[*]}"
  exit 1
fi
# A dry run stops at the step that re-runs CMake, which CMake's checked globs
# make due every time: it runs on a copy of the build file without that step.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
awk '/^build build\.ninja: RERUN_CMAKE/ {skip = 1; next} skip && /^  / {next} {skip = 0; print}' \
  "$build/build.ninja" >"$tmp/check.ninja"
pending=$(ninja -C "$build" -f "$tmp/check.ninja" -n "${targets[@]}" make_fuzz_seeds |
  grep -E "Building|Linking")
if [ -n "$pending" ]; then
  echo "FAIL: after scripts/fuzz.sh --link the fuzz targets are not up to date:"
  sed 's/^/   /' <<<"$pending" | head -20
  exit 1
fi
echo "all ${#targets[@]} fuzz targets and the seed writer link with $(clang++ --version | head -1)"
