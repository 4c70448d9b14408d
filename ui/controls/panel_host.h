// SPDX-License-Identifier: GPL-3.0-or-later
// The options panel as the table window hosts it: built the first time it is shown, from
// the controls as the game holds them and the limits the game wrote until then; the
// game's writes to it shown, and what the player does in it run as the game's actions.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <string_view>

#include "game/play/game.h"
#include "game/ports/action.h"
#include "game/ports/table_view.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace flopwright {

class FocusRingStyle;
class OptionsPanel;
class RadioGroupBox;

class PanelHost : public QObject {
  Q_OBJECT

 public:
  using Run = std::function<void(const Action&)>;

  // The panel is built on `table`, its controls in `style`; `run` performs what the player
  // did in it.
  PanelHost(QWidget* table, const Game& game, FocusRingStyle* style, Run run);

  bool Built() const { return panel_ != nullptr; }
  OptionsPanel* panel();
  // The panel's limit labels, once built.
  QLabel* label(Label which) const;

  // The game's writes (for the panel's labels and fields only).
  void SetText(Label which, std::string_view text);
  void SelectItem(RadioGroup group, int item);
  void SetSpinPosition(int position);
  void SetVisible(bool visible);
  // Escape: the panel closed, as its Close button closes it, when it is shown.
  void CloseWhenShown();

  // What it shows now (before it is built, what it will show).
  std::string ShownText(Label field) const;
  int ShownItem(RadioGroup group) const;

 private:
  void Build();
  template <typename Sender, typename Signal>
  void RunOn(Sender* sender, Signal signal, Control control) {
    connect(sender, signal, this, [this, control] { run_({control}); });
  }
  QLineEdit* EditField(Label field) const;
  RadioGroupBox* Group(RadioGroup group) const;

  QWidget* table_;
  const Game& game_;
  FocusRingStyle* style_;
  Run run_;
  OptionsPanel* panel_ = nullptr;
  // The two limit labels while the panel has not been built.
  std::string small_bet_, big_bet_;
};

}  // namespace flopwright
