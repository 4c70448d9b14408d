#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the project differs from what clang-format makes of it with the
# repository's .clang-format; `scripts/check-format.sh --fix` rewrites them instead. The
# files are found in the tree (scripts/source-files.sh), so no .git is needed; finding none
# fails.
set -euo pipefail
cd "$(dirname "$0")/.."
list=$(scripts/source-files.sh all) || exit 1
mapfile -t files <<<"$list"
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-format: the files above drift from .clang-format (scripts/check-format.sh --fix)" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
