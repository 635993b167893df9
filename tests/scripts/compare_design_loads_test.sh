#!/usr/bin/env bash
# tools/compare_design_loads.sh as an engineer runs it:
#  - one build against itself, on a quay wall of the limit-state method and
#    a breakwater of the allowable-stress method: every face and cell is
#    compared and none is lower or lighter; exit status 0;
#  - the same build against itself on a twin of the quay wall whose rooms
#    are 2.5 m long along the face line instead of 3.58 m (written by
#    zuv-make-samples --room-length): shorter slab plates carry smaller
#    moments, so the twin's bars are lighter in some cells; each is printed
#    with an area after below its area before, and the exit status is 1;
#  - a folder without the programs is bad usage, exit status 2.
# usage: compare_design_loads_test.sh PROGRAM_FOLDER SOURCE_FOLDER
set -uo pipefail
bin=$(cd "${1:?program folder}" && pwd)
src=$(cd "${2:?source folder}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
compare=$src/tools/compare_design_loads.sh
fail=0
failed() { echo "FAIL: $1"; fail=1; }
export ZUV_JOBS=2

# One build against itself.
"$compare" "$bin" "$bin" "$src/samples/quay_wall.zuv" "$src/samples/breakwater_h11.zuv" >"$tmp/self" 2>&1
status=$?
[ "$status" = 0 ] || failed "a build against itself: exit status $status"
summary=$(tail -1 "$tmp/self")
[[ $summary == "2 files (0 refused, 0 failing on a side); "* ]] || failed "the files: $summary"
[[ $summary =~ ([0-9]+)\ faces\ of\ spans\ compared:\ 0\ room\ faces\ and\ 0\ footing\ faces ]] &&
  [ "${BASH_REMATCH[1]}" -gt 0 ] || failed "the faces: $summary"
[[ $summary =~ ([0-9]+)\ K4\ cells\ compared:\ 0\ lighter,\ 0\ heavier,\ 0\ with ]] &&
  [ "${BASH_REMATCH[1]}" -gt 0 ] || failed "the cells: $summary"
[ "$(wc -l <"$tmp/self")" = 1 ] || failed "a build against itself printed more than its summary"

# The same build on the twin: its programs run on the twin's file of the
# same name.
"$bin/zuv-make-samples" "$tmp/twin" --room-length 2.5 >/dev/null || failed "zuv-make-samples"
mkdir "$tmp/after"
for program in zuv-calc zuv-span-audit; do
  printf '#!/usr/bin/env bash\nexec "%s" "${@:1:$#-1}" "%s/$(basename "${@: -1}")"\n' \
    "$bin/$program" "$tmp/twin" >"$tmp/after/$program"
  chmod +x "$tmp/after/$program"
done
"$compare" "$bin" "$tmp/after" "$src/samples/quay_wall.zuv" >"$tmp/twin.out" 2>&1
status=$?
[ "$status" = 1 ] || failed "the twin: exit status $status"
lighter=0
while IFS= read -r line; do
  lighter=$((lighter + 1))
  [[ $line =~ \(([0-9.]+)\ cm2\),\ moment\ [0-9.]+\ before,\ .*\(([0-9.]+)\ cm2\),\ moment\ [0-9.]+\ after$ ]] ||
    { failed "a lighter cell not read: $line"; continue; }
  awk -v b="${BASH_REMATCH[1]}" -v a="${BASH_REMATCH[2]}" 'BEGIN { exit !(a < b) }' ||
    failed "a cell said lighter is not: $line"
done < <(grep '^quay_wall.zuv: K4 lighter: ' "$tmp/twin.out")
[ "$lighter" -gt 0 ] || failed "the twin's lighter bars are not found: $(tail -1 "$tmp/twin.out")"
[[ $(tail -1 "$tmp/twin.out") == *" $lighter lighter, "* ]] || failed "the summary does not count the $lighter lighter cells"

# Bad usage.
"$compare" "$bin" "$tmp" "$src/samples/quay_wall.zuv" >"$tmp/bad" 2>&1
status=$?
[ "$status" = 2 ] || failed "a folder without the programs: exit status $status"
grep -q "holds no zuv-calc" "$tmp/bad" || failed "a folder without the programs is not named"

[ "$fail" = 0 ] && echo "ok"
exit "$fail"
