#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where start-up's instructions go, up to the first frame: runs the floor and the game once
# each under callgrind on a private Xvfb display with a session bus of its own, stops the
# count when the first frame is flushed to the window, and prints both totals and the
# game's costliest functions of its own and of the font and image code.
#
#   bench/startup/profile.sh [BUILD_DIR] [OUT_DIR]     (defaults: build, a temporary folder)
#
# The profiles stay in OUT_DIR when it is given (callgrind_annotate reads them). The
# game's deal depends on the clock, so its counts move by about 1 M between starts.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
keep=${2:-}
watch=$build/bin/bench-startup-watch
game=$build/bin/flopwright
floor=$build/bin/bench-startup-floor
for program in "$watch" "$game" "$floor"; do
  [ -x "$program" ] || { echo "missing $program: build first" >&2; exit 1; }
done
# valgrind is this script's alone: the test command does not need it, so setup.sh leaves
# it out.
command -v valgrind >/dev/null || { echo "missing valgrind: apt-get install valgrind" >&2; exit 1; }
for tool in Xvfb dbus-run-session callgrind_annotate; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup.sh" >&2; exit 1; }
done

work=$(mktemp -d)
out=${keep:-$work/out}
mkdir -p "$out"
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

display=
for n in $(seq 141 190); do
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
export DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
export XDG_CACHE_HOME=$work/cache
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
unset DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
fc-list >/dev/null
# An ordinary start first, so the settings file exists as it does on a user's machine.
dbus-run-session -- "$watch" --settle 0 --idle 0 -- "$game" >/dev/null 2>>"$work/stderr.log"

# profile NAME PROGRAM: callgrind's dump at the first flush is NAME.out.1.
profile() {
  # Valgrind starts slowly; the watcher only needs the window to paint once.
  dbus-run-session -- "$watch" --settle 200 --idle 0 -- valgrind --tool=callgrind \
    --callgrind-out-file="$out/$1.out" '--dump-before=QWidgetRepaintManager::flush()' "$2" \
    >/dev/null 2>>"$work/stderr.log"
  [ -s "$out/$1.out.1" ] || { cat "$work/stderr.log" >&2; echo "no first-frame dump for $1" >&2; exit 1; }
  callgrind_annotate --inclusive=yes --threshold=100 "$out/$1.out.1" >"$out/$1.inclusive.txt" 2>/dev/null
}
profile floor "$floor"
profile game "$game"

total() { sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' "$1" | tr -d ,; }
g=$(total "$out/game.inclusive.txt")
f=$(total "$out/floor.inclusive.txt")
echo "instructions from exec to the first frame's flush (callgrind Ir)"
awk -v g="$g" -v f="$f" 'BEGIN { printf "  game %.1f M, floor %.1f M, game - floor %.1f M, ratio %.3f\n", g / 1e6, f / 1e6, (g - f) / 1e6, g / f }'
echo "the game's own functions and the font and image code, inclusive (M instructions):"
grep -E 'flopwright::|QFontDatabase::hasFamily|QFontDatabasePrivate::(findFont|loadEngine)\(|FcInitLoadConfigAndFonts|QPixmap::load\(|QImageReader::read\(QImage|png_read_image|QFactoryLoader::instance' \
  "$out/game.inclusive.txt" | grep -v -e '=>' -e '([0-9]*x)' |
  sed -E 's/ \[[^]]*\]$//; s/^ *([0-9,]+) \([^)]*\) +/\1 /; s/^([0-9,]+) (\?\?\?|[^ ]*\/[^:]*|\.[^:]*):/\1 /' |
  awk '{ n = $1; gsub(",", "", n); n += 0; if (n < 50000) next; $1 = ""; sub(/^ /, "");
         if (!seen[$0]++) printf "  %6.2f  %.110s\n", n / 1e6, $0 }' |
  head -45
