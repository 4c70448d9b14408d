#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# omaha-replay and its files: a reader of the records that has gone, a history that would
# replace the settings, a history write that fails, and paths that are not UTF-8.
#   cli_files.sh TOOL WORK
set -u
tool=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
game='seed 1
stay
fold
deal
stay
fold
'

# Standard output a pipe whose reader has gone: no SIGPIPE death, exit 1, the message, and
# the history still written.
mkdir pipe
mkfifo pipe/out
# shellcheck disable=SC2094 # a reader opened first, so the writer's open does not block
exec 3<>pipe/out 4>pipe/out
exec 3<&-
printf '%s' "$game" | "$tool" --ini pipe/omaha.ini --history pipe/history.txt >&4 2>pipe/err
status=$?
exec 4>&-
[ "$status" = 1 ] || fail "closed output: exit status $status, expected 1"
grep -q 'cannot write the records to standard output' pipe/err ||
  fail "closed output: no message: $(cat pipe/err)"
grep -q 'Hand 1' pipe/history.txt 2>/dev/null || fail "closed output: no history written"

# A history that names the settings file: the same path, another spelling, a symbolic link,
# a hard link, a link to a settings file not made yet. A usage error; the settings stay.
mkdir same
printf '[Cash]\nplayer=777\n' >same/omaha.ini
ln -s omaha.ini same/link.txt
ln same/omaha.ini same/hard.txt
ln -s fresh.ini same/dangling.txt
for history in same/omaha.ini ./same/../same/omaha.ini same/link.txt same/hard.txt; do
  printf '%s' "$game" | "$tool" --ini same/omaha.ini --history "$history" >same/out 2>same/err
  status=$?
  [ "$status" = 2 ] || fail "history $history: exit status $status, expected 2"
  grep -q 'names the settings file' same/err || fail "history $history: message: $(cat same/err)"
  [ "$(cat same/omaha.ini)" = "$(printf '[Cash]\nplayer=777')" ] ||
    fail "history $history: the settings changed"
done
printf '%s' "$game" | "$tool" --ini same/fresh.ini --history same/dangling.txt >same/out 2>same/err
status=$?
[ "$status" = 2 ] || fail "dangling link to the settings: exit status $status, expected 2"
[ ! -e same/fresh.ini ] || fail "dangling link to the settings: the settings file was made"

# A history write that fails (past the file size limit) leaves the old history whole and
# no temporary file; the settings write, smaller, still fits.
mkdir limit
printf 'the old history\n' >limit/history.txt
(ulimit -f 2 && printf '%s' "$game" |
  exec "$tool" --ini limit/omaha.ini --history limit/history.txt >/dev/null 2>limit/err)
status=$?
[ "$status" = 1 ] || fail "history past the size limit: exit status $status, expected 1"
grep -q 'cannot write the history to limit/history.txt: File too large' limit/err ||
  fail "history past the size limit: message: $(cat limit/err)"
[ "$(cat limit/history.txt)" = "the old history" ] || fail "history past the size limit: torn"
for left in limit/.history.txt.flopwright-tmp-*; do
  [ ! -e "$left" ] || fail "history past the size limit: $left left"
done

# A FIFO named as the history is refused, not replaced by a regular file.
mkfifo limit/fifo
printf 'seed 1\n' | "$tool" --ini limit/omaha.ini --history limit/fifo >/dev/null 2>limit/err
status=$?
[ "$status" = 1 ] || fail "history on a FIFO: exit status $status, expected 1"
[ -p limit/fifo ] || fail "history on a FIFO: the FIFO was replaced"

# Paths that are not UTF-8: the file named, and no other.
folder=$(printf 'cfg\377\376')
ini=$(printf 'x\377.ini')
mkdir "$folder"
printf '[Cash]\nplayer=777\n' >"$folder/$ini"
printf '%s' "$game" | "$tool" --ini "$folder/$ini" >bytes.out 2>bytes.err
status=$?
[ "$status" = 0 ] || fail "path not UTF-8: exit status $status: $(cat bytes.err)"
grep -q '"player":"777"' bytes.out || fail "path not UTF-8: the file named was not read"
grep -q 'initial=' "$folder/$ini" || fail "path not UTF-8: start-up did not write the file named"
[ ! -e "$(printf 'cfg\357\277\275\357\277\275')" ] || fail "path not UTF-8: a mangled folder was made"
[ "$(find "$folder" -mindepth 1 | wc -l)" = 2 ] || fail "path not UTF-8: other files made in the folder"

[ "$failures" = 0 ] || exit 1
echo "all cases passed"
