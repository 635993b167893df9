#!/usr/bin/env bash
# tools/compare_outputs.sh as a developer runs it before and after a change:
#  - one build against itself on a folder of other data files than the
#    bundled samples (here the H11 breakwater alone, with its companion): the
#    calculation's outputs of every arrangement are compared and the same,
#    exit status 0, and the settlement outputs, whose cases are written from
#    the bundled samples by name, are said not compared;
#  - the build against a zuv-calc whose K4.pdt carries a line more: that
#    report is named as differing, exit status 1;
#  - the build against a fuutou-calc that refuses the samples' cases in
#    other words: the settlement outputs are said to differ, exit status 1
#    (before, any refusal was taken for a folder without the samples and
#    passed as not compared);
#  - a program that is not there, a mistyped folder and a folder without
#    data files are refused in words with exit status 2, before anything is
#    run (before, the mistyped folder compared nothing and a folder of
#    variants ended at the settlement cases with status 1).
# usage: compare_outputs_test.sh PROGRAM_FOLDER SOURCE_FOLDER
set -uo pipefail
bin=$(cd "${1:?program folder}" && pwd)
src=$(cd "${2:?source folder}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
compare=$src/tools/compare_outputs.sh
fail=0
failed() { echo "FAIL: $1"; fail=1; }

mkdir "$tmp/variants"
cp "$src"/samples/breakwater_h11.zu[vd] "$tmp/variants/"

# One build against itself.
"$compare" "$bin/zuv-calc" "$bin/zuv-calc" "$tmp/variants" >"$tmp/self" 2>&1
status=$?
[ "$status" = 0 ] || { failed "a build against itself: exit status $status"; cat "$tmp/self"; }
last=$(tail -n 1 "$tmp/self")
[[ $last =~ ^([0-9]+)\ files\ compared\;\ all\ the\ same$ ]] && [ "${BASH_REMATCH[1]}" -gt 0 ] ||
  failed "a build against itself ends: $last"
grep -q "the settlement program's outputs are not compared: fuutou-calc --cases $tmp/variants: " "$tmp/self" ||
  failed "the settlement outputs of a folder without the samples are not said not compared"

# A zuv-calc whose member design report has one line more.
mkdir "$tmp/planted"
cat >"$tmp/planted/zuv-calc" <<PLANT
#!/usr/bin/env bash
"$bin/zuv-calc" "\$@"
status=\$?
while [ \$# -gt 0 ]; do
  if [ "\$1" = --out ]; then
    [ -f "\$2/K4.pdt" ] && printf 'planted\r\n' >>"\$2/K4.pdt"
    break
  fi
  shift
done
exit \$status
PLANT
chmod +x "$tmp/planted/zuv-calc"
"$compare" "$bin/zuv-calc" "$tmp/planted/zuv-calc" "$tmp/variants" >"$tmp/planted.out" 2>&1
status=$?
[ "$status" = 1 ] || failed "a K4.pdt with a line more: exit status $status"
grep -q "K4.pdt" "$tmp/planted.out" || failed "a K4.pdt with a line more is not named"
tail -n 1 "$tmp/planted.out" | grep -q "some differ" || failed "a K4.pdt with a line more: $(tail -n 1 "$tmp/planted.out")"

# A settlement program that refuses the samples' cases the other writes or
# refuses otherwise differs: its outputs are never said only not compared.
mkdir "$tmp/settle"
printf '#!/usr/bin/env bash\nexec "%s" "$@"\n' "$bin/zuv-calc" >"$tmp/settle/zuv-calc"
cat >"$tmp/settle/fuutou-calc" <<PLANT
#!/usr/bin/env bash
[ "\$1" = --cases ] && { echo "fuutou-calc: planted refusal" >&2; exit 1; }
exec "$bin/fuutou-calc" "\$@"
PLANT
chmod +x "$tmp/settle/zuv-calc" "$tmp/settle/fuutou-calc"
"$compare" "$bin/zuv-calc" "$tmp/settle/zuv-calc" "$tmp/variants" >"$tmp/settle.out" 2>&1
status=$?
[ "$status" = 1 ] || failed "a fuutou-calc refusing the cases otherwise: exit status $status"
grep -q "the settlement program's cases differ" "$tmp/settle.out" &&
  grep -q "after: exit 1 fuutou-calc: planted refusal" "$tmp/settle.out" ||
  { failed "a fuutou-calc refusing the cases otherwise is not said to differ"; cat "$tmp/settle.out"; }

# Bad usage: refused in words, nothing run.
mkdir "$tmp/empty"
while IFS='|' read -r what before folder words; do
  "$compare" "$before" "$bin/zuv-calc" "$folder" >"$tmp/bad" 2>&1
  status=$?
  [ "$status" = 2 ] || failed "$what: exit status $status"
  grep -qF -- "$words" "$tmp/bad" || { failed "$what: not said in words"; cat "$tmp/bad"; }
  ! grep -q "compared" "$tmp/bad" || failed "$what: something was compared"
done <<CASES
a program that is not there|$tmp/nobuild/zuv-calc|$tmp/variants|$tmp/nobuild/zuv-calc: no such program
a mistyped folder|$bin/zuv-calc|$tmp/varaints|$tmp/varaints: no such folder
a folder without data files|$bin/zuv-calc|$tmp/empty|$tmp/empty: holds no data file (*.zuv)
CASES

[ "$fail" = 0 ] && echo "ok"
exit "$fail"
