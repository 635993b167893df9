#!/usr/bin/env bash
# Runs two builds of zuv-calc on every bundled sample, in each arrangement
# (automatic, corrected, rule-based), and compares what they wrote: the same
# files, byte for byte, apart from the date line of each report (line 2 of a
# .pdt, the time of the run). Used to show that a change for speed changes no
# digit of any output. The companions of the bundled samples hold no bar
# arrangement, so there the corrected run stops at once (exit status 3, no
# file) on both sides.
#
# The settlement program's outputs are compared too, where both builds hold
# fuutou-calc beside zuv-calc: each writes the hand-over cases of the
# samples with its own writers (fuutou-calc --cases: full sections that pass
# in both methods, cracked sections across and along the face line, a
# crossing in the first interval), runs its check on them, and the hand-over,
# the .FTW, FT.pdt (but its date line), F連力図.pzk and the printed messages
# are compared.
# The cases are written from the bundled samples by name, so a SAMPLE_DIR of
# other data files (room layouts, sweep variants) compares the calculation's
# outputs only, and says that the settlement outputs were not compared.
#
# usage: tools/compare_outputs.sh BEFORE/zuv-calc AFTER/zuv-calc [SAMPLE_DIR]
#   Each zuv-calc reads the shipped tables of its own folder. Exit status 0
#   when every output is the same, 1 when one differs (named, with its first
#   differing line) or nothing was compared, 2 on bad usage (a program that
#   is not there, a SAMPLE_DIR without data files).
set -euo pipefail

usage() {
  sed -n '2,27p' "$0" >&2
  exit 2
}
[[ $# -ge 2 && $# -le 3 ]] || usage
for exe in "$1" "$2"; do
  [[ -f $exe && -x $exe ]] || { echo "compare_outputs.sh: $exe: no such program" >&2; exit 2; }
done
before=$(realpath "$1")
after=$(realpath "$2")
samples=${3:-$(dirname "$0")/../samples}
[[ -d $samples ]] || { echo "compare_outputs.sh: $samples: no such folder" >&2; exit 2; }
compgen -G "$samples/*.zuv" >/dev/null ||
  { echo "compare_outputs.sh: $samples: holds no data file (*.zuv)" >&2; exit 2; }
tmpbase=${TMPDIR:-/tmp}
[[ -d /dev/shm && -w /dev/shm ]] && tmpbase=/dev/shm
work=$(mktemp -d "$tmpbase/zuv_compare_XXXXXX")
trap 'rm -rf "$work"' EXIT

status=0
compared=0
for zuv in "$samples"/*.zuv; do
  name=$(basename "$zuv" .zuv)
  for mode in automatic corrected rules; do
    args=()
    [[ $mode == corrected ]] && args=(--corrected)
    [[ $mode == rules ]] && args=(--rules)
    for side in before after; do
      exe=$before
      [[ $side == after ]] && exe=$after
      out="$work/$side/$name-$mode"
      mkdir -p "$out"
      set +e
      "$exe" --out "$out" "${args[@]}" "$zuv" >"$out.stdout" 2>"$out.stderr"
      echo "exit $?" >>"$out.stdout"
      set -e
      # The printed paths name the side's own folder.
      sed -i "s|$out|OUT|g" "$out.stdout" "$out.stderr"
    done
    a="$work/before/$name-$mode"
    b="$work/after/$name-$mode"
    for stream in stdout stderr; do
      if ! cmp -s "$a.$stream" "$b.$stream"; then
        echo "$name ($mode): the printed $stream differs:" >&2
        { diff "$a.$stream" "$b.$stream" || true; } | head -5 >&2
        status=1
      fi
    done
    if ! diff <(cd "$a" && ls -A | sort) <(cd "$b" && ls -A | sort) >/dev/null; then
      echo "$name ($mode): the files written differ:" >&2
      { diff <(cd "$a" && ls -A | sort) <(cd "$b" && ls -A | sort) || true; } | head -5 >&2
      status=1
    fi
    # The date line of each report (line 2 of a .pdt) is dropped on both
    # sides; everything else must match byte for byte.
    find "$a" "$b" -maxdepth 1 -type f -iname '*.pdt' -exec sed -i '2d' {} +
    compared=$((compared + $(find "$a" -maxdepth 1 -type f | wc -l)))
    if ! diff -r -q "$a" "$b" >"$work/diff" 2>&1; then
      echo "$name ($mode): these files differ:" >&2
      head -5 "$work/diff" >&2
      status=1
    fi
  done
done

# The settlement program's cases.
settle_before=$(dirname "$before")/fuutou-calc
settle_after=$(dirname "$after")/fuutou-calc
# The cases are written from the bundled samples by name: a folder of other
# data files (room layouts, sweep variants) has none of them, and its
# settlement outputs are said not compared, never passed as the same. Both
# builds must refuse it alike: one that refuses what the other writes, or
# refuses it otherwise, differs.
if [[ -x $settle_before && -x $settle_after ]]; then
  declare -A settle_said
  for side in before after; do
    exe=$settle_before
    [[ $side == after ]] && exe=$settle_after
    set +e
    "$exe" --cases "$samples" "$work/$side-settlement" >/dev/null 2>"$work/$side-settle.err"
    # The words of each side, its own output folder named alike.
    settle_said[$side]="exit $? $(head -n 1 "$work/$side-settle.err" |
      sed "s|$work/$side-settlement|CASES|g")"
    set -e
  done
  if [[ ${settle_said[before]} != "${settle_said[after]}" ]]; then
    echo "the settlement program's cases differ: fuutou-calc --cases $samples:" >&2
    echo "  before: ${settle_said[before]}" >&2
    echo "  after: ${settle_said[after]}" >&2
    status=1
  elif [[ ${settle_said[after]} != "exit 0 " ]]; then
    echo "the settlement program's outputs are not compared:" \
      "fuutou-calc --cases $samples: ${settle_said[after]#exit * }" >&2
  else
    for side in before after; do
      exe=$settle_before
      [[ $side == after ]] && exe=$settle_after
      cases="$work/$side-settlement"
      for dir in "$cases"/*/; do
        dir=${dir%/}
        set +e
        "$exe" "$dir" >"$dir.stdout" 2>"$dir.stderr"
        echo "exit $?" >>"$dir.stdout"
        set -e
        sed -i "s|$cases|CASES|g" "$dir.stdout" "$dir.stderr" "$dir/DataPath.Dat"
        find "$dir" -maxdepth 1 -type f -iname '*.pdt' -exec sed -i '2d' {} +
      done
    done
    compared=$((compared + $(find "$work/after-settlement" -type f | wc -l)))
    if ! diff -r -q "$work/before-settlement" "$work/after-settlement" >"$work/diff" 2>&1; then
      echo "the settlement program's cases: these files differ:" >&2
      head -5 "$work/diff" >&2
      status=1
    fi
  fi
else
  echo "the settlement program's outputs are not compared: fuutou-calc is missing beside" \
    "$([[ -x $settle_before ]] && echo "$after" || echo "$before")" >&2
fi
# A comparison that compared no file passes nothing.
if [[ $compared == 0 ]]; then
  echo "no file was written by either build: nothing compared" >&2
  exit 1
fi
echo "$compared files compared; $([[ $status == 0 ]] && echo "all the same" || echo "some differ")"
exit $status
