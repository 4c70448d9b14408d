#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up cost of the game against a bare Qt Widgets window of the same kind, measured from
# outside the process on a private Xvfb display. The floor and the game start alternately
# (floor, game, floor, game, ...), each start with a font cache and a session bus of its own.
# Prints, for each program, the median and range of exec-to-map, exec-to-first-frame, resident
# memory and idle wake-ups, and the ratios game/floor.
#
#   bench/startup/measure.sh [BUILD_DIR] [ROUNDS]     (defaults: build 11)
#
# Needs xvfb, dbus-daemon (dbus-run-session), fontconfig, and libx11-dev and libxdamage-dev
# at configure time for the watcher; scripts/setup.sh installs them all.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
rounds=${2:-11}
watch=$build/bin/bench-startup-watch
game=$build/bin/flopwright
floor=$build/bin/bench-startup-floor

if ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then
  echo "ROUNDS must be a positive number, not '$rounds'" >&2
  exit 2
fi
for program in "$watch" "$game" "$floor"; do
  if [ ! -x "$program" ]; then
    echo "missing $program: build first (the watcher needs libx11-dev libxdamage-dev)" >&2
    exit 1
  fi
done
for tool in Xvfb dbus-run-session fc-list; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup.sh" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  local status=$?
  if [ "$status" -ne 0 ] && [ -s "$work/stderr.log" ]; then cat "$work/stderr.log" >&2; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=private_display.sh
source bench/startup/private_display.sh
start_private_display 90 140 "$work"

# start NAME PROGRAM: one start, its report line appended to $work/NAME.
# Each start gets a fresh XDG_CACHE_HOME, warmed before the clock starts by a fontconfig
# client (fc-list), so a user's warm font cache is what both programs find; and a session
# bus of its own (dbus-run-session), up before the watcher starts the program.
start() {
  local cache
  cache=$(mktemp -d "$work/cache.XXXXXX")
  XDG_CACHE_HOME=$cache fc-list >/dev/null
  XDG_CACHE_HOME=$cache dbus-run-session -- "$watch" -- "$2" >>"$work/$1" 2>>"$work/stderr.log"
  rm -rf "$cache"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# One discarded start each warms the page cache and creates the settings file.
start warmup "$floor"
start warmup "$game"
for _ in $(seq "$rounds"); do
  start floor "$floor"
  start game "$game"
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

values() {  # values FILE FIELD: the field of every report line, one a line
  sed -n "s/.*\b$2=\([-0-9.]*\).*/\1/p" "$1"
}
median() {  # reads numbers, prints their median
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
range() {  # reads numbers, prints min-max
  sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo "-" hi }'
}
ratio() {  # ratio G F
  awk -v g="$1" -v f="$2" 'BEGIN { if (f > 0) printf "%.3f", g / f; else print "-" }'
}

echo "rounds: $rounds (floor then game, alternately), display $DISPLAY, $(nproc) cores"
echo "load average (1, 5, 15 min): before $load_before, after $load_after"
if [ "$rounds" -lt 11 ]; then echo "note: fewer than 11 rounds; the figures are only indicative"; fi
printf '%-14s %9s %15s %9s %15s %7s %13s\n' "" "game" "game range" "floor" "floor range" \
  "ratio" "round ratios"
for field in map_ms paint_ms rss_kb idle_wakeups threads; do
  g=$(values "$work/game" "$field" | median)
  f=$(values "$work/floor" "$field" | median)
  # The ratio within each round (game over the floor started just before it) shows how far
  # drift in the machine's load moves the ratio of the medians.
  rounds_ratio=$(paste <(values "$work/game" "$field") <(values "$work/floor" "$field") |
    awk '$2 > 0 { printf "%.3f\n", $1 / $2 }' | range)
  printf '%-14s %9s %15s %9s %15s %7s %13s\n' "$field" "$g" \
    "$(values "$work/game" "$field" | range)" "$f" "$(values "$work/floor" "$field" | range)" \
    "$(ratio "$g" "$f")" "${rounds_ratio:--}"
done
