// The 52 card faces: index in two corners, pips or a framed figure in the middle.
#include <QPainterPath>
#include <QPen>
#include <array>
#include <cmath>

#include "assetgen.h"
#include "draw.h"
#include "glyphs.h"

namespace assetgen {

QImage RenderBack(int index, int scale);  // backs.cpp

namespace {

const QColor kRed(0xCC, 0x00, 0x00);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

QColor SuitColor(int suit) {
  return IsRed(suit) ? kRed : kBlack;
}

// Width and height of a suit sign of nominal width `w`; each suit has its own shape.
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

// A suit sign centred on (cx, cy); `turned` draws it upside down, as on the lower half.
void DrawSuit(QPainter& p, int suit, double cx, double cy, double w, bool turned) {
  const QSizeF size = SuitSize(suit, w);
  QPainterPath path = SuitPath(
      suit, QRectF(cx - size.width() / 2, cy - size.height() / 2, size.width(), size.height()));
  if (turned) path = QTransform(-1, 0, 0, -1, 2 * cx, 2 * cy).map(path);
  FillPath(p, path, SuitColor(suit));
}

// The index: rank above a small suit sign, on an axis 8.5 pixels from the left edge.
void DrawIndex(QPainter& p, int rank, int suit) {
  const double w = RankWidth(rank);
  const double left = std::floor(8.5 - w / 2);
  FillPath(p, RankPath(rank, QPointF(left, 4)), SuitColor(suit));
  const QSizeF size = SuitSize(suit, 7);
  DrawSuit(p, suit, 8.5, 16 + size.height() / 2, 7, false);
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

// --- Figures of Jack, Queen and King: grey tones, drawn for the upper half and turned
// for the lower half, inside a frame.

const QColor kInk(0x20, 0x20, 0x20);
const QColor kDark(0x55, 0x55, 0x55);
const QColor kMidGrey(0x8C, 0x8C, 0x8C);
const QColor kLight(0xBD, 0xBD, 0xBD);
const QColor kPale(0xE2, 0xE2, 0xE2);

constexpr double kFrameLeft = 14, kFrameTop = 9, kFrameRight = 57, kFrameBottom = 87;

void Shape(QPainter& p, const QPainterPath& path, QColor fill, double outline = 0.8) {
  p.setBrush(fill);
  p.setPen(outline > 0 ? QPen(kInk, outline) : QPen(Qt::NoPen));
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

void DrawRobe(QPainter& p, int rank) {
  QPainterPath robe;
  robe.moveTo(18, 52);
  robe.lineTo(18, 39);
  robe.quadTo(18, 34, 24, 33.5);
  robe.lineTo(47, 33.5);
  robe.quadTo(53, 34, 53, 39);
  robe.lineTo(53, 52);
  robe.closeSubpath();
  Shape(p, robe, rank == 11 ? kDark : kMidGrey);
  // A light front panel with a row of dark buttons.
  Shape(p, Polygon({{31, 33.5}, {40, 33.5}, {42, 52}, {29, 52}}), kPale, 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(rank == 11 ? kInk : kDark);
  for (double y = 38; y < 50; y += 3.5) p.drawEllipse(QPointF(kMid, y), 1.0, 1.0);
  // Stripes on the sleeves tell the figures apart even when small.
  p.setPen(QPen(rank == 11 ? kLight : kInk, 1.0));
  for (int i = 0; i < 3; ++i) {
    const double y = 39.5 + i * 3;
    p.drawLine(QPointF(19, y), QPointF(27, y));
    p.drawLine(QPointF(44, y), QPointF(52, y));
  }
  // Collar.
  QPainterPath collar;
  collar.moveTo(26, 33.5);
  collar.quadTo(kMid, 40, 45, 33.5);
  collar.quadTo(kMid, 30.5, 26, 33.5);
  Shape(p, collar, kWhite, 0.7);
}

void DrawHand(QPainter& p, QPointF at) {
  p.setPen(QPen(kInk, 0.6));
  p.setBrush(kPale);
  p.drawEllipse(at, 2.2, 2.0);
}

void DrawFace(QPainter& p) {
  Shape(
      p,
      [] {
        QPainterPath head;
        head.addEllipse(QPointF(kMid, 24), 6, 7);
        return head;
      }(),
      kPale);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(33.2, 23), 0.8, 0.8);
  p.drawEllipse(QPointF(37.8, 23), 0.8, 0.8);
  p.setPen(QPen(kDark, 0.7));
  p.drawLine(QPointF(kMid, 23.5), QPointF(34.9, 26.2));
  p.drawLine(QPointF(34, 28.3), QPointF(37, 28.3));
}

void DrawKing(QPainter& p) {
  // Sword held upright on the right.
  Shape(p, Polygon({{48.5, 13}, {49.5, 11}, {50.5, 13}, {50.5, 37}, {48.5, 37}}), kLight, 0.6);
  Shape(p, Polygon({{45.5, 36}, {53.5, 36}, {53.5, 38}, {45.5, 38}}), kDark, 0.5);
  DrawRobe(p, 11);
  DrawHand(p, QPointF(49.5, 40.5));
  DrawFace(p);
  // Beard and moustache.
  QPainterPath beard;
  beard.moveTo(29.6, 25.5);
  beard.cubicTo(29.5, 32, 33, 36.5, kMid, 37);
  beard.cubicTo(38, 36.5, 41.5, 32, 41.4, 25.5);
  beard.cubicTo(39.5, 29.5, 31.5, 29.5, 29.6, 25.5);
  Shape(p, beard, kDark, 0.6);
  // Crown with three points and jewels.
  Shape(p,
        Polygon(
            {{29, 19}, {28.5, 10.5}, {32, 14.5}, {kMid, 9.8}, {39, 14.5}, {42.5, 10.5}, {42, 19}}),
        kMidGrey);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  for (double x : {31.3, kMid, 39.7}) p.drawEllipse(QPointF(x, 17), 1.0, 1.0);
}

void DrawQueen(QPainter& p) {
  // Long hair framing the face.
  QPainterPath hair;
  hair.moveTo(29, 17);
  hair.cubicTo(25.5, 22, 25.5, 30, 26.5, 35);
  hair.lineTo(44.5, 35);
  hair.cubicTo(45.5, 30, 45.5, 22, 42, 17);
  hair.closeSubpath();
  Shape(p, hair, kDark, 0.6);
  // A flower held at the left, behind the sleeve.
  p.setPen(QPen(kDark, 1.0));
  p.drawLine(QPointF(21.5, 40), QPointF(21.5, 30));
  DrawRobe(p, 10);
  DrawHand(p, QPointF(21.5, 40.5));
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(kPale);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    p.drawEllipse(QPointF(21.5 + 2.3 * std::cos(a), 28 + 2.3 * std::sin(a)), 1.7, 1.7);
  }
  p.setBrush(kDark);
  p.drawEllipse(QPointF(21.5, 28), 1.2, 1.2);
  DrawFace(p);
  // Rounded tiara.
  QPainterPath tiara;
  tiara.moveTo(29.5, 19);
  tiara.lineTo(29.5, 15);
  for (int i = 0; i < 4; ++i) {
    const double x = 29.5 + i * 3;
    tiara.quadTo(x + 1.5, 10, x + 3, 15);
  }
  tiara.lineTo(41.5, 19);
  tiara.closeSubpath();
  Shape(p, tiara, kLight);
}

void DrawJack(QPainter& p) {
  // Halberd on the right.
  Shape(p, Polygon({{48.8, 10.5}, {50.2, 10.5}, {50.2, 52}, {48.8, 52}}), kMidGrey, 0.5);
  QPainterPath blade;
  blade.moveTo(50.2, 13);
  blade.quadTo(55.5, 15, 54.5, 22);
  blade.lineTo(50.2, 19.5);
  blade.closeSubpath();
  Shape(p, blade, kLight, 0.6);
  DrawRobe(p, 9);
  DrawHand(p, QPointF(49.5, 40.5));
  // Short curls.
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(kDark);
  for (int side : {-1, 1}) {
    p.drawEllipse(QPointF(kMid + side * 6.2, 25), 1.8, 2.6);
    p.drawEllipse(QPointF(kMid + side * 6, 29.5), 1.6, 2.0);
  }
  DrawFace(p);
  // Flat cap with a feather.
  QPainterPath cap;
  cap.moveTo(28, 19.5);
  cap.cubicTo(27.5, 12.5, 43.5, 12.5, 43, 19.5);
  cap.closeSubpath();
  Shape(p, cap, kMidGrey);
  Shape(p, Polygon({{27.5, 19}, {43.5, 19}, {43.5, 20.6}, {27.5, 20.6}}), kDark, 0.5);
  QPainterPath feather;
  feather.moveTo(40, 15);
  feather.cubicTo(43, 11, 46, 10, 45.5, 11.5);
  feather.cubicTo(43, 13, 41, 15, 40.5, 16.5);
  feather.closeSubpath();
  Shape(p, feather, kLight, 0.5);
}

void DrawFigureHalf(QPainter& p, int rank, int suit) {
  if (rank == 9) DrawJack(p);
  if (rank == 10) DrawQueen(p);
  if (rank == 11) DrawKing(p);
  DrawSuit(p, suit, 20.5, 16.5, 7, false);
}

void DrawFigure(QPainter& p, int rank, int suit) {
  // The two halves meet on a slanting line through the centre, as on printed cards.
  const QPainterPath upper = Polygon({{kFrameLeft, kFrameTop},
                                      {kFrameRight, kFrameTop},
                                      {kFrameRight, kCentreY - 3},
                                      {kFrameLeft, kCentreY + 3}});
  for (int half = 0; half < 2; ++half) {
    p.save();
    if (half == 1) {
      p.translate(kCardWidth, kCardHeight);
      p.rotate(180);
    }
    p.setClipPath(upper);
    DrawFigureHalf(p, rank, suit);
    p.restore();
  }
  p.setPen(QPen(kDark, 1.0));
  p.drawLine(QPointF(kFrameLeft + 1, kCentreY + 2.86), QPointF(kFrameRight - 1, kCentreY - 2.86));
  // Frame: a black line with a light grey line inside it, both on whole pixels.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kBlack, 1.0));
  p.drawRect(QRectF(kFrameLeft + 0.5, kFrameTop + 0.5, kFrameRight - kFrameLeft - 1,
                    kFrameBottom - kFrameTop - 1));
  p.setPen(QPen(kLight, 1.0));
  p.drawRect(QRectF(kFrameLeft + 2.5, kFrameTop + 2.5, kFrameRight - kFrameLeft - 5,
                    kFrameBottom - kFrameTop - 5));
}

QImage RenderFace(int index, int scale) {
  const int suit = index / 13;
  const int rank = index % 13;
  QImage image = NewCanvas(kCardWidth, kCardHeight, scale, kWhite);
  QPainter p;
  BeginLogical(p, image, scale);
  if (rank >= 9 && rank <= 11) {
    DrawFigure(p, rank, suit);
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
