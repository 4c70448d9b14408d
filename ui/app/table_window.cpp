// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/table_window.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QWindowStateChangeEvent>
#include <exception>

#include "game/valuation/hand_hint.h"
#include "ui/controls/focus_ring_style.h"
#include "ui/controls/options_panel.h"
#include "ui/controls/panel_host.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/rules_window.h"
#include "ui/controls/table_keys.h"
#include "ui/controls/view_menu.h"
#include "ui/hints/chance_worker.h"
#include "ui/hints/hand_hints.h"
#include "ui/hints/hand_marks.h"
#include "ui/history/history_dock.h"
#include "ui/history/history_host.h"
#include "ui/history/history_window.h"
#include "ui/history/tracker_host.h"
#include "ui/speech/announcer.h"
#include "ui/speech/speech_host.h"
#include "ui/statistics/statistics_host.h"
#include "ui/statistics/statistics_window.h"
#include "ui/table/bets_layer.h"
#include "ui/table/table_buttons.h"
#include "ui/table/table_canvas.h"
#include "ui/table/table_labels.h"
#include "ui/text/message_box.h"
#include "ui/text/qt_text.h"
#include "ui/text/table_font.h"

namespace flopwright {

namespace {

const QString& kTitle = kApplicationTitle;

}  // namespace

uint32_t SecondsSinceEpoch() {
  return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}

TableWindow::TableWindow(Clock clock, QWidget* parent)
    : QMainWindow(parent),
      clock_(std::move(clock)),
      settings_(SettingsFile::DefaultPath()),
      statistics_(AllTimeStatistics::DefaultPath()),
      game_(*this, window_settings_) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kTitle);
  // A system menu and a minimise box, no maximise box; the border stays resizable.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(TableFont(11));
  focus_style_ = new FocusRingStyle(this);

  canvas_ = new TableCanvas(this);
  canvas_->setObjectName(QStringLiteral("table"));
  canvas_->setAccessibleName(tr("Table"));
  // The cards the table shows now: during a play-back, those of its step.
  canvas_->SetDescribe([this] { return DescribeCards(shown_.cards); });
  setCentralWidget(canvas_);

  BuildMenu();
  BuildStatisticsCommand();
  BuildViewMenu();
  // Under the labels and buttons, which are made after it.
  bets_layer_ = new BetsLayer(canvas_);
  table_labels_ = std::make_unique<TableLabels>(canvas_);
  hints_ = new HandHints(canvas_, table_labels_->White());
  BuildButtons();
  panel_host_ =
      new PanelHost(canvas_, game_, focus_style_, [this](const Action& action) { Run(action); });
  // The table as built, empty and white (the result line yellow), the buttons enabled with
  // their first captions: the first frame paints only what differs from it.
  shown_.color[static_cast<size_t>(Label::Result)] = LabelColor::Yellow;
  for (size_t i = 0; i < kButtonCount; ++i) shown_.buttons[i] = {kActionButtons[i].caption, true};
  BuildShortcuts();
  speech_ = new SpeechHost(this, game_, history_, window_settings_,
                           [this](std::string_view text) { ShowError(text); });

  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  // Window managers that ignore the missing maximise box (Openbox) still keep to a maximum
  // size: maximised, the window stays the table's size instead of framing it in black. The
  // border still resizes it down.
  setMaximumSize(size());
  if (QScreen* where = screen()) {
    move(where->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }

  listeners_.Add(&history_);
  listeners_.Add(&tracker_.hands());
  listeners_.Add(&statistics_.statistics());
  // The window's hands carry the time they were dealt.
  game_.SetHandClock(&hand_clock_);
  listeners_.Add(&announcer()->events());
  BuildPlayback();
  game_.SetPlayListener(&listeners_);
  game_.SetFrameView(this);
  // A click played back shows its lines with its steps; the others show as they come.
  history_.SetLineAdded([this](const play::HistoryLine&) { ShowHistoryLines(); });
  BuildHistoryHost();
  // Temporary files of writes that a kill or a power cut stopped go before the first write.
  settings_.RemoveStrayTemporaryFiles();
  statistics_.RemoveStrayTemporaryFiles();
  const Action start_up{Control::StartUp, clock_()};
  const ActionResult started = Perform(game_, start_up);
  // Start-up read the window's own keys with the rest.
  for (const ViewOptionInfo& item : kViewOptions)
    if (item.kept_in) ApplyView(*item.kept_in, window_settings_.Value(*item.kept_in));
  table_labels_->SizeUnwritten();
  // The history as it was left; made only then, so a start without it builds none of it.
  history_host_->ShowAsLeft();
  speech_->Apply();
  AfterClick();
  AfterAction(start_up, started);
}

