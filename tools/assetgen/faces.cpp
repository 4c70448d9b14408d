// SPDX-License-Identifier: GPL-3.0-or-later
// The 52 card faces: index in two corners, pips or a framed figure in the middle.
#include <QPainterPath>
#include <QPen>
#include <array>
#include <cmath>

#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/figures.h"
#include "tools/assetgen/glyphs.h"

namespace assetgen {

QImage RenderBack(int index, int scale);  // backs.cpp

namespace {

const QColor kRed(0xCC, 0x00, 0x00);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

QColor SuitColor(int suit) {
  return IsRed(suit) ? kRed : kBlack;
}

// A suit sign centred on (cx, cy); `turned` draws it upside down, as on the lower half.
void DrawSuit(QPainter& p, int suit, double cx, double cy, double w, bool turned) {
  const QSizeF size = SuitSize(suit, w);
  QPainterPath path = SuitPath(
      suit, QRectF(cx - size.width() / 2, cy - size.height() / 2, size.width(), size.height()));
  if (turned) path = QTransform(-1, 0, 0, -1, 2 * cx, 2 * cy).map(path);
  FillPath(p, path, SuitColor(suit));
}

// The index: rank above a suit sign nine pixels wide (enough to tell a club from a spade
// at 1x), on an axis 8.5 pixels from the left edge.
constexpr double kIndexSuitWidth = 9;

void DrawIndex(QPainter& p, int rank, int suit) {
  const double w = RankWidth(rank);
  const double left = std::floor(8.5 - w / 2);
  FillPath(p, RankPath(rank, QPointF(left, 4)), SuitColor(suit));
  const QSizeF size = SuitSize(suit, kIndexSuitWidth);
  DrawSuit(p, suit, 8.5, 16 + size.height() / 2, kIndexSuitWidth, false);
}

void DrawBothIndices(QPainter& p, int rank, int suit) {
  DrawIndex(p, rank, suit);
  p.save();
  p.translate(kCardWidth, kCardHeight);
  p.rotate(180);
  DrawIndex(p, rank, suit);
  p.restore();
}

// Pip positions of Two to Ten: columns at pixel centres 21, 35 and 49, rows symmetric
// about the middle of the card so the lower half is the upper half turned.
constexpr double kLeft = 21.5;
constexpr double kMid = 35.5;
constexpr double kRight = 49.5;
constexpr double kCentreY = 48.0;

struct Pip {
  double x;
  double y;
};

std::vector<Pip> PipLayout(int rank) {
  const double top = 18, upper = 38, lower = 58, bottom = 78;
  const double third_top = 33, third_bottom = 63;
  const double quarter_top = 28, quarter_bottom = 68;
  std::vector<Pip> pips;
  auto sides = [&](std::initializer_list<double> ys) {
    for (double y : ys) {
      pips.push_back({kLeft, y});
      pips.push_back({kRight, y});
    }
  };
  switch (rank + 2) {
    case 2:
      pips = {{kMid, top}, {kMid, bottom}};
      break;
    case 3:
      pips = {{kMid, top}, {kMid, kCentreY}, {kMid, bottom}};
      break;
    case 4:
      sides({top, bottom});
      break;
    case 5:
      sides({top, bottom});
      pips.push_back({kMid, kCentreY});
      break;
    case 6:
      sides({top, kCentreY, bottom});
      break;
    case 7:
      sides({top, kCentreY, bottom});
      pips.push_back({kMid, third_top});
      break;
    case 8:
      sides({top, kCentreY, bottom});
      pips.push_back({kMid, third_top});
      pips.push_back({kMid, third_bottom});
      break;
    case 9:
      sides({top, upper, lower, bottom});
      pips.push_back({kMid, kCentreY});
      break;
    case 10:
      sides({top, upper, lower, bottom});
      pips.push_back({kMid, quarter_top});
      pips.push_back({kMid, quarter_bottom});
      break;
    default:
      break;
  }
  return pips;
}

void DrawPips(QPainter& p, int rank, int suit) {
  for (const Pip& pip : PipLayout(rank)) {
    DrawSuit(p, suit, pip.x, pip.y, 11, pip.y > kCentreY);
  }
}

// The Ace of spades: one large spade with a white inner line and scrolls at its foot.
void DrawAceOfSpades(QPainter& p) {
  const QRectF box(kMid - 18, 26, 36, 40);
  FillPath(p, SuitPath(kSpades, box), kBlack);
  // The inner line follows the body of the spade, without its stem.
  QTransform inner;
  inner.translate(kMid, 45);
  inner.scale(0.74, 0.74);
  inner.translate(-kMid, -45);
  QPainterPath body = SuitPath(kSpades, box) - [&] {
    QPainterPath stem;
    stem.addRect(QRectF(box.left(), box.top() + box.height() * 0.8, box.width(), 20));
    return stem;
  }();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kWhite, 1.0));
  p.drawPath(inner.map(body));
  FillPath(p, SuitPath(kSpades, QRectF(kMid - 3.5, 40, 7, 8)), kWhite);
  // Scrolls either side of the stem.
  p.setPen(QPen(kBlack, 1.2, Qt::SolidLine, Qt::RoundCap));
  for (int side : {-1, 1}) {
    QPainterPath scroll;
    scroll.moveTo(kMid + side * 5, 65.5);
    scroll.cubicTo(kMid + side * 10, 68, kMid + side * 15, 67.5, kMid + side * 15.5, 64.5);
    scroll.cubicTo(kMid + side * 16, 62, kMid + side * 13, 61.5, kMid + side * 12.5, 63.5);
    p.drawPath(scroll);
  }
  p.setPen(Qt::NoPen);
}

void DrawAce(QPainter& p, int suit) {
  if (suit == kSpades) {
    DrawAceOfSpades(p);
  } else {
    DrawSuit(p, suit, kMid, kCentreY, 21, false);
  }
}

QImage RenderFace(int index, int scale) {
  const int suit = index / 13;
  const int rank = index % 13;
  QImage image = NewCanvas(kCardWidth, kCardHeight, scale, kWhite);
  QPainter p;
  BeginLogical(p, image, scale);
  if (rank >= 9 && rank <= 11) {
    DrawCourtFigure(p, rank, suit);
  } else if (rank == 12) {
    DrawAce(p, suit);
  } else {
    DrawPips(p, rank, suit);
  }
  DrawBothIndices(p, rank, suit);
  p.end();
  FinishCardEdge(image, scale, CornerStyle::kWhiteMargin);
  return image;
}

}  // namespace

QImage RenderCard(int index, int scale) {
  if (index >= 52) return RenderBack(index, scale);
  return RenderFace(index, scale);
}

}  // namespace assetgen
