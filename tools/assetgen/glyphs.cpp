// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/glyphs.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace assetgen {

namespace {

// Suit outlines are drawn in a 100 x 100 design box and mapped onto the target box.
QPainterPath Heart() {
  QPainterPath p;
  p.moveTo(50, 100);
  p.cubicTo(42, 84, 0, 62, 0, 30);
  p.cubicTo(0, 11, 12, 0, 26, 0);
  p.cubicTo(38, 0, 47, 8, 50, 20);
  p.cubicTo(53, 8, 62, 0, 74, 0);
  p.cubicTo(88, 0, 100, 11, 100, 30);
  p.cubicTo(100, 62, 58, 84, 50, 100);
  p.closeSubpath();
  return p;
}

// Each side's control point lies inside the straight edge between two corners, so the sides bow
// inward. From (50,0) to (100,50) the edge's midpoint is (75,25), while the control point is
// (70,30).
QPainterPath Diamond() {
  QPainterPath p;
  p.moveTo(50, 0);
  p.quadTo(70, 30, 100, 50);
  p.quadTo(70, 70, 50, 100);
  p.quadTo(30, 70, 0, 50);
  p.quadTo(30, 30, 50, 0);
  p.closeSubpath();
  return p;
}

// One closed outline, mirrored about x = 50: from the tip down the right lobe, in to the notch at
// (53,72), along the flared foot and back up the left side. The foot is part of the outline, so no
// overlapping pieces need merging.
QPainterPath Spade() {
  QPainterPath p;
  p.moveTo(50, 0);
  p.cubicTo(60, 20, 100, 38, 100, 63);
  p.cubicTo(100, 79, 88, 86, 76, 86);
  p.cubicTo(65, 86, 57, 80, 53, 72);
  p.cubicTo(54, 86, 60, 95, 72, 100);
  p.lineTo(28, 100);
  p.cubicTo(40, 95, 46, 86, 47, 72);
  p.cubicTo(43, 80, 35, 86, 24, 86);
  p.cubicTo(12, 86, 0, 79, 0, 63);
  p.cubicTo(0, 38, 40, 20, 50, 0);
  p.closeSubpath();
  return p;
}

QPainterPath Club() {
  QPainterPath p;
  // The lobes, the small middle disc and the stem overlap. The default odd-even rule would leave
  // holes where two of them cross; winding fill counts them as one solid shape.
  p.setFillRule(Qt::WindingFill);
  p.addEllipse(QPointF(50, 25), 24, 24);
  p.addEllipse(QPointF(24, 60), 24, 24);
  p.addEllipse(QPointF(76, 60), 24, 24);
  // Fills the gap left between the three lobes.
  p.addEllipse(QPointF(50, 54), 14, 14);
  QPainterPath stem;
  stem.moveTo(45, 58);
  stem.cubicTo(45, 82, 40, 94, 27, 100);
  stem.lineTo(73, 100);
  stem.cubicTo(60, 94, 55, 82, 55, 58);
  stem.closeSubpath();
  p.addPath(stem);
  // Merges the overlapping pieces into a single outline, so that a pen drawn along it shows no
  // inner edges.
  return p.simplified();
}

QPainterPath Stroke(const QPainterPath& centre) {
  QPainterPathStroker stroker;
  stroker.setWidth(2.0);
  // Flat caps end a stroke exactly at its last point. The stem of '1' runs from y = 0 to 10 and so
  // fills the grid height without sticking out.
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::MiterJoin);
  QPainterPath filled = stroker.createStroke(centre);
  filled.setFillRule(Qt::WindingFill);
  return filled;
}

// Centre lines of the strokes, on the ten-unit grid; verticals and horizontals sit on
// whole units so a two-unit stroke covers whole pixels.
QPainterPath DigitCentre(char c) {
  QPainterPath p;
  switch (c) {
    case '0':
      // A centre line stays one unit inside the glyph's edge, half the stroke width. This one
      // spans 1..5 by 1..9, so the inked shape fills 0..6 by 0..10.
      p.addRoundedRect(QRectF(1, 1, 4, 8), 2, 2);
      break;
    case '1':
      p.moveTo(0.2, 2.8);
      p.lineTo(2.2, 1.0);
      p.moveTo(2, 0);
      p.lineTo(2, 10);
      break;
    case '2':
      p.moveTo(1, 3);
      // Qt measures angles anticlockwise from three o'clock, so a negative sweep runs clockwise:
      // from (1,3) over the top to (5,3), where the next curve takes over.
      p.arcTo(QRectF(1, 1, 4, 4), 180, -180);
      p.cubicTo(5, 5.2, 1, 6.6, 1, 9);
      p.moveTo(0, 9);
      p.lineTo(6, 9);
      break;
    case '3':
      p.moveTo(0.4, 1);
      p.lineTo(5, 1);
      p.lineTo(2.6, 4.6);
      p.moveTo(2.2, 5);
      // Starts at the top of the bowl, (3,5), and runs 250 degrees clockwise, which leaves the
      // bowl open on the left.
      p.arcTo(QRectF(1, 5, 4, 4), 90, -250);
      break;
    case '4':
      // Stroked separately so that no mitre pokes out above the stem.
      p.moveTo(4, 10);
      p.lineTo(4, 0);
      p.moveTo(3.4, 0.9);
      p.lineTo(0.9, 6.2);
      p.moveTo(0, 7);
      p.lineTo(6, 7);
      break;
    case '5':
      p.moveTo(5.6, 1);
      p.lineTo(1, 1);
      p.lineTo(1, 5.2);
      p.moveTo(1, 5);
      p.lineTo(3, 5);
      p.arcTo(QRectF(1, 5, 4, 4), 90, -250);
      break;
    case '6':
      p.moveTo(5, 1);
      p.cubicTo(2.4, 1, 1, 3.2, 1, 7);
      // Starts at (1,7), where the curve above ends, and goes once round to close the bowl.
      p.arcTo(QRectF(1, 5, 4, 4), 180, 360);
      break;
    case '7':
      p.moveTo(0, 1);
      p.lineTo(5, 1);
      p.lineTo(2.2, 10);
      break;
    case '8':
      p.addEllipse(QRectF(1, 1, 4, 4));
      p.addEllipse(QRectF(1, 5, 4, 4));
      break;
    case '9':
      p = DigitCentre('6');
      // A half turn within the 6 by 10 cell: (x, y) becomes (6 - x, 10 - y), so the end of the
      // tail at (5,1) lands on (1,9).
      p = QTransform(-1, 0, 0, -1, 6, 10).map(p);
      break;
    default:
      break;
  }
  return p;
}

