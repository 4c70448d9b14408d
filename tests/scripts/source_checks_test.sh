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
cp "$source_dir/.clang-format" "$source_dir/.clang-tidy" "$work/"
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

# The tidy check takes a target's files together: two that define a helper of the same name
# are split apart, and a finding in either is still found, with no compile error reported.
rm -rf "$work/build-old"
helper='namespace {\nint Helper() {\n  return 1;\n}\n}  // namespace\n'
printf "$helper"'int A() {\n  return Helper();\n}\n' >"$work/game/answer.cpp"
printf "$helper"'int B(int x) {\n  if (x) {\n    return Helper();\n  }\n  return 0;\n}\n' >"$work/game/b.cpp"
printf 'int C() {\n  return 3;\n}\n' >"$work/game/c.cpp"
{
  echo "["
  for name in answer b c; do
    [ "$name" = answer ] || echo ","
    printf '{\n  "directory": "%s",\n  "command": "/usr/bin/c++ -std=c++20 -o game/CMakeFiles/t.dir/%s.cpp.o -c %s",\n  "file": "%s"\n}\n' \
      "$work/build" "$name" "$work/game/$name.cpp" "$work/game/$name.cpp"
  done
  echo "]"
} >"$work/build/compile_commands.json"
expect 0 'check-tidy: 3 files clean' "$work/scripts/check-tidy.sh" build
printf "$helper"'int B(int x) {\n  if (x) {\n    return Helper();\n  } else {\n    return Helper();\n  }\n}\n' \
  >"$work/game/b.cpp"
expect '!0' 'game/b.cpp:7:3: error: if with identical then and else branches' \
  "$work/scripts/check-tidy.sh" build
if grep -q 'clang-diagnostic-error' "$work/out"; then
  echo "FAIL: the files checked together did not compile:" >&2
  cat "$work/out" >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "source checks: every case as expected"
exit $((failures != 0))
