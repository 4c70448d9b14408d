// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table/table_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <array>

namespace flopwright {

namespace {
// The window's own colour, which the corner pixels of every card take.
const QColor kWindowColor = Qt::black;
// The area a background paint fills; what lies beyond the client area is clipped.
const QRect kBackgroundRect(0, 0, 800, 600);

QRect AreaRectangle(CardArea area) {
  const AreaRect& r = kCardAreaRects[static_cast<size_t>(area)];
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}
}  // namespace

TableCanvas::TableCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette black = palette();
  black.setColor(QPalette::Window, kWindowColor);
  setPalette(black);
  setMinimumSize(1, 1);
}

QRect TableCanvas::Surface() const {
  return QRect(QPoint(0, 0), size().expandedTo(QSize(kClientWidth, kClientHeight)));
}

void TableCanvas::EnsureSurface() {
  const qreal ratio = devicePixelRatioF();
  const QSize device = (QSizeF(Surface().size()) * ratio).toSize();
  if (drawn_.device_size == device && drawn_.ratio == ratio) return;
  drawn_ = {device, ratio, {}};
  stale_ = true;
}

void TableCanvas::Invalidate() {
  stale_ = true;
  update();
}

void TableCanvas::ShowTable(int32_t background, const CardsOnTable& cards) {
  if (background != background_) {
    background_ = background;
    cards_ = cards;
    PaintBackground(background);
    DrawAreas(cards);
    return;
  }
  std::array<bool, 9> cleared{}, redrawn{};
  std::array<int, 9> drawn_from{};
  for (size_t a = 0; a < cards.area.size(); ++a) {
    const CardsOnTable::Area& was = cards_.area[a];
    const CardsOnTable::Area& now = cards.area[a];
    if (now == was) {
      drawn_from[a] = now.count;
      continue;
    }
    bool grown = now.count > was.count;
    for (int i = 0; grown && i < was.count; ++i)
      grown = now.picture[static_cast<size_t>(i)] == was.picture[static_cast<size_t>(i)];
    drawn_from[a] = grown ? was.count : 0;
    cleared[a] = !grown;
  }
  for (size_t a = 0; a < cards.area.size(); ++a) {
    if (!cleared[a]) continue;
    ClearCardArea(static_cast<CardArea>(a));
    // The fill covers whatever of another area lies in its rectangle.
    for (size_t b = 0; b < cards.area.size(); ++b)
      if (AreaRectangle(static_cast<CardArea>(a))
              .intersects(AreaRectangle(static_cast<CardArea>(b))))
        redrawn[b] = true;
  }
  cards_ = cards;
  for (size_t a = 0; a < cards.area.size(); ++a) {
    const CardsOnTable::Area& now = cards.area[a];
    for (int i = redrawn[a] ? 0 : drawn_from[a]; i < now.count; ++i) {
      const CardOrigin place = CardPlace(static_cast<CardArea>(a), i);
      DrawCard(place.x, place.y, now.picture[static_cast<size_t>(i)]);
    }
  }
}

void TableCanvas::DrawAreas(const CardsOnTable& cards) {
  // Card i of every seat goes down before card i + 1 of any seat, then the board.
  for (int i = 0; i < 4; ++i) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const CardArea area = SeatCardArea(static_cast<Seat>(seat));
      const CardsOnTable::Area& held = cards.area[static_cast<size_t>(area)];
      if (i >= held.count) continue;
      const CardOrigin place = CardPlace(area, i);
      DrawCard(place.x, place.y, held.picture[static_cast<size_t>(i)]);
    }
  }
  const CardsOnTable::Area& board = cards.area[static_cast<size_t>(CardArea::Community)];
  for (int j = 0; j < board.count; ++j) {
    const CardOrigin place = CardPlace(CardArea::Community, j);
    DrawCard(place.x, place.y, board.picture[static_cast<size_t>(j)]);
  }
}

void TableCanvas::Add(Drawing drawing) {
  // Every drawing is opaque over its whole rectangle: what it covers no longer shows.
  std::erase_if(drawn_.drawings, [&drawing](Drawing& earlier) {
    earlier.showing -= drawing.rect;
    return earlier.showing.isEmpty();
  });
  drawing.showing = drawing.rect;
  const QRect changed = drawing.rect;
  drawn_.drawings.push_back(std::move(drawing));
  Changed(changed);
}

