#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# omaha-replay --tracker and --ohh: the exports of a seeded game (tracker/NAME.txt and
# tracker/NAME.ohh, remade by running the two commands below by hand after a deliberate
# change), the records they must leave alone, and the files they must not replace.
#   cli_tracker.sh TOOL WORK SOURCE_DIR
set -u
tool=$1
work=$2
source=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for name in split_pot_odd_chip river_raise_unanswered; do
  game=$source/history/$name.txt
  "$tool" --ini plain.ini <"$game" >plain.jsonl || fail "$name: plain run failed"
  "$tool" --tracker hands.txt --ini export.ini --ohh hands.ohh <"$game" >export.jsonl 2>err ||
    fail "$name: run with --tracker and --ohh failed: $(cat err)"
  cmp -s plain.jsonl export.jsonl || fail "$name: the exports changed the records"
  cmp -s hands.txt "$source/tracker/$name.txt" ||
    fail "$name: text export differs: $(diff "$source/tracker/$name.txt" hands.txt | head -20)"
  cmp -s hands.ohh "$source/tracker/$name.ohh" ||
    fail "$name: ohh export differs: $(diff "$source/tracker/$name.ohh" hands.ohh | head -5)"
  rm -f plain.ini export.ini
done

# An export that names the settings file, or the other export: a usage error, and the
# settings stay as they were.
game=$source/history/split_pot_odd_chip.txt
mkdir same
printf '[Cash]\nplayer=777\n' >same/omaha.ini
ln -s omaha.ini same/link.txt
for option in --tracker --ohh; do
  for target in same/omaha.ini ./same/../same/omaha.ini same/link.txt; do
    "$tool" --ini same/omaha.ini "$option" "$target" <"$game" >same/out 2>same/err
    status=$?
    [ "$status" = 2 ] || fail "$option $target: exit status $status, expected 2"
    grep -q 'names the settings file' same/err || fail "$option $target: message: $(cat same/err)"
    [ "$(cat same/omaha.ini)" = "$(printf '[Cash]\nplayer=777')" ] ||
      fail "$option $target: settings changed"
  done
done
"$tool" --ini same/other.ini --tracker same/h.txt --ohh ./same/h.txt <"$game" >same/out 2>same/err
status=$?
[ "$status" = 2 ] || fail "--ohh on --tracker: exit status $status, expected 2"
grep -q 'name the same file' same/err || fail "--ohh on --tracker: message: $(cat same/err)"

# An export that cannot be written: every record is out, the message names the file.
"$tool" --ini bad.ini --ohh no-such-dir/hands.ohh <"$game" >bad.jsonl 2>bad.err
status=$?
[ "$status" = 1 ] || fail "unwritable export: exit status $status, expected 1"
grep -q 'cannot write the hands to no-such-dir/hands.ohh' bad.err ||
  fail "unwritable export: message: $(cat bad.err)"

# A New game in the middle of a hand: that hand is left out, and standard error says so.
"$tool" --ini cut.ini --tracker cut.txt <"$source/history/new_game_mid_hand.txt" >/dev/null 2>cut.err ||
  fail "new game mid-hand: run failed"
grep -q 'left out: 1 cut by New game' cut.err || fail "new game mid-hand: message: $(cat cut.err)"

[ "$failures" = 0 ] && echo "all passed"
