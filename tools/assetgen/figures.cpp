// SPDX-License-Identifier: GPL-3.0-or-later
// Court figures in the four colours of printed cards (red, blue, yellow and black on
// white). Each figure is drawn once, head to waist, for the upper half and turned half a
// circle for the lower; the two halves meet on a slanting line. They differ at a glance
// by their colour and their outline: the King in red with a pointed crown, a beard and a
// sword, the Queen in blue with a round crown, long hair and a flower, the Jack in
// yellow with a cap, a feather and a halberd.
#include "tools/assetgen/figures.h"

#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <initializer_list>

#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/glyphs.h"

namespace assetgen {

namespace {

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kRed(0xD0, 0x1C, 0x1F);
const QColor kBlue(0x1B, 0x3A, 0x9A);
const QColor kYellow(0xF6, 0xC3, 0x1C);

constexpr double kMid = 35.5;
constexpr double kCentreY = 48;
constexpr double kSlant = 3;  // the dividing line falls this far either side of the centre
constexpr double kLine = 0.75;

void Shape(QPainter& p, const QPainterPath& path, QColor fill, double outline = kLine) {
  p.setBrush(fill);
  p.setPen(outline > 0 ? QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                       : QPen(Qt::NoPen));
  p.drawPath(path);
}

void Stroke(QPainter& p, const QPainterPath& path, QColor colour, double width) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : points) {
    if (first) {
      path.moveTo(pt);
      first = false;
    } else {
      path.lineTo(pt);
    }
  }
  path.closeSubpath();
  return path;
}

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

void Dot(QPainter& p, QPointF at, double r, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(at, r, r);
}

// The body down past the dividing line, which cuts it: shoulders at `top`.
QPainterPath Body(double top) {
  QPainterPath body;
  body.moveTo(17.5, 60);
  body.lineTo(17.5, top + 8);
  body.quadTo(17.5, top + 0.5, 26, top);
  body.lineTo(45, top);
  body.quadTo(53.5, top + 0.5, 53.5, top + 8);
  body.lineTo(53.5, 60);
  body.closeSubpath();
  return body;
}

// A face seen from the front: the paper left white, with eyes, brows, nose and mouth.
void Face(QPainter& p, QPointF c, bool lips) {
  Shape(p, Ellipse(c, 4.6, 5.6), kPaper);
  Dot(p, c + QPointF(-1.9, -0.9), 0.6, kInk);
  Dot(p, c + QPointF(1.9, -0.9), 0.6, kInk);
  QPainterPath brows;
  brows.moveTo(c + QPointF(-3.0, -2.3));
  brows.lineTo(c + QPointF(-1.0, -2.1));
  brows.moveTo(c + QPointF(1.0, -2.1));
  brows.lineTo(c + QPointF(3.0, -2.3));
  Stroke(p, brows, kInk, 0.5);
  QPainterPath nose;
  nose.moveTo(c + QPointF(0.1, -1.0));
  nose.lineTo(c + QPointF(-0.6, 1.4));
  nose.lineTo(c + QPointF(0.4, 1.6));
  Stroke(p, nose, kInk, 0.45);
  if (lips) {
    Shape(p, Ellipse(c + QPointF(0, 3.1), 1.3, 0.6), kRed, 0.3);
  } else {
    QPainterPath mouth;
    mouth.moveTo(c + QPointF(-1.3, 3.0));
    mouth.quadTo(c + QPointF(0, 3.6), c + QPointF(1.3, 3.0));
    Stroke(p, mouth, kInk, 0.5);
  }
}

void Hand(QPainter& p, QPointF at) {
  Shape(p, Ellipse(at, 1.7, 1.5), kPaper, 0.55);
}

// Seams from the shoulders down, so the sides of the body read as arms.
void Sleeves(QPainter& p, double top) {
  QPainterPath seams;
  seams.moveTo(24.5, top + 0.6);
  seams.cubicTo(23.2, top + 5, 23.6, top + 10, 25.2, 60);
  seams.moveTo(46.5, top + 0.6);
  seams.cubicTo(47.8, top + 5, 47.4, top + 10, 45.8, 60);
  Stroke(p, seams, kInk, 0.55);
}

// A band of white fur with black tails, as kings and queens wear at the neck.
void Ermine(QPainter& p, double top) {
  QPainterPath collar;
  collar.moveTo(25, top + 0.2);
  collar.quadTo(kMid, top + 6.5, 46, top + 0.2);
  collar.lineTo(46, top + 3.2);
  collar.quadTo(kMid, top + 9.5, 25, top + 3.2);
  collar.closeSubpath();
  Shape(p, collar, kPaper, 0.6);
  for (double x : {28.0, 32.0, 39.0, 43.0}) {
    const double y = top + 2.2 + 0.09 * (x - kMid) * (x - kMid) * -0.06 + 1.2;
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(x - 0.4, y - 0.7, 0.8, 1.4));
  }
}

