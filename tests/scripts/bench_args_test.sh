#!/usr/bin/env bash
# The benchmark programs and scripts, and the writers of test data, answer
# -h and --help with their usage, and refuse an option they do not know, a
# count of runs that is not one and an argument too many (exit status 2, the usage on standard error), before
# they run anything: run in an empty folder, none of these may leave a file
# or folder there (once, --help ran a whole benchmark and wrote its reports
# into a folder named "--help").
# usage: bench_args_test.sh PROGRAM...   (a script by its path, run with bash)
# Given no program (none of them built), it checks nothing, and fails.
set -uo pipefail
if (($# == 0)); then
  echo "FAIL: no programs given: nothing is checked"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/.runtime
mkdir -m 700 "$work/.runtime"
fail=0
source "$(dirname "${BASH_SOURCE[0]}")/said.sh"
# expect STATUS TEXT PROGRAM ARGS...: the exit status and a line of the output.
expect() {
  local want=$1 text=$2
  shift 2
  local out status
  out=$(timeout 60 "$@" 2>&1)
  status=$?
  said "$*" "$want" "$text"
  local left
  left=$(find . -mindepth 1 -maxdepth 1 ! -name .runtime)
  if [[ -n $left ]]; then
    echo "FAIL: $* left in its folder: $left"
    rm -rf -- $left
    fail=1
  fi
}
for program in "$@"; do
  name=$(basename "$program")
  cmd=("$program")
  [[ $name == *.sh ]] && cmd=(bash "$program")
  expect 0 "usage: " "${cmd[@]}" --help
  expect 0 "usage: " "${cmd[@]}" -h
  case $name in
    bench_calc) expect 2 "unknown option --runs" "${cmd[@]}" --runs 3
                expect 2 "RUNS must be a whole number" "${cmd[@]}" "$work/w" many
                expect 2 "too many arguments" "${cmd[@]}" "$work/w" 3 4 ;;
    bench_process) expect 2 "unknown option --runs" "${cmd[@]}" --runs 3
                   expect 2 "RUNS must be a whole number" "${cmd[@]}" 0
                   expect 2 "too many arguments" "${cmd[@]}" 3 "$work/w" 4 ;;
    bench_window) expect 2 "unknown option --runs" "${cmd[@]}" --runs 3
                  expect 2 "RUNS must be a whole number" "${cmd[@]}" 2x
                  expect 2 "too many arguments" "${cmd[@]}" 3 4 ;;
    bench_startup.sh) expect 2 "unknown option --runs" "${cmd[@]}" --runs 3 ;;
    bench_view_pdf.sh) expect 2 "unknown option --runs" "${cmd[@]}" --runs 3
                       expect 2 "RUNS must be a whole number" "${cmd[@]}" build quay_wall.zuv many
                       expect 2 "too many arguments" "${cmd[@]}" build quay_wall.zuv 3 4
                       expect 2 "--vs needs a program folder" "${cmd[@]}" --vs ;;
    zuv_calc_times.sh) expect 2 "usage: " "${cmd[@]}" --runs 3
                       expect 2 "usage: " "${cmd[@]}" 0 ;;
    # The writers of test data and the span audit: a data file missing or a
    # folder in its place is said by its name, and nothing is written.
    zuv-make-samples) expect 2 "usage: " "${cmd[@]}" --room-length 3 ;;
    zuv-make-layouts) expect 2 "usage: " "${cmd[@]}" --bogus "$work/w" a.zuv
                      expect 1 "missing.zuv: not read" "${cmd[@]}" w missing.zuv
                      mkdir "$work/.runtime/folder.zuv"
                      expect 1 "folder.zuv: not read" "${cmd[@]}" w "$work/.runtime/folder.zuv" ;;
    zuv-make-sweep) expect 2 "usage: " "${cmd[@]}" -x 1 1 a.zuv ;;
    zuv-span-audit) expect 2 "unknown option --bogus" "${cmd[@]}" --bogus a.zuv
                    expect 2 "missing.zuv: not read" "${cmd[@]}" missing.zuv ;;
  esac
done
exit $fail