TableWindow::~TableWindow() {
  // Every hand played goes to the file with the statistics host, a member.
  // A play-back cut short by the window's end leaves no filter behind.
  qApp->removeEventFilter(this);
  // The widgets go before the members they show and call: the canvas draws and describes
  // from the game, the panel and the buttons perform on it, the history window reads the
  // history. Left to QObject, they would outlive those members by a moment.
  delete history_host_;
  delete rules_window_;
  delete takeCentralWidget();
}

void TableWindow::BuildMenu() {
  struct Command {
    const char* text;
    Control control;
  };
  constexpr Command kCommands[] = {
      {kMenuCaptions[0].data(), Control::NewGame},
      {kMenuCaptions[1].data(), Control::Options},
      {kMenuCaptions[2].data(), Control::About},
  };
  for (size_t i = 0; i < std::size(kCommands); ++i) {
    QAction* action = menuBar()->addAction(tr(kCommands[i].text));
    const std::string_view name = InfoOf(kCommands[i].control).object_name;
    action->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    // "New game" seeds the generator from the clock at the moment of the click.
    connect(action, &QAction::triggered, this, [this, control = kCommands[i].control] {
      Run({control, clock_()});
    });
    menu_commands_[i] = action;
  }
  // The history is the window's own: it changes nothing in the game.
  QAction* history = menuBar()->addAction(ToQString(kMenuCaptions[3]));
  history->setObjectName(QStringLiteral("History"));
  history->setShortcut(SequenceOf(TableKey::History));
  connect(history, &QAction::triggered, this, &TableWindow::ToggleHistory);
  menu_commands_[3] = history;
}

void TableWindow::BuildStatisticsCommand() {
  // Like the history, it changes nothing in the game.
  statistics_command_ = menuBar()->addAction(ToQString(kMenuCaptions[4]));
  statistics_command_->setObjectName(QStringLiteral("Statistics"));
  statistics_command_->setShortcut(SequenceOf(TableKey::Statistics));
  connect(statistics_command_, &QAction::triggered, this, [this] { statistics_.Show(this); });
}

void TableWindow::ShowPracticeHints() {
  hints_->Show(shown_, nameHandCommand()->isChecked(), pickOutCommand()->isChecked(),
               chanceCommand()->isChecked());
}

void TableWindow::SetTrackerFolder(bool on) {
  tracker_.SetFolder(on);
  history_host_->ShowTrackerFolder(window_settings_.tracker_folder());
}

QLabel* TableWindow::yourHandLabel() const {
  return hints_->yourHandLabel();
}
HandMarks* TableWindow::handMarks() const {
  return hints_->handMarks();
}
QLabel* TableWindow::chanceLabel() const {
  return hints_->chanceLabel();
}
ChanceWorker* TableWindow::chanceWorker() const {
  return hints_->chanceWorker();
}

void TableWindow::BuildButtons() {
  buttons_ = new TableButtons(
      canvas_, focus_style_,
      {[this](Control control) { Run({control}); }, [this] { return playback_->Running(); }});
}

void TableWindow::BuildShortcuts() {
  // Exactly a click: nothing while the button is disabled.
  for (const ActionButton& look : kActionButtons)
    RunOnKey(new QShortcut(SequenceOf(look.key), this), look.control);
  auto* escape = new QShortcut(SequenceOf(TableKey::CloseOptions), this);
  connect(escape, &QShortcut::activated, this, [this] { panel_host_->CloseWhenShown(); });
}

