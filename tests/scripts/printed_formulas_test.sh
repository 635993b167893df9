#!/usr/bin/env bash
# Every printed formula and every line that reads as arithmetic in the reports
# of the bundled samples, of every room layout zuv-make-layouts writes of
# them, of the cases of slab reactions ending inside a room, of variants
# zuv-make-sweep writes of the samples and of the settlement cases, laid out
# by the shipped templates and evaluated with the numbers printed beside it
# (zuv-formula-check): no fault and no loose statement, each report read
# within a time limit (a reading without end fails rather than blocks), each
# statement left unchecked listed with its reason, and each template read as
# far as the table beside this script says (formula_counts.tsv: as many
# blocks, statements checked no fewer, statements unchecked and loose and
# blocks read nothing in no more, no template missing or added), naming the
# template that differs. The sweep's variants carry job titles and wall names
# of every kind ("ケーソンNo.3", "No.3-1", "1/2函", "函 1+1=3 検討",
# "前壁(2-1)"), which are text: read as arithmetic they would be faults. Then
# faults planted in copies of the reports and of the templates are each
# found, at their template, with exit status 1: a plate moment, a summed or
# adopted moment, an adopted corner moment and the footing's moment of its
# last side of K3; a trapezoid's resultant, the wave's resultant summed from
# its parts and the internal water's total named again (AS'+ = A) of K2; a
# chloride row's Dd of K4 (worked from the crack widths of the crack table
# before it; × 1.2); the modular ratio n of every crack-width and compression
# head of K4 lowered by 1.0 (a fault under each head whose depths the digits
# decide); a quay wall's active earth pressure summed from its parts; the
# settlement check's ratio (÷ 10), its 1000 between kN・m and MN・m (written
# 100), and AΔS with its symbols swapped. A total that holds only with its
# factors 1.0 read as 1.04 ends the run with status 3 (loose); a folder that
# does not exist, a file given as the folder and a folder without reports
# are refused with status 1, each named with its cause, and so are reports
# of which no statement can be checked.
#
# usage: printed_formulas_test.sh PROGRAM_DIR SOURCE_DIR [--write-counts]
#   --write-counts  write formula_counts.tsv from this corpus (after a change
#                   that reads more, or that changes what the reports print)
#                   instead of comparing with it
set -euo pipefail
bin=${1:?program folder}
src=${2:?source folder}
write=${3:-}
counts="$src/tests/scripts/formula_counts.tsv"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
check() { "$bin/zuv-formula-check" --templates "${templates:-$src/resources/templates}" "$@"; }

bash "$src/tools/formula_check/formula_corpus.sh" "$bin" "$src" "$tmp/corpus" >"$tmp/folders"
[ "$(wc -l <"$tmp/folders")" -ge 120 ] || { cat "$tmp/folders"; fail "too few report folders"; }

