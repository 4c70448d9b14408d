#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Idle wake-ups of the game before and after a click that is played back at the Normal
# pace, with the history hidden and shown, on a private Xvfb display. For each it prints
# the context switches of all the game's threads over IDLE seconds before the click, over
# the first IDLE seconds after it (the play-back's steps: not 0, which shows that the key
# arrived), and over IDLE seconds once the play-back is over (expected 0).
#
#   bench/startup/idle_after_play.sh [BUILD_DIR] [IDLE_SECONDS]     (defaults: build 2)
#
# Needs xvfb, dbus-daemon (dbus-run-session) and xdotool; scripts/setup.sh installs them.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
idle=${2:-2}
game=$build/bin/flopwright
[ -x "$game" ] || { echo "missing $game: build first" >&2; exit 1; }
for tool in Xvfb dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
game_pid=
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=private_display.sh
source bench/startup/private_display.sh
start_private_display 150 199 "$work"
export XDG_DATA_HOME=$work/data

switches() {  # switches PID: the context switches of all its threads so far
  awk '/^(non)?voluntary_ctxt_switches:/ { total += $2 } END { print total + 0 }' \
    /proc/"$1"/task/*/status
}
over_idle() {  # over_idle PID: the switches over the next $idle seconds
  local before
  before=$(switches "$1")
  sleep "$idle"
  echo $(($(switches "$1") - before))
}

for history in 0 1; do
  mkdir -p "$XDG_CONFIG_HOME/flopwright"
  printf '[View]\npace=1\nhistory=%s\n' "$history" >"$XDG_CONFIG_HOME/flopwright/omaha.ini"
  dbus-run-session -- "$game" 2>>"$work/stderr.log" &
  game_pid=$!
  window=$(xdotool search --sync --onlyvisible --name '^Flopwright$' | head -n 1)
  sleep 2  # start-up's own work done
  pid=$(pgrep -P "$game_pid" -x flopwright || echo "$game_pid")
  before=$(over_idle "$pid")
  xdotool windowfocus --sync "$window" key c
  during=$(over_idle "$pid")
  sleep 8  # the longest play-back of a click at the Normal pace is over
  after=$(over_idle "$pid")
  echo "history=$history idle_before=$before during_playback=$during idle_after=$after"
  # The game itself, not only its session: the next start must find its own window.
  kill "$pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
done
