#!/usr/bin/env bash
# Writes the reports whose printed formulas tests/scripts/printed_formulas_test.sh
# checks, one work folder each, into OUTDIR (which must not exist):
#   samples/NAME        every bundled sample, automatic arrangement
#   layouts/NAME        every room layout zuv-make-layouts writes of the samples
#   cases/NAME          the test cases of slab reactions ending inside a room
#                       (tests/fixtures/design/*.zuv)
#   sweep/NAME          the variants zuv-make-sweep writes of the samples
#                       (seed 7, 8 of each): editions, methods and states the
#                       samples do not reach (a quay wall's rear wall, the
#                       cumulative fatigue tables, trapezoids changing sign),
#                       job titles and wall names of every kind (numbered
#                       ones that read like arithmetic among them), both
#                       rounding methods and the report options and long
#                       names the samples do not take
#   settlement/NAME     every settlement case fuutou-calc --cases writes,
#                       checked by fuutou-calc
# and prints each folder. A run that stops before its reports (a layout the
# input checks refuse) leaves no folder.
#
# usage: tools/formula_check/formula_corpus.sh PROGRAM_DIR SOURCE_DIR OUTDIR
set -euo pipefail
bin=${1:?program folder}
src=${2:?source folder}
out=${3:?output folder}
[ -e "$out" ] && { echo "formula_corpus.sh: $out exists" >&2; exit 2; }
mkdir -p "$out/samples" "$out/layouts" "$out/cases" "$out/sweep" "$out/inputs"

# Calculates each data file into OUTDIR/GROUP/NAME and prints the folder; a
# run that stops before its reports (status other than 0, 5 for cells the
# arrangement rules could not satisfy, 6 for a check not satisfied) leaves
# none.
calc_all() {  # calc_all GROUP DATAFILE...
    local group=$1 f dest status
    shift
    for f in "$@"; do
        dest="$out/$group/$(basename "$f" .zuv)"
        status=0
        "$bin/zuv-calc" --out "$dest" "$f" >/dev/null 2>&1 || status=$?
        case $status in
        0 | 5 | 6) echo "$dest" ;;
        *) rm -rf "$dest" ;;
        esac
    done
}

calc_all samples "$src"/samples/*.zuv
"$bin/zuv-make-layouts" "$out/inputs/layouts" "$src"/samples/*.zuv >/dev/null
calc_all layouts "$out"/inputs/layouts/*.zuv
calc_all cases "$src"/tests/fixtures/design/*.zuv
"$bin/zuv-make-sweep" "$out/inputs/sweep" 7 8 "$src"/samples/*.zuv >/dev/null
calc_all sweep "$out"/inputs/sweep/*.zuv
"$bin/fuutou-calc" --cases "$src/samples" "$out/settlement" >/dev/null
for d in "$out"/settlement/*/; do
    # A check that stops (layers not adding up) still writes its pages so far.
    "$bin/fuutou-calc" "$d" >/dev/null 2>&1 || true
    echo "${d%/}"
done
rm -rf "$out/inputs"