# The input lists of the sweep: a job title of each kind, numbered wall
# names, both rounding methods.
sheets=("$tmp"/corpus/sweep/*/ChkSheet.pdt)
titles=$(grep -ah '^99  ' "${sheets[@]}" | sort -u | wc -l)
[ "$titles" -ge 16 ] || fail "the sweep's variants carry $titles job titles, not one of each kind"
LC_ALL=C grep -aq '^71  .*(2-1)' "${sheets[@]}" || fail "no variant with a wall named (2-1)"
for method in 1 2; do
    grep -aq "^02  $method:" "${sheets[@]}" || fail "no variant of rounding method $method"
done

status=0
check --time-limit 120 --most 5 --unchecked $(cat "$tmp/folders") >"$tmp/check.log" 2>&1 || status=$?
if [ "$write" = --write-counts ]; then
    [ $status -eq 0 ] || { cat "$tmp/check.log"; fail "faults: no table written"; }
    {
        echo "# Statements of each template on the corpus of printed_formulas_test.sh, as"
        echo "# zuv-formula-check counts them: the test fails where a template's blocks"
        echo "# differ from these, its statements checked fall below them, or its statements"
        echo "# unchecked or loose or its blocks read nothing in rise above them, and where"
        echo "# a template of the table is missing from the output or one of the output"
        echo "# from the table. Written by"
        echo "#   bash tests/scripts/printed_formulas_test.sh build/bin . --write-counts"
        printf 'template\tchecked\tunchecked\tloose\tblocks\tread_nothing\n'
        awk -F'\t' 'NF == 7 && $2 ~ / checked$/ {
            for (i = 2; i <= 7; ++i) { split($i, w, " "); v[i] = w[1] }
            printf "%s\t%s\t%s\t%s\t%s\t%s\n", $1, v[2], v[3], v[5], v[6], v[7] }' "$tmp/check.log"
    } >"$counts"
    echo "wrote $counts"
    exit 0
fi
cat "$tmp/check.log"
[ $status -eq 0 ] || fail "printed formulas that do not give their printed values, or a report not read (status $status)"
grep -Eq '^[0-9]+ reports, [0-9]+ blocks, [0-9]+ statements checked, [0-9]+ unchecked, [0-9]+ loose, 0 faults, [0-9]+ blocks read nothing$' \
    "$tmp/check.log" || fail "no summary of the statements checked, unchecked and loose and the blocks read nothing in"
# What the printed numbers cannot decide is listed as unchecked (the
# footing's fatigue capacity the page leaves out, "---").
grep -q '^UNCHECKED Hirou23.pfm: .*bound it nowhere' "$tmp/check.log" ||
    fail "the statements the printed numbers bound nowhere are not listed"
# Each is listed with the reason it is left unchecked.
bare=$(grep '^UNCHECKED' "$tmp/check.log" | grep -v '   (.*) ([0-9]*)$' || true)
[ -z "$bare" ] || { echo "$bare"; fail "statements listed unchecked without their reason"; }

# Each template read at least as far as the table says, every column
# compared: as many blocks (the corpus prints what it printed), statements
# checked no fewer, statements unchecked and loose and blocks read nothing in
# no more; a template of the table the checker no longer names, or one it
# names that the table lacks, fails too.
short=$(awk -F'\t' '
    FNR == NR {
        if ($0 !~ /^#/ && $1 != "template") {
            c[$1] = $2; u[$1] = $3; l[$1] = $4; b[$1] = $5; n[$1] = $6
        }
        next
    }
    NF == 7 && $2 ~ / checked$/ {
        for (i = 2; i <= 7; ++i) { split($i, w, " "); v[i] = w[1] }
        got[$1] = 1; gc[$1] = v[2]; gu[$1] = v[3]; gl[$1] = v[5]; gb[$1] = v[6]; gn[$1] = v[7] }
    END {
        for (t in c) {
            if (!(t in got)) { printf "%s: not in the output, the table has %d blocks\n", t, b[t]; continue }
            if (gb[t] != b[t]) printf "%s: %d blocks, the table has %d\n", t, gb[t], b[t]
            if (gc[t] < c[t]) printf "%s: %d statements checked, the table has %d\n", t, gc[t], c[t]
            if (gu[t] > u[t]) printf "%s: %d statements unchecked, the table has %d\n", t, gu[t], u[t]
            if (gl[t] > l[t]) printf "%s: %d statements loose, the table has %d\n", t, gl[t], l[t]
            if (gn[t] > n[t]) printf "%s: %d blocks read nothing in, the table has %d\n", t, gn[t], n[t]
        }
        for (t in got)
            if (!(t in c)) printf "%s: %d blocks, not in the table\n", t, gb[t]
    }' "$counts" "$tmp/check.log")
[ -z "$short" ] || { echo "$short"; fail "templates read otherwise than $counts says (after a change that reads more or prints otherwise: --write-counts)"; }

# --- Planted faults -----------------------------------------------------------

# The report line of the first block of TEMPLATE in REPORT of FOLDER whose
# first row's last number is other than 0 (with "last", of the last such).
first_block() {  # first_block FOLDER REPORT TEMPLATE [last]
    # (each folder laid out once)
    local dump
    dump="$tmp/dump.$(printf '%s' "$1" | cksum | cut -d' ' -f1)"
    [ -f "$dump" ] || check --dump "$1" >"$dump"
    awk -v r="$2" -v t="$3" -v last="${4:-}" '
        found && !last { next }
        index($0, "[" r ":") == 1 && $2 == t "]" { split($1, p, ":"); line = p[2]; want = 1; next }
        want { want = 0; v = 0; n = split($0, w, " ")
               for (i = n; i > 0; --i) if (w[i] ~ /^-?[0-9.]+,?$/) { v = w[i]; break }
               if (v + 0 != 0) { at = line; found = 1; if (!last) print at } }
        END { if (last && found) print at }' "$dump"
}

# Field CODE of the block at line LINE of FILE (the report, code page 932)
# times FACTOR, printed with the decimals it had (one more for a tenth).
plant() {  # plant FILE LINE CODE FACTOR
    LC_ALL=C awk -v start="$2" -v code="$3" -v f="$4" '
        { line = $0; cr = sub(/\r$/, "", line) }
        NR > start && !done && substr(line, 1, 1) == "$" { done = 1 }
        NR > start && !done && substr(line, 1, 4) == code "  " {
            v = substr(line, 5); w = length(v); gsub(/[ ,]/, "", v)
            d = index(v, ".") ? length(v) - index(v, ".") : 0
            if (f < 1) ++d
            line = sprintf("%s  %" w "." d "f", code, v * f); done = 1 }
        { printf "%s%s\n", line, cr ? "\r" : "" }' "$1" >"$1.planted"
    cmp -s "$1" "$1.planted" && fail "nothing planted in $1 at line $2, field $3"
    mv "$1.planted" "$1"
}

# The report line of the block of TEMPLATE in the report FILE whose field
# CODE holds the largest number, of the blocks whose field 00 is a number
# (a point of a column group: "8", "7" …).
largest_block() {  # largest_block FILE TEMPLATE CODE
    local name
    name=$(printf '%s' "$2" | iconv -f UTF-8 -t CP932)
    LC_ALL=C awk -v t="$name" -v code="$3" '
        { sub(/\r$/, "") }
        substr($0, 1, 1) == "$" { inside = $2 == t; point = 0; line = NR; next }
        inside && $0 ~ /^00  *[0-9]+ *$/ { point = 1 }
        inside && point && substr($0, 1, 4) == code "  " {
            v = substr($0, 5) + 0
            if (!found || v > most) { most = v; at = line; found = 1 } }
        END { if (found) print at }' "$1"
}

# The checker on FOLDER finds the fault planted at REPORT:LINE TEMPLATE
# (LINE empty: anywhere in TEMPLATE), with exit status 1; with STATEMENT, a
# fault of the statement that begins so.
finds() {  # finds WHAT FOLDER REPORT LINE TEMPLATE [STATEMENT]
    local s=0
    check --most 3 "$2" >"$tmp/planted.log" 2>&1 || s=$?
    [ $s -eq 1 ] || { cat "$tmp/planted.log"; fail "$1: exit status $s, not 1"; }
    grep -q "^FAULT [a-z]*  [^ ]*/$3:${4:-[0-9]*} $5: ${6:-}" "$tmp/planted.log" ||
        { cat "$tmp/planted.log"; fail "$1: no fault named at $3 $5 ${6:-}"; }
    echo "found: $1"
}

