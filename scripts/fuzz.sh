#!/usr/bin/env bash
# Fuzzes every reader of a file that comes from outside (tools/fuzz/): builds
# the libFuzzer targets with clang and the address and undefined-behaviour
# sanitizers into build-fuzz/ (or $ZUV_FUZZ_DIR), writes the seed corpus from
# the samples and the system's own writers, and runs each target for MINUTES
# minutes (default 1; "20s": 20 seconds), keeping its corpus between runs. A
# target fails on a crash, a sanitizer report, a hang, or a refused input that
# changed the data in use; its input is kept in build-fuzz/findings/<target>/.
#
# Without clang and its libFuzzer, the same targets are built as plain replay
# programs by the main build (build/ or $ZUV_BUILD_DIR) and run once over
# their seed corpus (the tests Fuzz.*), which is all that can be done there.
#
# Exit status: 0 no target found anything; 1 a target found something (or a
# replay failed); 2 the targets could not be built.
#
# TARGET names the targets to fuzz (fuzz_viewer_report ...); none: every one.
#
# --syntax only compiles, with clang and the flags of the fuzzing build, every
# source the targets are built from, for syntax only and in the unity batches
# of the main build (into build-fuzz-syntax/ or $ZUV_FUZZ_DIR): what clang
# refuses and the main build's compiler takes stops the fuzzing build, and
# this finds it in a few processor-minutes (the test
# Build.FuzzTargetsCompileWithClang). Exit status 0 all compile, 1 one does
# not, 77 no clang.
#
#   scripts/fuzz.sh [MINUTES | SECONDSs] [TARGET...]
#   scripts/fuzz.sh --syntax
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
jobs=$(zuv_jobs)

if [[ ${1:-} == --syntax ]]; then
  command -v clang++ >/dev/null || { echo "no clang++: nothing compiled"; exit 77; }
  build=${ZUV_FUZZ_DIR:-build-fuzz-syntax}
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  if ! CC=clang CXX=clang++ cmake -S tools/fuzz -B "$build" "${generator[@]}" \
       -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUV_UNITY=ON -DZUV_UNITY_BATCH="${ZUV_UNITY_BATCH:-16}" \
       -DCMAKE_CXX_COMPILER_LAUNCHER="$PWD/tools/fuzz/syntax_only.sh" >"$build.log" 2>&1; then
    cat "$build.log" >&2
    echo "   the fuzz targets do not configure with clang" >&2
    exit 1
  fi
  # Every compile once: a support source compiled into several targets with
  # the same flags is one compile (the key is its command without the name of
  # the object it writes); each unity batch is a source of its own library.
  mapfile -t objects < <(cmake --build "$build" -- -t compdb 2>/dev/null | awk '
    /^ *"command": / { command = $0 }
    /^ *"output": / {
      out = $0
      sub(/^ *"output": "/, "", out)
      sub(/",?$/, "", out)
      if (out !~ /\.o$/) next
      key = command
      while ((i = index(key, out)) > 0) key = substr(key, 1, i - 1) "OBJECT" substr(key, i + length(out))
      if (!seen[key]++) print out
    }')
  if [ ${#objects[@]} -eq 0 ]; then
    echo "   no source of the fuzz targets found in $build (the syntax check needs Ninja)" >&2
    exit 1
  fi
  echo "== compiling the fuzz targets' ${#objects[@]} objects (each source and unity batch once for each set of flags) with $(clang++ --version | head -1)"
  cmake --build "$build" -j"$jobs" -- -k 0 "${objects[@]}" || exit 1
  exit 0
fi
duration=${1:-1}
shift $(($# > 0 ? 1 : 0))
chosen=("$@")
# The report viewer's targets lay out and paint with Qt, without a screen.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
case $duration in
  *s) seconds=${duration%s} ;;
  *) seconds=$((duration * 60)) ;;
esac

has_libfuzzer() {
  command -v clang++ >/dev/null || return 1
  local probe
  probe=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
    >"$probe/probe.cpp"
  clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1
  local ok=$?
  rm -rf "$probe"
  return $ok
}

if ! has_libfuzzer; then
  build=${ZUV_BUILD_DIR:-build}
  echo "== no clang with libFuzzer (Debian: apt-get install clang): replaying the seed corpus"
  echo "   with the plain replay programs of the main build in $build"
  if ! scripts/configure.sh "$build" || ! cmake --build "$build" --target zuv_fuzz_replay -j"$jobs"; then
    echo "   the fuzz targets do not build" >&2
    exit 2
  fi
  filter='^Fuzz\.'
  [ ${#chosen[@]} -gt 0 ] && filter="^Fuzz\\.($(IFS='|'; echo "${chosen[*]}"))\\."
  (cd "$build" && ctest --output-on-failure -j"$jobs" -R "$filter") && exit 0
  exit 1
fi

build=${ZUV_FUZZ_DIR:-build-fuzz}
echo "== building the fuzz targets in $build"
if ! CC=clang CXX=clang++ cmake -S tools/fuzz -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ||
   ! cmake --build "$build" -j"$jobs"; then
  echo "   the fuzz targets do not build" >&2
  exit 2
fi
"$build/make_fuzz_seeds" "$build/seeds" || exit 2
mkdir -p "$build/logs"
status=0
for target in "$build"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  if [ ${#chosen[@]} -gt 0 ] && [[ " ${chosen[*]} " != *" $name "* ]]; then continue; fi
  corpus=$build/corpus/$name
  findings=$build/findings/$name
  log=$build/logs/$name.log
  mkdir -p "$corpus" "$findings"
  echo "== $name: $seconds s"
  if "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
       -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "$build/seeds/$name" \
       >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^#[0-9]+ +DONE" "$log" | sed 's/^/   /' || true
  else
    status=1
    echo "   FOUND SOMETHING: $log, inputs in $findings/"
    grep -E "ERROR|SUMMARY|\*\*\*" "$log" | head -5 | sed 's/^/   /' || true
  fi
done
exit $status
