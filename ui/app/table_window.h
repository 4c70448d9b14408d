// SPDX-License-Identifier: GPL-3.0-or-later
// The table window, the program's composition root: it owns the settings, the history, the
// statistics and the game and wires them to the hosts of their parts (the history's dock,
// the statistics window, the hands for trackers, speech, the options panel, the View menu).
// It is the game's TableView for the boxes and the panel, and paints the table (its labels,
// buttons, cards, bets layer and hints) from the game's frames through the play-back.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/history/history_text.h"
#include "game/history/play_fan_out.h"
#include "game/history/statistics.h"
#include "game/play/game.h"
#include "game/ports/action.h"
#include "game/ports/table_view.h"
#include "game/presentation/table_frame.h"
#include "game/valuation/chance.h"
#include "settings/hand_history_files.h"
#include "settings/settings_file.h"
#include "settings/statistics_file.h"
#include "ui/controls/panel_host.h"
#include "ui/controls/view_menu.h"
#include "ui/history/history_host.h"
#include "ui/history/tracker_host.h"
#include "ui/settings/speech_settings.h"
#include "ui/settings/window_settings.h"
#include "ui/speech/speech_host.h"
#include "ui/statistics/statistics_host.h"
#include "ui/table/playback.h"
#include "ui/table/table_buttons.h"
#include "ui/table/table_canvas.h"
#include "ui/table/table_pictures.h"

class QAction;
class QTimer;
class QLineEdit;
class QShortcut;

namespace flopwright {

class Announcer;
class BetsLayer;
class FocusRingStyle;
class HistoryDock;
class HistoryWindow;
class OptionsPanel;
class RulesWindow;
class StatisticsWindow;
class HandMarks;
class HandHints;
class TableLabels;
class ChanceWorker;
class Voice;

// The wall clock in whole seconds, the seed of "New game" and of start-up.
uint32_t SecondsSinceEpoch();

class TableWindow : public QMainWindow, public TableView, public FrameView {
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
  OptionsPanel* panel() { return panel_host_->panel(); }
  QPushButton* button(Button which) const { return buttons_->button(which); }
  QLabel* label(Label which) const;
  QAction* menuCommand(int index) const { return menu_commands_[static_cast<size_t>(index)]; }

  // The rules window shown by "About", built the first time it is needed.
  RulesWindow* rulesWindow();

  // The hand history of the run, and its window beside the table (made on first use).
  const play::HistoryText& history() const { return history_; }
  HistoryWindow* historyWindow() { return history_host_->window(); }
  // The dock that holds it (made with it).
  HistoryDock* historyDock() { return history_host_->dock(); }
  // Shows the history docked beside the table (or floating where it was floated), keeping
  // the focus where it is; the History command and H show and hide it. Either is kept in
  // the settings file for the next start.
  void ShowHistory() { history_host_->Show(); }
  void HideHistory() { history_host_->Hide(); }
  void ToggleHistory() { history_host_->Toggle(); }

  // How a click is shown: at once, or step by step at a pace (the View menu; kept in the
  // settings file). SetPace alone writes nothing: the tests play at Instant.
  Playback* playback() const { return playback_; }
  void SetPace(Pace pace);
  QAction* paceCommand(Pace pace) const {
    return viewCommand(ChoiceFor(WindowKey::Pace, static_cast<int32_t>(pace)));
  }
  // The bets, button and street drawn beside the table (the View menu's "Bets on the
  // table"). SetBetsShown alone writes nothing.
  BetsLayer* betsLayer() const { return bets_layer_; }
  void SetBetsShown(bool shown);
  QAction* betsCommand() const { return viewCommand(ViewOption::Bets); }
  // The View menu's items, built from its table.
  QAction* viewCommand(ViewOption option) const { return view_menu_->command(option); }
  const WindowSettings& windowSettings() const { return window_settings_; }

  // The run's finished hands as trackers import them: exported to a file (in a box how
  // many), and each written into the hand-histories folder as it ends (kept in the settings).
  const play::TrackerExport& trackerExport() const { return tracker_.hands(); }
  bool ExportForTrackers(const QString& path) { return tracker_.Export(path); }
  void SetTrackerFolder(bool on);
  const HandHistoryFolder& handHistoryFolder() const { return tracker_.folder(); }

  // The statistics of this game and of all games, and their window (made on first use).
  // The hands of all games go to their file a few seconds after the first one unwritten
  // (one sync for all that end meanwhile), and before the window shows them, at a reset
  // and when this window goes.
  const stats::Statistics& statistics() const { return statistics_.statistics(); }
  AllTimeStatistics& allTimeStatistics() { return statistics_.allTime(); }
  QTimer* statisticsWriteTimer() const { return statistics_.writeTimer(); }
  void WriteStatistics() { statistics_.Write(); }
  StatisticsWindow* statisticsWindow() { return statistics_.window(this); }
  void ShowStatistics() { statistics_.Show(this); }
  QAction* statisticsCommand() const { return statistics_command_; }

  // Beside the table, from the flop on: the name of your best hand (shown unless turned
  // off in the View menu) and, when asked for, marks above its five cards.
  QLabel* yourHandLabel() const;
  QAction* nameHandCommand() const { return viewCommand(ViewOption::NameHand); }
  QAction* pickOutCommand() const { return viewCommand(ViewOption::PickOut); }
  // Made the first time the five cards are picked out.
  HandMarks* handMarks() const;
  // The chance to win against the seats still in, on demand (View menu, W): worked out by
  // a worker made the first time it is asked for.
  QLabel* chanceLabel() const;
  QAction* chanceCommand() const { return viewCommand(ViewOption::Chance); }
  ChanceWorker* chanceWorker() const;

