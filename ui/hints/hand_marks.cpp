// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hints/hand_marks.h"

#include <QPainter>

#include "game/ports/table_view.h"
#include "ui/table/table_pictures.h"

namespace flopwright {

namespace {

constexpr int kMarkHeight = 5;

// Above card `place` of a row the game lays out (the human's cards, the board): each card
// covers the one before but for a strip as wide as the step, the last shows whole.
QRect MarkAbove(const CardOrigin& row, int place, int count) {
  const int width = place + 1 < count ? row.dx : kCardWidth;
  return QRect(row.x + row.dx * place + 2, row.y - kMarkHeight - 2, width - 4, kMarkHeight);
}

}  // namespace

HandMarks::HandMarks(QWidget* canvas) : QWidget(canvas) {
  setObjectName(QStringLiteral("handmarks"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(canvas->rect());
}

void HandMarks::Show(const std::optional<YourHand>& yours, int shown) {
  std::vector<QRect> marks;
  if (yours) {
    for (int place : yours->hole_place)
      if (place >= 0) marks.push_back(MarkAbove(kHoleCardOrigins[Player], place, 4));
    for (int place : yours->board_place)
      if (place >= 0) marks.push_back(MarkAbove(kBoardOrigin, place, shown));
  }
  if (marks == marks_) return;
  marks_ = std::move(marks);
  update();
}

void HandMarks::paintEvent(QPaintEvent*) {
  if (marks_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(60, 40, 0), 1));
  painter.setBrush(QColor(255, 214, 0));
  for (const QRect& mark : marks_) painter.drawRoundedRect(mark, 2, 2);
}

}  // namespace flopwright
