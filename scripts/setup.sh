#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One entry for a fresh Debian 12 machine: installs what is missing, builds, and then
# either starts the game (run) or runs every test (test).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6
  # Self-voicing; Qt Speech's CMake package asks for QmlIntegration, which qt6-speech-dev
  # does not pull in.
  qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev
  zlib1g-dev libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-wine
  xvfb xauth libx11-dev libxdamage-dev dbus-daemon fontconfig xdotool
  desktop-file-utils appstream dpkg-dev file lintian
  clang libclang-rt-14-dev clang-format clang-tidy strace
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {  # build PRESET (CMakePresets.json: default, asan, tsan, fuzz)
  cmake --preset "$1"
  cmake --build --preset "$1"
}

mode=${1:-run}
case "$mode" in
  run)
    install_missing
    # The game alone: the tests, tools and benchmarks are built by "test".
    cmake -S . -B build -G Ninja
    cmake --build build --target flopwright
    exec ./build/bin/flopwright
    ;;
  test)
    install_missing
    # The sources keep to .clang-format (scripts/check-format.sh --fix mends them).
    scripts/check-format.sh
    build default
    # The bug-prone and performance checks of .clang-tidy, on what the build just made.
    scripts/check-tidy.sh build
    ctest --preset default -j "$(nproc)"
    # The same suite again under AddressSanitizer (leaks included) and
    # UndefinedBehaviorSanitizer, stopping at the first report.
    build asan
    ctest --preset asan -j "$(nproc)"
    # The tests that start threads (the chance worker, the history's packer) under
    # ThreadSanitizer.
    build tsan
    ctest --preset tsan -j "$(nproc)"
    # The libFuzzer targets, built with clang, for ten seconds each: the test command stays
    # under ten minutes on two cores.
    scripts/fuzz.sh 10
    if [ -x scripts/extra-checks.sh ]; then scripts/extra-checks.sh; fi
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
