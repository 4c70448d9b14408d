// SPDX-License-Identifier: GPL-3.0-or-later
// The two card backs: "Egypt" (a relief of hieroglyph rows) and "Palm tree".
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <cmath>

#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/noise.h"

namespace assetgen {

namespace {

// --- "Egypt"

constexpr int kMargin = 4;  // outline plus three white pixels
// Ends of the papyrus mix. The light one also serves as the rim of each carving, and kCarve as its
// cut.
const QColor kStoneDark(0x5E, 0x3B, 0x1C);
const QColor kStoneLight(0xD6, 0xB0, 0x74);
const QColor kCarve(0x4A, 0x2C, 0x12);

// The papyrus: a warm brown with long horizontal and short vertical fibres.
void PaintPapyrus(QImage& image, int scale) {
  // In device pixels: at scale 2 the panel starts at 8 and is 126 x 176. QRect's right() and
  // bottom() name the last pixel inside, hence the <= in both loops.
  const QRect panel(kMargin * scale, kMargin * scale, (kCardWidth - 2 * kMargin) * scale,
                    (kCardHeight - 2 * kMargin) * scale);
  for (int y = panel.top(); y <= panel.bottom(); ++y) {
    for (int x = panel.left(); x <= panel.right(); ++x) {
      // The pixel's centre in logical units, so both scales sample the same pattern: x = 4 at 1x
      // gives 4.5, x = 8 and 9 at 2x give 4.25 and 4.75. Only the grain takes device coordinates.
      const double lx = (x + 0.5) / scale;
      const double ly = (y + 0.5) / scale;
      const double broad = PeriodicFbm(11, lx / 24.0, ly / 24.0, 64, 64, 3);
      // Unequal divisors stretch the noise into fibres: one cell is 18 pixels long and 1.3 high
      // here, and 1.3 wide by 20 high for the vertical ones.
      const double fibre_h = PeriodicNoise(12, lx / 18.0, ly / 1.3, 64, 256);
      const double fibre_v = PeriodicNoise(13, lx / 1.3, ly / 20.0, 256, 64);
      const double grain = HashUnit(14, x, y);
      // The weights add up to 1, so inputs from 0 to 1 keep t in that range. The mix below then
      // runs from 0.25 to 0.85, and the ground stays darker than the light rims of the carvings.
      const double t = 0.55 * broad + 0.25 * fibre_h + 0.12 * fibre_v + 0.08 * grain;
      image.setPixelColor(x, y, Mix(kStoneDark, kStoneLight, 0.25 + 0.6 * t));
    }
  }
}

// Glyphs on a 10 x 10 grid, drawn as filled shapes; each is carved as a dark shape with
// a light rim below and right, so it reads as a relief.
QPainterPath Ankh() {
  QPainterPath p;
  p.addEllipse(QRectF(3, 0, 4, 4.2));
  // Lies wholly inside the first ellipse, so the odd-even rule leaves it open as the loop's hole.
  p.addEllipse(QRectF(4.1, 1.0, 1.8, 2.4));
  p.addRect(QRectF(1, 4.2, 8, 1.5));
  p.addRect(QRectF(4.2, 4.2, 1.6, 5.8));
  p.setFillRule(Qt::OddEvenFill);
  return p;
}

QPainterPath Eye() {
  QPainterPath p;
  p.moveTo(0, 4);
  p.quadTo(5, -0.5, 10, 4);
  p.quadTo(5, 7.5, 0, 4);
  p.closeSubpath();
  // The pupil fits between the lids, which reach y = 1.75 and 5.75 at the middle, and the odd-even
  // rule leaves it open.
  p.addEllipse(QPointF(5, 4), 1.6, 1.6);
  p.addRect(QRectF(4, 6, 1.3, 4));
  p.moveTo(6, 6.3);
  p.lineTo(9.5, 9.5);
  p.lineTo(8.5, 10);
  p.lineTo(5.5, 7);
  p.closeSubpath();
  p.setFillRule(Qt::OddEvenFill);
  return p;
}

QPainterPath Bird() {
  QPainterPath p;
  p.moveTo(2, 1.5);
  p.quadTo(4.5, 0, 5, 2.5);
  p.quadTo(9, 4, 10, 8);
  p.lineTo(4, 6.5);
  p.quadTo(3, 4, 3.5, 3);
  p.lineTo(0, 3.2);
  p.closeSubpath();
  p.addRect(QRectF(4.3, 6.5, 1.1, 3.5));
  p.addRect(QRectF(6.3, 7.0, 1.1, 3.0));
  return p;
}

QPainterPath Water() {
  QPainterPath p;
  // Each row is one closed band: the zigzag runs left to right along the top, then back right to
  // left 1.1 lower. The return must go backwards, or the outline would cross itself.
  for (int row = 0; row < 3; ++row) {
    const double y = 1.5 + row * 3.3;
    p.moveTo(0, y + 1);
    for (int i = 0; i < 4; ++i) {
      p.lineTo(i * 2.5 + 1.25, y);
      p.lineTo(i * 2.5 + 2.5, y + 1);
    }
    p.lineTo(10, y + 2.1);
    for (int i = 3; i >= 0; --i) {
      p.lineTo(i * 2.5 + 1.25, y + 1.1);
      p.lineTo(i * 2.5, y + 2.1);
    }
    p.closeSubpath();
  }
  return p;
}

QPainterPath Reed() {
  QPainterPath p;
  p.moveTo(5, 0);
  p.quadTo(8.5, 3, 6.5, 10);
  p.lineTo(4.8, 10);
  p.quadTo(6, 4, 3.4, 1.2);
  p.closeSubpath();
  p.addRect(QRectF(2.5, 8.5, 6, 1.5));
  return p;
}

QPainterPath SunDisc() {
  QPainterPath p;
  // The disc ends at y = 7.2 and the arc below peaks at 7.25, so the two shapes don't overlap.
  p.addEllipse(QPointF(5, 4), 3.2, 3.2);
  p.moveTo(0, 9);
  p.quadTo(5, 5.5, 10, 9);
  p.lineTo(10, 10);
  p.quadTo(5, 6.8, 0, 10);
  p.closeSubpath();
  return p;
}

QPainterPath Snake() {
  QPainterPath p;
  // The back is traced from tail to head, then the belly from head to tail.
  p.moveTo(0, 9);
  p.cubicTo(2, 6, 4, 10, 6, 7);
  p.cubicTo(7, 5.5, 7, 3, 8, 2);
  p.lineTo(10, 2.4);
  p.lineTo(9, 4);
  p.cubicTo(8.5, 6, 8, 9, 6, 9.5);
  p.cubicTo(4, 10.5, 2, 8.2, 0.6, 10);
  p.closeSubpath();
  return p;
}

// A walking figure in profile: head, kilt, striding legs, arms forward.
QPainterPath Walker(bool raised_arm) {
  QPainterPath p;
  // The parts overlap, for instance torso and kilt between y = 7.4 and 7.8, and must fill as one
  // body. They all run clockwise, so winding counts add up; a part drawn the other way round would
  // cancel where it overlaps.
  p.setFillRule(Qt::WindingFill);
  p.addEllipse(QPointF(5, 1.6), 1.5, 1.6);
  p.addRect(QRectF(4.0, 3.2, 2.0, 4.6));
  p.moveTo(3.2, 7.4);
  p.lineTo(6.8, 7.4);
  p.lineTo(7.4, 10);
  p.lineTo(2.6, 10);
  p.closeSubpath();
  // Legs
  p.moveTo(3.8, 10);
  p.lineTo(5.0, 10);
  p.lineTo(3.6, 15);
  p.lineTo(2.2, 15);
  p.closeSubpath();
  p.moveTo(5.0, 10);
  p.lineTo(6.2, 10);
  p.lineTo(7.8, 15);
  p.lineTo(6.4, 15);
  p.closeSubpath();
  // Arms
  if (raised_arm) {
    p.moveTo(5.5, 3.6);
    p.lineTo(8.8, 0.6);
    p.lineTo(9.6, 1.3);
    p.lineTo(6.0, 5.0);
    p.closeSubpath();
  } else {
    p.moveTo(5.5, 3.8);
    p.lineTo(9.4, 6.4);
    p.lineTo(8.9, 7.3);
    p.lineTo(5.2, 5.2);
    p.closeSubpath();
  }
  // Merges the parts into one outline without crossing edges. The figure is 15 units high, not 10,
  // which sets the height of the figure rows.
  return p.simplified();
}

// A seated figure: knees up, hands on them.
QPainterPath Sitter() {
  QPainterPath p;
  // As in Walker, the arm starts inside the torso and runs the same way round, so the overlap
  // stays filled.
  p.setFillRule(Qt::WindingFill);
  p.addEllipse(QPointF(3.6, 1.7), 1.5, 1.6);
  p.moveTo(2.4, 3.3);
  p.lineTo(4.8, 3.3);
  p.lineTo(5.0, 9.2);
  p.lineTo(8.5, 9.2);
  p.lineTo(8.5, 12.4);
  p.lineTo(7.2, 12.4);
  p.lineTo(7.2, 15);
  p.lineTo(2.0, 15);
  p.closeSubpath();
  p.moveTo(4.6, 5.0);
  p.lineTo(8.4, 7.8);
  p.lineTo(7.8, 8.7);
  p.lineTo(4.4, 6.5);
  p.closeSubpath();
  return p.simplified();
}

// Places a glyph with its origin at `at`, ten grid units becoming `size` logical pixels: at size 8
// the point (10, 10) lands 8 pixels right and down.
void Carve(QPainter& p, const QPainterPath& glyph, QPointF at, double size) {
  QTransform t;
  t.translate(at.x(), at.y());
  t.scale(size / 10.0, size / 10.0);
  const QPainterPath placed = t.map(glyph);
  // The light copy goes first, so the dark one hides all but its lower right edge. It is shifted
  // after scaling, which keeps the rim one logical pixel for any size.
  FillPath(p, placed.translated(1, 1), kStoneLight);
  FillPath(p, placed, kCarve);
}

// Dark above light, as in Carve. The lines span x = 6 to 65, exactly between the frame's strokes,
// and y must be whole for them to stay crisp.
void DrawRegisterLines(QPainter& p, double y) {
  p.fillRect(QRectF(kMargin + 2, y, kCardWidth - 2 * kMargin - 4, 1), kCarve);
  p.fillRect(QRectF(kMargin + 2, y + 1, kCardWidth - 2 * kMargin - 4, 1), kStoneLight);
}

void DrawEgyptRelief(QPainter& p) {
  const double left = kMargin + 3;
  const double right = kCardWidth - kMargin - 3;
  // Frame of the panel.
  p.setPen(QPen(kCarve, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(kMargin + 1.5, kMargin + 1.5, kCardWidth - 2 * kMargin - 3,
                    kCardHeight - 2 * kMargin - 3));
  p.setPen(Qt::NoPen);
  // Registers from top to bottom: glyphs, figures, glyphs, figures, glyphs, each row
  // a different order of signs.
  using Maker = QPainterPath (*)();
  const Maker signs[] = {Ankh, Eye, Bird, Water, Reed, SunDisc, Snake};
  // The fixed seed repeats the same signs on every run and at both scales. Each sign takes one
  // draw in row order, so changing a count or a row's kind alters the signs after it.
  Rng rng(0x45677970U);
  double y = kMargin + 3;  // whole pixels, so the dividing lines stay crisp
  // 1 marks a row of figures, 0 a row of signs. Heights of 4 x 9 and 2 x 15 plus five gaps of 3
  // make 81, so the rows run from y = 7 to 88, above the frame's lower line at 90.
  const int kinds[] = {0, 1, 0, 0, 1, 0};
  for (int row = 0; row < 6; ++row) {
    const bool figures = kinds[row] == 1;
    // A sign is carved 8 high and its rim adds one pixel.
    const double h = figures ? 15 : 9;
    if (figures) {
      // A procession: walkers led by a seated figure.
      Carve(p, Sitter(), QPointF(left + 1, y), 10);
      for (int i = 0; i < 5; ++i) {
        Carve(p, Walker(i % 2 == 0), QPointF(left + 11 + i * 9.6, y), 10);
      }
    } else {
      const int count = 6;
      // 57 / 6 = 9.5 per cell; an 8 pixel sign is centred in it with 0.75 to spare on each side.
      const double step = (right - left) / count;
      for (int i = 0; i < count; ++i) {
        // The bounds are the first and last index of `signs` and must follow its length.
        const Maker make = signs[rng.Range(0, 6)];
        Carve(p, make(), QPointF(left + i * step + (step - 8) / 2, y), 8);
      }
    }
    // The two line pixels take up most of the gap of 3, leaving one clear before the next row. The
    // last row needs no divider.
    if (row < 5) DrawRegisterLines(p, y + h);
    y += h + 3;
  }
}

QImage RenderEgypt(int scale) {
  QImage image = NewCanvas(kCardWidth, kCardHeight, scale, QColor(255, 255, 255));
  // Writes pixels directly, so it comes before the painter, whose carvings go on top. The painter
  // is ended before the edge is finished on the same image.
  PaintPapyrus(image, scale);
  QPainter p;
  BeginLogical(p, image, scale);
  DrawEgyptRelief(p);
  p.end();
  FinishCardEdge(image, scale, CornerStyle::kWhiteMargin);
  return image;
}

// --- "Palm tree"

constexpr double kHorizon = 52;

void DrawSkyAndSea(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kHorizon);
  sky.setColorAt(0, QColor(0x7C, 0xC4, 0xF2));
  sky.setColorAt(1, QColor(0xCB, 0xEB, 0xFB));
  p.fillRect(QRectF(0, 0, kCardWidth, kHorizon), sky);
  // Sun with a soft glow.
  QRadialGradient glow(QPointF(50, 18), 15);
  // The glow fades to nothing at radius 15, the radius of the ellipse drawn with it, so no rim
  // shows.
  glow.setColorAt(0, QColor(255, 250, 200, 200));
  glow.setColorAt(1, QColor(255, 250, 200, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(50, 18), 15, 15);
  p.setBrush(QColor(0xFF, 0xD6, 0x1F));
  p.drawEllipse(QPointF(50, 18), 7.5, 7.5);
  // A couple of small clouds.
  p.setBrush(QColor(255, 255, 255, 230));
  for (const QPointF c : {QPointF(14, 14), QPointF(22, 26)}) {
    p.drawEllipse(c, 5, 2.2);
    p.drawEllipse(c + QPointF(3, -1.2), 3.2, 2.2);
  }
  QLinearGradient sea(0, kHorizon, 0, 70);
  sea.setColorAt(0, QColor(0x1A, 0x6F, 0xB5));
  sea.setColorAt(1, QColor(0x3B, 0xA6, 0xD4));
  // The sea reaches down to y = 74, well past the sand's edge at about 65, so no gap opens when
  // the beach is drawn over it.
  p.fillRect(QRectF(0, kHorizon, kCardWidth, 22), sea);
  p.setPen(QPen(QColor(0xBF, 0xE6, 0xF6), 0.8));
  Rng rng(0x5EA);
  for (int i = 0; i < 14; ++i) {
    const double y = kHorizon + 2 + rng.Unit() * 15;
    const double x = rng.Unit() * kCardWidth;
    // Ripples lengthen towards the viewer: at most 3.7 pixels at y = 54, up to 8.7 near y = 69.
    // The beach later covers the lowest ones.
    const double len = 3 + rng.Unit() * 5 * (y - kHorizon) / 15;
    p.drawLine(QPointF(x, y), QPointF(x + len, y));
  }
  p.setPen(Qt::NoPen);
}

void DrawBeach(QPainter& p) {
  QPainterPath sand;
  sand.moveTo(0, 66);
  sand.cubicTo(20, 61, 45, 68, kCardWidth, 64);
  sand.lineTo(kCardWidth, kCardHeight);
  sand.lineTo(0, kCardHeight);
  sand.closeSubpath();
  // Foam along the water line.
  p.setPen(QPen(QColor(255, 255, 255), 1.6));
  p.setBrush(QColor(0xEE, 0xD3, 0x8E));
  // The pen outlines the sand's sides and bottom too, but only 0.8 pixels of that fall on the
  // card, and FinishCardEdge paints over them. Foam remains along the water line alone.
  p.drawPath(sand);
  p.setPen(Qt::NoPen);
  Rng rng(0x5A4D);
  for (int i = 0; i < 120; ++i) {
    const double x = rng.Unit() * kCardWidth;
    // Starting at 68 keeps the grains below the foam, as the sand's edge is nowhere lower than 66.
    const double y = 68 + rng.Unit() * 28;
    p.setBrush(rng.Unit() < 0.5 ? QColor(0xD9, 0xB8, 0x6C) : QColor(0xF6, 0xE4, 0xAE));
    p.drawEllipse(QPointF(x, y), 0.45, 0.45);
  }
}

void DrawPalm(QPainter& p) {
  // The trunk leans right and bends back, drawn as rings of bark.
  const QPointF base(20, 88);
  const QPointF c1(24, 66), c2(38, 50);
  const QPointF top(36, 30);
  QPainterPath spine;
  spine.moveTo(base);
  spine.cubicTo(c1, c2, top);
  const int rings = 16;
  for (int i = 0; i < rings; ++i) {
    const double t = static_cast<double>(i) / rings;
    const QPointF a = spine.pointAtPercent(t);
    // The last ring ends at 15/16 + 1/16, exactly 1. pointAtPercent rejects anything above 1, so a
    // ring count that isn't a power of two needs care with rounding.
    const QPointF b = spine.pointAtPercent(t + 1.0 / rings);
    const double w = 3.6 - 1.2 * t;
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // The unit normal of the ring times its half-width, 3.6 at the foot and about 2.5 at the top.
    const QPointF n(-d.y() / len * w, d.x() / len * w);
    QPainterPath seg;
    seg.moveTo(a + n);
    // Each ring narrows to 0.9 of its width, while the next starts wider again (3.24 against 3.53
    // at the first joint), which notches the bark.
    seg.lineTo(b + n * 0.9);
    seg.lineTo(b - n * 0.9);
    seg.lineTo(a - n);
    seg.closeSubpath();
    p.setBrush(i % 2 == 0 ? QColor(0x8A, 0x5A, 0x2B) : QColor(0xA8, 0x73, 0x3C));
    p.drawPath(seg);
  }
  // Fronds: curved leaves with a darker midrib.
  struct Frond {
    double angle;  // degrees, 0 = right, counter-clockwise
    double length;
    double droop;
  };
  // The sign of `droop` only picks the side to which the middle bends: positive for leaves to the
  // left, negative to the right, so that they all arch upwards.
  const Frond fronds[] = {{160, 26, 10}, {130, 22, 8}, {95, 15, 3},  {55, 22, -8},
                          {20, 27, -10}, {195, 20, 9}, {-15, 21, -8}};
  for (const Frond& f : fronds) {
    const double a = f.angle * M_PI / 180.0;
    // The sine is negated because y grows downwards.
    const QPointF dir(std::cos(a), -std::sin(a));
    const QPointF side(-dir.y(), dir.x());
    // The tip sinks by the size of `droop`: {160, 26, 10} would end near y = 21 and is lowered to
    // about 31.
    const QPointF tip = top + dir * f.length + QPointF(0, std::abs(f.droop));
    const QPointF mid = top + dir * (f.length * 0.55) + side * (f.droop * 0.1);
    QPainterPath leaf;
    leaf.moveTo(top);
    // The control points lie 4.5 either side of `mid`, and a quadratic curve goes half way to its
    // control, so the leaf is about 4.5 wide. The rib uses `mid` itself and runs down the centre.
    leaf.quadTo(mid + side * 4.5, tip);
    leaf.quadTo(mid - side * 4.5, top);
    leaf.closeSubpath();
    p.setBrush(QColor(0x2E, 0x8B, 0x35));
    p.drawPath(leaf);
    p.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath rib;
    rib.moveTo(top);
    rib.quadTo(mid, tip);
    p.drawPath(rib);
    // Without this the next leaf would get the rib's pen as an outline.
    p.setPen(Qt::NoPen);
  }
  p.setBrush(QColor(0x5C, 0x3A, 0x1A));
  // Drawn last, so the nuts cover the point where the leaves meet the trunk.
  for (const QPointF c : {QPointF(34.5, 32.5), QPointF(37.5, 33), QPointF(36, 35)}) {
    p.drawEllipse(c, 1.7, 1.7);
  }
}

QImage RenderPalm(int scale) {
  QImage image = NewCanvas(kCardWidth, kCardHeight, scale, QColor(255, 255, 255));
  QPainter p;
  BeginLogical(p, image, scale);
  // Painted back to front: the beach hides the sea's lower edge, and the palm stands over both.
  DrawSkyAndSea(p);
  DrawBeach(p);
  DrawPalm(p);
  p.end();
  FinishCardEdge(image, scale, CornerStyle::kFullBleed);
  return image;
}

}  // namespace

// Every index other than kEgyptBack gives the palm; no range is checked here.
QImage RenderBack(int index, int scale) {
  return index == kEgyptBack ? RenderEgypt(scale) : RenderPalm(scale);
}

}  // namespace assetgen
