#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when clang-tidy, with the repository's .clang-tidy (the bug-prone and performance
# checks), reports anything in the program's sources or in the headers they include. Run
# after a build of BUILD (default build): it reads BUILD/compile_commands.json and the
# headers that Qt's moc made there. The files are found in the tree
# (scripts/source-files.sh), so no .git is needed; finding none, or a build that compiled
# none of them, fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-tidy: $build/compile_commands.json is missing: build $build first" >&2
  exit 1
fi
list=$(scripts/source-files.sh program) || exit 1
mapfile -t files <<<"$list"
# Every file must be one the build compiled: clang-tidy guesses the flags of any other, and
# a file that no target lists would be checked with the wrong ones or not at all.
missing=()
for file in "${files[@]}"; do
  grep -qF "\"file\": \"$PWD/$file\"" "$build/compile_commands.json" || missing+=("$file")
done
if [ ${#missing[@]} -ne 0 ]; then
  printf 'check-tidy: not in %s/compile_commands.json: %s\n' "$build" "${missing[*]}" >&2
  exit 1
fi
# The build's commands without its precompiled headers, which are GCC's and which clang
# cannot read; every file includes what it needs itself.
mkdir -p "$build/tidy"
sed -e 's# -Winvalid-pch##g' -e 's# -include [^ ]*/cmake_pch\.hxx##g' \
  "$build/compile_commands.json" >"$build/tidy/compile_commands.json"
if ! printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build/tidy" --quiet >"$build/clang-tidy.log" 2>&1; then
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u >&2 || cat "$build/clang-tidy.log" >&2
  echo "check-tidy: clang-tidy reports the findings above" >&2
  exit 1
fi
echo "check-tidy: ${#files[@]} files clean"
