#!/usr/bin/env bash
# ZUV_JOBS sets the parallelism of every script on a shared machine: run with
# stand-ins for cmake, ctest, clang-format and the package query that record
# what they are asked, the build of scripts/build.sh, scripts/run.sh and
# scripts/test.sh, the tests of scripts/test.sh and the format check take
# that many jobs; unset, every core (nproc); a value that is no whole number
# of 1 or more is refused, naming it, before anything is built.
set -euo pipefail
root=${1:?source folder}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/build/bin"
log=$tmp/log
source "$(dirname "$0")/script_stubs.sh"
script_stubs "$tmp/stubs" "$log"
printf '#!/usr/bin/env bash\n' >"$tmp/build/bin/zuv-calc"
chmod +x "$tmp/build/bin/zuv-calc"
fail() { echo "FAIL: $*"; echo "--- log"; cat "$log" 2>/dev/null; exit 1; }

run() {  # run SCRIPT [ZUV_JOBS value]: the script's output, its log afresh
  local jobs=(-u ZUV_JOBS)
  [ $# -lt 2 ] || jobs=(ZUV_JOBS="$2")
  rm -f "$log"
  (cd "$root" && env "${jobs[@]}" PATH="$tmp/stubs:$PATH" ZUV_BUILD_DIR="$tmp/build" \
    ZUV_OUT="$tmp/out" bash "scripts/$1" 2>&1)
}

cores=$(nproc)
for jobs in 3 ""; do
  want=${jobs:-$cores}
  for script in build.sh run.sh test.sh; do
    if [ -n "$jobs" ]; then out=$(run "$script" "$jobs"); else out=$(run "$script"); fi ||
      fail "$script with ZUV_JOBS='$jobs' failed: $out"
    grep -q -- "^cmake --build .* -j$want\$" "$log" ||
      fail "$script with ZUV_JOBS='$jobs' does not build with $want jobs"
    # The build commands run.sh prints for the user to copy take as many.
    if [ "$script" = run.sh ]; then
      hints=$(grep -- "cmake --build" <<<"$out") || fail "run.sh prints no build command: $out"
      while read -r hint; do
        [[ " $hint " == *" -j$want "* ]] ||
          fail "run.sh with ZUV_JOBS='$jobs' prints a build without -j$want: $hint"
      done <<<"$hints"
    fi
  done
  grep -q -- "^ctest .*-j$want " "$log" || fail "test.sh with ZUV_JOBS='$jobs' does not test with $want jobs"
  grep -q -- "^xargs .*-P $want " "$log" ||
    fail "the format check with ZUV_JOBS='$jobs' does not run $want at once"
done

for bad in 0 -2 two 1.5; do
  for script in build.sh run.sh test.sh; do
    status=0
    out=$(run "$script" "$bad") || status=$?
    [ "$status" != 0 ] || fail "$script took ZUV_JOBS=$bad"
    echo "$out" | grep -q "ZUV_JOBS=$bad" || fail "$script did not name ZUV_JOBS=$bad: $out"
    ! grep -q -- "--build" "$log" 2>/dev/null || fail "$script built with ZUV_JOBS=$bad"
  done
done
echo "ZUV_JOBS: builds, tests and the format check take the number given"