// --- The King: red robe with a blue front, ermine, a beard, a pointed crown, a sword.

void DrawKing(QPainter& p) {
  const QPointF face(kMid, 24);
  constexpr double shoulders = 32;
  // The sword stands upright on the right, behind the hand.
  Shape(p, Polygon({{48.8, 13.5}, {50, 10.8}, {51.2, 13.5}, {51.2, 38}, {48.8, 38}}), kPaper, 0.6);
  Stroke(
      p,
      [] {
        QPainterPath ridge;
        ridge.moveTo(50, 14);
        ridge.lineTo(50, 37);
        return ridge;
      }(),
      kInk, 0.35);
  Shape(p, Body(shoulders), kRed);
  // The blue front with a yellow hem, and yellow bands on the sleeves.
  Shape(p, Polygon({{31, shoulders}, {40, shoulders}, {42.5, 60}, {28.5, 60}}), kBlue, 0.6);
  Stroke(
      p,
      [] {
        QPainterPath hem;
        hem.moveTo(31.7, shoulders + 4);
        hem.lineTo(29.5, 60);
        hem.moveTo(39.3, shoulders + 4);
        hem.lineTo(41.5, 60);
        return hem;
      }(),
      kYellow, 1.1);
  for (double y : {shoulders + 9.5, shoulders + 12}) {
    Shape(p, Polygon({{17.9, y}, {25, y}, {25, y + 1.3}, {17.9, y + 1.3}}), kYellow, 0.4);
    Shape(p, Polygon({{46, y}, {53.1, y}, {53.1, y + 1.3}, {46, y + 1.3}}), kYellow, 0.4);
  }
  Sleeves(p, shoulders);
  Ermine(p, shoulders);
  // The cross guard and the hand holding the sword; the other hand holds an orb.
  Shape(p, Polygon({{46, 37.2}, {54, 37.2}, {54, 39}, {46, 39}}), kYellow, 0.5);
  Hand(p, QPointF(50, 41));
  Shape(p, Ellipse(QPointF(22.5, 40.2), 2.4, 2.4), kBlue, 0.55);
  Stroke(
      p,
      [] {
        QPainterPath cross;
        cross.moveTo(22.5, 37.8);
        cross.lineTo(22.5, 35.4);
        cross.moveTo(21.4, 36.4);
        cross.lineTo(23.6, 36.4);
        cross.moveTo(20.1, 40.2);
        cross.lineTo(24.9, 40.2);
        return cross;
      }(),
      kYellow, 0.7);
  Hand(p, QPointF(22.5, 43));
  // Hair at the sides, then the face and the beard with its moustache.
  Shape(p, Ellipse(face + QPointF(-4.8, 0.5), 1.8, 4), kYellow, 0.5);
  Shape(p, Ellipse(face + QPointF(4.8, 0.5), 1.8, 4), kYellow, 0.5);
  Face(p, face, false);
  QPainterPath beard;
  beard.moveTo(face + QPointF(-4.5, 0.8));
  beard.cubicTo(face + QPointF(-4.8, 6.5), face + QPointF(-2.5, 9.5), face + QPointF(0, 10));
  beard.cubicTo(face + QPointF(2.5, 9.5), face + QPointF(4.8, 6.5), face + QPointF(4.5, 0.8));
  beard.cubicTo(face + QPointF(3.5, 3.5), face + QPointF(2, 4.6), face + QPointF(0, 4.0));
  beard.cubicTo(face + QPointF(-2, 4.6), face + QPointF(-3.5, 3.5), face + QPointF(-4.5, 0.8));
  Shape(p, beard, kYellow, 0.6);
  QPainterPath moustache;
  moustache.moveTo(face + QPointF(0, 2.1));
  moustache.cubicTo(face + QPointF(-1.5, 1.5), face + QPointF(-3, 2.2), face + QPointF(-3.4, 3.6));
  moustache.cubicTo(face + QPointF(-2, 3.0), face + QPointF(-1, 3.4), face + QPointF(0, 2.9));
  moustache.cubicTo(face + QPointF(1, 3.4), face + QPointF(2, 3.0), face + QPointF(3.4, 3.6));
  moustache.cubicTo(face + QPointF(3, 2.2), face + QPointF(1.5, 1.5), face + QPointF(0, 2.1));
  Shape(p, moustache, kYellow, 0.45);
  QPainterPath strands;
  strands.moveTo(face + QPointF(-1.6, 5.5));
  strands.lineTo(face + QPointF(-1.2, 8.4));
  strands.moveTo(face + QPointF(1.6, 5.5));
  strands.lineTo(face + QPointF(1.2, 8.4));
  Stroke(p, strands, kInk, 0.4);
  // The crown: three points on a band with red stones, a ball on each point.
  Shape(p,
        Polygon({{29.6, 19.6},
                 {29, 12.2},
                 {32.4, 15.6},
                 {kMid, 10.6},
                 {38.6, 15.6},
                 {42, 12.2},
                 {41.4, 19.6}}),
        kYellow);
  Shape(p, Polygon({{29.6, 17.4}, {41.4, 17.4}, {41.4, 19.8}, {29.6, 19.8}}), kYellow, 0.5);
  for (double x : {31.8, kMid, 39.2}) Dot(p, QPointF(x, 18.6), 0.75, kRed);
  for (const QPointF tip : {QPointF(29, 11.6), QPointF(kMid, 10), QPointF(42, 11.6)}) {
    Shape(p, Ellipse(tip, 0.9, 0.9), kYellow, 0.4);
  }
}

