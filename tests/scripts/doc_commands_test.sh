#!/usr/bin/env bash
# The command blocks of the documents (```sh in README.md, docs/zuv-calc.md,
# docs/windows.md, docs/benchmarks.md, docs/architecture.md,
# docs/conventions.md and docs/formula-check.md) run as written after the build: each line is run from
# a folder that holds the build folder as `build`, the samples and the
# shipped resources, with /tmp/ standing for a temporary folder of the
# document's own. A line must end with exit status 0, and the files its
# comment says it writes ("# writes A.FTR and A.FTW") must be named in what
# it printed. What a test run must not do again is checked instead of run: a
# script (scripts/...) must be there and executable, a build (cmake --build)
# must say its parallel jobs (-j) and name targets the build has, and ctest
# must find an entry by the name given. A window (Zuv_V2, zuv-view without
# --pdf or --check) must still be open after a few seconds.
# A build named in the running text of any document says its -j too, and a
# count of the build a document states (ctest entries, shards, unity
# batches) is the build's.
# usage: doc_commands_test.sh SOURCE_FOLDER BUILD_FOLDER
set -uo pipefail
src=$(cd "${1:?source folder}" && pwd)
bin=$(cd "${2:?build folder}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
work=$tmp/clone
mkdir -p "$work" "$tmp/tmp"
ln -s "$bin" "$work/build"
ln -s "$src/samples" "$work/samples"
ln -s "$src/resources" "$work/resources"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp/runtime XDG_DATA_HOME=$tmp/data \
  XDG_CONFIG_HOME=$tmp/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
fail=0
failed() { echo "FAIL: $1: $2"; fail=1; }

# The targets the build has: Ninja's help names them "name: phony" (a custom
# target "<folder>/CMakeFiles/name: CUSTOM_COMMAND"), make's "... name".
targets=$(cmake --build "$bin" --target help 2>/dev/null |
  sed -n 's/^\.\.\. //; s/^\([^ :]*\)\(: .*\)\{0,1\}$/\1/p' | sed 's|.*/||')
[ -n "$targets" ] || { echo "FAIL: the build's targets cannot be listed"; exit 1; }

# The lines of the ```sh blocks of a document, continuation lines joined.
block_lines() {
  awk '/^```sh[[:space:]]*$/ { inside = 1; next }
       /^```/ { inside = 0; next }
       inside { if (sub(/\\$/, "")) { held = held $0; next } print held $0; held = "" }' "$1"
}

lines=0
for doc in README.md docs/zuv-calc.md docs/windows.md docs/benchmarks.md docs/architecture.md \
  docs/conventions.md docs/formula-check.md; do
  [ -f "$src/$doc" ] || { failed "$doc" "missing"; continue; }
  scratch=$tmp/tmp/$(basename "$doc" .md)
  mkdir -p "$scratch"
  while IFS= read -r line; do
    [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
    lines=$((lines + 1))
    where="$doc: $line"
    command=${line%%#*}
    read -r -a words <<<"$command"
    case "${words[0]}" in
    scripts/*)
      [ -x "$src/${words[0]}" ] || failed "$where" "no such script"
      ;;
    cmake)
      [[ " $command " == *" -j"* ]] || failed "$where" "a build without -j (Ninja would take every core and two more)"
      after=${command#*--target}
      [ "$after" != "$command" ] || continue
      for t in $after; do
        [[ $t == -* ]] && break
        grep -qx -- "$t" <<<"$targets" || failed "$where" "the build has no target $t"
      done
      ;;
    ctest)
      args=${command/--test-dir build/--test-dir $bin}
      n=$(eval "ctest -N ${args#ctest}" 2>&1 | sed -n 's/^Total Tests: //p')
      [[ ${n:-0} -gt 0 ]] || failed "$where" "ctest finds no entry"
      ;;
    *)
      run=${command//\/tmp\//$scratch/}
      if [[ $run == *Zuv_V2* || ($run == *zuv-view* && $run != *--pdf* && $run != *--check*) ]]; then
        (cd "$work" && timeout 5 bash -c "$run" >"$tmp/out" 2>&1)
        status=$?
        [ "$status" = 124 ] || { failed "$where" "the window ended with status $status"; cat "$tmp/out"; }
      else
        (cd "$work" && timeout 300 bash -c "set -e; $run" >"$tmp/out" 2>&1) ||
          { failed "$where" "ended with status $?"; tail -20 "$tmp/out"; }
        # What the comment says the line writes is what it told it wrote.
        if [[ $line == *#* && ${line#*#} =~ writes[[:space:]](.*) ]]; then
          for name in $(grep -oE '[^ ,:;()]+\.[A-Za-z]+' <<<"${BASH_REMATCH[1]}"); do
            grep -qF -- "/$name" "$tmp/out" ||
              { failed "$where" "it says it writes $name, but names no such file"; head -5 "$tmp/out"; }
          done
        fi
      fi
      ;;
    esac
  done < <(block_lines "$src/$doc")
done
[ "$lines" -gt 10 ] || failed "the documents" "only $lines command lines found"

# A build named in the text (an inline `cmake --build ...`, which may wrap
# onto the next line) of any document says its parallel jobs as well.
spans=0
for path in "$src"/README.md "$src"/docs/*.md "$src"/docs/help/*.md; do
  [ -f "$path" ] || continue
  doc=${path#"$src"/}
  while IFS= read -r span; do
    spans=$((spans + 1))
    [[ " $span " == *" -j"* ]] || failed "$doc: \`$span\`" "a build without -j (Ninja would take every core and two more)"
  done < <(awk '/^```/ { inside = !inside; next } !inside' "$path" |
    perl -0777 -ne 'while (/`([^`]*)`/g) { (my $s = $1) =~ s/\s+/ /g; print "$s\n" if $s =~ /cmake --build/ }')
done
[ "$spans" -gt 0 ] || failed "the documents" "no build named in their text"

# A count of the build that a document states is the build's: the ctest
# entries ("N ctest entries", of this build), the shards of a test program
# ("`test_ui` in N shards, `test_design` in N", as tests/CMakeLists.txt
# sets them) and the sources of a unity batch ("unity batches of N
# sources", the default of CMakeLists.txt).
entries=$(ctest --test-dir "$bin" -N 2>/dev/null | sed -n 's/^Total Tests: //p')
counts=0
for path in "$src"/README.md "$src"/docs/*.md "$src"/docs/help/*.md; do
  [ -f "$path" ] || continue
  doc=${path#"$src"/}
  while IFS=: read -r what n; do
    counts=$((counts + 1))
    case $what in
    entries) want=$entries ;;
    batch) want=$(sed -n 's/^set(ZUV_UNITY_BATCH \([0-9]*\) .*/\1/p' "$src/CMakeLists.txt") ;;
    *) want=$(sed -n "s/^set(ZUV_TEST_SHARDS_${what#test_} \([0-9]*\))/\1/p" "$src/tests/CMakeLists.txt") ;;
    esac
    [ "$n" = "$want" ] || failed "$doc" "states $n for $what, where the build has ${want:-none}"
  done < <(perl -0777 -ne 's/\s+/ /g;
    while (/(\d+) ctest entries/g) { print "entries:$1\n" }
    while (/`(test_\w+)` in (\d+)/g) { print "$1:$2\n" }
    while (/unity batches of (\d+) sources/g) { print "batch:$1\n" }' "$path")
done
[ "$counts" -gt 0 ] || failed "the documents" "no count of the build found"
[ "$fail" = 0 ] && echo "ok: $lines command lines"
exit "$fail"