void TableCanvas::Changed(const QRect& rect) {
  if (!painting_) update(rect);
}

void TableCanvas::PaintBackground(int32_t choice) {
  if (!ever_shown_) return;
  EnsureSurface();
  const QPixmap tile = pictures_.BackgroundTile(choice, drawn_.ratio);
  if (tile.isNull()) return;
  // The tile's ratio makes the brush repeat it at its logical size from the client
  // origin, so a later fill of any rectangle continues the same pattern.
  brush_ = QBrush(tile);
  FillRect(kBackgroundRect);
  CardsChanged();
}

void TableCanvas::FillRect(const QRect& rect) {
  if (!ever_shown_) return;
  EnsureSurface();
  // What lies beyond the surface is never shown; a drawing holds only the part on it.
  const QRect on_surface = rect & Surface();
  if (on_surface.isEmpty()) return;
  Add({on_surface, {}, brush_, {}});
}

void TableCanvas::ClearCardArea(CardArea area) {
  FillRect(AreaRectangle(area));
  CardsChanged();
}

void TableCanvas::DrawCard(int x, int y, int32_t picture) {
  if (!ever_shown_) return;
  EnsureSurface();
  QPixmap face = pictures_.Card(picture, drawn_.ratio);
  if (face.isNull()) return;
  Add({QRect(x, y, kCardWidth, kCardHeight), {}, {}, std::move(face)});
  CardsChanged();
}

QImage TableCanvas::DrawnImage() const {
  if (drawn_.ratio == 0) return {};
  QImage image(drawn_.device_size, QImage::Format_RGB32);
  image.setDevicePixelRatio(drawn_.ratio);
  QPainter painter(&image);
  Render(painter, QRegion(QRect(QPoint(0, 0), image.deviceIndependentSize().toSize())));
  return image;
}

void TableCanvas::Render(QPainter& painter, const QRegion& region) const {
  // Each corner pixel of a card and its two edge neighbours, as logical pixels so they
  // stay whole squares above scale 1.
  static constexpr int kCornerPixels[12][2] = {
      {0, 0},  {1, 0},  {0, 1},  {70, 0},  {69, 0},  {70, 1},
      {0, 95}, {0, 94}, {1, 95}, {70, 95}, {70, 94}, {69, 95},
  };
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setBrushOrigin(0, 0);
  // Rectangle by rectangle: a paint's region is mostly a few dozen small pieces spread over
  // the table (the labels that changed), and each piece crosses one or two drawings.
  for (const QRect& piece : region) {
    painter.setClipRect(piece);
    painter.fillRect(piece, kWindowColor);
    for (const Drawing& drawing : drawn_.drawings) {
      // A pixel's worth of margin: above scale 1 an edge may round into the next pixel.
      if (!piece.intersects(drawing.rect.adjusted(-1, -1, 1, 1))) continue;
      // A tile repeats at its own pixels; a card scaled to another ratio is smoothed.
      painter.setRenderHint(QPainter::SmoothPixmapTransform, !drawing.face.isNull());
      if (drawing.face.isNull()) {
        painter.fillRect(drawing.rect, drawing.brush);
        continue;
      }
      painter.drawPixmap(drawing.rect, drawing.face);
      for (const auto& [dx, dy] : kCornerPixels) {
        painter.fillRect(QRect(drawing.rect.x() + dx, drawing.rect.y() + dy, 1, 1), kWindowColor);
      }
    }
  }
}

QString TableCanvas::CardsText() const {
  return describe_ ? QString::fromStdString(describe_()) : QString();
}

void TableCanvas::CardsChanged() {
  // A click draws dozens of cards; the description is made once they are all down.
  if (describing_) return;
  describing_ = true;
  QTimer::singleShot(0, this, [this] {
    describing_ = false;
    setAccessibleDescription(CardsText());
  });
}

void TableCanvas::paintEvent(QPaintEvent* event) {
  EnsureSurface();
  if (stale_) {
    stale_ = false;
    painting_ = true;
    PaintBackground(background_);
    DrawAreas(cards_);
    painting_ = false;
  }
  QPainter painter(this);
  Render(painter, event->region());
}

void TableCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (ever_shown_) EnsureSurface();
  Invalidate();
}

void TableCanvas::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ever_shown_ = true;
  Invalidate();
}

}  // namespace flopwright
