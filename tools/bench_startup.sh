#!/usr/bin/env bash
# The time from starting Zuv_V2 to its main window on the screen, under a
# virtual display (Xvfb). The display reports every window mapped on it
# (xev watching the root window); the time runs from the moment the program
# is started to the moment the display reports the window "ゼフトラ2 -..."
# mapped (the splash before it does not count), and the program is ended
# then. Each run has its own settings and lock folder, so a second copy of
# the program is never refused and no setting is kept; the lock folder
# ($XDG_RUNTIME_DIR) lies in memory (/dev/shm) as a desktop's does, since
# taking the lock flushes it to its disk.
#
# usage: tools/bench_startup.sh [--instructions] [PROGRAM_FOLDER...] [RUNS]
#   Each PROGRAM_FOLDER holds a Zuv_V2 and its tables (default build/bin);
#   RUNS runs each (default 7). With several folders (a build before and
#   after a change) the runs take turns, so a change of the machine's load
#   meets them alike. Prints each run, the median per folder in ms and the
#   machine's load before and after. Beside the time on the clock each run
#   shows the processor time the program had used by then (all its threads,
#   in steps of the kernel's clock tick), which a busy machine disturbs less.
#   --instructions: instead of timing, counts the instructions each program
#   runs from its start to its event loop (the window built, loaded and
#   shown), on its main thread and on all threads, under valgrind's
#   callgrind on the same virtual display; a busy machine does not change
#   these counts. Needs Xvfb, xev and xprop (Debian
#   xvfb, x11-utils).
set -euo pipefail
folders=()
runs=7
count=
for arg in "$@"; do
  if [[ $arg == -h || $arg == --help ]]; then
    sed -n '/^# usage:/,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
    exit 0
  elif [[ $arg == -* && $arg != --instructions ]]; then
    echo "bench_startup.sh: unknown option $arg (see --help)" >&2
    exit 2
  elif [[ $arg == --instructions ]]; then
    count=1
  elif [[ $arg =~ ^[0-9]+$ ]]; then
    runs=$arg
  else
    folders+=("$(realpath "$arg")")
  fi
