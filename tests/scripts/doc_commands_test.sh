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
# A ctest line that runs entries (not -N) runs as written, after the build
# lines of its block have run as written (in the build tested, which ctest
# expects up to date, they have nothing to build): in a stand-in of the build folder whose program
# folder holds only what those lines build (the targets named, what they
# depend on, and the shipped tables where zuv_resources is among them), so
# that an entry needing a program its block does not build fails as it fails
# after such a build. The same ctest line of another document runs once,
# unless that document builds less before it.
# A build named in the running text of any document says its -j too, and a
# count of the build a document states (ctest entries, shards, unity
# batches) is the build's.
# usage: doc_commands_test.sh SOURCE_FOLDER BUILD_FOLDER
set -uo pipefail
# The ctest line of a document may name this test too: run from such a
# line, it does not run again (exit 77, skipped).
if [ -n "${ZUV_DOC_COMMANDS_RUNNING:-}" ]; then
  echo "run from a document's ctest line inside this test: not again"
  exit 77
fi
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

# The lines of the ```sh blocks of a document, continuation lines joined,
# each block opened by a line "#```" (a comment to the loop below).
block_lines() {
  awk '/^```sh[[:space:]]*$/ { inside = 1; print "#```"; next }
       /^```/ { inside = 0; next }
       inside { if (sub(/\\$/, "")) { held = held $0; next } print held $0; held = "" }' "$1"
}

# The build's record of where it was configured, which its test files name.
configured=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$bin/CMakeCache.txt")
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$bin/CMakeCache.txt")
unchecked=()
declare -A ran_with=()  # a ctest line run: the file of the programs it had
standins=0

# built_programs TARGET...: the files of the program folder that building
# the targets makes, each on a line (bin/NAME), and "zuv_resources" when
# the shipped tables are copied too; from Ninja's graph of the build.
built_programs() {
  {
    ninja -C "$bin" -t inputs "$@"
    for t in "$@"; do
      ninja -C "$bin" -t query "$t" | awk '/^  input:/ { on = 1; next } /^  [a-z]/ { on = 0 } on { print $1 }'
      echo "$t"
    done
  } 2>/dev/null | sed "s|^$bin/||; s|^$configured/||" | grep -E '^(bin/|zuv_resources$)' | sort -u
}

# standin_build FOLDER PROGRAMS_FILE: a stand-in of the build in FOLDER: its
# test files, naming FOLDER where they named the build, and a program folder
# holding only the programs listed (links to the build's own files; the
# files no rule of the build makes, its tables, templates and samples, only
# with zuv_resources).
standin_build() {
  local folder=$1 list=$2 f name made
  (cd "$bin" && find . -name CTestTestfile.cmake -not -path './Testing/*') | while read -r f; do
    mkdir -p "$folder/$(dirname "$f")"
    sed "s|$configured|$folder|g" "$bin/$f" >"$folder/$f"
  done
  made=$(ninja -C "$bin" -t targets all 2>/dev/null | sed 's/: [^:]*$//' | sed "s|^$configured/||")
  mkdir -p "$folder/bin"
  for f in "$bin"/bin/*; do
    name=bin/$(basename "$f")
    if grep -qxF -- "$name" <<<"$made"; then
      grep -qxF -- "$name" "$list" || continue
    else
      grep -qx zuv_resources "$list" || continue
    fi
    cp -al "$f" "$folder/$name" 2>/dev/null || cp -a "$f" "$folder/$name"
  done
}

# run_entries WHERE COMMAND TARGET...: the build lines of the block (the
# array builds) run as written in the build tested, which ctest expects up
# to date (they check the globbed folders and copy the shipped tables that
# changed, nothing more); then the ctest line COMMAND as written from a
# folder whose "build" is a stand-in holding what TARGET... build.
run_entries() {
  local where=$1 command b
  read -r command <<<"$2"  # the line without the blanks before its comment
  shift 2
  if [ $# = 0 ]; then
    failed "$where" "runs ctest entries, but its block builds nothing before it"
    return
  fi
  if [ "$generator" != Ninja ]; then
    unchecked+=("$where (the programs its block builds are read from a Ninja build)")
    return
  fi
  for b in "${builds[@]}"; do
    (cd "$work" && timeout 300 bash -c "set -e; ${b%%#*}" >"$tmp/out" 2>&1) ||
      { failed "$doc: $b" "ended with status $?"; tail -20 "$tmp/out"; return; }
  done
  local n=$((standins += 1)) list
  list=$tmp/programs.$n
  built_programs "$@" >"$list"
  local done_with=
  [ -z "${ran_with[$command]+run}" ] || done_with=${ran_with[$command]}
  if [ -n "$done_with" ] && [ -z "$(comm -23 "$done_with" "$list")" ]; then
    return
  fi
  local standin=$tmp/standin.$n work2=$tmp/standin-work.$n
  standin_build "$standin" "$list"
  mkdir -p "$work2"
  ln -s "$standin" "$work2/build"
  ln -s "$src/samples" "$work2/samples"
  ln -s "$src/resources" "$work2/resources"
  if (cd "$work2" && ZUV_DOC_COMMANDS_RUNNING=1 timeout 1200 bash -c "set -e; $command") \
    >"$tmp/out" 2>&1; then
    ran_with[$command]=$list
    echo "$where: $(grep 'tests passed' "$tmp/out") in a build of $(grep -c '^bin/' "$list") programs"
  else
    failed "$where" "ended with status $? in a build of only what its block builds ($(tr '\n' ' ' <"$list"))"
    sed -n '/tests passed/,$p' "$tmp/out"
    grep -E '^FAIL' "$tmp/out" | head -20
  fi
}

lines=0
documents=0
docs=(README.md docs/zuv-calc.md docs/windows.md docs/benchmarks.md docs/architecture.md
  docs/conventions.md docs/formula-check.md)
for doc in "${docs[@]}"; do
  [ -f "$src/$doc" ] || { failed "$doc" "missing"; continue; }
  scratch=$tmp/tmp/$(basename "$doc" .md)
  mkdir -p "$scratch"
  built=() builds=()
  while IFS= read -r line; do
    if [ "$line" = '#```' ]; then
      built=() builds=()
      continue
    fi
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
      builds+=("$line")
      after=${command#*--target}
      if [ "$after" = "$command" ]; then
        built+=(all)
        continue
      fi
      for t in $after; do
        [[ $t == -* ]] && break
        if grep -qx -- "$t" <<<"$targets"; then built+=("$t"); else failed "$where" "the build has no target $t"; fi
      done
      ;;
    ctest)
      args=${command/--test-dir build/--test-dir $bin}
      n=$(eval "ctest -N ${args#ctest}" 2>&1 | sed -n 's/^Total Tests: //p')
      [[ ${n:-0} -gt 0 ]] || failed "$where" "ctest finds no entry"
      [[ " $command " == *" -N "* || " $command " == *" --show-only"* ]] ||
        run_entries "$where" "$command" "${built[@]}"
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
  documents=$((documents + 1))
done
# A command that stops the loop (an expansion that fails) fails the test.
[ "$documents" = "${#docs[@]}" ] ||
  failed "the documents" "only $documents of ${#docs[@]} read to their end"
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
for what in "${unchecked[@]}"; do echo "UNCHECKED: $what"; done
if [ "$fail" = 0 ]; then
  echo "ok: $lines command lines"
  # What could not be run is not passed as run.
  [ ${#unchecked[@]} = 0 ] || exit 77
fi
exit "$fail"
