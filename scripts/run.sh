#!/usr/bin/env bash
# Installs what is missing, builds what the main job needs (the program
# zuv-calc and the shipped tables beside it, not the tests), and runs the
# whole calculation without a window (zuv-calc) on the bundled quay-wall
# sample: input list, design conditions, design loads, member forces and
# member design, with their figures and CSV files.
# The reports go to a folder of their own, build/reports (ZUV_OUT names
# another), never to the program folder build/bin: the main window clears
# the reports and figures of its work folder when it starts. ZUV_JOBS sets
# the build's parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
jobs=$(zuv_jobs)
scripts/install-deps.sh
build=${ZUV_BUILD_DIR:-build}
echo "== configuring $build"
scripts/configure.sh "$build"
echo "== building zuv-calc and the shipped tables (a first build takes a few minutes)"
cmake --build "$build" --target zuv-calc zuv_resources -j"$jobs"
sample=samples/quay_wall.zuv
out=${ZUV_OUT:-$build/reports}
mkdir -p "$out"
out=$(cd "$out" && pwd)
echo
echo "== zuv-calc --out $out $sample"
status=0
"$build/bin/zuv-calc" --out "$out" "$sample" || status=$?
echo
echo "== reports, figures and CSV files in $out"
ls -l "$out"/*.pdt "$out"/*.PDT 2>/dev/null || true
n=$(find "$out" -maxdepth 1 -name '*.pzk' | wc -l)
echo "$n figures (*.pzk):"
(cd "$out" && ls -C -w 100 -- *.pzk 2>/dev/null) || true
ls -l "$out"/*.csv 2>/dev/null || true
echo
echo "The design result, the bars of every member with their checks, is the"
echo "member design report $out/K4.pdt (and the member forces K3.pdt, the"
echo "design loads K2.pdt). To look at the reports with their figures:"
echo "  cmake --build $build --target zuv-view -j$jobs    # once: the report viewer"
echo "  $build/bin/zuv-view --folder $out"
echo "  $build/bin/zuv-view --folder $out --pdf $out/reports.pdf   # one PDF, no window"
echo "The reports are code page 932 with CR LF; to read one as text here:"
echo "  iconv -f CP932 -t UTF-8 $out/K4.pdt | less"
exit "$status"
