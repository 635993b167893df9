#!/usr/bin/env bash
# Runs a test script that takes a program folder with a folder of its own
# holding only the programs named: with_programs.sh PROGRAM... -- SCRIPT
# ARG... runs `bash SCRIPT FOLDER ARG...`, where FOLDER holds the PROGRAMs
# and what their folder holds that is no program (the shipped tables,
# templates and samples, the manuals), each a hard link (a copy across file
# systems), so that a program finds the folder it was started from as its
# own. A program the script starts without naming it here is not there and
# the script fails: the entry's command names every program it starts, which
# is what the test of the documents' ctest lines reads from ctest.
set -uo pipefail
usage() {
  echo "usage: with_programs.sh PROGRAM... -- SCRIPT ARG..." >&2
  exit 2
}
programs=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  programs+=("$1")
  shift
done
[ ${#programs[@]} -gt 0 ] && [ $# -ge 2 ] || usage
shift
from=$(dirname "${programs[0]}")
for p in "${programs[@]}"; do
  if [ "$(dirname "$p")" != "$from" ] || [ ! -f "$p" ] || [ ! -x "$p" ]; then
    echo "with_programs.sh: $p is no program of $from" >&2
    exit 2
  fi
done
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
link() { cp -al "$1" "$folder/" 2>/dev/null || cp -a "$1" "$folder/"; }
for f in "$from"/*; do
  [ -f "$f" ] && [ -x "$f" ] && continue  # a program: only those named
  link "$f" || exit 1
done
for p in "${programs[@]}"; do link "$p" || exit 1; done
script=$1
shift
bash "$script" "$folder" "$@"
