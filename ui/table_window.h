// SPDX-License-Identifier: GPL-3.0-or-later
// The table window: the drawn table with its labels and the four action buttons, the
// menu bar, the options panel; it owns the game and is the game's TableView.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/action.h"
#include "game/game.h"
#include "game/history_text.h"
#include "game/play_fanout.h"
#include "game/table_view.h"
#include "settings/settings_file.h"
#include "ui/speech_settings.h"
#include "ui/table_pictures.h"

class QAction;
class QLineEdit;

namespace flopwright {

class Announcer;
class Voice;
class HistoryWindow;
class OptionsPanel;
class TableCanvas;
class RulesWindow;

// The wall clock in whole seconds, the seed of "New game" and of start-up.
uint32_t SecondsSinceEpoch();

class TableWindow : public QMainWindow, public TableView {
  Q_OBJECT

 public:
  using Clock = std::function<uint32_t()>;

  // Builds the window and runs the game's start-up, which deals the first hand. A failed
  // write of the settings file escapes as SettingsWriteError.
  explicit TableWindow(Clock clock = SecondsSinceEpoch, QWidget* parent = nullptr);
  ~TableWindow() override;

  Game& game() { return game_; }
  TableCanvas* canvas() const { return canvas_; }
  // The options panel, built here if it has not been shown yet.
  OptionsPanel* panel();
  QPushButton* button(Button which) const { return buttons_[static_cast<size_t>(which)]; }
  QLabel* label(Label which) const;
  QAction* menuCommand(int index) const { return menu_commands_[static_cast<size_t>(index)]; }

  // The rules window shown by "About", built the first time it is needed.
  RulesWindow* rulesWindow();

  // The hand history of the run, and its window beside the table (made on first use).
  const play::HistoryText& history() const { return history_; }
  HistoryWindow* historyWindow();
  void ShowHistory();

  // What the table says to screen readers (and aloud, when asked) after each click.
  Announcer* announcer() const { return announcer_; }
  Voice* voice() const { return voice_; }
  const SpeechSettings& speech() const { return store_.speech(); }

  // Draws the whole table anew, as a forced refresh of the window does.
  void Refresh();

  // What the widgets show now, read back for the window's tests: a label's or field's
  // text, a radio group's chosen item (-1 for none). The game never reads them.
  std::string ShownText(Label field) const;
  int ShownItem(RadioGroup group) const;

  // TableView.
  void SetLabelText(Label which, std::string_view text) override;
  void SetLabelColor(Label which, LabelColor color) override;
  void SetButtonEnabled(Button which, bool enabled) override;
  void SetButtonCaption(Button which, std::string_view caption) override;
  void SelectItem(RadioGroup group, int item) override;
  void SetSpinPosition(int position) override;
  void SetPanelVisible(bool visible) override;
  void PaintBackground(int32_t choice) override;
  void DrawCard(int x, int y, int32_t picture) override;
  void ClearCardArea(CardArea area) override;
  void ShowMessage(std::string_view title, std::string_view text) override;
  bool Ask(std::string_view title, std::string_view text) override;
  void ShowError(std::string_view text) override;
  void ShowRulesWindow() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenu();
  void BuildLabels();
  void BuildButtons();
  // Built when first shown, from the values the game gave it until then.
  void BuildPanel();
  void BuildShortcuts();
  // The announcer, the keys that speak the state and the speech settings' keys.
  void BuildSpeech();
  // After each performed action: the focus where a player without sight expects it, and
  // the announcement of what happened.
  void AfterAction(const Action& action, ActionResult result);
  // The speech settings read at start-up put in force; a change kept in the file.
  void ApplySpeech();
  bool KeepSpeech(const SpeechSettings& speech);
  // Performs what the player did; a failed settings write ends it with the error box.
  void Run(const Action& action);
  template <typename Sender, typename Signal>
  void RunOn(Sender* sender, Signal signal, Control control) {
    connect(sender, signal, this, [this, control] { Run({control}); });
  }
  // The Check/Call and Raise tooltips tell what the click costs now.
  void ShowCosts();
  // Keyboard focus to the table's first enabled button; with none enabled the window keeps
  // it, where the shortcuts still hear the keys.
  void FocusTable();
  // Focus never stays in a widget that is hidden: keys typed there would vanish into it.
  void KeepFocusVisible();
  QLineEdit* EditField(Label field) const;
  class RadioGroupBox* Group(RadioGroup group) const;

  // The panel's two limit labels while it has not been built; its controls are built
  // from the game's state.
  struct UnbuiltLabels {
    std::string small_bet, big_bet;
  };
  std::string* UnbuiltPanelText(Label which);

  // Declared before the game that keeps references to them.
  Clock clock_;
  SettingsFile settings_;
  WindowSettingsStore store_{settings_};
  play::HistoryText history_;
  play::PlayFanOut listeners_;
  Game game_;
  TableCanvas* canvas_ = nullptr;
  OptionsPanel* panel_ = nullptr;
  RulesWindow* rules_window_ = nullptr;
  HistoryWindow* history_window_ = nullptr;
  Announcer* announcer_ = nullptr;
  Voice* voice_ = nullptr;
  UnbuiltLabels unbuilt_labels_;
  std::array<QLabel*, kLabelCount> labels_{};
  std::array<QPushButton*, kButtonCount> buttons_{};
  std::array<QAction*, 4> menu_commands_{};
};

}  // namespace flopwright