copy() { rm -rf "$tmp/plant"; mkdir "$tmp/plant"; cp -r "$1" "$tmp/plant/"; echo "$tmp/plant/$(basename "$1")"; }

wall="$tmp/corpus/samples/breakwater"
settlement="$tmp/corpus/settlement/full-limit"
for planted in "K3.pdt M表B.pfm 05 1.2" "K3.pdt M仮集計B.pfm 02 1.2" "K2.pdt H_Da3.pfm 04 1.2"; do
    read -r report tpl code factor <<<"$planted"
    line=$(first_block "$wall" "$report" "$tpl")
    [ -n "$line" ] || fail "no block $tpl in $report to plant a fault in"
    f=$(copy "$wall")
    plant "$f/$report" "$line" "$code" "$factor"
    finds "$tpl field $code × $factor" "$f" "$report" "$line" "$tpl"
done
# In one copy, each at its own block: the resultant of the parts of the
# wave's load, P, their sum; the corner moments adopted by the rule the page
# states; the footing's moment of its last side by the formula stated once
# over all sides.
f=$(copy "$wall")
found=()
for planted in "K2.pdt 完波設台G.pfm 24 1.01" "K3.pdt M不N2.pfm 03 1.2" "K3.pdt Mﾌ2.pfm 05 1.2 last"; do
    read -r report tpl code factor which <<<"$planted"
    line=$(first_block "$wall" "$report" "$tpl" "$which")
    [ -n "$line" ] || fail "no block $tpl in $report to plant a fault in"
    plant "$f/$report" "$line" "$code" "$factor"
    found+=("$report:$line $tpl")
done
s=0
check --most 3 "$f" >"$tmp/planted.log" 2>&1 || s=$?
[ $s -eq 1 ] || { cat "$tmp/planted.log"; fail "faults planted in one copy: exit status $s, not 1"; }
for at in "${found[@]}"; do
    grep -q "^FAULT [a-z]*  [^ ]*/$at: " "$tmp/planted.log" || { cat "$tmp/planted.log"; fail "no fault named at $at"; }
    echo "found: $at"
