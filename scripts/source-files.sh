#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the project's own C++ files, one per line, relative to the repository's root, from
# the tree itself (no version control needed: a release tarball has no .git). Build folders
# (build*/) and hidden ones are left out.
#
#   scripts/source-files.sh all        every .cpp and .h of the project (format check)
#   scripts/source-files.sh program    the program's .cpp files: game/, settings/, tools/,
#                                      ui/ and their sub-folders (tidy check)
#
# Sourced by the checks, it fails (status 1, a message on standard error) when it finds no
# file: a check that checks nothing must not pass.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  all) folders=(assets bench game settings tests tools ui) names=(-name '*.cpp' -o -name '*.h') ;;
  program) folders=(game settings tools ui) names=(-name '*.cpp') ;;
  *)
    echo "usage: $0 all|program" >&2
    exit 2
    ;;
esac
present=()
for folder in "${folders[@]}"; do [ -d "$folder" ] && present+=("$folder"); done
files=()
if [ ${#present[@]} -gt 0 ]; then
  mapfile -t files < <(find "${present[@]}" \( -name 'build*' -o -name '.*' \) -prune -o \
    -type f \( "${names[@]}" \) -print | LC_ALL=C sort)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "source-files: no C++ file found under ${folders[*]} in $(pwd)" >&2
  exit 1
fi
printf '%s\n' "${files[@]}"
