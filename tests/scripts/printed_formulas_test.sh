#!/usr/bin/env bash
# Every printed formula and every line that reads as arithmetic in the reports
# of the bundled samples, of every room layout zuv-make-layouts writes of
# them, of the cases of slab reactions ending inside a room, of variants
# zuv-make-sweep writes of the samples and of the settlement cases, laid out
# by the shipped templates and evaluated with the numbers printed beside it
# (zuv-formula-check): no fault, each report read within a time limit (a
# reading without end fails rather than blocks), and each template that
# prints a derivation checked (its counts of statements checked and
# unchecked are printed). The sweep's variants carry job titles of every
# kind ("ケーソンNo.3", "函.1", half-width katakana, commas), both rounding
# methods and the report options the samples do not take.
set -euo pipefail
bin=${1:?program folder}
src=${2:?source folder}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

bash "$src/tools/formula_check/formula_corpus.sh" "$bin" "$src" "$tmp/corpus" >"$tmp/folders"
[ "$(wc -l <"$tmp/folders")" -ge 120 ] || { cat "$tmp/folders"; fail "too few report folders"; }

# The input lists of the sweep: a job title of each kind, both rounding methods.
sheets=("$tmp"/corpus/sweep/*/ChkSheet.pdt)
titles=$(grep -ah '^99  ' "${sheets[@]}" | sort -u | wc -l)
[ "$titles" -ge 8 ] || fail "the sweep's variants carry $titles job titles, not one of each kind"
for method in 1 2; do
    grep -aq "^02  $method:" "${sheets[@]}" || fail "no variant of rounding method $method"
done

status=0
"$bin/zuv-formula-check" --time-limit 120 --most 5 --unchecked \
    --templates "$src/resources/templates" $(cat "$tmp/folders") >"$tmp/check.log" 2>&1 || status=$?
cat "$tmp/check.log"
[ $status -eq 0 ] || fail "printed formulas that do not give their printed values, or a report not read (status $status)"
grep -Eq '^[0-9]+ reports, [0-9]+ blocks, [0-9]+ statements checked, [0-9]+ unchecked, 0 faults$' \
    "$tmp/check.log" || fail "no summary of the statements checked and unchecked"
# What the printed numbers cannot decide is listed as unchecked (the
# footing's fatigue capacity the page leaves out, "---").
grep -q '^UNCHECKED Hirou23.pfm: .*bound it nowhere' "$tmp/check.log" ||
    fail "the statements the printed numbers bound nowhere are not listed"

# The derivations the reports print are read, each of them.
for tpl in Hirou06-2.pfm Hirou07-2.pfm M補正1.pfm ΔS.pfm 完底3.pfm 完底変1.pfm 完波設台G.pfm \
    完波設台K.pfm 側設台G1.pfm 浮G1.pfm 浮K1.pfm F-1説.pfm F-3B.pfm FH4-S.pfm H_Da4.pfm H_Da6.pfm \
    完底変2.pfm Hirou20.pfm Hirou21.pfm Hirou22.pfm Hirou23.pfm Mﾌ2.pfm; do
    n=$(awk -F'\t' -v t="$tpl" '$1 == t { sub(/ checked/, "", $2); print $2 }' "$tmp/check.log")
    [ -n "$n" ] && [ "$n" -gt 0 ] || fail "no statement of $tpl was checked"
done
