// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the court cards: a Jack, a Queen and a King in the classic card colours.
#pragma once

#include <QPainter>

namespace assetgen {

// The frame every figure stands in, in logical pixels; the index of each corner keeps
// clear of it.
inline constexpr double kFigureLeft = 15;
inline constexpr double kFigureTop = 8;
inline constexpr double kFigureRight = 56;
inline constexpr double kFigureBottom = 88;

// The framed, double-ended figure of rank 9 (Jack), 10 (Queen) or 11 (King) with the
// suit's sign beside each head.
void DrawCourtFigure(QPainter& p, int rank, int suit);

}  // namespace assetgen
