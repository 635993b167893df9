#!/usr/bin/env bash
# The command blocks of the documents (```sh in README.md, docs/zuv-calc.md,
# docs/windows.md, docs/benchmarks.md, docs/architecture.md,
# docs/conventions.md and docs/formula-check.md) run as a reader runs them:
# one who ran the README's first command, scripts/run.sh (which builds only
# the targets its build line names), then the lines of one document in
# order. Each line runs from a folder that holds the samples, the shipped
# resources and, as `build`, a build folder whose programs are only what
# scripts/run.sh and the document's build lines before the line build (the
# targets named and what they depend on, links to the build's own files),
# with /tmp/ standing for a temporary folder of the document's own: a
# program (build/bin/X) that neither builds fails. A line must end with exit
# status 0, and the files its comment says it writes ("# writes A.FTR and
# A.FTW") must be named in what it printed. What a test run must not do
# again is checked instead of run: a script (scripts/...) must be there and
# executable, a build (cmake --build) must say its parallel jobs (-j) and
# name targets the build has (scripts/build.sh and scripts/test.sh build
# every target; the README's first block offers scripts/test.sh beside
# scripts/run.sh, not after it), and ctest must find an entry by the name
# given. A window (Zuv_V2, zuv-view without --pdf or --check) must still be
# open after a few seconds.
# A ctest line that runs entries (not -N) runs after the build lines of its
# block have run as written (in the build tested, which ctest expects up to
# date, they have nothing to build); its entries are not run again, but read
# from ctest (--show-only=json-v1): every program file an entry's command
# (or its environment or required files) names must be among what the build
# lines of its block build, and an entry given a whole program folder (in
# its command, or held in its program, as the test programs hold it) fails,
# as the programs it starts cannot be read (a script of the Scripts. entries
# gets its programs by name: with_programs.sh), so that an entry needing a
# program its block does not build fails.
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
lists=0