done
# A chloride row's Dd, whose crack term (w/l)(w/Wlim)²・D0 takes w and Wlim
# from the crack table of its member: the wall's row of the largest Dd, whose
# Dd × 1.2 lies beyond what the 0.1 printed for Dk may stand for.
line=$(largest_block "$wall/K4.pdt" G配筋使2.pfm 03)
[ -n "$line" ] || fail "no chloride row in K4.pdt to plant a fault in"
f=$(copy "$wall")
plant "$f/K4.pdt" "$line" 03 1.2
finds "a chloride row's Dd × 1.2" "$f" K4.pdt "$line" G配筋使2.pfm "Dd = γc・Dk"
line=$(first_block "$settlement" FT.pdt F-3B.pfm)
f=$(copy "$settlement")
plant "$f/FT.pdt" "$line" 58 0.1
finds "the settlement ratio ÷ 10" "$f" FT.pdt "$line" F-3B.pfm

# The modular ratio n of the heads of the crack-width and the compression
# tables (G配筋使H, G配筋表GcH: the walls', the slabs' and the footing's) lowered
# by 1.0, each: the bar stress σse of the crack-width rows, and j and σ'c of
# the compression rows, worked from each row's Md, d and As with n, give a
# fault in the table of each head that prints a depth d of 20 cm or more (n
# − 1.0 moves σse by 0.2 to 0.7 %; a d printed 10.0 cm stands for ± 0.5 %).
f=$(copy "$wall")
heads="G配筋使H.pfm:G配筋使.pfm:σse G配筋表GcH.pfm:G配筋表Gc.pfm:j"
for head in $heads; do
    IFS=: read -r tpl rows statement <<<"$head"
    name=$(printf '%s' "$tpl" | iconv -f UTF-8 -t CP932)
    LC_ALL=C awk -v t="$name" '
        { line = $0; cr = sub(/\r$/, "", line) }
        substr(line, 1, 1) == "$" { split(line, w, " "); inside = w[2] == t }
        inside && substr(line, 1, 4) == "60  " {
            v = substr(line, 5); width = length(v); gsub(/ /, "", v)
            line = sprintf("60  %" width ".1f", v - 1.0) }
        { printf "%s%s\n", line, cr ? "\r" : "" }' "$f/K4.pdt" >"$f/K4.planted"
    mv "$f/K4.planted" "$f/K4.pdt"
