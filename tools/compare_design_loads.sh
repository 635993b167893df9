#!/usr/bin/env bash
# Compares the bottom-slab and footing design loads, and the bars of every
# member-design cell, that two builds give for the data files given (the
# bundled samples, the layouts of zuv-make-layouts, a sweep of
# zuv-make-sweep). For each file both builds run
#   zuv-span-audit --all FILE     every face of every span of every load
#                                 combination: the design load the member
#                                 design takes, and the real loads
#   zuv-calc --out DIR FILE       the automatic arrangement (K4.pdt)
# and the report says:
#   - each face of a room span whose design load is lower after than before
#     at either end (by more than 0.005 kN/m2), with both trapezoids and the
#     real loads after; the faces of footings so are counted;
#   - each K4.pdt cell whose bar area is smaller after ("lighter") or larger
#     ("heavier"), with its location, state, cell, bars and moments before
#     and after; the cells whose design moment fell are counted;
#   - each file refused (exit status 3) or failing on a side, with the exit
#     statuses of both programs on both sides;
#   - a summary line.
# tools/compare_design_loads.py says how the lines are read and matched.
#
# usage: tools/compare_design_loads.sh BEFORE_BIN AFTER_BIN FILE.zuv...
#   BEFORE_BIN and AFTER_BIN are folders holding zuv-calc and zuv-span-audit
#   with their shipped tables (a build's bin folder). The files run in
#   parallel, ZUV_JOBS at a time (default: every core).
#   Exit status 0 when no room's design load is lower and no bar is lighter,
#   1 otherwise, 2 on bad usage, 3 when the comparison itself fails.
set -euo pipefail

usage() {
  sed -n '2,28p' "$0" >&2
  exit 2
}
[[ $# -ge 3 ]] || usage
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/jobs.sh"
jobs=$(zuv_jobs) || exit 2
before=$(realpath -- "$1") || usage
after=$(realpath -- "$2") || usage
shift 2
for bin in "$before" "$after"; do
  for program in zuv-calc zuv-span-audit; do
    if [[ ! -x $bin/$program ]]; then
      echo "compare_design_loads.sh: $bin holds no $program" >&2
      usage
    fi
  done
done
for file in "$@"; do
  if [[ ! -f $file ]]; then
    echo "compare_design_loads.sh: $file: no such data file" >&2
    usage
  fi
done

tmpbase=${TMPDIR:-/tmp}
[[ -d /dev/shm && -w /dev/shm ]] && tmpbase=/dev/shm
work=$(mktemp -d "$tmpbase/zuv_design_loads_XXXXXX")
trap 'rm -rf "$work"' EXIT

# One file, both builds: the audit, the calculation (only its K4.pdt is
# kept), the exit statuses and what each printed on standard error, then
# the comparison of the two into result.json.
run_one() {
  local folder=$1 file=$2 side bin
  mkdir -p "$folder"
  for side in before after; do
    bin=$before
    [[ $side == after ]] && bin=$after
    set +e
    "$bin/zuv-span-audit" --all "$file" >"$folder/$side.audit" 2>"$folder/$side.audit.err"
    echo $? >"$folder/$side.audit.rc"
    "$bin/zuv-calc" --out "$folder/$side" "$file" >/dev/null 2>"$folder/$side.calc.err"
    echo $? >"$folder/$side.calc.rc"
    set -e
    if [[ -f $folder/$side/K4.pdt ]]; then mv "$folder/$side/K4.pdt" "$folder/$side.K4.pdt"; fi
    rm -rf "${folder:?}/$side"
  done
  python3 "$here/compare_design_loads.py" one "$folder" "$file"
  rm -f "$folder"/*.K4.pdt
}
export -f run_one
export before after here

# Each file in a folder of its own, numbered in the order given.
folders=()
for file in "$@"; do
  folders+=("$work/$((${#folders[@]} + 1))")
  printf '%s\0%s\0' "${folders[-1]}" "$(realpath -- "$file")"
done >"$work/list"
if ! xargs -0 -n 2 -P "$jobs" bash -c 'run_one "$1" "$2"' _ <"$work/list"; then
  echo "compare_design_loads.sh: the comparison itself failed (above)" >&2
  exit 3
fi
python3 "$here/compare_design_loads.py" summary "${folders[@]}"
