#!/usr/bin/env bash
# The programs that write into a folder (or a file) the user names refuse
# one they cannot use, in words that name the path and the cause, with the
# exit status their usage gives (never 0, never an abort's 134), and leave
# nothing behind: no folder made, no file written, changed or removed. The
# paths: an existing file, an empty name, a folder inside a read-only folder
# and a read-only folder, these two run as another account (the user nobody)
# where the test runs as the superuser, whom permissions do not bind. Then
# the inputs are read before any folder is made (a data file or sample
# folder mistyped leaves nothing), and the writers of test data replace no
# file they did not write, nor a data file they read; but they do write
# their own files again, those of the committed samples among them.
# Before, zuv-make-samples and zuv-make-layouts ended "terminate called …
# filesystem_error" (134) on such folders, zuv-make-sweep and fuutou-calc
# --cases left an empty folder or a case folder behind a mistyped input, and
# zuv-make-samples wrote over the user's data file of a sample's name.
# usage: tool_outputs_test.sh SOURCE_FOLDER PROGRAM...
set -uo pipefail
src=$(cd "${1:?source folder}" && pwd)
shift
if (($# == 0)); then
  echo "FAIL: no programs given: nothing is checked"
  exit 1
fi
declare -A program=()
for p in "$@"; do program[$(basename "$p")]=$p; done
samples=$src/samples
md=$src/docs/help/product-overview.md
work=$(mktemp -d)
stage=
trap 'chmod -R u+w "$work"; rm -rf "$work" ${stage:+"$stage"}' EXIT
# Another account enters the folder, and writes nowhere in it.
chmod 755 "$work"
cd "$work" || exit 1
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/.runtime
mkdir -m 700 .runtime

# What the paths stand for, and the data the user keeps here.
printf "the user's own notes\n" >afile
mkdir ro && printf 'kept\n' >ro/kept.txt && chmod 555 ro
mkdir folder.zuv
mkdir in && cp "$samples"/quay_wall.zuv "$samples"/quay_wall.zud in/
# The user's folder: a caisson of theirs under a sample's name and under
# names the layouts and the sweep give their variants.
mkdir mine && printf 'notes\n' >mine/notes.txt
for name in quay_wall quay_wall-2x2t quay_wall-s7-000; do
  cp "$samples"/breakwater_h11.zuv mine/$name.zuv
  cp "$samples"/breakwater_h11.zud mine/$name.zud
done
if ((EUID == 0)); then
  as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # The other account reaches the programs, the samples and the document
  # only where every folder on their way lets it in, which a clone in a
  # folder of the superuser's own (mktemp -d) does not. They stand in a
  # folder it enters: each program beside what its folder holds that is no
  # program (the shipped tables and templates, which it reads as its own),
  # a hard link each (a copy across file systems).
  stage=$(mktemp -d)
  chmod 755 "$stage"
  link() { cp -al "$1" "$2" 2>/dev/null || cp -a "$1" "$2"; }
  mkdir -m 755 "$stage/bin"
  from=$(dirname "$1")
  for f in "$from"/*; do
    [[ -f $f && -x $f ]] || link "$f" "$stage/bin/" || exit 1
  done
  for name in "${!program[@]}"; do
    link "${program[$name]}" "$stage/bin/" || exit 1
    program[$name]=$stage/bin/$(basename "${program[$name]}")
  done
  cp -a "$samples" "$stage/samples" && cp "$md" "$stage/" || exit 1
  samples=$stage/samples
  md=$stage/$(basename "$md")
else
  as_other=()
fi

# Every file and folder of the work folder with its kind and permissions,
# and each file's size, inode and time of change: a file written, replaced
# or touched differs.
snapshot() {
  find . -path ./.runtime -prune -o -type d -printf '%p %y %m\n' -o -printf '%p %y %m %s %i %C@\n' |
    sort
}

fail=0 ran=0 last=
skipped=()
source "$(dirname "${BASH_SOURCE[0]}")/said.sh"
# run AS COMMAND...: the command with @NAME standing for the program NAME,
# by this account (me) or by the other (other). Sets `out` and `status`;
# false when a program is not among those given.
run() {
  local as=$1 word
  shift
  local cmd=()
  for word in "$@"; do
    if [[ $word == @* ]]; then
      [[ -n ${program[${word#@}]:-} ]] || {
        skipped+=("${word#@}")
        return 1
      }
      word=${program[${word#@}]}
    fi
    cmd+=("$word")
  done
  if [[ $as == other ]]; then cmd=("${as_other[@]}" "${cmd[@]}"); fi
  out=$(timeout 120 "${cmd[@]}" 2>&1)
  status=$?
}

# refused AS STATUS WORDS COMMAND...: the command ends with STATUS, says
# WORDS, and leaves the work folder as it was.
refused() {
  local as=$1 want=$2 words=$3
  shift 3
  local before
  before=${last:-$(snapshot)}
  run "$as" "$@" || return 0
  ran=$((ran + 1))
  local what="$* (as ${as/me/this account})"
  said "$what" "$want" "$words"
  local after
  after=$(snapshot)
  if [[ $after != "$before" ]]; then
    echo "FAIL: $what changed the folder:"
    diff <(echo "$before") <(echo "$after") | head -10
    fail=1
  fi
  last=$after
}

W=$work
q=$samples/quay_wall.zuv
# Each program with the place of its output folder (OUT), and what it says
# of each path.
programs=(
  "zuv-make-samples|@zuv-make-samples OUT|1|1|OUTDIR is empty"
  "zuv-make-layouts|@zuv-make-layouts OUT $q|1|1|OUTDIR is empty"
  "zuv-make-layouts --as-is|@zuv-make-layouts --as-is OUT $q|1|1|OUTDIR is empty"
  "zuv-make-sweep|@zuv-make-sweep OUT 1 1 $q|1|1|OUTDIR is empty"
  "fuutou-calc --cases|@fuutou-calc --cases $samples OUT|2|1|with an empty folder name"
  "zuv-calc --out|@zuv-calc --out OUT $q|1|1|--out needs a folder"
  "bench_calc|@bench_calc OUT 1|1|1|an empty argument names nothing"
  "bench_process|@bench_process 1 OUT|1|1|an empty argument names nothing"
  "newtek_gen|@newtek_gen OUT|1|1|usage: newtek_gen"
  "help_docs|@help_docs $W $samples OUT $md $W/o.pdf|1|1|(no argument empty)"
)
# with PATH: the words of the program's line, PATH where OUT stands (an
# empty word for an empty PATH), one a line.
with() {
  local w r=()
  for w in "${words[@]}"; do r+=("${w/#OUT/$1}"); done
  printf '%s\n' "${r[@]}"
}
for entry in "${programs[@]}"; do
  IFS='|' read -r name line file_status ro_status empty_words <<<"$entry"
  read -r -a words <<<"$line"
  mapfile -t c < <(with "$W/afile")
  if [[ $name == "fuutou-calc --cases" ]]; then
    refused me 2 "$W/afile exists already" "${c[@]}"
  else
    refused me "$file_status" "$W/afile: is a file, not a folder" "${c[@]}"
  fi
  mapfile -t c < <(with "")
  refused me 2 "$empty_words" "${c[@]}"
  mapfile -t c < <(with "$W/ro/sub")
  refused other "$ro_status" "$W/ro: the folder does not take new files" "${c[@]}"
  mapfile -t c < <(with "$W/ro")
  if [[ $name == "fuutou-calc --cases" ]]; then
    refused other 2 "$W/ro exists already" "${c[@]}"
  else
    refused other "$ro_status" "$W/ro: the folder does not take new files" "${c[@]}"
  fi
done
# The table generator writes a file: an existing one is its own to
# replace; a folder under its name, or a folder it cannot write into, not.
refused me 2 "usage: khyo_gen" @khyo_gen --elements 4 ""
refused me 1 "$W/afile: is a file, not a folder" @khyo_gen --elements 4 "$W/afile/Khyo.new"
refused other 1 "$W/ro: the folder does not take new files" @khyo_gen --elements 4 "$W/ro/Khyo.new"
refused other 1 "$W/ro: is a folder, not a file" @khyo_gen --elements 4 "$W/ro"
# A file is written into a folder that must be there: a missing one is
# refused before the work, not after it (the help documents' PDF was
# refused only once every window had been grabbed).
refused me 1 "$W/nodir: no such folder" @khyo_gen --elements 4 "$W/nodir/Khyo.new"
refused me 1 "$W/nodir: no such folder" @help_docs "$W" "$samples" "$W/pics" "$md" "$W/nodir/o.pdf"
# The span audit writes into a temporary folder of its own.
refused me 2 "no temporary folder can be made in TMPDIR=$W/afile" env TMPDIR="$W/afile" @zuv-span-audit "$q"
refused me 2 "no temporary folder can be made in TMPDIR=" env TMPDIR= @zuv-span-audit "$q"
refused other 2 "no temporary folder can be made in TMPDIR=$W/ro/sub" env TMPDIR="$W/ro/sub" @zuv-span-audit "$q"
refused other 2 "no temporary folder can be made in $W/ro (Permission denied)" env TMPDIR="$W/ro" @zuv-span-audit "$q"

# The inputs are read before any folder is made (each run names a folder of
# its own, so that one left behind is seen where it was left).
refused me 1 "nofile.zuv" @zuv-make-sweep W1 1 2 nofile.zuv
refused me 1 "folder.zuv" @zuv-make-sweep W2 1 2 folder.zuv
refused me 1 "nofile.zuv: not read" @zuv-make-layouts W3 nofile.zuv
refused me 1 "nodir/quay_wall.zuv" @fuutou-calc --cases nodir C1

# No file the writer did not write is replaced, nor a data file it reads.
not_theirs="holds other contents than"
refused me 1 "$W/mine/quay_wall.zuv: $not_theirs zuv-make-samples writes now" @zuv-make-samples "$W/mine"
refused me 1 "$W/mine/quay_wall-2x2t.zuv: $not_theirs zuv-make-layouts writes now" @zuv-make-layouts "$W/mine" "$q"
refused me 1 "$W/mine/quay_wall-s7-000.zuv: $not_theirs zuv-make-sweep writes now" @zuv-make-sweep "$W/mine" 7 1 "$q"
refused me 1 "in/quay_wall.zuv: is a data file this run reads" @zuv-make-layouts --as-is in in/quay_wall.zuv
refused me 1 "in/quay_wall.zud: is the companion of in/quay_wall.zuv" @zuv-make-layouts --as-is in in/quay_wall.zuv

# But a writer's own files are written again: the same bytes, or other
# bytes where the record says the writer wrote what stands there (the
# committed samples, after a change of the sample writer, as --room-length
# stands for here); not once the user has changed one.
written() {
  last=
  run me "$@" || return 1
  ran=$((ran + 1))
  if [[ $status != 0 ]]; then
    echo "FAIL: $* ended with status $status, not 0:"
    sed 's/^/  | /' <<<"$out" | head -8
    fail=1
  fi
}
mkdir committed && cp -p "$samples"/*.zu? "$samples"/.zuv-written committed/
if written @zuv-make-samples committed --room-length 5; then
  cmp -s committed/breakwater.zuv "$samples"/breakwater.zuv &&
    { echo "FAIL: zuv-make-samples --room-length 5 wrote the committed breakwater.zuv again"; fail=1; }
  written @zuv-make-samples committed
  for f in "$samples"/*.zu? "$samples"/.zuv-written; do
    cmp -s "$f" "committed/$(basename "$f")" ||
      { echo "FAIL: zuv-make-samples committed did not write $(basename "$f") back as committed"; fail=1; }
  done
  printf 'x' >>committed/breakwater.zud
  last=
  refused me 1 "committed/breakwater.zud: $not_theirs" @zuv-make-samples committed --room-length 5
fi

if ((${#skipped[@]} > 0)); then
  echo "not run, for programs not given: $(printf '%s\n' "${skipped[@]}" | sort -u | tr '\n' ' ')"
fi
if ((ran == 0)); then
  echo "FAIL: no case ran: nothing is checked"
  exit 1
fi
echo "$ran cases"
exit $fail
