// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table/table_buttons.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "game/state/decimal.h"
#include "ui/controls/focus_ring_style.h"
#include "ui/table/table_labels.h"
#include "ui/text/qt_text.h"
#include "ui/text/table_font.h"

namespace flopwright {

namespace {

constexpr int kButtonTop = 408;
constexpr QSize kButtonSize(57, 25);

}  // namespace

TableButtons::TableButtons(QWidget* table, FocusRingStyle* style, Hooks hooks)
    : QObject(table), table_(table), hooks_(std::move(hooks)) {
  for (size_t i = 0; i < kActionButtons.size(); ++i) {
    const ActionButton& look = kActionButtons[i];
    auto* button = new QPushButton(tr(look.caption), table);
    button->setObjectName(QString::fromLatin1(kButtonNames[i].data()));
    button->setGeometry(QRect(QPoint(look.left, kButtonTop), kButtonSize));
    button->setToolTip(tr(look.tooltip));
    button->setAccessibleDescription(tr(look.tooltip));
    button->setAutoDefault(false);
    // Return presses the focused button, as Space does.
    button->installEventFilter(this);
    style->Apply(button);
    buttons_[i] = button;
  }
  for (size_t i = 0; i < kButtonCount; ++i)
    connect(buttons_[i], &QPushButton::clicked, this,
            [this, control = kActionButtons[i].control] { hooks_.clicked(control); });
  for (size_t i = 1; i < kButtonCount; ++i) QWidget::setTabOrder(buttons_[i - 1], buttons_[i]);
}

QPushButton* TableButtons::FirstEnabled() const {
  for (QPushButton* candidate : buttons_)
    if (candidate->isEnabled()) return candidate;
  return nullptr;
}

bool TableButtons::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !hooks_.held()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto* pressed = qobject_cast<QPushButton*>(watched);
    if (enter && plain && pressed != nullptr &&
        std::find(buttons_.begin(), buttons_.end(), pressed) != buttons_.end()) {
      if (pressed->isEnabled()) pressed->click();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void TableButtons::ShowCosts(const Game& game) {
  const auto chips = [](int32_t n) { return ToQString(ChipsText(n)); };
  const ControlState& controls = game.controls();
  const bool in_play = controls.Enabled(Button::CheckOrCall);
  const int32_t call = game.CallCost();
  const int32_t raise = game.RaiseCost();
  const QString stay = !in_play   ? tr(kActionButtons[1].tooltip)
                       : call > 0 ? tr("Call %1 (C)").arg(chips(call))
                                  : tr("Check: nothing to pay (C)");
  const QString bet = controls.Enabled(Button::Raise) && raise > 0
                          ? tr("Raise %1 (R)").arg(chips(raise))
                          : tr(kActionButtons[2].tooltip);
  // Only the tooltips: the accessible descriptions are the buttons' fixed ones, which
  // other programs read by name.
  button(Button::CheckOrCall)->setToolTip(stay);
  button(Button::Raise)->setToolTip(bet);
  // Once the game is over the Deal button says what starts another.
  button(Button::Deal)
      ->setToolTip(controls.GameOver() ? tr("The game is over: New game (Alt+N) starts another")
                                       : tr(kActionButtons[0].tooltip));
  ShowWhatStartsAnother(controls.GameOver());
}

void TableButtons::ShowWhatStartsAnother(bool game_over) {
  if (!game_over) {
    if (game_over_line_ != nullptr) game_over_line_->hide();
    return;
  }
  // The window's own, not the game's: the result line itself stays as the game writes it.
  if (game_over_line_ == nullptr) {
    game_over_line_ =
        TableLabel(table_, QStringLiteral("gameover"), tr("New game (Alt+N) starts another"),
                   kGameOverPlace, TableFont(11), nullptr);
    game_over_line_->setAccessibleName(tr("The game is over"));
  }
  game_over_line_->show();
}

}  // namespace flopwright
