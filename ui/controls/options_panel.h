// SPDX-License-Identifier: GPL-3.0-or-later
// The options panel of the table window: initial cash and winning target with their
// "Enter" buttons, card back, AI level, betting limits, background and "Close". It is
// not modal; the table window connects its controls to the game's handlers.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "ui/controls/radio_group.h"
#include "ui/controls/up_down.h"

namespace flopwright {

// The items of the radio groups "Levels", "background" and "cardbacks", in RadioGroup order.
inline constexpr std::array<int, 3> kRadioItemCounts = {4, 4, 2};

class OptionsPanel : public QFrame {
  Q_OBJECT

 public:
  explicit OptionsPanel(QWidget* parent);

  QLineEdit* MoneyField() const { return money_; }
  QLineEdit* UntilField() const { return until_; }
  QPushButton* EnterButton() const { return enter_; }
  QPushButton* UnenterButton() const { return unenter_; }
  QPushButton* CloseButton() const { return close_; }
  QLabel* SmallBetLabel() const { return small_bet_label_; }
  QLabel* BigBetLabel() const { return big_bet_label_; }
  UpDownControl* BetSpin() const { return up_down_; }
  RadioGroupBox* CardBacks() const { return cardbacks_; }
  RadioGroupBox* Levels() const { return levels_; }
  RadioGroupBox* Background() const { return background_; }

 private:
  QLineEdit* money_;
  QLineEdit* until_;
  QPushButton* enter_;
  QPushButton* unenter_;
  QPushButton* close_;
  QLabel* small_bet_label_;
  QLabel* big_bet_label_;
  UpDownControl* up_down_;
  RadioGroupBox* cardbacks_;
  RadioGroupBox* levels_;
  RadioGroupBox* background_;
};

}  // namespace flopwright
