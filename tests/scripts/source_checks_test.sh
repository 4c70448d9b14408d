#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The format and tidy checks find their files in the tree, and a check with nothing to check
# fails: copies of the scripts run in a scratch tree without .git, first with no source at
# all, then with one file that the build did not compile, then with one that passes.
#
#   source_checks_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/build"
cp "$source_dir"/scripts/{source-files.sh,check-format.sh,check-tidy.sh} "$work/scripts/"
cp "$source_dir/.clang-format" "$work/"
echo '[]' >"$work/build/compile_commands.json"

failures=0
expect() {  # expect STATUS MESSAGE COMMAND...: COMMAND exits with STATUS (0 or not 0), saying MESSAGE
  local want=$1 message=$2
  shift 2
  local status=0
  "$@" >"$work/out" 2>&1 || status=$?
  if { [ "$want" = 0 ] && [ "$status" -ne 0 ]; } || { [ "$want" != 0 ] && [ "$status" -eq 0 ]; } ||
    ! grep -qF -- "$message" "$work/out"; then
    echo "FAIL: $* exited $status, wanted ${want/#!/not }, saying \"$message\"; it said:" >&2
    cat "$work/out" >&2
    failures=$((failures + 1))
  fi
}

# An empty tree: nothing to check is a failure, said plainly.
expect '!0' 'no C++ file found' "$work/scripts/check-format.sh"
expect '!0' 'no C++ file found' "$work/scripts/check-tidy.sh" build
expect '!0' 'compile_commands.json is missing' "$work/scripts/check-tidy.sh" no-such-build

# A program file the build never compiled is not checked with guessed flags.
mkdir -p "$work/game" "$work/build-old/game"
printf 'int Answer() {\n  return 42;\n}\n' >"$work/game/answer.cpp"
printf 'int  Answer( ) {return 42;}\n' >"$work/build-old/game/stale.cpp"  # build folders are skipped
expect '!0' 'not in build/compile_commands.json: game/answer.cpp' "$work/scripts/check-tidy.sh" build

# One well-formatted file: the format check passes and counts it (so the failures above
# are the lists', not the tools').
expect 0 'check-format: 1 files formatted' "$work/scripts/check-format.sh"
printf 'int  Answer( ) {return 42;}\n' >"$work/game/answer.cpp"
expect '!0' 'drift from .clang-format' "$work/scripts/check-format.sh"

[ "$failures" -eq 0 ] && echo "source checks: every case as expected"
exit $((failures != 0))
