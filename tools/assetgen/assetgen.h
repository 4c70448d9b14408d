// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace assetgen {

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
inline constexpr int kCardCount = 54;  // 52 faces, then the backs "Egypt" and "Palm tree"
inline constexpr int kEgyptBack = 52;
inline constexpr int kPalmBack = 53;
inline constexpr int kTileWidth = 140;
inline constexpr int kTileHeight = 110;
// The tiles of background choices 1 to 3: bricks, denim, wood grain; choice 0 is the
// casino felt.
inline constexpr int kFirstTile = 1;
inline constexpr int kLastTile = 3;
inline constexpr int kCasinoSize = 60;

// Every picture is drawn in logical pixels and rendered at `scale` device pixels per
// logical pixel (1 or 2); the result is opaque RGB32.
QImage RenderCard(int index, int scale);
QImage RenderTile(int choice, int scale);
QImage RenderCasinoTile(int scale);

// The program's icon, packaging/flopwright.svg rendered at `pixels` x `pixels` with its
// transparency, for the window icon and the icon theme's fixed sizes. Null when Qt's SVG
// image plugin (Debian's libqt6svg6) is missing.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
QImage RenderIcon(int pixels);

struct Picture {
  QString path;  // relative to assets/, e.g. "cards/card-07@2x.png"
  QImage image;
};

// All pictures the game loads, at both scales, with their resource-relative paths.
std::vector<Picture> RenderAll();

// A contact sheet of every picture at `scale`, for looking the set over.
QImage RenderContactSheet(int scale);
// The 54 cards alone at `scale` (a row per suit, then the backs), and every rendering of
// the icon side by side, for assets/README.md.
QImage RenderCardSheet(int scale);
QImage RenderIconSheet();

}  // namespace assetgen