void TableWindow::RunOnKey(QShortcut* key, Control control) {
  connect(key, &QShortcut::activated, this, [this, control] {
    keyed_click_ = true;
    Run({control});
    keyed_click_ = false;
  });
}

void TableWindow::Run(const Action& action) {
  // During a play-back a key or a click shows its end, and does nothing else: the player
  // never acts on a table not yet shown.
  if (playback_->Running()) {
    playback_->Finish();
    return;
  }
  playback_->Begin(history_.size(), !isVisible());
  try {
    const ActionResult result = Perform(game_, action);
    // After a Deal the keys go to the first button of the new hand.
    if (result == ActionResult::Performed && action.control == Control::Deal) {
      focus_table_after_ = keyed_click_ ? Qt::ShortcutFocusReason : Qt::OtherFocusReason;
    }
    // Said once the table shows the click's end; a play-back says its steps as it goes.
    announcement_due_ = std::pair{action, result};
  } catch (const SettingsWriteError& error) {
    announcement_due_.reset();
    announcer()->Discard(game_);
    ShowError(error.what());
  } catch (const std::exception& error) {
    // Nothing else is expected to escape the game; an event handler must not let it out.
    announcement_due_.reset();
    announcer()->Discard(game_);
    ShowError(error.what());
  }
  if (!playback_->Running()) {
    ShowDueBoxes();
    AfterClick();
  }
}

void TableWindow::AfterAction(const Action& action, ActionResult result, bool steps_told) {
  const Control control = action.control;
  if (result == ActionResult::Performed && control != Control::StartUp) {
    // A new hand or game puts the focus on its first enabled button, and so does any
    // click that left it nowhere or on a button that turned disabled.
    QWidget* focused = focusWidget();
    if (control == Control::Deal || control == Control::NewGame || focused == nullptr ||
        !focused->isEnabled())
      FocusTable();
  }
  speech_->AfterAction(action, result, panel_host_->Built(), steps_told);
}

void TableWindow::AfterClick() {
  buttons_->ShowCosts(game_);
  if (focus_table_after_) {
    FocusTable(*focus_table_after_);
    focus_table_after_.reset();
  }
  if (announcement_due_) {
    const auto [action, result] = *announcement_due_;
    announcement_due_.reset();
    AfterAction(action, result, steps_said_ && playback_->ShowedEveryStep());
  }
  steps_said_ = false;
  // A new game starts its figures afresh before any hand of it ends.
  statistics_.RefreshIfShown();
  KeepFocusVisible();
}

bool TableWindow::FinishPlayback() {
  if (!playback_->Running()) return false;
  playback_->Finish();
  return true;
}

void TableWindow::BuildViewMenu() {
  ViewMenu::Hooks hooks;
  hooks.finish_playback = [this] { return FinishPlayback(); };
  hooks.in_force = [this](WindowKey key) { return ViewValueInForce(key); };
  hooks.apply = [this](WindowKey key, int32_t value) { ApplyView(key, value); };
  hooks.hints_changed = [this] { ShowPracticeHints(); };
  hooks.show_error = [this](std::string_view text) { ShowError(text); };
  view_menu_ = new ViewMenu(menuBar(), window_settings_, std::move(hooks), this);
}

int32_t TableWindow::ViewValueInForce(WindowKey key) const {
  if (key == WindowKey::Pace) return static_cast<int32_t>(playback_->pace());
  return bets_layer_->BetsShown() ? 1 : 0;
}

void TableWindow::ApplyView(WindowKey key, int32_t value) {
  if (key == WindowKey::Pace)
    SetPace(static_cast<Pace>(value));
  else
    SetBetsShown(value != 0);
}

void TableWindow::SetPace(Pace pace) {
  if (playback_->Running()) playback_->Finish();
  playback_->SetPace(pace);
  view_menu_->Check(WindowKey::Pace, static_cast<int32_t>(pace));
}

void TableWindow::SetBetsShown(bool shown) {
  bets_layer_->SetBetsShown(shown);
  view_menu_->Check(WindowKey::Bets, shown ? 1 : 0);
}