# The targets scripts/run.sh builds, from its build line: where a reader of
# every document starts.
run_build=
read -r run_build < <(grep -E '^[[:space:]]*cmake --build .*--target' "$src/scripts/run.sh")
first_built=()
for t in ${run_build#*--target}; do
  [[ $t == -* ]] && break
  grep -qx -- "$t" <<<"$targets" || failed scripts/run.sh "the build has no target $t"
  first_built+=("$t")
done
[ ${#first_built[@]} -gt 0 ] || { echo "FAIL: what scripts/run.sh builds cannot be read"; exit 1; }

# The files of the program folder a rule of the build makes (the others,
# its tables, templates and samples, zuv_resources copies there).
declare -A made=()
if [ "$generator" = Ninja ]; then
  while IFS= read -r f; do made[$f]=1; done < <(ninja -C "$bin" -t targets all 2>/dev/null |
    sed 's/: [^:]*$//' | sed "s|^$configured/||" | grep '^bin/')
fi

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

# read_built TARGET...: what building the targets makes (built_programs),
# into the set built_set and the file built_list.
declare -A built_set=()
read_built() {
  built_list=$tmp/programs.$((lists += 1))
  built_programs "$@" >"$built_list"
  built_set=()
  while IFS= read -r f; do built_set[$f]=1; done <"$built_list"
}

# in_build NAME: whether the file NAME of the program folder (bin/X) is
# among what read_built read: a program by its name, a file no rule makes
# with zuv_resources.
in_build() {
  if [ -n "${made[$1]+is}" ]; then
    [ -n "${built_set[$1]+is}" ]
  else
    [ -n "${built_set[zuv_resources]+is}" ]
  fi
}

# reader_build FOLDER TARGET...: FOLDER/bin holds what building the targets
# makes (links to the build's own files), as a reader's build folder does.
reader_build() {
  local folder=$1 f name
  shift
  read_built "$@"
  mkdir -p "$folder/bin"
  for f in "$bin"/bin/*; do
    name=bin/${f##*/}
    [ ! -e "$folder/$name" ] && in_build "$name" || continue
    cp -al "$f" "$folder/$name" 2>/dev/null || cp -a "$f" "$folder/$name"
  done
}

# check_entries WHERE COMMAND TARGET...: the build lines of the block (the
# array builds) run as written in the build tested, which ctest expects up
# to date (they check the globbed folders and copy the shipped tables that
# changed, nothing more); then every program file the entries of the ctest
# line COMMAND name, as ctest describes them, must be among what TARGET...
# build.
check_entries() {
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
  local args
  read_built "$@"
  args=${command/--test-dir build/--test-dir $bin}
  args=${args#ctest}
  if ! eval "ctest --show-only=json-v1 $args" >"$tmp/entries.json" 2>"$tmp/out"; then
    failed "$where" "ctest cannot describe its entries"
    cat "$tmp/out"
    return
  fi
  # Each entry on a line "NAME<tab>-", then each value of its command, its
  # environment (NAME=VALUE: the value) and its required files on a line.
  perl -MJSON::PP -0777 -ne '
    for my $t (@{ decode_json($_)->{tests} // [] }) {
      my @values = @{ $t->{command} // [] };
      for my $p (@{ $t->{properties} // [] }) {
        next unless $p->{name} =~ /^(ENVIRONMENT|REQUIRED_FILES)$/;
        push @values, ref $p->{value} ? @{ $p->{value} } : $p->{value};
      }
      print "$t->{name}\t-\n";
      for (@values) { s/^[A-Za-z_]\w*=//; print "$t->{name}\t$_\n" }
    }' "$tmp/entries.json" >"$tmp/entries" ||
    { failed "$where" "ctest's description of its entries cannot be read"; return; }
  local name value rel entries=0 programs=() faults=0
  entry_fault() { failed "$where" "$1"; faults=$((faults + 1)); }
  while IFS=$'\t' read -r name value; do
    if [ "$value" = - ]; then
      entries=$((entries + 1))
      continue
    fi
    value=${value%/}
    case $value in
    "$bin" | "$configured") rel= ;;
    "$bin"/* | "$configured"/*) rel=${value#"$bin"/} rel=${rel#"$configured"/} ;;
    *) continue ;;  # not in the build
    esac
    if [ "$rel" = bin ] || [ -z "$rel" ]; then
      entry_fault "$name is given the folder $value, so which programs it starts cannot be read from ctest (name them: tests/scripts/with_programs.sh)"
      continue
    fi
    [[ $rel == bin/* ]] || continue
    rel=${rel#bin/}
    rel=bin/${rel%%/*}  # a file of the program folder, or a folder of it
    if [ -f "$bin/$rel" ] && [ -x "$bin/$rel" ] && grep -qaF -- "$configured/bin" "$bin/$rel"; then
      # A program that holds the program folder's name (a test program
      # given ZUV_PROGRAM_DIR) may start any program there.
      entry_fault "$name starts ${rel#bin/}, which names the program folder $configured/bin, so which programs it starts there cannot be read from ctest"
    elif in_build "$rel"; then
      programs+=("${rel#bin/}")
    else
      entry_fault "$name starts ${rel#bin/}, which the build lines of its block do not build (they build $(grep -c '^bin/' "$built_list") programs: $(sed -n 's|^bin/||p' "$built_list" | tr '\n' ' '))"
    fi
  done <"$tmp/entries"
  # ctest -N found them: its description must list them all.
  [ "$entries" = "$n" ] || entry_fault "ctest describes $entries entries, where it finds $n"
  [ "$faults" != 0 ] ||
    echo "$where: $entries entries; the files of the program folder they name ($(printf '%s\n' "${programs[@]}" | sort -u | tr '\n' ' ')) are among what its block builds"
}

lines=0
documents=0
docs=(README.md docs/zuv-calc.md docs/windows.md docs/benchmarks.md docs/architecture.md
  docs/conventions.md docs/formula-check.md)
for doc in "${docs[@]}"; do
  [ -f "$src/$doc" ] || { failed "$doc" "missing"; continue; }
  scratch=$tmp/tmp/$(basename "$doc" .md)
  mkdir -p "$scratch"
  # The reader's folder: the build folder of one who ran scripts/run.sh and
  # the build lines of this document so far (the full build where what a
  # target builds cannot be read).
  reader=$tmp/reader/$(basename "$doc" .md)
  mkdir -p "$reader"
  ln -s "$src/samples" "$reader/samples"
  ln -s "$src/resources" "$reader/resources"
  if [ "$generator" = Ninja ]; then
    mkdir "$reader/build"
  else
    ln -s "$bin" "$reader/build"
    unchecked+=("$doc (what its build lines build is read from a Ninja build: its lines run in the full build)")
  fi
  read_built=("${first_built[@]}") reader_built=()
  built=() builds=() block=0 doc_lines=0
  while IFS= read -r line; do
    if [ "$line" = '#```' ]; then
      built=() builds=() block=$((block + 1))
      continue
    fi
    [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
    lines=$((lines + 1)) doc_lines=$((doc_lines + 1))
    where="$doc: $line"
    command=${line%%#*}
    read -r -a words <<<"$command"
    # The README starts with scripts/run.sh, where every document's reader
    # starts; the rest of its first block (scripts/test.sh) is the other way
    # to start, not a step after it.
    if [ "$doc" = README.md ] && [ "$block" = 1 ]; then
      [ "$doc_lines" != 1 ] || [ "${words[0]}" = scripts/run.sh ] ||
        failed "$where" "the README's first command is not scripts/run.sh, where the reader of every document starts"
    fi
    case "${words[0]}" in
    scripts/*)
      [ -x "$src/${words[0]}" ] || failed "$where" "no such script"
      case ${words[0]} in
      scripts/build.sh | scripts/test.sh)
        [ "$doc" = README.md ] && [ "$block" = 1 ] || read_built+=(all)
        ;;
      esac
      ;;
    cmake)
      [[ " $command " == *" -j"* ]] || failed "$where" "a build without -j (Ninja would take every core and two more)"
      builds+=("$line")
      after=${command#*--target}
      if [ "$after" = "$command" ]; then
        built+=(all) read_built+=(all)
        continue
      fi
      for t in $after; do
        [[ $t == -* ]] && break
        if grep -qx -- "$t" <<<"$targets"; then
          built+=("$t") read_built+=("$t")
        else
          failed "$where" "the build has no target $t"
        fi
      done
      ;;
    ctest)
      args=${command/--test-dir build/--test-dir $bin}
      n=$(eval "ctest -N ${args#ctest}" 2>&1 | sed -n 's/^Total Tests: //p')
      [[ ${n:-0} -gt 0 ]] || failed "$where" "ctest finds no entry"
      [[ " $command " == *" -N "* || " $command " == *" --show-only"* ]] ||
        check_entries "$where" "$command" "${built[@]}"
      ;;
    *)
      if [ "$generator" = Ninja ] && [ "${read_built[*]}" != "${reader_built[*]}" ]; then
        reader_build "$reader/build" "${read_built[@]}"
        reader_built=("${read_built[@]}")
      fi
      # The program the line starts (after the variables it sets) is in
      # the reader's build folder, built by scripts/run.sh or a build line
      # before it here.
      for word in "${words[@]}"; do
        [[ $word =~ ^[A-Za-z_][A-Za-z0-9_]*= ]] && continue
        if [[ $word == build/* && ! -e $reader/$word ]]; then
          failed "$where" "neither scripts/run.sh nor a build line before it in $doc builds $word"
          continue 2
        fi
        break
      done
      run=${command//\/tmp\//$scratch/}
      if [[ $run == *Zuv_V2* || ($run == *zuv-view* && $run != *--pdf* && $run != *--check*) ]]; then
        (cd "$reader" && timeout 5 bash -c "$run" >"$tmp/out" 2>&1)
        status=$?
        [ "$status" = 124 ] || { failed "$where" "the window ended with status $status"; cat "$tmp/out"; }
      else
        (cd "$reader" && timeout 300 bash -c "set -e; $run" >"$tmp/out" 2>&1) ||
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
