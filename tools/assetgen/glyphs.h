// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

namespace assetgen {

// Suits in picture order: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
inline constexpr int kClubs = 0;
inline constexpr int kDiamonds = 1;
inline constexpr int kHearts = 2;
inline constexpr int kSpades = 3;

bool IsRed(int suit);

// The suit sign filling `box` (upright; turn it with a transform for the lower half).
QPainterPath SuitPath(int suit, const QRectF& box);
// Width and height of a suit sign of nominal width `w`; each suit has its own shape.
QSizeF SuitSize(int suit, double w);

// Rank glyphs are strokes two units wide on a grid ten units high, so that at one unit
// per pixel every straight stroke covers whole pixels. Rank 0 is the Two, 12 the Ace.
inline constexpr double kRankHeight = 10.0;
double RankWidth(int rank);
// The filled glyph with its top-left corner at `origin`, one unit per logical pixel.
QPainterPath RankPath(int rank, QPointF origin);

}  // namespace assetgen
