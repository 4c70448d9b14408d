#!/usr/bin/env bash
# Refreshes docs/screenshot.png (the table at the showdown of a seeded hand), or with
# "history" docs/history.png (the history window beside the table after a few hands).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
if [ "${1:-}" = history ]; then
  cmake --build build --target flopwright-history-screenshot
  ./build/bin/flopwright-history-screenshot docs/history.png "${2:-12}" "${3:-4}"
  exit 0
fi
cmake --build build --target flopwright-screenshot
./build/bin/flopwright-screenshot docs/screenshot.png "${1:-2026}"
