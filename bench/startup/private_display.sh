#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by measure.sh and profile.sh: the setting both start programs in.
#
# start_private_display FIRST LAST WORK
#   Starts Xvfb on the first free display number from FIRST to LAST (its own display, so no
#   other client's windows are taken for the program's) and waits for its socket; sets
#   xvfb_pid (the caller's cleanup kills it) and exports DISPLAY. The runtime folder and the
#   settings folder go under WORK: the game keeps its settings file there, and a first
#   (discarded) start creates it, as the first start on a user's machine does. No desktop's
#   settings or session leak in from the caller's environment.
start_private_display() {
  local first=$1 last=$2 work=$3 display= n
  for n in $(seq "$first" "$last"); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      display=:$n
      break
    fi
  done
  [ -n "$display" ] || { echo "no free X display number" >&2; return 1; }
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
  done
  export DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  mkdir "$XDG_CONFIG_HOME"
  unset DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
}
