// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace assetgen {

// An opaque image of `w` x `h` logical pixels at `scale` device pixels each.
QImage NewCanvas(int w, int h, int scale, QColor fill);

// A painter working in logical pixels with antialiasing on.
void BeginLogical(QPainter& p, QImage& image, int scale);

void FillPath(QPainter& p, const QPainterPath& path, QColor color);

// The card edge: a one-pixel black outline that stops two pixels short of each corner,
// and the 2 x 2 corner pixels in one of two styles. At 2x every logical pixel of the
// edge becomes a 2 x 2 block.
enum class CornerStyle {
  kWhiteMargin,  // corner white, edge neighbours #BDBDBD, diagonal #7B7B7B
  kFullBleed,    // corner and edge neighbours white, diagonal black
};
void FinishCardEdge(QImage& image, int scale, CornerStyle style);

// Mixes two colours: t = 0 gives a, t = 1 gives b.
QColor Mix(QColor a, QColor b, double t);

}  // namespace assetgen
