#!/usr/bin/env bash
# The instructions of zuv-calc as a whole process (valgrind's callgrind, which
# a busy machine does not disturb), for one or two builds side by side on
# every bundled sample: the whole run into a memory folder, of it the thread
# that runs the calculation (the busiest: zuv-calc's main thread, which also
# starts the program; the files are written on another thread, the data file
# and the tables read on two more), and the opening alone (--no: the data file,
# its companion and the shipped tables read, the run stopped at its first
# question).
#
# usage: tools/bench_process/instruction_counts.sh BEFORE/zuv-calc [AFTER/zuv-calc] [SAMPLE_DIR]
#   Prints millions of instructions per sample and program; exit status 2 on
#   bad usage or without valgrind.
set -euo pipefail

if [[ $# -lt 1 ]]; then
  sed -n '2,13p' "$0" >&2
  exit 2
fi
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 2; }
exes=("$(realpath "$1")")
[[ $# -ge 2 ]] && exes+=("$(realpath "$2")")
samples=${3:-$(dirname "$0")/../../samples}
tmpbase=${TMPDIR:-/tmp}
[[ -d /dev/shm && -w /dev/shm ]] && tmpbase=/dev/shm
work=$(mktemp -d "$tmpbase/zuv_counts_XXXXXX")
trap 'rm -rf "$work"' EXIT

# Millions of instructions of one run of "$@" (its output thrown away).
count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$@" >/dev/null 2>"$work/vg.txt" || true
  awk '/Collected :/ { printf "%.1f", $NF / 1e6 }' "$work/vg.txt"
  rm -f "$work/cg.out"
}

# The same for the whole run and, after a tab, for its busiest thread.
count_threads() {
  valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$work/cg.out" "$@" \
    >/dev/null 2>"$work/vg.txt" || true
  awk '/Collected :/ { printf "%.1f", $NF / 1e6 }' "$work/vg.txt"
  printf '\t'
  cat "$work"/cg.out-* | awk '/^summary:/ { if ($2 > most) most = $2 } END { printf "%.1f", most / 1e6 }'
  rm -f "$work"/cg.out*
}

labels=(before after)
[[ ${#exes[@]} == 1 ]] && labels=("")
header="sample"
for l in "${labels[@]}"; do
  header+=$'\t'"run${l:+ $l}"$'\t'"calc thread${l:+ $l}"$'\t'"open${l:+ $l}"
done
echo "$header"
for zuv in "$samples"/*.zuv; do
  line=$(basename "$zuv")
  for e in "${exes[@]}"; do
    rm -rf "$work/out"
    line+=$'\t'"$(count_threads "$e" --out "$work/out" "$zuv")"
    rm -rf "$work/out"
    line+=$'\t'"$(count "$e" --no --out "$work/out" "$zuv")"
  done
  echo "$line"
done
