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

# shellcheck source=private_display.sh
source bench/startup/private_display.sh
start_private_display 141 190 "$work"
export XDG_CACHE_HOME=$work/cache
mkdir "$XDG_CACHE_HOME"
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
