#!/usr/bin/env bash
# Compiler launcher of `scripts/fuzz.sh --syntax`: runs the compile command it
# is given for syntax only (no code, so no sanitizer or optimiser time) and
# leaves an empty file as the object the command names, so the build goes on
# to the next source. Only the compile steps are built that way; nothing is
# linked.
set -u
out=
prev=
for arg in "$@"; do
  [[ $prev == -o ]] && out=$arg
  prev=$arg
done
"$@" -fsyntax-only || exit $?
[[ -n $out ]] && : >"$out"
exit 0