void TableWindow::BuildPlayback() {
  playback_ = new Playback({[this](const TableFrame& frame) { PaintFrame(frame); },
                            [this] {
                              qApp->removeEventFilter(this);
                              // The steps took the focus off the buttons they disabled.
                              if (focusWidget() == nullptr) FocusTable();
                              ShowDueBoxes();
                              AfterClick();
                            },
                            [this] { ShowHistoryLines(); }},
                           this);
}

void TableWindow::ShowHistoryLines() {
  history_host_->ShowLines(playback_->LinesShown());
}

void TableWindow::ShowFrame(const TableFrame& frame) {
  // The history hears each event before the frame that shows it: its lines are in.
  playback_->Add(frame, history_.size());
  // Any key or click in the window from now on ends the play-back.
  if (playback_->Running()) qApp->installEventFilter(this);
}

void TableWindow::PaintFrame(const TableFrame& frame) {
  for (int i = 0; i < kTableLabelCount; ++i) {
    const Label which = static_cast<Label>(i);
    if (frame.Text(which) != shown_.Text(which)) ApplyLabelText(which, frame.Text(which));
    if (frame.Color(which) != shown_.Color(which))
      table_labels_->SetColor(which, frame.Color(which));
  }
  for (int i = 0; i < kButtonCount; ++i) {
    const Button which = static_cast<Button>(i);
    const FrameButton& now = frame.ButtonOf(which);
    if (now.caption != shown_.ButtonOf(which).caption)
      button(which)->setText(ToQString(now.caption));
    if (now.enabled != shown_.ButtonOf(which).enabled) ApplyButtonEnabled(which, now.enabled);
  }
  canvas_->ShowTable(frame.background, frame.cards);
  bets_layer_->Show(frame);
  const bool step = playback_->Running() &&
                    (frame.step == FrameStep::SeatActs || frame.step == FrameStep::StreetOpens);
  shown_ = frame;
  ShowPracticeHints();
  if (step) {
    steps_said_ = true;
    if (frame.step == FrameStep::SeatActs) {
      announcer()->SayStep(frame.acted);
    } else {
      announcer()->SayStep(frame.opened);
    }
  }
}

void TableWindow::ShowDueBoxes() {
  std::vector<std::pair<std::string, std::string>> boxes;
  boxes.swap(due_boxes_);
  for (const auto& [title, text] : boxes) {
    ShowPlainBox(this, QMessageBox::Information, title.empty() ? kTitle : ToQString(title),
                 ToQString(text));
    FocusTable();
  }
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
  // Installed on the application while a play-back is shown.
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress &&
      type != QEvent::MouseButtonDblClick)
    return QMainWindow::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || !playback_->Running()) return QMainWindow::eventFilter(watched, event);
  QWidget* top = widget->window();
  if (top != this && top->parentWidget() != this) return QMainWindow::eventFilter(watched, event);
  playback_->Finish();
  return true;
}

void TableWindow::FocusTable(Qt::FocusReason reason) {
  if (QPushButton* first = buttons_->FirstEnabled()) {
    first->setFocus(reason);
    return;
  }
  if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void TableWindow::KeepFocusVisible() {
  if (QWidget* focused = focusWidget(); focused != nullptr && !focused->isVisible()) FocusTable();
}

void TableWindow::BuildHistoryHost() {
  HistoryHost::Hooks hooks;
  hooks.lines_shown = [this] { return playback_ != nullptr ? playback_->LinesShown() : SIZE_MAX; };
  hooks.finish_playback = [this] { return FinishPlayback(); };
  hooks.table_keys = [this](QWidget* parent) {
    std::vector<QShortcut*> keys;
    for (const ActionButton& look : kActionButtons) {
      auto* key = new QShortcut(SequenceOf(look.key), parent);
      RunOnKey(key, look.control);
      keys.push_back(key);
    }
    return keys;
  };
  hooks.keep_focus_visible = [this] { KeepFocusVisible(); };
  hooks.show_error = [this](std::string_view text) { ShowError(text); };
  hooks.export_for_trackers = [this](const QString& path) { ExportForTrackers(path); };
  hooks.set_tracker_folder = [this](bool on) { SetTrackerFolder(on); };
  history_host_ = new HistoryHost(this, canvas_, QSize(kClientWidth, kClientHeight), history_,
                                  window_settings_, OwnFiles(), std::move(hooks));
}

QLabel* TableWindow::label(Label which) const {
  if (static_cast<int>(which) < kTableLabelCount) return table_labels_->label(which);
  return panel_host_->label(which);
}

RulesWindow* TableWindow::rulesWindow() {
  if (rules_window_ == nullptr) rules_window_ = new RulesWindow(this);
  return rules_window_;
}

void TableWindow::Refresh() {
  canvas_->Invalidate();
}

void TableWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
      canvas_->Invalidate();
    }
  }
}