// --- The Queen: blue gown with a red bodice, long yellow hair, a round crown, a flower.

void DrawQueen(QPainter& p) {
  const QPointF face(kMid, 24.5);
  constexpr double shoulders = 32.5;
  // The hair falls behind the face to the shoulders.
  QPainterPath hair;
  hair.moveTo(30, 18);
  hair.cubicTo(26.2, 21, 26, 29, 26.8, 35);
  hair.lineTo(44.2, 35);
  hair.cubicTo(45, 29, 44.8, 21, 41, 18);
  hair.closeSubpath();
  Shape(p, hair, kYellow);
  QPainterPath locks;
  for (double x : {28.2, 29.4, 41.6, 42.8}) {
    locks.moveTo(x, 24);
    locks.quadTo(x + (x < kMid ? -0.8 : 0.8), 29, x, 34);
  }
  Stroke(p, locks, kInk, 0.35);
  Shape(p, Body(shoulders), kBlue);
  // The red bodice laced in yellow, and red cuffs.
  Shape(p, Polygon({{30.5, shoulders + 1}, {40.5, shoulders + 1}, {38.5, 60}, {32.5, 60}}), kRed,
        0.6);
  QPainterPath lacing;
  for (double y = shoulders + 6; y < 58; y += 3) {
    lacing.moveTo(33, y);
    lacing.lineTo(38, y + 1.5);
    lacing.moveTo(38, y);
    lacing.lineTo(33, y + 1.5);
  }
  Stroke(p, lacing, kYellow, 0.55);
  Shape(p,
        Polygon({{17.9, shoulders + 10},
                 {24.5, shoulders + 10},
                 {24.5, shoulders + 12.2},
                 {17.9, shoulders + 12.2}}),
        kRed, 0.4);
  Sleeves(p, shoulders);
  Ermine(p, shoulders);
  // A red flower held up on the left, its leaves blue.
  Stroke(
      p,
      [] {
        QPainterPath stem;
        stem.moveTo(22, 44);
        stem.quadTo(21.2, 36, 22, 27.5);
        return stem;
      }(),
      kInk, 0.7);
  Shape(p, Ellipse(QPointF(20, 35), 1.9, 0.9), kBlue, 0.4);
  Shape(p, Ellipse(QPointF(24, 32.5), 1.9, 0.9), kBlue, 0.4);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    Shape(p, Ellipse(QPointF(22 + 1.9 * std::cos(a), 26 + 1.9 * std::sin(a)), 1.45, 1.45), kRed,
          0.4);
  }
  Dot(p, QPointF(22, 26), 0.9, kYellow);
  Hand(p, QPointF(22, 42.5));
  Face(p, face, true);
  // A round crown of arches on a band, with red stones.
  QPainterPath crown;
  crown.moveTo(30, 20);
  crown.lineTo(30, 16.2);
  for (int i = 0; i < 3; ++i) {
    const double x = 30 + i * 11.0 / 3;
    crown.quadTo(x + 11.0 / 6, 12.2, x + 11.0 / 3, 16.2);
  }
  crown.lineTo(41, 20);
  crown.closeSubpath();
  Shape(p, crown, kYellow);
  Shape(p, Polygon({{30, 18}, {41, 18}, {41, 20.2}, {30, 20.2}}), kYellow, 0.5);
  for (int i = 0; i <= 3; ++i) Dot(p, QPointF(30 + i * 11.0 / 3, 15.6), 0.65, kRed);
  for (double x : {32.3, kMid, 38.7}) Dot(p, QPointF(x, 19.1), 0.6, kBlue);
}

// --- The Jack: yellow doublet with blue stripes, a red cap with a blue feather, a halberd.

