#!/usr/bin/env bash
# The build of the tests stops at a compiler warning; a developer's build
# shows the warning and goes on.
# - Run with stand-ins that record what cmake is asked, scripts/test.sh (the
#   command of CI) configures its build folder with ZUV_WERROR=ON, and
#   scripts/build.sh and scripts/run.sh ask for nothing of the kind.
# - Configured for real by scripts/configure.sh, from a copy of the source
#   tree (links to its files) whose platform library has one source more that
#   warns: a new folder compiles the warning's unity batch with the warning
#   shown; with ZUV_WERROR=ON the compile stops there with the warning as
#   its error, and configured again without ZUV_WERROR the folder keeps
#   stopping. Every compile of the build (the libraries, programs, tests,
#   tools and fuzz replay programs) has -Werror or none has.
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

# The source tree as links, with a source that warns in the platform library:
# the folders on the way to it are folders of links of their own.
tree=$tmp/tree
mkdir -p "$tree/src/platform"
for f in "$root"/* "$root"/src/* "$root"/src/platform/*; do
  at=$tree/${f#"$root"/}
  [ -e "$at" ] || ln -s "$f" "$at"
done
cat >"$tree/src/platform/zz_warns_on_purpose.cpp" <<'CPP'
// A warning on purpose, for the test of the build that stops at one.
namespace zuv::warning_test {
int warnsOnPurpose() {
    int unusedOnPurpose = 1;
    return 0;
}
}  // namespace zuv::warning_test
CPP

# "ALL WITH" of the compile commands of build folder $1.
compiles() {
  grep '"command": ' "$1/compile_commands.json" |
    awk '{ n++; if (/ -Werror( |")/) w++ } END { print n + 0, w + 0 }'
}
configure() {  # configure [ZUV_WERROR value]: scripts/configure.sh on $tmp/real
  local werror=(-u ZUV_WERROR)
  [ $# -lt 1 ] || werror=(ZUV_WERROR="$1")
  env "${werror[@]}" CMAKE_EXPORT_COMPILE_COMMANDS=ON bash "$tree/scripts/configure.sh" "$tmp/real"
}
# Compiles the object the warning source is in (its unity batch, or itself),
# into $tmp/compile; the exit status is the build's.
compile_warning() {
  local object
  object=$(awk '/"command": / { n = split($0, w, " "); for (i = 1; i < n; i++) if (w[i] == "-o") o = w[i + 1] }
    /"file": / { f = $0; sub(/^ *"file": "/, "", f); sub(/",?$/, "", f); print o, f }' \
    "$tmp/real/compile_commands.json" | while read -r o f; do
      if [[ $f == */zz_warns_on_purpose.cpp ]] || grep -qs zz_warns_on_purpose "$f"; then echo "$o"; fi
    done)
  [ -n "$object" ] || fail "no compile of the source that warns in $tmp/real"
  rm -f "$tmp/real/$object"
  cmake --build "$tmp/real" --target "$object" >"$tmp/compile" 2>&1
}
message="unused variable .unusedOnPurpose."

configure
read -r all with < <(compiles "$tmp/real")
[ "$all" -gt 100 ] || fail "only $all compiles in a new build folder"
[ "$with" = 0 ] || fail "a new build folder compiles $with of its $all sources with -Werror"
compile_warning || fail "a new build folder stops at a warning: $(cat "$tmp/compile")"
grep -q "warning: $message" "$tmp/compile" || fail "a new build folder does not show the warning: $(cat "$tmp/compile")"

configure ON
read -r all with < <(compiles "$tmp/real")
[ "$with" = "$all" ] || fail "with ZUV_WERROR=ON only $with of $all compiles have -Werror"
grep -q '"command": .*fuzz_data_file' "$tmp/real/compile_commands.json" ||
  fail "the fuzz replay programs are not among the compiles"
! compile_warning || fail "with ZUV_WERROR=ON the build goes on past a warning: $(cat "$tmp/compile")"
grep -q "error: $message" "$tmp/compile" ||
  fail "with ZUV_WERROR=ON the build stops, but not at the warning: $(cat "$tmp/compile")"

configure
read -r all with < <(compiles "$tmp/real")
[ "$with" = "$all" ] || fail "configured again, the folder compiles $with of $all with -Werror"
! compile_warning || fail "configured again, the build goes on past a warning: $(cat "$tmp/compile")"
grep -q "error: $message" "$tmp/compile" ||
  fail "configured again, the build stops, but not at the warning: $(cat "$tmp/compile")"
echo "the build of scripts/test.sh stops at a warning (\"$(grep -m1 -o "error: $message.*" "$tmp/compile")\")," \
  "$all compiles with -Werror; a new folder warns only"