  // What the table says to screen readers (and aloud, when asked) after each click.
  Announcer* announcer() const { return speech_->announcer(); }
  Voice* voice() const { return speech_->voice(); }
  SpeechSettings speech() const { return window_settings_.speech(); }

  // Draws the whole table anew, as a forced refresh of the window does.
  void Refresh();

  // What the widgets show now, read back for the window's tests: a label's or field's
  // text, a radio group's chosen item (-1 for none). The game never reads them.
  std::string ShownText(Label field) const;
  int ShownItem(RadioGroup group) const;

  // The frame on the table now.
  const TableFrame& shownFrame() const { return shown_; }

  // FrameView: a frame of a click, played back at the pace; outside a click, painted now.
  void ShowFrame(const TableFrame& frame) override;
  bool StepsWanted() const override { return !playback_->AtOnce(); }

  // TableView. The table itself (its labels, buttons and cards) is painted from the frames:
  // its writes here show nothing; those of the options panel show at once.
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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void BuildStatisticsCommand();
  // The hand's name, marks and chance of the frame on the table.
  void ShowPracticeHints();
  // The game's own files, which no file the player names may replace.
  std::vector<OwnFile> OwnFiles() const {
    return {{settings_.Path(), "settings file"}, {statistics_.Path(), "statistics file"}};
  }
  // The history's dock, its keys and its place, with what it asks of the window.
  void BuildHistoryHost();
  // The View menu from its table: the pace of the play-back, the bets on the table and
  // the hints about your hand; a kept value put in force, and the one in force now.
  void BuildViewMenu();
  void ApplyView(WindowKey key, int32_t value);
  int32_t ViewValueInForce(WindowKey key) const;
  // The play-back, and a frame painted on the table: only what differs from the one shown.
  void BuildPlayback();
  // Ends a play-back running now (the end shown at once) and says whether one was.
  bool FinishPlayback();
  void PaintFrame(const TableFrame& frame);
  // The boxes of a click, shown once its final frame is on the table.
  void ShowDueBoxes();
  // The history's dock shows the lines the table has shown.
  void ShowHistoryLines();
  // What follows every click once the table shows its end.
  void AfterClick();
  void ApplyLabelText(Label which, std::string_view text);
  void ApplyButtonEnabled(Button which, bool enabled);
  void BuildButtons();
  void BuildShortcuts();
  // After each performed action: the focus where a player without sight expects it, and
  // the announcement of what happened.
  void AfterAction(const Action& action, ActionResult result, bool steps_told = false);
  // Performs what the player did; a failed settings write ends it with the error box.
  void Run(const Action& action);
  // A table key (D, C, R, F): the click as Run makes it, from the keyboard.
  void RunOnKey(QShortcut* key, Control control);
  // Keyboard focus to the table's first enabled button; with none enabled the window keeps
  // it, where the shortcuts still hear the keys.
  // `reason` ShortcutFocusReason when a key moved it: the focus ring then shows, as it does
  // after Tab.
  void FocusTable(Qt::FocusReason reason = Qt::OtherFocusReason);
  // Focus never stays in a widget that is hidden: keys typed there would vanish into it.
  void KeepFocusVisible();

  // Declared before the game that keeps references to them.
  Clock clock_;
  SettingsFile settings_;
  // The window's own keys ([View], [Speech]) ride on start-up's one read of the file.
  WindowSettings window_settings_{settings_};
  play::HistoryText history_;
  // The hands are dealt at the window's clock, which the tests fix.
  WallHandClock hand_clock_{[this] { return int64_t{clock_()} * 1000; }};
  // This game's figures and all games', and their window.
  StatisticsHost statistics_;
  // The hands for trackers; an export never writes over the game's own files.
  TrackerHost tracker_{this, window_settings_, OwnFiles(),
                       [this](std::string_view text) { ShowError(text); }};
  play::FanOut listeners_;
  Game game_;
  Playback* playback_ = nullptr;
  BetsLayer* bets_layer_ = nullptr;
  ViewMenu* view_menu_ = nullptr;
  // The frame on the table.
  TableFrame shown_;
  // The boxes a click showed, waiting for its final frame (title, text).
  std::vector<std::pair<std::string, std::string>> due_boxes_;
  // After a Deal the focus goes to the table, for the reason the Deal was made with: a
  // table key's (ShortcutFocusReason) shows the focus ring.
  std::optional<Qt::FocusReason> focus_table_after_;
  // The click being run came from a table key.
  bool keyed_click_ = false;
  // The click whose announcement waits for the table to show its end, and whether a
  // play-back said its steps.
  std::optional<std::pair<Action, ActionResult>> announcement_due_;
  bool steps_said_ = false;
  // The table's controls' style, with a focus ring that shows on every background.
  FocusRingStyle* focus_style_ = nullptr;
  TableCanvas* canvas_ = nullptr;
  // The options panel, built when first shown.
  PanelHost* panel_host_ = nullptr;
  RulesWindow* rules_window_ = nullptr;
  QAction* statistics_command_ = nullptr;
  // The table's labels, and the hints about your hand beside them.
  std::unique_ptr<TableLabels> table_labels_;
  HandHints* hints_ = nullptr;
  // The history's window and dock.
  HistoryHost* history_host_ = nullptr;
  // The announcer, its voice and the keys of speech.
  SpeechHost* speech_ = nullptr;
  // The four action buttons.
  TableButtons* buttons_ = nullptr;
  std::array<QAction*, 4> menu_commands_{};
};

}  // namespace flopwright