void DrawJack(QPainter& p) {
  const QPointF face(kMid, 25);
  constexpr double shoulders = 32.5;
  // The halberd: a black shaft and a blue blade, upright on the right.
  Shape(p, Polygon({{49.4, 11}, {50.6, 11}, {50.6, 60}, {49.4, 60}}), kInk, 0);
  QPainterPath blade;
  blade.moveTo(50.6, 13);
  blade.quadTo(55.6, 14, 54.8, 21.5);
  blade.quadTo(52.8, 19.6, 50.6, 19.6);
  blade.closeSubpath();
  Shape(p, blade, kBlue, 0.6);
  Shape(p, Polygon({{49.4, 15.5}, {46.2, 17}, {49.4, 18.5}}), kPaper, 0.5);
  Shape(p, Polygon({{49.2, 8.8}, {50, 6.8}, {50.8, 8.8}, {50.8, 11.4}, {49.2, 11.4}}), kPaper, 0.5);
  Shape(p, Body(shoulders), kYellow);
  // Blue stripes down the doublet, a red front and a blue collar.
  QPainterPath stripes;
  for (double x : {22.5, 27.5, 43.5, 48.5}) {
    stripes.moveTo(x, shoulders + 2.5);
    stripes.lineTo(x, 60);
  }
  Stroke(p, stripes, kBlue, 1.0);
  Shape(p, Polygon({{31, shoulders}, {40, shoulders}, {38, 60}, {33, 60}}), kRed, 0.6);
  QPainterPath buttons;
  for (double y = shoulders + 4; y < 58; y += 3.2) buttons.addEllipse(QPointF(kMid, y), 0.7, 0.7);
  Shape(p, buttons, kYellow, 0.3);
  QPainterPath collar;
  collar.moveTo(27, shoulders + 0.3);
  collar.quadTo(kMid, shoulders + 6, 44, shoulders + 0.3);
  collar.quadTo(kMid, shoulders + 3, 27, shoulders + 0.3);
  Shape(p, collar, kBlue, 0.6);
  Sleeves(p, shoulders);
  Hand(p, QPointF(50, 41));
  // Short black curls either side of the face.
  for (int side : {-1, 1}) {
    Shape(p, Ellipse(face + QPointF(side * 4.9, -0.4), 1.7, 2.4), kInk, 0);
    Shape(p, Ellipse(face + QPointF(side * 4.6, 3.2), 1.4, 1.8), kInk, 0);
  }
  Face(p, face, false);
  // A flat red cap with a yellow band, and a blue feather curling up to the right.
  QPainterPath feather;
  feather.moveTo(40, 16.8);
  feather.cubicTo(42.5, 12, 45.5, 9.6, 47.5, 9.8);
  feather.cubicTo(46.5, 12.5, 43.5, 15.5, 41, 18);
  feather.closeSubpath();
  Shape(p, feather, kBlue, 0.5);
  // A beret tilted to the right over a narrow yellow brim.
  QPainterPath cap;
  cap.moveTo(28.4, 20.4);
  cap.cubicTo(25.6, 17, 30.5, 12.4, 37.5, 13.2);
  cap.cubicTo(43.5, 13.8, 46, 17.2, 43.2, 20.4);
  cap.closeSubpath();
  Shape(p, cap, kRed);
  Shape(p, Polygon({{28.2, 19.4}, {43, 19.4}, {42.8, 21.1}, {28.4, 21.1}}), kYellow, 0.5);
}

void DrawHalf(QPainter& p, int rank, int suit) {
  if (rank == 9) DrawJack(p);
  if (rank == 10) DrawQueen(p);
  if (rank == 11) DrawKing(p);
  // The suit's sign in the frame's corner beside the head.
  const QSizeF size = SuitSize(suit, 6.5);
  const QPointF at(20.5, 13.5);
  FillPath(p,
           SuitPath(suit, QRectF(at.x() - size.width() / 2, at.y() - size.height() / 2,
                                 size.width(), size.height())),
           IsRed(suit) ? QColor(0xCC, 0x00, 0x00) : kInk);
}

}  // namespace

void DrawCourtFigure(QPainter& p, int rank, int suit) {
  const QPainterPath upper = Polygon({{kFigureLeft, kFigureTop},
                                      {kFigureRight, kFigureTop},
                                      {kFigureRight, kCentreY - kSlant},
                                      {kFigureLeft, kCentreY + kSlant}});
  for (int half = 0; half < 2; ++half) {
    p.save();
    if (half == 1) {
      p.translate(kCardWidth, kCardHeight);
      p.rotate(180);
    }
    p.setClipPath(upper);
    DrawHalf(p, rank, suit);
    p.restore();
  }
  p.setPen(QPen(kInk, 0.8));
  p.drawLine(QPointF(kFigureLeft, kCentreY + kSlant), QPointF(kFigureRight, kCentreY - kSlant));
  // The frame, on whole pixels.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.0));
  p.drawRect(QRectF(kFigureLeft + 0.5, kFigureTop + 0.5, kFigureRight - kFigureLeft - 1,
                    kFigureBottom - kFigureTop - 1));
}

}  // namespace assetgen
