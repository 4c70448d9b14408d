#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game started offscreen with folders of its own, ended by SIGTERM and by SIGINT: it
# exits with 0 as a closed window does, and its start-up has removed what killed writes
# left of the settings and the statistics, and nothing else.
#   run_termination.sh PROGRAM WORK
set -u
program=$1
work=$2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# Job control: a job started in the background keeps SIGINT (without it, bash has it
# ignored, as the game then leaves it).
set -m

for signal in TERM INT; do
  rm -rf "$work"
  config=$work/config/flopwright
  data=$work/data/flopwright
  mkdir -p "$config" "$data"
  printf '[Cash]\nplayer=777\n' >"$config/omaha.ini"
  echo "# flopwright stat" >"$data/.statistics.txt.flopwright-tmp-AbCd3F"
  echo "[Cash]" >"$config/.omaha.ini.flopwright-tmp-zz00ZZ"
  # The user's own files, named nearly as a write's temporary file: kept.
  echo kept >"$data/statistics.txt.flopwright-tmp-AbCd3F"
  echo kept >"$data/.statistics.txt.flopwright-tmp-AbCd3"

  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    "$program" 2>"$work/stderr" &
  pid=$!
  # The window is being made once start-up's clean-up is done.
  for _ in $(seq 200); do
    [ -e "$data/.statistics.txt.flopwright-tmp-AbCd3F" ] || break
    sleep 0.05
  done
  sleep 0.5
  kill -"$signal" "$pid"
  wait "$pid"
  status=$?
  [ "$status" = 0 ] || fail "SIG$signal: exit status $status, expected 0 ($(cat "$work/stderr"))"
  left=$(find "$work" -name '.*flopwright-tmp-*' -printf '%f\n' | sort | tr '\n' ' ')
  [ "$left" = ".statistics.txt.flopwright-tmp-AbCd3 " ] ||
    fail "SIG$signal: temporary files left or the user's removed: $left"
  [ -e "$data/statistics.txt.flopwright-tmp-AbCd3F" ] || fail "SIG$signal: the user's file removed"
  grep -q '^player=777$' "$config/omaha.ini" || fail "SIG$signal: the settings changed"
done

[ "$failures" = 0 ] || exit 1
echo "every signal ended the game cleanly"
