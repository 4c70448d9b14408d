// SPDX-License-Identifier: GPL-3.0-or-later
// The table's four action buttons: their look and place, their keys, their tooltips that
// tell what a click costs now, and the line under the result that says what starts another
// game once one is over. Return presses the focused button, as Space does.
#pragma once

#include <QObject>
#include <QPushButton>
#include <array>
#include <functional>

#include "game/play/game.h"
#include "game/ports/action.h"
#include "game/ports/table_view.h"
#include "ui/controls/table_keys.h"

class QLabel;
class QWidget;

namespace flopwright {

class FocusRingStyle;

struct ActionButton {
  const char* caption;
  int left;
  TableKey key;
  const char* tooltip;
  Control control;
};
// In Button's order.
inline constexpr std::array<ActionButton, kButtonCount> kActionButtons = {{
    {"Deal", 16, TableKey::Deal, "Deal the next hand (D)", Control::Deal},
    {"Check", 72, TableKey::CheckOrCall, "Check, or call a raise (C)", Control::CheckOrCall},
    {"Raise", 128, TableKey::Raise, "Raise (R)", Control::Raise},
    {"Fold", 184, TableKey::Fold, "Fold (F)", Control::Fold},
}};

class TableButtons : public QObject {
  Q_OBJECT

 public:
  struct Hooks {
    // A button clicked: its control.
    std::function<void(Control)> clicked;
    // Whether Return is to be left to the window (a play-back is shown).
    std::function<bool()> held;
  };

  TableButtons(QWidget* table, FocusRingStyle* style, Hooks hooks);

  QPushButton* button(Button which) const { return buttons_[static_cast<size_t>(which)]; }
  // The first enabled button in the Tab order; none when all are disabled.
  QPushButton* FirstEnabled() const;
  // The Check/Call and Raise tooltips tell what the click costs now; once the game is over
  // the Deal button and the line under the result say what starts another.
  void ShowCosts(const Game& game);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowWhatStartsAnother(bool game_over);

  QWidget* table_;
  Hooks hooks_;
  std::array<QPushButton*, kButtonCount> buttons_{};
  // Made at the first end of a game.
  QLabel* game_over_line_ = nullptr;
};

}  // namespace flopwright
