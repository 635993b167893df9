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
#                       cumulative fatigue tables, trapezoids changing sign)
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

calc() {  # calc DATAFILE OUTFOLDER
    local status=0
    "$bin/zuv-calc" --out "$2" "$1" >"$out/inputs/calc.log" 2>&1 || status=$?
    # 5: cells the arrangement rules could not satisfy, 6: a check not
    # satisfied; the reports are written.
    if [ $status -ne 0 ] && [ $status -ne 5 ] && [ $status -ne 6 ]; then
        rm -rf "$2"
        return 0
    fi
    echo "$2"
}

for f in "$src"/samples/*.zuv; do
    calc "$f" "$out/samples/$(basename "$f" .zuv)"
done
"$bin/zuv-make-layouts" "$out/inputs/layouts" "$src"/samples/*.zuv >/dev/null
for f in "$out"/inputs/layouts/*.zuv; do
    calc "$f" "$out/layouts/$(basename "$f" .zuv)"
done
for f in "$src"/tests/fixtures/design/*.zuv; do
    calc "$f" "$out/cases/$(basename "$f" .zuv)"
done
"$bin/zuv-make-sweep" "$out/inputs/sweep" 7 8 "$src"/samples/*.zuv >/dev/null
for f in "$out"/inputs/sweep/*.zuv; do
    calc "$f" "$out/sweep/$(basename "$f" .zuv)"
done
"$bin/fuutou-calc" --cases "$src/samples" "$out/settlement" >/dev/null
for d in "$out"/settlement/*/; do
    # A check that stops (layers not adding up) still writes its pages so far.
    "$bin/fuutou-calc" "$d" >/dev/null 2>&1 || true
    echo "${d%/}"
done
rm -rf "$out/inputs"
