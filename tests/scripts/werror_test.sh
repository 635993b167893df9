#!/usr/bin/env bash
# The build of the tests stops at a compiler warning; a developer's build
# shows the warning and goes on.
# - Run with stand-ins that record what cmake is asked, scripts/test.sh (the
#   command of CI) configures its build folder with ZUV_WERROR=ON, and
#   scripts/build.sh and scripts/run.sh ask for nothing of the kind.
# - Configured for real by scripts/configure.sh, a new folder compiles
#   without -Werror; with ZUV_WERROR=ON every compile of the build (the
#   libraries, programs, tests, tools and fuzz replay programs) has it, and
#   configured again without ZUV_WERROR the folder keeps it.
set -euo pipefail
root=${1:?source folder}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

log=$tmp/log
source "$(dirname "$0")/script_stubs.sh"
script_stubs "$tmp/stubs" "$log"
mkdir -p "$tmp/build/bin"
printf '#!/usr/bin/env bash\n' >"$tmp/build/bin/zuv-calc"
chmod +x "$tmp/build/bin/zuv-calc"
for script in test.sh build.sh run.sh; do
  rm -f "$log"
  (cd "$root" && env -u ZUV_WERROR PATH="$tmp/stubs:$PATH" ZUV_BUILD_DIR="$tmp/build" \
    ZUV_OUT="$tmp/out" bash "scripts/$script" >/dev/null 2>&1) || fail "$script failed"
  configure=$(grep -- "^cmake -S " "$log") || fail "$script configures nothing"
  if [ "$script" = test.sh ]; then
    [[ " $configure " == *" -DZUV_WERROR=ON "* ]] || fail "test.sh configures without ZUV_WERROR=ON: $configure"
  else
    [[ $configure != *ZUV_WERROR* ]] || fail "$script sets ZUV_WERROR: $configure"
  fi
done

# "ALL WITH" of the compile commands of build folder $1.
compiles() {
  grep '"command": ' "$1/compile_commands.json" |
    awk '{ n++; if (/ -Werror( |")/) w++ } END { print n + 0, w + 0 }'
}
configure() {  # configure [ZUV_WERROR value]: scripts/configure.sh on $tmp/real
  local werror=(-u ZUV_WERROR)
  [ $# -lt 1 ] || werror=(ZUV_WERROR="$1")
  (cd "$root" && env "${werror[@]}" CMAKE_EXPORT_COMPILE_COMMANDS=ON scripts/configure.sh "$tmp/real")
}
configure
read -r all with < <(compiles "$tmp/real")
[ "$all" -gt 100 ] || fail "only $all compiles in a new build folder"
[ "$with" = 0 ] || fail "a new build folder compiles $with of its $all sources with -Werror"
configure ON
read -r all with < <(compiles "$tmp/real")
[ "$with" = "$all" ] || fail "with ZUV_WERROR=ON only $with of $all compiles have -Werror"
# One grep: a second one reading the first's output through a pipe would
# end it early (under pipefail, a failure) once it met the name.
grep -q '"command": .*fuzz_data_file' "$tmp/real/compile_commands.json" ||
  fail "the fuzz replay programs are not among the compiles"
configure
read -r all with < <(compiles "$tmp/real")
[ "$with" = "$all" ] || fail "configured again, the folder compiles $with of $all with -Werror"
echo "the build of scripts/test.sh stops at a warning: $all compiles with -Werror; a new folder warns only"
