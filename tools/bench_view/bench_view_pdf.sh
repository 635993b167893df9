#!/usr/bin/env bash
# Times the PDF export of zuv-view: calculates a bundled sample with zuv-calc
# into a temporary folder, then exports every report of it to one PDF RUNS
# times and prints each run's wall-clock and processor time and the median
# of both.
#
# usage: tools/bench_view/bench_view_pdf.sh [--instructions] [--vs PROGRAM_FOLDER] [BUILD_DIR] [SAMPLE.zuv] [RUNS]
#   BUILD_DIR is the build whose zuv-calc and zuv-view are timed (default
#   build); SAMPLE.zuv a sample by its name in samples/ (default the
#   largest, breakwater_head.zuv); RUNS the exports timed (default 5).
#   --vs PROGRAM_FOLDER: the zuv-view of another build's program folder
#   (a clone built at the commit to compare with) exports the same reports
#   too, the two taking turns run by run, so that a change of the machine's
#   load meets both alike; the medians are printed for each. Each viewer
#   reads the page templates of its own program folder.
#   --instructions: instead of timing, counts the instructions of one
#   export by each viewer, from its start to its end, on its main thread
#   and on all threads, under valgrind's callgrind (RUNS is not used); a
#   busy machine does not change these counts. An export of the largest
#   sample takes some minutes under callgrind.
set -euo pipefail
usage() { sed -n '/^# usage:/,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; }
root=$(cd "$(dirname "$0")/../.." && pwd)
positional=()
others=()
count=
while [[ $# -gt 0 ]]; do
  case $1 in
    -h | --help) usage; exit 0 ;;
    --instructions) count=1; shift ;;
    --vs)
      [[ $# -ge 2 ]] || { echo "bench_view_pdf.sh: --vs needs a program folder" >&2; usage >&2; exit 2; }
      others+=("$2")
      shift 2 ;;
    -*) echo "bench_view_pdf.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
    *) positional+=("$1"); shift ;;
  esac
done
if [[ ${#positional[@]} -gt 3 ]]; then
  echo "bench_view_pdf.sh: too many arguments" >&2
  usage >&2
  exit 2
fi
build=${positional[0]:-$root/build}
sample=${positional[1]:-breakwater_head.zuv}
runs=${positional[2]:-5}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "bench_view_pdf.sh: RUNS must be a whole number of at least 1, not \"$runs\"" >&2
  usage >&2
  exit 2
fi
bin=$build/bin
for p in "$bin/zuv-calc" "$bin/zuv-view"; do
  [ -x "$p" ] || { echo "bench_view_pdf: $p is missing (build it first)" >&2; exit 1; }
done
viewers=("$bin/zuv-view")
for folder in "${others[@]}"; do
  [ -x "$folder/zuv-view" ] || { echo "bench_view_pdf: $folder/zuv-view is missing" >&2; exit 1; }
  viewers+=("$folder/zuv-view")
done
if [[ -n $count ]] && ! command -v valgrind >/dev/null; then
  echo "bench_view_pdf: --instructions needs valgrind" >&2
  exit 2
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
name=${sample%.zuv}
cp "$root/samples/$name.zuv" "$root/samples/$name.zud" "$tmp/"
"$bin/zuv-calc" --out "$tmp" "$tmp/$name.zuv" >/dev/null
export QT_QPA_PLATFORM=offscreen
reports() {
  echo "$sample: $(ls "$tmp"/*.pdt "$tmp"/*.PDT 2>/dev/null | wc -l) reports," \
    "$(ls "$tmp" | grep -ci '\.pzk$') figures"
}
if [[ -n $count ]]; then
  echo "machine: $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc) cores"
  for v in "${!viewers[@]}"; do
    # One file per thread (OUT-01 the main thread), each ending with its
    # thread's count on its "summary:" line.
    out=$tmp/callgrind.$v
    valgrind --tool=callgrind --callgrind-out-file="$out" --separate-threads=yes \
      "${viewers[$v]}" --folder "$tmp" --pdf "$tmp/out.pdf" >"$tmp/view.log" 2>/dev/null || {
      echo "bench_view_pdf: ${viewers[$v]} did not export the reports:" >&2
      cat "$tmp/view.log" >&2
      exit 1
    }
    main=$(sed -n 's/^summary: //p' "$out-01")
    all=$(cat "$out"-* | sed -n 's/^summary: //p' | awk '{ n += $1 } END { printf "%.0f", n }')
    echo "instructions of the export: $((main / 1000000)) million on the main thread," \
      "$((all / 1000000)) million on all threads $(sed 's/^wrote [^ ]* //' "$tmp/view.log"):" \
      "${viewers[$v]}"
    rm -f "$out" "$out"-*
  done
  reports
  exit 0
fi
declare -A walls cpus
for ((i = 1; i <= runs; i++)); do
  for v in "${!viewers[@]}"; do
    viewer=${viewers[$v]}
    start=$(date +%s.%N)
    # user + system seconds of the export process, from bash's own timer
    cpu=$( { TIMEFORMAT='%U %S'; time "$viewer" --folder "$tmp" --pdf "$tmp/out.pdf" \
      >"$tmp/view.log" 2>/dev/null; } 2>&1 | awk '{print $1 + $2}')
    end=$(date +%s.%N)
    wall=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }')
    walls[$v]+="$wall " cpus[$v]+="$cpu "
    label=
    [[ ${#viewers[@]} -gt 1 ]] && label=" ($viewer)"
    echo "run $i$label: $(sed 's/^wrote [^ ]* //' "$tmp/view.log"), wall ${wall} s, cpu ${cpu} s"
  done
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
reports
for v in "${!viewers[@]}"; do
  # shellcheck disable=SC2086 # the runs' times, one word each
  echo "${viewers[$v]}: median wall $(median ${walls[$v]}) s, median cpu $(median ${cpus[$v]}) s"
done
