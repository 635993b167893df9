#!/usr/bin/env bash
# zuv-view --check, as a user runs it: every bundled sample calculated by
# zuv-calc (automatic and rule-based arrangement), then every block of every
# report checked against the shipped page templates. A folder of templates
# that lacks one is a gap with exit status 1, and the gap is named.
set -euo pipefail
bin=${1:?program folder}
src=${2:?source folder}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export QT_QPA_PLATFORM=offscreen

for sample in "$src"/samples/*.zuv; do
    name=$(basename "$sample" .zuv)
    for mode in auto rules; do
        out=$tmp/$name-$mode
        mkdir -p "$out"
        cp "$src/samples/$name.zuv" "$src/samples/$name.zud" "$out/"
        args=(--out "$out")
        [ "$mode" = rules ] && args+=(--rules)
        "$bin/zuv-calc" "${args[@]}" "$out/$name.zuv" >"$tmp/calc.log" 2>&1 || {
            status=$?
            # 5: cells the arrangement rules could not satisfy; the reports are written.
            [ $status -eq 5 ] || { cat "$tmp/calc.log"; fail "zuv-calc $name $mode: $status"; }
        }
        if ! "$bin/zuv-view" --templates "$src/resources/templates" --check "$out" >"$tmp/check.log" 2>&1; then
            cat "$tmp/check.log"
            fail "zuv-view --check $name ($mode) found gaps"
        fi
        grep -q " 0 gaps" "$tmp/check.log" || { cat "$tmp/check.log"; fail "no summary line"; }
    done
done

# What --check prints is its account: standard output on a full disk is no
# success, though the folder has no gap.
if [ -e /dev/full ]; then
    status=0
    "$bin/zuv-view" --templates "$src/resources/templates" --check "$out" \
        2>"$tmp/full.log" >/dev/full || status=$?
    [ $status -eq 1 ] || { cat "$tmp/full.log"; fail "zuv-view --check >/dev/full: status $status"; }
    grep -q "^zuv-view: standard output could not be written" "$tmp/full.log" ||
        { cat "$tmp/full.log"; fail "zuv-view --check >/dev/full: not told"; }
fi

# The PDF without a window, as scripts/run.sh suggests it, also on a machine
# without a display.
out=$tmp/breakwater_h11-auto
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
    "$bin/zuv-view" --templates "$src/resources/templates" --folder "$out" --pdf "$tmp/r.pdf" \
    >"$tmp/pdf.log" 2>&1 || { cat "$tmp/pdf.log"; fail "zuv-view --pdf without a display"; }
[ "$(head -c 5 "$tmp/r.pdf")" = "%PDF-" ] || fail "no PDF written"

# An empty name after an option (a script's variable never set) is a bad
# command line: not the default folder, and --pdf '' no window that a run
# without a display never closes (the timeout only ends such a hang).
refuses_empty() {
    local status=0
    env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
        timeout 120 "$bin/zuv-view" "$@" >"$tmp/empty.log" 2>&1 || status=$?
    [ $status -eq 2 ] || { cat "$tmp/empty.log"; fail "zuv-view $*: status $status, not 2"; }
    grep -q "^zuv-view: --[a-z]* needs a " "$tmp/empty.log" ||
        { cat "$tmp/empty.log"; fail "zuv-view $*: the empty name not told"; }
}
refuses_empty --folder "$out" --pdf ""
refuses_empty --folder "" --pdf "$tmp/e.pdf"
refuses_empty --templates "" --check "$out"
refuses_empty --check ""
[ ! -e "$tmp/e.pdf" ] || fail "a PDF written for an empty folder name"

# Without a display the help, a bad command line and a window asked for
# are told, each with its status, where the window's application aborted.
nodisplay() {
    local want=$1
    shift
    local status=0
    env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
        timeout 120 "$bin/zuv-view" "$@" >"$tmp/nd.log" 2>&1 || status=$?
    [ $status -eq "$want" ] || { cat "$tmp/nd.log"; fail "zuv-view $* without a display: status $status, not $want"; }
}
nodisplay 0 --help
grep -q "^usage: zuv-view" "$tmp/nd.log" || { cat "$tmp/nd.log"; fail "no help without a display"; }
nodisplay 2 --no-such-option
grep -q "^zuv-view: unknown argument --no-such-option" "$tmp/nd.log" ||
    { cat "$tmp/nd.log"; fail "the unknown option not told without a display"; }
nodisplay 1 --folder "$out"
grep -q "^zuv-view: no display to show the reports on" "$tmp/nd.log" ||
    { cat "$tmp/nd.log"; fail "the missing display not told"; }
nodisplay 1 --folder "$tmp/no-such-folder"
grep -q "no-such-folder: no such folder" "$tmp/nd.log" ||
    { cat "$tmp/nd.log"; fail "a missing folder not told without a display"; }

# A template folder named on the command line that is not there: told, and
# no report is shown or printed with every block missing its template.
for args in "--check $out" "--folder $out --pdf $tmp/t.pdf"; do
    status=0
    # shellcheck disable=SC2086
    "$bin/zuv-view" --templates "$tmp/no-such-templates" $args >"$tmp/tpl.log" 2>&1 || status=$?
    [ $status -eq 1 ] || { cat "$tmp/tpl.log"; fail "zuv-view --templates (missing) $args: status $status, not 1"; }
    grep -q "^zuv-view: .*no-such-templates: no such folder" "$tmp/tpl.log" ||
        { cat "$tmp/tpl.log"; fail "zuv-view --templates (missing) $args: not told"; }
done
[ ! -e "$tmp/t.pdf" ] || fail "a PDF written without the templates asked for"

# --check with --pdf is a bad command line: the check writes no PDF, and
# ended with 0 as though it had.
status=0
"$bin/zuv-view" --templates "$src/resources/templates" --check "$out" --pdf "$tmp/c.pdf" \
    >"$tmp/both.log" 2>&1 || status=$?
[ $status -eq 2 ] || { cat "$tmp/both.log"; fail "zuv-view --check with --pdf: status $status, not 2"; }
grep -q "^zuv-view: --check does not go with --pdf" "$tmp/both.log" ||
    { cat "$tmp/both.log"; fail "zuv-view --check with --pdf: not told"; }

# A report cut in the middle of its last line (the last five bytes of a
# written one taken off: its line end and the last digits of its value): the
# PDF still holds every report, and the run names the cut line and fails.
cut=$tmp/cut
cp -r "$tmp/breakwater_h11-auto" "$cut"
size=$(stat -c %s "$cut/K2.pdt")
truncate -s $((size - 5)) "$cut/K2.pdt"
lines=$(wc -l <"$cut/K2.pdt")
if "$bin/zuv-view" --templates "$src/resources/templates" --folder "$cut" --pdf "$tmp/cut.pdf" \
    >"$tmp/pdf.log" 2>&1; then
    cat "$tmp/pdf.log"; fail "a cut report passed as printed whole"
fi
grep -q "K2.pdt $((lines + 1)) 行目" "$tmp/pdf.log" || { cat "$tmp/pdf.log"; fail "the cut line not named"; }
grep -q "^wrote .*(.* pages, 5 reports)" "$tmp/pdf.log" || { cat "$tmp/pdf.log"; fail "the other reports not printed"; }
[ "$(head -c 5 "$tmp/cut.pdf")" = "%PDF-" ] || fail "no PDF written for a cut report"

# Without the template of the line blocks the check names them and fails.
mkdir -p "$tmp/partial"
for f in "$src"/resources/templates/*.tpl; do
    [ "$(basename "$f")" = lines.tpl ] || cp "$f" "$tmp/partial/"
done
out=$tmp/breakwater_h11-auto
if "$bin/zuv-view" --templates "$tmp/partial" --check "$out" >"$tmp/check.log" 2>&1; then
    fail "a missing template passed the check"
fi
grep -q "^1行.pfm: no template (" "$tmp/check.log" || { cat "$tmp/check.log"; fail "1行.pfm not named"; }
echo "ok"