done
s=0
check "$f" >"$tmp/planted.log" 2>&1 || s=$?
[ $s -eq 1 ] || { tail -5 "$tmp/planted.log"; fail "n lowered by 1.0: exit status $s, not 1"; }
for head in $heads; do
    IFS=: read -r tpl rows statement <<<"$head"
    # Each head's line and the largest d (field 03) of its rows, then the
    # lines of the rows at fault: a head of a d of 20 cm or more has one
    # after it, before the next head.
    missed=$({
        LC_ALL=C awk -v h="$(printf '%s' "$tpl" | iconv -f UTF-8 -t CP932)" \
            -v r="$(printf '%s' "$rows" | iconv -f UTF-8 -t CP932)" '
            { sub(/\r$/, "") }
            /^\$/ { block = $1 ~ /^\$[0-9]$/ ? $2 : "" }
            block == h && /^\$/ { if (at) print "head", at, d; at = NR; d = 0 }
            block == r && substr($0, 1, 4) == "03  " && substr($0, 5) + 0 > d { d = substr($0, 5) + 0 }
            END { if (at) print "head", at, d }' "$f/K4.pdt"
        grep "^FAULT [a-z]*  [^ ]*/K4.pdt:[0-9]* $rows: $statement = " "$tmp/planted.log" |
            sed 's/^[^:]*:\([0-9]*\) .*/fault \1/'
    } | sort -k2,2n | awk '
        function close_head() { if (head && depth >= 20 && !found) print head; if (depth >= 20) ++heads }
        $1 == "head" { close_head(); head = $2; depth = $3; found = 0 }
        $1 == "fault" { found = 1 }
        END { close_head(); if (heads < 2) print "(fewer than two heads)" }')
    [ -z "$missed" ] || { tail -5 "$tmp/planted.log"; fail "n lowered by 1.0: no fault of $statement under the heads $tpl at K4.pdt lines $missed"; }
    echo "found: n lowered by 1.0 in each $tpl"
done

# The active earth pressure's resultant of a quay wall, the sum of its parts
# ("主働土圧の合力 Da = 各区分の合力の和 = …"), × 1.01.
quay=$(grep -l "H_Da0" $(sed 's|$|/K2.pdt|' "$tmp/folders") 2>/dev/null | head -1 || true)
quay=${quay%/K2.pdt}
[ -n "$quay" ] || fail "no report with the active earth pressure's resultant (H_Da0.pfm)"
line=$(first_block "$quay" K2.pdt H_Da0.pfm)
f=$(copy "$quay")
plant "$f/K2.pdt" "$line" 01 1.01
finds "Da = 各区分の合力の和 × 1.01" "$f" K2.pdt "$line" H_Da0.pfm "各区分の合力の和 = "

# The positive part of the internal water's total named again by the total
# ("正の部分の合計 AS'+ = A = 553.23" under "合計 A = … = 553.23"), × 1.1: A
# stated with another value than the one the block names it by.
h11="$tmp/corpus/samples/breakwater_h11"
line=$(first_block "$h11" K2.pdt S2.pfm)
[ -n "$line" ] || fail "no block S2.pfm in K2.pdt to plant a fault in"
f=$(copy "$h11")
plant "$f/K2.pdt" "$line" 51 1.1
finds "AS'+ = A × 1.1" "$f" K2.pdt "$line" S2.pfm "A = "

# A statement that holds only with a printed number taken further from its
# value than its digits say is no success: the total load T of a wall's
# internal loads × 1.04, which its factors printed 1.0 give only read as
# 1.04, is listed LOOSE with exit status 3.
line=$(first_block "$h11" K2.pdt 側設K1.pfm)
[ -n "$line" ] || fail "no block 側設K1.pfm in K2.pdt to plant a loose total in"
f=$(copy "$h11")
plant "$f/K2.pdt" "$line" 00 1.04
s=0
check --most 3 "$f" >"$tmp/planted.log" 2>&1 || s=$?
[ $s -eq 3 ] || { cat "$tmp/planted.log"; fail "a loose total: exit status $s, not 3"; }
grep -q "^LOOSE loose  [^ ]*/K2.pdt:$line 側設K1.pfm: " "$tmp/planted.log" ||
    { cat "$tmp/planted.log"; fail "a loose total: not listed LOOSE at K2.pdt:$line"; }
grep -q '^FAULT' "$tmp/planted.log" && { cat "$tmp/planted.log"; fail "a loose total listed as a fault"; }
echo "found: a loose total (status 3)"

# A run that reads nothing is refused, with the folder and the cause, status
# 1, and checks none of the folders given with it: a folder that does not
# exist, a file given as the folder, a folder without reports.
mkdir "$tmp/empty"
: >"$tmp/file.pdt"
for refused in "$tmp/none:no such folder" "$tmp/file.pdt:is a file, not a folder of reports" \
    "$tmp/empty:holds no report (*.pdt)"; do
    folder=${refused%%:*}
    s=0
    check "$wall" "$folder" >"$tmp/refused.log" 2>&1 || s=$?
    [ $s -eq 1 ] || { cat "$tmp/refused.log"; fail "$folder: exit status $s, not 1"; }
    grep -qxF "zuv-formula-check: $folder: ${refused#*:}" "$tmp/refused.log" ||
        { cat "$tmp/refused.log"; fail "$folder: refused without its name and cause"; }
    grep -q 'faults' "$tmp/refused.log" && { cat "$tmp/refused.log"; fail "$folder: counted as read"; }
    echo "refused: ${refused#*:}"
done
# Reports of which no statement can be checked (the input list alone) are no
# success either.
mkdir "$tmp/list"
cp "$wall/ChkSheet.pdt" "$tmp/list/"
s=0
check "$tmp/list" >"$tmp/refused.log" 2>&1 || s=$?
[ $s -eq 1 ] && grep -qxF "zuv-formula-check: no statement of the reports could be checked" "$tmp/refused.log" ||
    { cat "$tmp/refused.log"; fail "the input list alone: exit status $s, not 1 with its cause"; }
echo "refused: the input list alone"

# Faults planted in the text of the templates.
cp -r "$src/resources/templates" "$tmp/templates"
templates="$tmp/templates"
LC_ALL=C sed -i 's/(1000\(..\)Mud\([ct]\))/(100\1Mud\2)/g' "$templates/ft_settlement.tpl"
cmp -s "$templates/ft_settlement.tpl" "$src/resources/templates/ft_settlement.tpl" &&
    fail "nothing planted in F-3B"
finds "1000 between kN・m and MN・m written 100" "$settlement" FT.pdt "" F-3B.pfm
cp "$src/resources/templates/ft_settlement.tpl" "$templates/"
LC_ALL=C sed -i "s/AS'+ \(..\) AS+ = {63/AS+ \1 AS'+ = {63/" "$templates/k2_loads.tpl"
cmp -s "$templates/k2_loads.tpl" "$src/resources/templates/k2_loads.tpl" && fail "nothing planted in ΔS"
finds "AΔS = AS+ － AS'+" "$wall" K2.pdt "" ΔS.pfm
