#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the game, drawn offscreen from a seeded game:
#   scripts/screenshot.sh [SEED]           docs/screenshot.png, the README's table
#   scripts/screenshot.sh --assets [SEED]  assets/readme/: the table on each background at
#                                          1x and 2x, the 54 cards at 1x and 2x, the icon
set -euo pipefail
cd "$(dirname "$0")/.."

assets=no
if [ "${1:-}" = --assets ]; then
  assets=yes
  shift
fi
seed=${1:-2026}

cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target flopwright-screenshot flopwright-assetgen

if [ "$assets" = no ]; then
  ./build/bin/flopwright-screenshot docs/screenshot.png "$seed"
  exit 0
fi

out=assets/readme
mkdir -p "$out"
backgrounds=(casino bricks navy wood)
for choice in 0 1 2 3; do
  name=${backgrounds[$choice]}
  ./build/bin/flopwright-screenshot --background "$choice" "$out/table-$name.png" "$seed"
  QT_SCALE_FACTOR=2 ./build/bin/flopwright-screenshot --background "$choice" \
    "$out/table-$name@2x.png" "$seed"
done
export QT_QPA_PLATFORM=offscreen
./build/bin/flopwright-assetgen --cards "$out/cards.png" 1
./build/bin/flopwright-assetgen --cards "$out/cards@2x.png" 2
./build/bin/flopwright-assetgen --icons "$out/icons.png"
