#!/usr/bin/env bash
# Refreshes docs/screenshot.png: the table at the showdown of a seeded hand.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target flopwright-screenshot
./build/bin/flopwright-screenshot docs/screenshot.png "${1:-2026}"
