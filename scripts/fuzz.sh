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
# --link only builds every target with clang as the fuzzing build does, its
# sanitizers' and libFuzzer's run-time libraries linked in, but unoptimised,
# without debug information, without the instrumentation (code the linker
# resolves the same way, in less compile time) and in unity batches as the
# main build makes them, into build-fuzz-link/ (or $ZUV_FUZZ_DIR), and starts
# each once on the empty input: what clang refuses, a source the fuzzing
# build lacks or a target that does not start stops the fuzzing build, and
# this finds it in a few processor-minutes (the test
# Build.FuzzTargetsLinkWithClang). Exit status 0 all link and start, 1 one
# does not, 77 no clang with libFuzzer.
#
#   scripts/fuzz.sh [MINUTES | SECONDSs] [TARGET...]
#   scripts/fuzz.sh --link
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
jobs=$(zuv_jobs)

# The report viewer's targets lay out and paint with Qt, without a screen.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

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

if [[ ${1:-} == --link ]]; then
  has_libfuzzer || { echo "no clang++ with libFuzzer (Debian: apt-get install clang libclang-rt-dev): nothing built"; exit 77; }
  build=${ZUV_FUZZ_DIR:-build-fuzz-link}
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  echo "== building the fuzz targets in $build with $(clang++ --version | head -1)"
  if ! CC=clang CXX=clang++ cmake -S tools/fuzz -B "$build" "${generator[@]}" \
       -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 -DZUV_FUZZ_INSTRUMENT=OFF \
       -DZUV_UNITY=ON -DZUV_UNITY_BATCH="${ZUV_UNITY_BATCH:-16}" >"$build.log" 2>&1; then
    cat "$build.log" >&2
    echo "   the fuzz targets do not configure with clang" >&2
    exit 1
  fi
  cmake --build "$build" -j"$jobs" || exit 1
  status=0
  for src in tools/fuzz/fuzz_*.cpp; do
    name=$(basename "$src" .cpp)
    [ "$name" != fuzz_support ] || continue
    # No corpus and no runs asked for: libFuzzer starts, runs the target on
    # the empty input and stops.
    if ! out=$("$build/$name" -runs=0 2>&1); then
      status=1
      echo "   $name does not start:"
      tail -5 <<<"$out" | sed 's/^/     /'
    fi
  done
  [ $status = 0 ] && echo "   every fuzz target links and starts"
  exit $status
fi

duration=${1:-1}
shift $(($# > 0 ? 1 : 0))
chosen=("$@")
case $duration in
  *s) seconds=${duration%s} ;;
  *) seconds=$((duration * 60)) ;;
esac

if ! has_libfuzzer; then
  build=${ZUV_BUILD_DIR:-build}
  echo "== no clang with libFuzzer (Debian: apt-get install clang libclang-rt-dev): replaying the seed corpus"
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