void TableWindow::SetLabelText(Label which, std::string_view text) {
  // The table's own labels come with the frames.
  if (static_cast<int>(which) >= kTableLabelCount) ApplyLabelText(which, text);
}

void TableWindow::ApplyLabelText(Label which, std::string_view text) {
  if (static_cast<int>(which) < kTableLabelCount)
    table_labels_->SetText(which, text);
  else
    panel_host_->SetText(which, text);
}

void TableWindow::SetLabelColor(Label, LabelColor) {
  // Only the table's labels have colours, and they come with the frames.
}

void TableWindow::SetButtonEnabled(Button, bool) {
  // The buttons come with the frames.
}

void TableWindow::ApplyButtonEnabled(Button which, bool enabled) {
  QPushButton* target = button(which);
  // Left to Qt, the keys would pass along the focus chain into the options panel's fields.
  const bool had_focus = !enabled && focusWidget() == target;
  target->setEnabled(enabled);
  if (had_focus) FocusTable();
}

void TableWindow::SetButtonCaption(Button, std::string_view) {}

std::string TableWindow::ShownText(Label field) const {
  if (static_cast<int>(field) >= kTableLabelCount) return panel_host_->ShownText(field);
  if (QLabel* target = label(field)) return target->text().toStdString();
  return {};
}

int TableWindow::ShownItem(RadioGroup group) const {
  return panel_host_->ShownItem(group);
}

void TableWindow::SelectItem(RadioGroup group, int item) {
  panel_host_->SelectItem(group, item);
}

void TableWindow::SetSpinPosition(int position) {
  panel_host_->SetSpinPosition(position);
}

void TableWindow::SetPanelVisible(bool visible) {
  panel_host_->SetVisible(visible);
  KeepFocusVisible();
}

// The drawing comes with the frames: the canvas paints their cards.
void TableWindow::PaintBackground(int32_t) {}
void TableWindow::DrawCard(int, int, int32_t) {}
void TableWindow::ClearCardArea(CardArea) {}

// Once a box or the rules window closes, the keys go back to the table.

void TableWindow::ShowMessage(std::string_view title, std::string_view text) {
  // A click's box stands over the table the click leaves: after its final frame.
  if (playback_->Holding() || playback_->Running()) {
    due_boxes_.emplace_back(title, text);
    return;
  }
  ShowPlainBox(this, QMessageBox::Information, title.empty() ? kTitle : ToQString(title),
               ToQString(text));
  FocusTable();
}

bool TableWindow::Ask(std::string_view title, std::string_view text) {
  const bool yes =
      ShowPlainBox(this, QMessageBox::Question, title.empty() ? kTitle : ToQString(title),
                   ToQString(text), QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
  FocusTable();
  return yes;
}

void TableWindow::ShowError(std::string_view text) {
  // An error stands over the table as it is: a play-back shows its end first.
  if (playback_ != nullptr) playback_->Finish();
  ShowPlainBox(this, QMessageBox::Critical, kTitle, ToQString(text));
  FocusTable();
}

void TableWindow::ShowRulesWindow() {
  rulesWindow()->exec();
  FocusTable();
}

}  // namespace flopwright
