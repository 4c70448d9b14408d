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
inline constexpr int kTileCount = 4;  // green felt, bricks, denim, wood grain
inline constexpr int kCasinoSize = 60;

// Every picture is drawn in logical pixels and rendered at `scale` device pixels per
// logical pixel (1 or 2); the result is opaque RGB32.
QImage RenderCard(int index, int scale);
QImage RenderTile(int index, int scale);
QImage RenderCasinoTile(int scale);

struct Picture {
  QString path;  // relative to assets/, e.g. "cards/card-07@2x.png"
  QImage image;
};

// All pictures the game loads, at both scales, with their resource-relative paths.
std::vector<Picture> RenderAll();

// A contact sheet of every picture at `scale`, for looking the set over.
QImage RenderContactSheet(int scale);

}  // namespace assetgen
