#!/usr/bin/env bash
# Installs what is missing, builds what the main job needs (the program
# zuv-calc and the shipped tables beside it, not the tests), and runs the
# whole calculation without a window (zuv-calc) on the bundled quay-wall
# sample: input list, design conditions, design loads, member forces and
# member design, with their figures and CSV files.
# The reports go to the work folder: the program folder of the build
# (build/bin) unless ZUV_OUT names another folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${ZUV_BUILD_DIR:-build}
echo "== configuring $build"
scripts/configure.sh "$build"
echo "== building zuv-calc and the shipped tables (a first build takes a few minutes)"
cmake --build "$build" --target zuv-calc zuv_resources -j"$(nproc)"
sample=samples/quay_wall.zuv
args=()
if [ -n "${ZUV_OUT:-}" ]; then args+=(--out "$ZUV_OUT"); fi
echo
echo "== zuv-calc ${args[*]} $sample"
"$build/bin/zuv-calc" "${args[@]}" "$sample"
out=${ZUV_OUT:-$build/bin}
echo
echo "== reports, figures and CSV files in $out"
ls -l "$out"/*.pdt "$out"/*.PDT 2>/dev/null || true
n=$(find "$out" -maxdepth 1 -name '*.pzk' | wc -l)
echo "$n figures (*.pzk):"
(cd "$out" && ls -C -w 100 -- *.pzk 2>/dev/null) || true
ls -l "$out"/*.csv 2>/dev/null || true
echo
echo "The input list is code page 932 with CR LF; to read it here:"
echo "  iconv -f CP932 -t UTF-8 $out/ChkSheet.pdt | less"