QPainterPath LetterCentre(char c) {
  QPainterPath p;
  switch (c) {
    case 'A':
      p.moveTo(0.9, 10);
      p.lineTo(3.5, 0.7);
      p.lineTo(6.1, 10);
      p.moveTo(1.4, 7);
      p.lineTo(5.6, 7);
      break;
    case 'J':
      p.moveTo(1.5, 1);
      p.lineTo(6, 1);
      p.moveTo(4.5, 1);
      p.lineTo(4.5, 7);
      p.arcTo(QRectF(1, 5, 3.5, 4), 0, -180);
      break;
    case 'Q':
      p.addRoundedRect(QRectF(1, 1, 5, 8), 2.5, 2.5);
      p.moveTo(3.8, 6.8);
      p.lineTo(6.6, 10);
      break;
    case 'K':
      p.moveTo(1, 0);
      p.lineTo(1, 10);
      p.moveTo(6.4, 0.3);
      p.lineTo(1.6, 6);
      p.moveTo(3, 4.4);
      p.lineTo(6.6, 10);
      break;
    default:
      break;
  }
  return p;
}

// The text chooses the centre lines to draw; the width is the room the glyph takes in grid units.
struct RankShape {
  const char* text;
  double width;
};

constexpr RankShape kRanks[13] = {{"2", 6}, {"3", 6}, {"4", 6}, {"5", 6},   {"6", 6},
                                  {"7", 6}, {"8", 6}, {"9", 6}, {"10", 10}, {"J", 6},
                                  {"Q", 7}, {"K", 7}, {"A", 7}};

}  // namespace

bool IsRed(int suit) {
  return suit == kDiamonds || suit == kHearts;
}

// The transform scales a design point first and then moves it. With a box 50 wide whose left edge
// is at 10, design x = 100 lands on 10 + 50 = 60. Width and height scale separately, so the box's
// proportions decide the sign's. A suit outside the named ones draws as a spade.
QPainterPath SuitPath(int suit, const QRectF& box) {
  QPainterPath shape;
  switch (suit) {
    case kClubs:
      shape = Club();
      break;
    case kDiamonds:
      shape = Diamond();
      break;
    case kHearts:
      shape = Heart();
      break;
    default:
      shape = Spade();
      break;
  }
  QTransform t;
  t.translate(box.left(), box.top());
  t.scale(box.width() / 100.0, box.height() / 100.0);
  return t.map(shape);
}

QSizeF SuitSize(int suit, double w) {
  switch (suit) {
    case kDiamonds:
      return {w * 0.82, w * 1.1};
    case kHearts:
      return {w, w};
    case kClubs:
      return {w, w * 1.02};
    default:
      return {w, w * 1.1};
  }
}

// The rank indexes the table directly, so it must lie in 0..12.
double RankWidth(int rank) {
  return kRanks[rank].width;
}

QPainterPath RankPath(int rank, QPointF origin) {
  QPainterPath centre;
  // The Ten is the one rank with two characters. The stem of '1' covers x = 1..3 and the '0' moved
  // by 4 covers 4..10, which gives a one-unit gap and the table's width of 10.
  if (rank == 8) {
    centre.addPath(DigitCentre('1'));
    centre.addPath(DigitCentre('0').translated(4, 0));
  } else if (rank < 8) {
    centre = DigitCentre(kRanks[rank].text[0]);
  } else {
    centre = LetterCentre(kRanks[rank].text[0]);
  }
  // Merging removes the overlaps where strokes cross, as in the '4'. The move comes last, so
  // strokes stay on whole pixels only if the origin does.
  return Stroke(centre).simplified().translated(origin);
}

}  // namespace assetgen