done
[[ ${#folders[@]} -gt 0 ]] || folders=("$(realpath "$(dirname "$0")/../build/bin")")
for f in "${folders[@]}"; do
  [[ -x $f/Zuv_V2 ]] || { echo "no Zuv_V2 in $f" >&2; exit 2; }
done
for tool in Xvfb xev xprop stdbuf; do
  command -v $tool >/dev/null || { echo "needs Xvfb, xev and xprop (Debian xvfb, x11-utils)" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zuv_startup_XXXXXX")
runtime=$(mktemp -d "$([[ -d /dev/shm && -w /dev/shm ]] && echo /dev/shm || echo "$work")/zuv_runtime_XXXXXX")
display=:$((90 + RANDOM % 800))
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
xevPid=
trap '[[ -n $xevPid ]] && kill $xevPid 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work" "$runtime"' EXIT
for _ in $(seq 100); do xprop -display "$display" -root >/dev/null 2>&1 && break; sleep 0.05; done
# Every window mapped on the display, one event of two lines each, as it
# happens.
coproc XEV { exec stdbuf -oL xev -display "$display" -root -event substructure; }
xevPid=$XEV_PID
sleep 0.2

# Microseconds since the epoch, without starting a process.
now() { echo "${EPOCHREALTIME/./}"; }

tick=$(getconf CLK_TCK)
# The processor time (user and system) process $1 has used, in ms.
cpu_ms() {
  local stat rest f
  stat=$(<"/proc/$1/stat") || return 0
  rest=${stat##*) }
  read -ra f <<<"$rest"
  echo $(((f[11] + f[12]) * 1000 / tick))
}

# One run of the program in folder $1: prints the ms to its main window and
# the processor ms used by then.
run_once() {
  local bin=$1 dir=$2 line start end id app cpu
  local lockDir=$runtime/${dir##*/}
  mkdir -p "$dir/config" "$lockDir" "$dir/data"
  chmod 700 "$lockDir"
  # Events of an earlier run are not this run's.
  while read -r -t 0.05 line <&"${XEV[0]}"; do :; done
  start=$(now)
  DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$dir/config" \
    XDG_RUNTIME_DIR="$lockDir" XDG_DATA_HOME="$dir/data" \
    "$bin/Zuv_V2" >/dev/null 2>&1 &
  app=$!
  end=
  while [[ -z $end ]]; do
    if ! read -r -t 60 line <&"${XEV[0]}"; then
      echo "Zuv_V2 showed no window within a minute" >&2
      exit 1
    fi
    # "event 0x..., window 0x..., override NO": the mapped window.
    [[ $line =~ ^event\ 0x[0-9a-f]+,\ window\ (0x[0-9a-f]+),\ override ]] || continue
    local t c
    t=$(now)
    c=$(cpu_ms $app)
    id=${BASH_REMATCH[1]}
    if xprop -display "$display" -id "$id" WM_NAME 2>/dev/null | grep -q '"ゼフトラ2 -'; then
      end=$t
      cpu=$c
    fi
  done
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
  echo "$(((end - start) / 1000)) $cpu"
}

# The median of the numbers given.
median() {
  local sorted
  sorted=$(printf '%s\n' "$@" | sort -n)
  echo "$sorted" | sed -n "$((($# + 1) / 2))p"
}

# The instructions of program folder $1 from its start to its event loop:
# "MAIN ALL" in millions.
count_once() {
  local bin=$1 dir=$2 out app main all f
  local lockDir=$runtime/${dir##*/}
  mkdir -p "$dir/config" "$lockDir" "$dir/data"
  chmod 700 "$lockDir"
  DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$dir/config" \
    XDG_RUNTIME_DIR="$lockDir" XDG_DATA_HOME="$dir/data" \
    valgrind --tool=callgrind --callgrind-out-file="$dir/callgrind.%p" --separate-threads=yes \
    --dump-before='QCoreApplication::exec*' --dump-instr=no "$bin/Zuv_V2" >/dev/null 2>&1 &
  app=$!
  # Files of this process only (a child it forks has files of its own). The
  # dump at the event loop is written as OUT.1-01 for the main thread.
  out=$dir/callgrind.$app
  for _ in $(seq 1200); do
    compgen -G "$out.1-*" >/dev/null && break
    kill -0 $app 2>/dev/null || break
    sleep 0.1
  done
  sleep 1
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
  # Thread 1 is the main thread; the counts before the dump of every other
  # thread lie in its last file, which ends where the thread ended or where
  # the program was stopped: the threads started before the event loop did
  # their work by then.
  main=$(sed -n 's/^summary: //p' "$out.1-01")
  all=$main
  for f in "$out"-*; do
    [[ $f == "$out-01" ]] && continue
    all=$((all + $(sed -n 's/^summary: //p' "$f")))
  done
  echo "$((main / 1000000)) $((all / 1000000))"
}

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
if [[ -n $count ]]; then
  command -v valgrind >/dev/null || { echo "--instructions needs valgrind" >&2; exit 2; }
  for k in "${!folders[@]}"; do
    read -r main all < <(count_once "${folders[$k]}" "$work/count.$k")
    echo "instructions to the event loop: $main million on the main thread, $all million on" \
      "all threads: ${folders[$k]}"
  done
  exit 0
fi
declare -A times cpus
for run in $(seq 0 "$runs"); do  # run 0 warms the caches up
  for k in "${!folders[@]}"; do
    read -r ms cpu < <(run_once "${folders[$k]}" "$work/$k.$run")
    [[ $run == 0 ]] && continue
    times[$k]+="$ms "
    cpus[$k]+="$cpu "
    echo "run $run: ${folders[$k]}: $ms ms (processor $cpu ms)"
  done
done
for k in "${!folders[@]}"; do
  # shellcheck disable=SC2086  # the lists are numbers split on blanks
  echo "median: $(median ${times[$k]}) ms from the start of Zuv_V2 to its window," \
    "processor $(median ${cpus[$k]}) ms ($runs runs): ${folders[$k]}"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
