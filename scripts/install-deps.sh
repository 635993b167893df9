#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with, if any is missing.
# clang with its sanitizer and libFuzzer run-time libraries (libclang-rt-dev,
# only recommended by clang) builds the fuzz targets (scripts/fuzz.sh).
# With --bench it also installs what the hand-run benchmarks use: a virtual
# display and its event tools for tools/bench_startup.sh, valgrind for the
# instruction counts, and /usr/bin/time, strace and perf for the timings, the
# system calls and the page faults (docs/benchmarks.md).
# It also generates the locales the tests run the programs under: two with a
# decimal comma (the windows take the user's locale) and the users' own.
set -euo pipefail
pkgs=(g++ cmake make ninja-build pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
      libeigen3-dev qt6-base-dev qt6-translations-l10n fonts-noto-cjk libqpdf-dev zlib1g-dev poppler-utils clang-format universal-ctags
      locales clang libclang-rt-dev)
locales=(de_DE fr_FR ja_JP)
for arg in "$@"; do
  case "$arg" in
    --bench) pkgs+=(xvfb x11-utils valgrind time strace linux-perf) ;;
    *) echo "usage: $0 [--bench]" >&2; exit 2 ;;
  esac
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
for l in "${locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "$l\.utf-\?8"; then
    echo "Generating the locale $l.UTF-8"
    $SUDO localedef -i "$l" -f UTF-8 "$l.UTF-8"
  fi
done
