// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/focus_ring_style.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace flopwright {

namespace {

QStyle* ApplicationStyleAnew() {
  // A style of the application's kind, for the proxy to own: the controls look as any other.
  QStyle* style = QStyleFactory::create(QApplication::style()->name());
  return style != nullptr ? style : QStyleFactory::create(QStringLiteral("Fusion"));
}

// The part of `rect` (in the control's own coordinates) that no sibling drawn over the
// control hides: the options panel's "Enter" buttons overlap their fields by a pixel.
QRect Uncovered(const QWidget* control, QRect rect) {
  if (control == nullptr || control->parentWidget() == nullptr) return rect;
  const QObjectList& siblings = control->parentWidget()->children();
  const qsizetype at = siblings.indexOf(control);
  for (qsizetype i = at + 1; at >= 0 && i < siblings.size(); ++i) {
    const auto* above = qobject_cast<const QWidget*>(siblings[i]);
    if (above == nullptr || above->isHidden() || above->isWindow()) continue;
    const QRect hidden =
        QRect(above->geometry().topLeft() - control->pos(), above->size()).intersected(rect);
    if (hidden.isEmpty()) continue;
    // A narrow strip along an edge moves that edge of the ring in.
    if (hidden.width() < rect.width() / 4) {
      if (hidden.right() == rect.right())
        rect.setRight(hidden.left() - 1);
      else if (hidden.left() == rect.left())
        rect.setLeft(hidden.right() + 1);
    } else if (hidden.height() < rect.height() / 4) {
      if (hidden.bottom() == rect.bottom())
        rect.setBottom(hidden.top() - 1);
      else if (hidden.top() == rect.top())
        rect.setTop(hidden.bottom() + 1);
    }
  }
  return rect;
}

}  // namespace

FocusRingStyle::FocusRingStyle(QObject* owner) : QProxyStyle(ApplicationStyleAnew()) {
  setParent(owner);
}

bool FocusRingStyle::ShowsRing(const QStyleOption& option) {
  return (option.state & State_HasFocus) != 0 && (option.state & State_KeyboardFocusChange) != 0 &&
         (option.state & State_Enabled) != 0;
}

void FocusRingStyle::PaintRing(QPainter* painter, const QRect& outer) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  const QColor ring = QColor::fromRgba(kRingColor);
  const int w = kRingWidth;
  const QRect r = outer.normalized();
  // Four filled bands, whole logical pixels at every scale.
  painter->fillRect(QRect(r.left(), r.top(), r.width(), w), ring);
  painter->fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), ring);
  painter->fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), ring);
  painter->fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), ring);
  painter->restore();
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  if (element == CE_PushButton && option != nullptr && ShowsRing(*option)) {
    // The edge stays the button's own dark line, not the style's pale one; the ring lies
    // inside it with a line of the face between, or against it where a low button leaves
    // no room above its words (the options panel's "Enter").
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button != nullptr) {
      QStyleOptionButton plain = *button;
      plain.state &= ~State_HasFocus;
      QProxyStyle::drawControl(element, &plain, painter, widget);
      const int room = (option->rect.height() - option->fontMetrics.height()) / 2;
      const int inset = room >= kButtonInset + kRingWidth + 1 ? kButtonInset : 1;
      PaintRing(painter, Uncovered(widget, option->rect).adjusted(inset, inset, -inset, -inset));
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
  if (option == nullptr || !ShowsRing(*option)) return;
  if (element == CE_RadioButton) {
    // Around the item's words, where the style puts its own.
    QRect around = subElementRect(SE_RadioButtonFocusRect, option, widget);
    around = around.adjusted(-1, -1, 1, 1).intersected(option->rect);
    PaintRing(painter, around);
  }
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  // The field's frame itself becomes the ring: the panel's grey outside, the field's white
  // inside.
  if (element == PE_PanelLineEdit && option != nullptr && ShowsRing(*option))
    PaintRing(painter, Uncovered(widget, option->rect));
}

void FocusRingStyle::Apply(QWidget* control) {
  control->setStyle(this);
}

FocusRingOverlay::FocusRingOverlay(QWidget* control) : QWidget(control), control_(control) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  control->installEventFilter(this);
  hide();
}

bool FocusRingOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == control_) {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::Resize:
      case QEvent::EnabledChange: {
        const bool keyboard = control_->window()->testAttribute(Qt::WA_KeyboardFocusChange);
        setGeometry(control_->rect());
        setVisible(control_->hasFocus() && keyboard && control_->isEnabled());
        raise();
        break;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FocusRingOverlay::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  QPainter painter(this);
  FocusRingStyle::PaintRing(&painter, rect());
}

}  // namespace flopwright
