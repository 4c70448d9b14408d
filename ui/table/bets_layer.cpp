// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table/bets_layer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "game/state/decimal.h"
#include "game/state/seat_lists.h"
#include "ui/table/table_canvas.h"
#include "ui/table/table_pictures.h"
#include "ui/text/table_font.h"

namespace flopwright {

namespace {

bool IsTopSeat(int seat) {
  return seat >= Freak && seat <= Pinhead;
}

// The seven across the top have their bets in a row below their cards; the human, Robot
// and Expert in the gaps beside the board and between their cards.
constexpr std::array<QRect, kSeatCount> kBetRects = {{
    QRect(166, 300, 58, 30),
    QRect(40, 175, 60, 15),
    QRect(210, 175, 60, 15),
    QRect(375, 175, 60, 15),
    QRect(540, 175, 60, 15),
    QRect(705, 175, 60, 15),
    QRect(629, 300, 48, 30),
    QRect(465, 300, 48, 30),
}};
constexpr std::array<QRect, kSeatCount> kMarkRects = {{
    QRect(187, 282, 16, 16),
    QRect(108, 175, 15, 15),
    QRect(278, 175, 15, 15),
    QRect(443, 175, 15, 15),
    QRect(608, 175, 15, 15),
    QRect(773, 175, 15, 15),
    QRect(645, 282, 16, 16),
    QRect(481, 282, 16, 16),
}};
// A small pointer left of each seat's name ("your cash:" for the human).
constexpr std::array<QPoint, kSeatCount> kNamePlaces = {
    {{24, 232}, {32, 16}, {200, 16}, {360, 16}, {528, 16}, {696, 16}, {696, 224}, {528, 224}}};

const QColor kChipColors[] = {QColor(0xd8, 0x2a, 0x2a), QColor(0x1f, 0x5f, 0xc8),
                              QColor(0x1b, 0x9a, 0x4a)};
const QColor kGold(0xff, 0xd2, 0x3c);
const QColor kPicked(0xe8, 0xe8, 0xe8);

// The bar under card `i` of a seat's fan: the part of the card's lower edge that no later
// card covers, a little below the lowest card.
QRect HoleBar(int seat, int i) {
  const CardOrigin& f = kHoleCardOrigins[static_cast<size_t>(seat)];
  const int visible = i < 3 ? (f.dx - 1) : kCardWidth;
  const int below = f.y + 3 * f.dy + kCardHeight + 2;
  return QRect(f.x + f.dx * i, below, visible, 3);
}

QRect BoardBar(int i) {
  return QRect(kBoardOrigin.x + kBoardOrigin.dx * i, kBoardOrigin.y + kCardHeight + 2, kCardWidth,
               3);
}

void PaintChip(QPainter& p, const QRectF& disc, const QColor& color) {
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(color);
  p.drawEllipse(disc);
  // The edge marks of a casino chip: a white inner ring broken in four.
  QPen ring(Qt::white, 1.5);
  ring.setCapStyle(Qt::FlatCap);
  p.setPen(ring);
  p.setBrush(Qt::NoBrush);
  const QRectF inner = disc.adjusted(2.5, 2.5, -2.5, -2.5);
  for (int k = 0; k < 4; ++k) p.drawArc(inner, (k * 90 + 20) * 16, 50 * 16);
}

void PaintMark(QPainter& p, const QRect& where, const QString& text, const QColor& fill,
               const QColor& ink) {
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(fill);
  p.drawEllipse(QRectF(where).adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(ink);
  p.drawText(where, Qt::AlignCenter, text);
}

}  // namespace

BetsLayer::BetsLayer(QWidget* canvas) : QWidget(canvas) {
  setObjectName(QStringLiteral("betsLayer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, kClientWidth, kClientHeight);
}

QRect BetsLayer::BetRect(Seat seat) {
  return kBetRects[static_cast<size_t>(seat)];
}
QRect BetsLayer::MarkRect(Seat seat) {
  return kMarkRects[static_cast<size_t>(seat)];
}
QRect BetsLayer::ActingRect(Seat seat) {
  const QPoint name = kNamePlaces[static_cast<size_t>(seat)];
  return QRect(name.x() - 10, name.y() + 2, 7, 10);
}
QRect BetsLayer::StreetRect() {
  return QRect(kBoardOrigin.x, kBoardOrigin.y + kCardHeight + 8, 120, 16);
}

std::vector<QRect> BetsLayer::EveryPlace() {
  std::vector<QRect> places;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    places.push_back(BetRect(static_cast<Seat>(seat)));
    places.push_back(MarkRect(static_cast<Seat>(seat)));
    places.push_back(ActingRect(static_cast<Seat>(seat)));
    for (int i = 0; i < 4; ++i) places.push_back(HoleBar(seat, i));
  }
  for (int i = 0; i < 5; ++i) places.push_back(BoardBar(i));
  places.push_back(StreetRect());
  return places;
}

void BetsLayer::SetBetsShown(bool shown) {
  bets_shown_ = shown;
  Changed();
}

void BetsLayer::Show(const TableFrame& frame) {
  // Only the parts that were drawn or are to be drawn are painted again: a play-back step
  // repaints a few small rectangles, not the table.
  QRegion dirty;
  for (const QRect& r : PaintedRects()) dirty += r;
  frame_ = frame;
  for (const QRect& r : PaintedRects()) dirty += r;
  const bool visible = bets_shown_ || frame_.acting >= 0;
  if (visible == isHidden()) {
    setVisible(visible);
    return;
  }
  if (visible && !dirty.isEmpty()) update(dirty);
}

void BetsLayer::Changed() {
  setVisible(bets_shown_ || frame_.acting >= 0);
  update();
}

template <typename Each>
void BetsLayer::ForEachPart(Each each) const {
  // `each(rect, paint)`: paint is called with a painter when drawing.
  const TableFrame& m = frame_;
  if (m.acting >= 0 && m.acting < kSeatCount) {
    each(ActingRect(static_cast<Seat>(m.acting)), [](QPainter& p, const QRect& r) {
      QPainterPath arrow;
      arrow.moveTo(r.left(), r.top());
      arrow.lineTo(r.right() + 1, r.center().y() + 0.5);
      arrow.lineTo(r.left(), r.bottom() + 1);
      arrow.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(kGold);
      p.drawPath(arrow);
    });
  }
  if (!bets_shown_ || m.street == Street::NotDealt) return;

  for (int seat = 0; seat < kSeatCount; ++seat) {
    const int32_t bet = m.bets[static_cast<size_t>(seat)];
    if (bet <= 0) continue;
    const QRect box = kBetRects[static_cast<size_t>(seat)];
    each(box, [bet, seat](QPainter& p, const QRect& r) {
      // One chip for each step of size, up to four; the amount beside or below.
      const int chips = bet >= 20 ? 4 : bet >= 8 ? 3 : bet >= 3 ? 2 : 1;
      const bool row = IsTopSeat(seat);
      const QRectF first = row ? QRectF(r.left() + 0.5, r.bottom() - 11.5, 11, 11)
                               : QRectF(r.center().x() - 5.5, r.top() + 8.5, 11, 11);
      for (int k = 0; k < chips; ++k)
        PaintChip(p, first.translated(0, -2.0 * k), kChipColors[k % 3]);
      p.setPen(Qt::white);
      const QString amount = QString::fromLatin1(Decimal(bet).view().data());
      if (row) {
        p.drawText(r.adjusted(15, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, amount);
      } else {
        p.drawText(QRect(r.left(), r.top() + 19, r.width(), 11), Qt::AlignCenter, amount);
      }
    });
  }

  const BlindSeats& blinds = BlindSeatsAt(m.big_blind);
  const struct {
    Seat seat;
    const char* text;
    QColor fill, ink;
  } marks[] = {
      {DealerSeat(m.big_blind), "D", Qt::white, Qt::black},
      {blinds.small_blind, "S", QColor(0x3c, 0x8c, 0xe6), Qt::white},
      {blinds.big_blind, "B", QColor(0xe6, 0x8c, 0x1e), Qt::black},
  };
  for (const auto& mark : marks) {
    each(kMarkRects[static_cast<size_t>(mark.seat)], [mark](QPainter& p, const QRect& r) {
      PaintMark(p, r, QString::fromLatin1(mark.text), mark.fill, mark.ink);
    });
  }

  if (!m.street_name.empty()) {
    const QString name =
        QString::fromLatin1(m.street_name.data(), static_cast<qsizetype>(m.street_name.size()));
    each(StreetRect(), [name](QPainter& p, const QRect& r) {
      p.setPen(QColor(0xf0, 0xf0, 0xf0));
      p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, name);
    });
  }

  const ShowdownPicks& picks = m.showdown;
  if (!picks.held) return;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!picks.shown[static_cast<size_t>(seat)]) continue;
    const bool won = picks.winner[static_cast<size_t>(seat)];
    for (int i = 0; i < 4; ++i) {
      if (!picks.hole_picked[static_cast<size_t>(seat)][static_cast<size_t>(i)]) continue;
      each(HoleBar(seat, i), [won](QPainter& p, const QRect& r) {
        p.fillRect(won ? r : r.adjusted(0, 1, 0, -1), won ? kGold : kPicked);
      });
    }
  }
  for (int i = 0; i < m.board_shown && i < 5; ++i) {
    if (!picks.board_picked[static_cast<size_t>(i)]) continue;
    const bool won = picks.board_picked_by_winner[static_cast<size_t>(i)];
    each(BoardBar(i), [won](QPainter& p, const QRect& r) {
      p.fillRect(won ? r : r.adjusted(0, 1, 0, -1), won ? kGold : kPicked);
    });
  }
}

std::vector<QRect> BetsLayer::PaintedRects() const {
  std::vector<QRect> rects;
  ForEachPart([&rects](const QRect& r, auto&&) { rects.push_back(r); });
  return rects;
}

void BetsLayer::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The labels' own font, regular weight and size: a font engine of its own would cost a
  // start-up its match, and the bold face its file.
  p.setFont(TableFont(11));
  const QRegion& dirty = event->region();
  ForEachPart([&p, &dirty](const QRect& r, auto&& paint) {
    if (!dirty.intersects(r)) return;
    p.save();
    // Nothing of a part leaves its own rectangle.
    p.setClipRect(r);
    paint(p, r);
    p.restore();
  });
}

}  // namespace flopwright
