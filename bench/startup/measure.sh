#!/usr/bin/env bash
# Start-up cost of the game against a bare Qt Widgets window, measured from outside the
# process on a private Xvfb display: time from exec to the first painted frame, resident
# memory once idle, and wake-ups while idle. Prints the medians and the ratio game/floor.
#
#   bench/startup/measure.sh [BUILD_DIR] [RUNS]     (defaults: build 10)
#
# Needs xvfb and, for the watcher, libx11-dev and libxdamage-dev at configure time.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
runs=${2:-10}
watch=$build/bin/bench-startup-watch
game=$build/bin/flopwright
floor=$build/bin/bench-startup-floor

for program in "$watch" "$game" "$floor"; do
  if [ ! -x "$program" ]; then
    echo "missing $program: build first (the watcher needs libx11-dev libxdamage-dev)" >&2
    exit 1
  fi
done
command -v Xvfb >/dev/null || { echo "missing Xvfb: apt-get install xvfb" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  local status=$?
  if [ "$status" -ne 0 ] && [ -s "$work/stderr.log" ]; then cat "$work/stderr.log" >&2; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, so no other client's windows are taken for the program's.
display=
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=:$n
    break
  fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

export DISPLAY=$display
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The game keeps its settings file here; the first (discarded) run creates it, as the
# first start on a user's machine does, so the measured runs are ordinary starts.
export XDG_CONFIG_HOME=$work/config
mkdir "$XDG_CONFIG_HOME"

run() {  # run NAME PROGRAM: one measured start, appended to $work/NAME
  "$watch" -- "$2" 2>>"$work/stderr.log" >>"$work/$1"
}

# Warm the page cache and the settings file, then alternate so drift hits both alike.
"$watch" -- "$game" >/dev/null 2>>"$work/stderr.log"
"$watch" -- "$floor" >/dev/null 2>>"$work/stderr.log"
for _ in $(seq "$runs"); do
  run game "$game"
  run floor "$floor"
done

median() {  # median FILE FIELD
  sed -n "s/.*$2=\([-0-9.]*\).*/\1/p" "$1" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "runs: $runs each, display $display, $(nproc) cores"
printf '%-22s %12s %12s %8s\n' "" game floor ratio
for field in paint_ms map_ms rss_kb idle_wakeups threads; do
  g=$(median "$work/game" "$field")
  f=$(median "$work/floor" "$field")
  ratio=$(awk -v g="$g" -v f="$f" 'BEGIN { if (f > 0) printf "%.3f", g / f; else print "-" }')
  printf '%-22s %12s %12s %8s\n' "$field (median)" "$g" "$f" "$ratio"
done
echo "idle wake-ups per run, game: $(sed -n 's/.*idle_wakeups=\([0-9]*\).*/\1/p' "$work/game" | tr '\n' ' ')"
echo "idle wake-ups per run, floor: $(sed -n 's/.*idle_wakeups=\([0-9]*\).*/\1/p' "$work/floor" | tr '\n' ' ')"
