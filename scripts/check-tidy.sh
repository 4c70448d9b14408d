#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when clang-tidy, with the repository's .clang-tidy (the bug-prone and performance
# checks), reports anything in the program's sources. Run after a build of BUILD (default
# build): it reads BUILD/compile_commands.json and the headers that Qt's moc made there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mapfile -t files < <(git ls-files 'game/*.cpp' 'settings/*.cpp' 'tools/*.cpp' 'ui/*.cpp')
if ! printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet >"$build/clang-tidy.log" 2>&1; then
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u >&2 || cat "$build/clang-tidy.log" >&2
  echo "check-tidy: clang-tidy reports the findings above" >&2
  exit 1
fi
echo "check-tidy: ${#files[@]} files clean"
