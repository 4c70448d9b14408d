#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets from the table window and the history window over AT-SPI.
#
# Starts a private session bus, a virtual X server and the accessibility bus, runs the built
# game there with a throw-away settings folder, and runs scripts/screen-reader-probe.py
# against it: the accessible tree, the table's description before and after Deal, the
# history window opened from its menu item, and the events that arrive while clicks add
# history lines, and a hand played by keys with what the table's notification element said
# after each key. With Orca installed (and no --no-orca) Orca runs beside it with its debug
# log in a file, and the lines it would have spoken ("SPEECH OUTPUT") are printed at the end.
#
# Not part of the build or of CI, and not a dependency of the project: it needs, on Debian 12,
#   apt-get install --no-install-recommends at-spi2-core python3-pyatspi xvfb xauth dbus-x11 xdotool
#   apt-get install --no-install-recommends orca        (only for the Orca part)
# and checks for them at start; it installs nothing.
#
# Run after a build (cmake -S . -B build -G Ninja && cmake --build build):
#   scripts/screen-reader-probe.sh [--no-orca] [OUTPUT-FOLDER]
# The probe's output goes to stdout and, with Orca's log, into OUTPUT-FOLDER (a temporary
# folder when none is given).
set -euo pipefail

if [ "${1:-}" = --inner ]; then
  # Inside the session bus and the X server.
  out=$2
  orca=$3
  root=$4
  scratch=$(mktemp -d)
  export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache
  export HOME=$scratch/home
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$HOME"
  export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GTK_MODULES=gail:atk-bridge
  pids=()
  stop() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
  }
  trap stop EXIT
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi-bus.log" 2>&1 &
  pids+=($!)
  sleep 1
  if [ "$orca" = yes ]; then
    # The speech server's dummy module stands in for a voice; the log holds what was said.
    orca --replace --debug-file "$out/orca-debug.out" >"$out/orca.log" 2>&1 &
    pids+=($!)
    sleep 4
  fi
  "$root/build/bin/flopwright" >"$out/flopwright.log" 2>&1 &
  pids+=($!)
  sleep 2
  status=0
  /usr/bin/python3 "$root/scripts/screen-reader-probe.py" || status=$?
  sleep 1
  exit $status
fi

cd "$(dirname "$0")/.."
root=$PWD
orca=yes
if [ "${1:-}" = --no-orca ]; then
  orca=no
  shift
fi
out=${1:-$(mktemp -d)}
mkdir -p "$out"
out=$(cd "$out" && pwd)

missing=()
for tool in xvfb-run Xvfb xauth dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=("/usr/libexec/at-spi-bus-launcher (at-spi2-core)")
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=("pyatspi (python3-pyatspi)")
if [ "$orca" = yes ]; then command -v orca >/dev/null || missing+=("orca (or pass --no-orca)"); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "screen-reader-probe: missing ${missing[*]}" >&2
  echo "  apt-get install --no-install-recommends at-spi2-core python3-pyatspi xvfb xauth dbus-x11 xdotool orca" >&2
  exit 2
fi
if [ ! -x build/bin/flopwright ]; then
  echo "screen-reader-probe: build first: cmake -S . -B build -G Ninja && cmake --build build" >&2
  exit 2
fi

status=0
dbus-run-session -- xvfb-run -a -s "-screen 0 1600x1000x24" \
  bash "$root/scripts/screen-reader-probe.sh" --inner "$out" "$orca" "$root" 2>"$out/session.log" |
  tee "$out/probe.txt" || status=$?
if [ "$orca" = yes ] && [ -f "$out/orca-debug.out" ]; then
  echo "=== what Orca would have spoken ($out/orca-debug.out)"
  grep -a -E "SPEECH OUTPUT" "$out/orca-debug.out" || echo "(nothing)"
fi
echo "output in $out" >&2
exit $status
