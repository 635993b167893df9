#!/usr/bin/env bash
# Times zuv-calc as a process on every bundled sample: RUNS runs each (default
# 7) into a fresh folder under DIR (default /dev/shm, a memory file system),
# and prints per sample the median wall time and the median processor time
# (user + system) in milliseconds, with the machine it ran on.
#   tools/bench_calc/zuv_calc_times.sh [RUNS] [DIR]
set -euo pipefail
if [[ ${1:-} == -h || ${1:-} == --help ]]; then
  echo "usage: tools/bench_calc/zuv_calc_times.sh [RUNS] [DIR]"
  sed -n '2,5p' "$0" | sed 's/^# \{0,1\}/  /'
  exit 0
fi
if [[ $# -gt 2 || ! ${1:-7} =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: tools/bench_calc/zuv_calc_times.sh [RUNS] [DIR]" >&2
  exit 2
fi
cd "$(dirname "$0")/../.."
runs=${1:-7}
base=${2:-/dev/shm}
calc=${ZUV_BUILD_DIR:-build}/bin/zuv-calc
[ -x "$calc" ] || { echo "build $calc first (cmake --build build --target zuv-calc)" >&2; exit 2; }
work=$(mktemp -d "$base/zuv-times.XXXXXX")
trap 'rm -rf "$work"' EXIT
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
    "load $(cut -d' ' -f1 /proc/loadavg); folder $base"
for sample in breakwater_h11 quay_wall breakwater breakwater_head; do
    : >"$work/times"
    for ((i = 0; i < runs; i++)); do
        rm -rf "$work/out"
        # Wall seconds, user and system processor seconds.
        TIMEFORMAT='%R %U %S'
        { time "$calc" --out "$work/out" "samples/$sample.zuv" >/dev/null 2>&1; } 2>>"$work/times" ||
            true
    done
    wall=$(awk '{ printf "%.0f\n", $1 * 1000 }' "$work/times" | median)
    cpu=$(awk '{ printf "%.0f\n", ($2 + $3) * 1000 }' "$work/times" | median)
    printf '%-20s wall %5s ms   processor %5s ms\n' "$sample.zuv" "$wall" "$cpu"
done
