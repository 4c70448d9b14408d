// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

#include "game/play/game.h"
#include "ui/text/qt_text.h"

namespace flopwright {

namespace {

// The element as assistive technologies see it: a notification whose name is its text.
class NotificationAccessible : public QAccessibleWidget {
 public:
  explicit NotificationAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* NotificationFactory(const QString& key, QObject* object) {
  if (key == QLatin1String("flopwright::AnnouncementLabel") && object->isWidgetType())
    return new NotificationAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

bool IsPlay(Control control) {
  switch (control) {
    case Control::StartUp:
    case Control::Deal:
    case Control::CheckOrCall:
    case Control::Raise:
    case Control::Fold:
    case Control::NewGame:
      return true;
    default:
      return false;
  }
}

}  // namespace

AnnouncementLabel::AnnouncementLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(NotificationFactory);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("announcement"));
  setTextFormat(Qt::PlainText);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  QPalette clear = palette();
  clear.setColor(QPalette::WindowText, Qt::transparent);
  setPalette(clear);
  setGeometry(0, 0, 1, 1);
}

Announcer::Announcer(QWidget* window) : QObject(window), element_(new AnnouncementLabel(window)) {
  element_->lower();
  // Shown from the start: a notification is spoken when it is shown again with a new text.
  element_->show();
}

void Announcer::AfterAction(const Game& game, const Action& action, ActionResult result,
                            const QString& extra, bool steps_told) {
  if (result == ActionResult::DisabledButton) {
    events_.Take(game, play::Verbosity::Off);
    // The player asked: the answer comes whatever the verbosity.
    Say(ToQString(play::Refusal(game, action.control)));
    return;
  }
  QString text = ToQString(events_.Take(game, verbosity_, IsPlay(action.control), steps_told));
  if (verbosity_ != play::Verbosity::Off && !extra.isEmpty())
    text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + extra;
  Say(text);
}

void Announcer::SayStep(const play::Event& event) {
  Say(ToQString(events_.Describe(event, verbosity_)));
}

void Announcer::Discard(const Game& game) {
  events_.Take(game, play::Verbosity::Off);
}

void Announcer::Say(const QString& text) {
  if (text.isEmpty()) return;
  pending_ = text;
  if (posted_) return;
  posted_ = true;
  QMetaObject::invokeMethod(this, &Announcer::Show, Qt::QueuedConnection);
}

void Announcer::Show() {
  posted_ = false;
  // Hidden and shown again, so that the same words twice are still a new notification.
  element_->hide();
  element_->setText(pending_);
  element_->show();
  if (QAccessible::isActive()) {
    QAccessibleEvent changed(element_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  ++count_;
  if (voice_) voice_(pending_);
  pending_.clear();
}

}  // namespace flopwright
