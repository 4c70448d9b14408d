#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# omaha-replay --stats: the figures of a seeded game, the records they must leave alone,
# and the files they must not replace.
#   cli_stats.sh TOOL WORK SOURCE_DIR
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

# Seed 12's four hands: the figures counted by hand from its history, and the records
# byte for byte those of a run without the option.
game=$source/history/split_pot_odd_chip.txt
"$tool" --ini plain.ini <"$game" >plain.jsonl || fail "plain run failed"
"$tool" --stats stats.json --ini stats.ini --history history.txt <"$game" >stats.jsonl ||
  fail "run with --stats failed"
cmp -s plain.jsonl stats.jsonl || fail "--stats changed the records"
cmp -s stats.json "$source/stats/split_pot_odd_chip.json" ||
  fail "figures differ: $(diff "$source/stats/split_pot_odd_chip.json" stats.json)"
grep -q 'Hand 4' history.txt || fail "the history was not written beside the figures"

# A statistics file that names the settings file or the history: a usage error, and the
# settings stay as they were.
mkdir same
printf '[Cash]\nplayer=777\n' >same/omaha.ini
ln -s omaha.ini same/link.json
ln same/omaha.ini same/hard.json
for stats in same/omaha.ini ./same/../same/omaha.ini same/link.json same/hard.json; do
  "$tool" --ini same/omaha.ini --stats "$stats" <"$game" >same/out 2>same/err
  status=$?
  [ "$status" = 2 ] || fail "stats $stats: exit status $status, expected 2"
  grep -q 'names the settings file' same/err || fail "stats $stats: message: $(cat same/err)"
  [ "$(cat same/omaha.ini)" = "$(printf '[Cash]\nplayer=777')" ] || fail "stats $stats: settings changed"
done
"$tool" --ini same/other.ini --history same/h.txt --stats ./same/h.txt <"$game" >same/out 2>same/err
status=$?
[ "$status" = 2 ] || fail "stats on the history: exit status $status, expected 2"
grep -q 'name the same file' same/err || fail "stats on the history: message: $(cat same/err)"

# A statistics file that cannot be written: every record is out, the message names it.
"$tool" --ini bad.ini --stats no-such-dir/stats.json <"$game" >bad.jsonl 2>bad.err
status=$?
[ "$status" = 1 ] || fail "unwritable stats: exit status $status, expected 1"
grep -q 'cannot write the statistics to no-such-dir/stats.json' bad.err ||
  fail "unwritable stats: message: $(cat bad.err)"
cmp -s plain.jsonl bad.jsonl || fail "unwritable stats: the records are not all there"

# A malformed line ends the input: the figures of the hands before it are written.
printf 'seed 12\nstay\nstay\nstay\nstay\nbet\n' |
  "$tool" --ini cut.ini --stats cut.json >/dev/null 2>cut.err
status=$?
[ "$status" = 2 ] || fail "malformed line: exit status $status, expected 2"
grep -q '"Player": {"hands_dealt": 1, "vpip": 1, "pfr": 0, "showdowns": 1, "showdowns_won": 1, "hands_won": 1, "net_chips": 11}' cut.json ||
  fail "malformed line: figures of the first hand: $(cat cut.json)"

[ "$failures" = 0 ] || exit 1
echo "all cases passed"
