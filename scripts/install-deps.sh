#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with, if any is missing.
# With --bench it also installs what the hand-run benchmark scripts use: a virtual
# display and its event tools for tools/bench_startup.sh, valgrind for the
# instruction counts.
set -euo pipefail
pkgs=(g++ cmake make ninja-build pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
      libeigen3-dev qt6-base-dev fonts-noto-cjk clang-format)
for arg in "$@"; do
  case "$arg" in
    --bench) pkgs+=(xvfb x11-utils valgrind) ;;
    *) echo "usage: $0 [--bench]" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
