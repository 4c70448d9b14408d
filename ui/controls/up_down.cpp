// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/up_down.h"

#include <QKeyEvent>

namespace flopwright {

UpDownControl::UpDownControl(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(maximum),
      position_(position),
      lower_(new QToolButton(this)),
      raise_(new QToolButton(this)) {
  lower_->setArrowType(Qt::LeftArrow);
  raise_->setArrowType(Qt::RightArrow);
  lower_->setObjectName(QStringLiteral("lower"));
  raise_->setObjectName(QStringLiteral("raise"));
  lower_->setAccessibleName(tr("Lower"));
  raise_->setAccessibleName(tr("Higher"));
  for (QToolButton* button : {lower_, raise_}) button->setFocusPolicy(Qt::NoFocus);
  setFocusPolicy(Qt::TabFocus);
  connect(lower_, &QToolButton::clicked, this, [this] { Step(-1); });
  connect(raise_, &QToolButton::clicked, this, [this] { Step(+1); });
}

void UpDownControl::Step(int delta) {
  const int next = position_ + delta;
  if (next < minimum_ || next > maximum_) return;
  emit stepRequested(next);
}

void UpDownControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int half = width() / 2;
  lower_->setGeometry(0, 0, half, height());
  raise_->setGeometry(half, 0, width() - half, height());
}

void UpDownControl::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Left) {
    lower_->click();
  } else if (event->key() == Qt::Key_Right) {
    raise_->click();
  } else {
    QWidget::keyPressEvent(event);
  }
}

}  // namespace flopwright
