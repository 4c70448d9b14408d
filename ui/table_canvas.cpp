// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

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

void TableCanvas::EnsureBuffer() {
  const qreal ratio = devicePixelRatioF();
  const QSize logical = size().expandedTo(QSize(kClientWidth, kClientHeight));
  const QSize device = (QSizeF(logical) * ratio).toSize();
  if (!buffer_.isNull() && buffer_.size() == device && buffer_.devicePixelRatio() == ratio) {
    return;
  }
  buffer_ = QImage(device, QImage::Format_RGB32);
  buffer_.setDevicePixelRatio(ratio);
  buffer_.fill(kWindowColor);
  stale_ = true;
}

void TableCanvas::Invalidate() {
  stale_ = true;
  update();
}

void TableCanvas::Changed(const QRect& rect) {
  if (!painting_) update(rect);
}

void TableCanvas::PaintBackground(int32_t choice) {
  if (!ever_shown_) return;
  EnsureBuffer();
  const QPixmap tile = pictures_.BackgroundTile(choice, buffer_.devicePixelRatio());
  if (tile.isNull()) return;
  // The tile's ratio makes the brush repeat it at its logical size from the client
  // origin, so a later fill of any rectangle continues the same pattern.
  brush_ = QBrush(tile);
  FillRect(kBackgroundRect);
  CardsChanged();
}

void TableCanvas::FillRect(const QRect& rect) {
  if (!ever_shown_) return;
  EnsureBuffer();
  QPainter painter(&buffer_);
  painter.setBrushOrigin(0, 0);
  painter.fillRect(rect, brush_);
  Changed(rect);
}

void TableCanvas::ClearCardArea(CardArea area) {
  FillRect(AreaRectangle(area));
  CardsChanged();
}

void TableCanvas::DrawCard(int x, int y, int32_t picture) {
  if (!ever_shown_) return;
  EnsureBuffer();
  const QPixmap face = pictures_.Card(picture, buffer_.devicePixelRatio());
  if (face.isNull()) return;
  const QRect target(x, y, kCardWidth, kCardHeight);
  QPainter painter(&buffer_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(target, face);
  RoundCardCorners(painter, x, y);
  Changed(target);
  CardsChanged();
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

void TableCanvas::RoundCardCorners(QPainter& painter, int x, int y) {
  // Each corner pixel and its two edge neighbours, as logical pixels so they stay whole
  // squares above scale 1.
  static constexpr int kCornerPixels[12][2] = {
      {0, 0},  {1, 0},  {0, 1},  {70, 0},  {69, 0},  {70, 1},
      {0, 95}, {0, 94}, {1, 95}, {70, 95}, {70, 94}, {69, 95},
  };
  for (const auto& [dx, dy] : kCornerPixels) {
    painter.fillRect(QRect(x + dx, y + dy, 1, 1), kWindowColor);
  }
}

void TableCanvas::paintEvent(QPaintEvent* event) {
  EnsureBuffer();
  if (stale_ && redraw_) {
    stale_ = false;
    painting_ = true;
    redraw_();
    painting_ = false;
  }
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setClipRegion(event->region());
  painter.drawImage(QPointF(0, 0), buffer_);
}

void TableCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (ever_shown_) EnsureBuffer();
  Invalidate();
}

void TableCanvas::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ever_shown_ = true;
  Invalidate();
}

}  // namespace flopwright
