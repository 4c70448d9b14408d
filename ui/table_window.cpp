// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_window.h"

#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QWindowStateChangeEvent>
#include <exception>

#include "ui/announcer.h"
#include "ui/history_window.h"
#include "ui/message_box.h"
#include "ui/options_panel.h"
#include "ui/radio_group.h"
#include "ui/rules_window.h"
#include "ui/spoken_state.h"
#include "ui/table_canvas.h"
#include "ui/table_font.h"

namespace flopwright {

namespace {

const QString& kTitle = kApplicationTitle;

struct Place {
  int x, y;
};

// Seat names and their fixed texts along the top and at the lower right.
struct FixedLabel {
  const char* name;
  const char* text;
  Place place;
  int pixel_size;
};
constexpr FixedLabel kFixedLabels[] = {
    {"freakcash", "Freak:", {32, 16}, 11},      {"geekcash", "Geek:", {200, 16}, 11},
    {"mastercash", "Master:", {360, 16}, 11},   {"champcash", "Champ:", {528, 16}, 11},
    {"pinheadcash", "Pinhead:", {696, 16}, 11}, {"Expert", "Expert:", {696, 224}, 11},
    {"Robot", "Robot:", {528, 224}, 11},        {"Label2", "your cash:", {24, 232}, 11},
    {"potttt", "POT:", {24, 208}, 12},
};

constexpr std::array<Place, kSeatCount> kStatusPlaces = {
    {{30, 256}, {32, 40}, {200, 40}, {360, 40}, {528, 40}, {696, 40}, {696, 248}, {528, 248}}};
constexpr std::array<Place, kSeatCount> kChipPlaces = {
    {{88, 232}, {72, 16}, {240, 16}, {408, 16}, {576, 16}, {752, 16}, {744, 224}, {576, 224}}};
constexpr Place kPotPlace = {64, 208};
constexpr Place kResultPlace = {227, 192};

struct ActionButton {
  const char* caption;
  int left;
  Qt::Key key;
  const char* tooltip;
  Control control;
};
constexpr std::array<ActionButton, kButtonCount> kActionButtons = {{
    {"Deal", 16, Qt::Key_D, "Deal the next hand (D)", Control::Deal},
    {"Check", 72, Qt::Key_C, "Check, or call a raise (C)", Control::CheckOrCall},
    {"Raise", 128, Qt::Key_R, "Raise (R)", Control::Raise},
    {"Fold", 184, Qt::Key_F, "Fold (F)", Control::Fold},
}};
constexpr int kButtonTop = 408;
constexpr QSize kButtonSize(57, 25);

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

QLabel* TableLabel(QWidget* parent, const QString& name, const QString& text, Place place,
                   const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAttribute(Qt::WA_TranslucentBackground);
  SetTextColor(label, Qt::white);
  label->move(place.x, place.y);
  label->adjustSize();
  return label;
}

}  // namespace

uint32_t SecondsSinceEpoch() {
  return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}

TableWindow::TableWindow(Clock clock, QWidget* parent)
    : QMainWindow(parent),
      clock_(std::move(clock)),
      settings_(SettingsFile::DefaultPath()),
      game_(*this, store_) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kTitle);
  // A system menu and a minimise box, no maximise box; the border stays resizable.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(TableFont(11));

  canvas_ = new TableCanvas(this);
  canvas_->setObjectName(QStringLiteral("table"));
  canvas_->setAccessibleName(tr("Table"));
  canvas_->SetRedraw([this] { game_.Redraw(); });
  canvas_->SetDescribe([this] { return DescribeCardsShown(game_.state()); });
  setCentralWidget(canvas_);

  BuildMenu();
  BuildLabels();
  BuildButtons();
  BuildShortcuts();
  BuildSpeech();

  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  // Window managers that ignore the missing maximise box (Openbox) still keep to a maximum
  // size: maximised, the window stays the table's size instead of framing it in black. The
  // border still resizes it down.
  setMaximumSize(size());
  if (QScreen* where = screen()) {
    move(where->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }

  listeners_.Add(&history_);
  listeners_.Add(&announcer_->events());
  game_.SetPlayListener(&listeners_);
  history_.SetLineAdded([this](const play::HistoryLine& line) {
    if (history_window_ != nullptr) history_window_->Append(line);
  });
  // Temporary files of writes that a kill or a power cut stopped go before the first write.
  settings_.RemoveStrayTemporaryFiles();
  const Action start_up{Control::StartUp, clock_()};
  const ActionResult started = Perform(game_, start_up);
  ShowCosts();
  ApplySpeech();
  AfterAction(start_up, started);
}

TableWindow::~TableWindow() {
  // The widgets go before the members they show and call: the canvas draws and describes
  // from the game, the panel and the buttons perform on it, the history window reads the
  // history. Left to QObject, they would outlive those members by a moment.
  delete history_window_;
  delete rules_window_;
  delete takeCentralWidget();
}

void TableWindow::BuildMenu() {
  struct Command {
    const char* text;
    Control control;
  };
  constexpr Command kCommands[] = {
      {"&New game", Control::NewGame},
      {"&Options", Control::Options},
      {"&About", Control::About},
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
  QAction* history = menuBar()->addAction(tr("&History"));
  history->setObjectName(QStringLiteral("History"));
  history->setShortcut(QKeySequence(Qt::Key_H));
  connect(history, &QAction::triggered, this, &TableWindow::ShowHistory);
  menu_commands_[3] = history;
}

void TableWindow::BuildLabels() {
  const QFont normal = TableFont(11);
  for (const FixedLabel& fixed : kFixedLabels) {
    TableLabel(canvas_, QString::fromLatin1(fixed.name), tr(fixed.text), fixed.place,
               fixed.pixel_size == 11 ? normal : TableFont(fixed.pixel_size));
  }
  const auto make = [this](Label which, Place place, const QFont& font, const QString& role) {
    const QString name = QString::fromLatin1(kLabelNames[static_cast<size_t>(which)].data());
    QLabel* label = TableLabel(canvas_, name, QString(), place, font);
    label->setAccessibleDescription(role);
    labels_[static_cast<size_t>(which)] = label;
  };
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::string_view owner_name = kSeatNames[static_cast<size_t>(seat)].owner;
    const QString owner = QString::fromLatin1(owner_name.data(), owner_name.size());
    make(StatusLabel(static_cast<Seat>(seat)), kStatusPlaces[static_cast<size_t>(seat)], normal,
         tr("%1 status").arg(owner));
    make(ChipLabel(static_cast<Seat>(seat)), kChipPlaces[static_cast<size_t>(seat)], normal,
         tr("%1 chips").arg(owner));
  }
  make(Label::Pot, kPotPlace, TableFont(12), tr("Pot"));
  make(Label::Result, kResultPlace, TableFont(16, true), tr("Result of the hand"));
  SetTextColor(label(Label::Result), Qt::yellow);
}

void TableWindow::BuildButtons() {
  for (size_t i = 0; i < kActionButtons.size(); ++i) {
    const ActionButton& look = kActionButtons[i];
    auto* button = new QPushButton(tr(look.caption), canvas_);
    button->setObjectName(QString::fromLatin1(kButtonNames[i].data()));
    button->setGeometry(QRect(QPoint(look.left, kButtonTop), kButtonSize));
    button->setToolTip(tr(look.tooltip));
    button->setAccessibleDescription(tr(look.tooltip));
    button->setAutoDefault(false);
    buttons_[i] = button;
  }
  for (size_t i = 0; i < kButtonCount; ++i)
    RunOn(buttons_[i], &QPushButton::clicked, kActionButtons[i].control);
  for (size_t i = 1; i < kButtonCount; ++i) setTabOrder(buttons_[i - 1], buttons_[i]);
}

void TableWindow::BuildPanel() {
  panel_ = new OptionsPanel(canvas_);
  panel_->raise();
  labels_[static_cast<size_t>(Label::SmallBet)] = panel_->SmallBetLabel();
  labels_[static_cast<size_t>(Label::BigBet)] = panel_->BigBetLabel();
  RunOn(panel_->EnterButton(), &QPushButton::clicked, Control::EnterInitialCash);
  RunOn(panel_->UnenterButton(), &QPushButton::clicked, Control::EnterTarget);
  // The panel shows the controls as the game holds them, and the limits the game wrote.
  const ControlState& controls = game_.controls();
  panel_->MoneyField()->setText(ToQString(controls.money));
  panel_->UntilField()->setText(ToQString(controls.until));
  SetLabelText(Label::SmallBet, unbuilt_labels_.small_bet);
  SetLabelText(Label::BigBet, unbuilt_labels_.big_bet);
  for (int group = 0; group < static_cast<int>(controls.selected.size()); ++group)
    Group(static_cast<RadioGroup>(group))
        ->SelectItem(controls.Selected(static_cast<RadioGroup>(group)));
  panel_->BetSpin()->SetPosition(controls.spin_position);
  // Every change of a field's text is an action of its own, typed, pasted or undone: the
  // game holds the texts. The game's own writes come back equal and are let pass.
  for (const auto& typing : {std::pair{Label::InitialCash, Control::InitialCashText},
                             std::pair{Label::Target, Control::TargetText}}) {
    const Label field = typing.first;
    const Control control = typing.second;
    connect(EditField(field), &QLineEdit::textChanged, this,
            [this, field, control](const QString& text) {
              std::string typed = text.toStdString();
              if (typed != game_.controls().FieldText(field)) Run({control, 0, std::move(typed)});
            });
  }
  // Return in a field is its "Enter" button.
  RunOn(panel_->MoneyField(), &QLineEdit::returnPressed, Control::EnterInitialCash);
  RunOn(panel_->UntilField(), &QLineEdit::returnPressed, Control::EnterTarget);
  RunOn(panel_->CloseButton(), &QPushButton::clicked, Control::CloseOptions);
  connect(panel_->BetSpin(), &UpDownControl::stepRequested, this, [this](int position) {
    Run({Control::BetLimits, static_cast<uint32_t>(position)});
  });
  connect(panel_->Background(), &RadioGroupBox::itemClicked, this, [this](int item) {
    Run({Control::Background, static_cast<uint32_t>(item)});
  });
  connect(panel_->CardBacks(), &RadioGroupBox::itemClicked, this, [this](int item) {
    Run({Control::CardBack, static_cast<uint32_t>(item)});
  });
  connect(panel_->Levels(), &RadioGroupBox::itemClicked, this, [this](int item) {
    Run({Control::Level, static_cast<uint32_t>(item)});
  });
}

void TableWindow::BuildShortcuts() {
  // Exactly a click: nothing while the button is disabled.
  for (const ActionButton& look : kActionButtons)
    RunOn(new QShortcut(QKeySequence(look.key), this), &QShortcut::activated, look.control);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (game_.controls().panel_visible) panel_->CloseButton()->click();
  });
}

void TableWindow::Run(const Action& action) {
  try {
    const ActionResult result = Perform(game_, action);
    ShowCosts();
    AfterAction(action, result);
  } catch (const SettingsWriteError& error) {
    announcer_->Discard(game_);
    ShowError(error.what());
  } catch (const std::exception& error) {
    // Nothing else is expected to escape the game; an event handler must not let it out.
    announcer_->Discard(game_);
    ShowError(error.what());
  }
  KeepFocusVisible();
}

void TableWindow::FocusTable() {
  for (QPushButton* candidate : buttons_) {
    if (candidate->isEnabled()) {
      candidate->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void TableWindow::KeepFocusVisible() {
  if (QWidget* focused = focusWidget(); focused != nullptr && !focused->isVisible()) FocusTable();
}

void TableWindow::ShowCosts() {
  const auto chips = [](int32_t n) { return n == 1 ? tr("1 chip") : tr("%1 chips").arg(n); };
  const bool in_play = button(Button::CheckOrCall)->isEnabled();
  const int32_t call = game_.CallCost();
  const int32_t raise = game_.RaiseCost();
  const QString stay = !in_play   ? tr(kActionButtons[1].tooltip)
                       : call > 0 ? tr("Call %1 (C)").arg(chips(call))
                                  : tr("Check: nothing to pay (C)");
  const QString bet = button(Button::Raise)->isEnabled() && raise > 0
                          ? tr("Raise %1 (R)").arg(chips(raise))
                          : tr(kActionButtons[2].tooltip);
  // Only the tooltips: the accessible descriptions are the buttons' fixed ones, which
  // other programs read by name.
  button(Button::CheckOrCall)->setToolTip(stay);
  button(Button::Raise)->setToolTip(bet);
}

HistoryWindow* TableWindow::historyWindow() {
  if (history_window_ == nullptr) {
    history_window_ = new HistoryWindow(history_, this);
    history_window_->PlaceBeside(this);
  }
  return history_window_;
}

void TableWindow::ShowHistory() {
  HistoryWindow* window = historyWindow();
  window->show();
  window->raise();
}

QLabel* TableWindow::label(Label which) const {
  return labels_[static_cast<size_t>(which)];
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

OptionsPanel* TableWindow::panel() {
  if (panel_ == nullptr) BuildPanel();
  return panel_;
}

std::string* TableWindow::UnbuiltPanelText(Label which) {
  if (panel_ != nullptr) return nullptr;
  switch (which) {
    case Label::SmallBet:
      return &unbuilt_labels_.small_bet;
    case Label::BigBet:
      return &unbuilt_labels_.big_bet;
    default:
      return nullptr;
  }
}

QLineEdit* TableWindow::EditField(Label field) const {
  if (panel_ == nullptr) return nullptr;
  if (field == Label::InitialCash) return panel_->MoneyField();
  if (field == Label::Target) return panel_->UntilField();
  return nullptr;
}

RadioGroupBox* TableWindow::Group(RadioGroup group) const {
  switch (group) {
    case RadioGroup::AiLevel:
      return panel_->Levels();
    case RadioGroup::Background:
      return panel_->Background();
    case RadioGroup::CardBack:
      return panel_->CardBacks();
  }
  return nullptr;
}

void TableWindow::SetLabelText(Label which, std::string_view text) {
  if (std::string* kept = UnbuiltPanelText(which)) {
    *kept = text;
    return;
  }
  if (panel_ == nullptr && (which == Label::InitialCash || which == Label::Target))
    return;  // built from the game's state when the panel is first shown
  if (QLineEdit* edit = EditField(which)) {
    // The text typed comes back as the game's own: leave the field, and its cursor, alone.
    const QString shown = ToQString(text);
    if (edit->text() != shown) edit->setText(shown);
    return;
  }
  if (QLabel* target = label(which)) {
    target->setText(ToQString(text));
    target->adjustSize();
  }
}

void TableWindow::SetLabelColor(Label which, LabelColor color) {
  if (QLabel* target = label(which)) {
    SetTextColor(target, color == LabelColor::Yellow ? QColor(Qt::yellow) : QColor(Qt::white));
  }
}

void TableWindow::SetButtonEnabled(Button which, bool enabled) {
  QPushButton* target = button(which);
  // Left to Qt, the keys would pass along the focus chain into the options panel's fields.
  const bool had_focus = !enabled && focusWidget() == target;
  target->setEnabled(enabled);
  if (had_focus) FocusTable();
}

void TableWindow::SetButtonCaption(Button which, std::string_view caption) {
  button(which)->setText(ToQString(caption));
}

std::string TableWindow::ShownText(Label field) const {
  if (panel_ == nullptr && (field == Label::InitialCash || field == Label::Target))
    return game_.controls().FieldText(field);
  if (field == Label::SmallBet && panel_ == nullptr) return unbuilt_labels_.small_bet;
  if (field == Label::BigBet && panel_ == nullptr) return unbuilt_labels_.big_bet;
  if (QLineEdit* edit = EditField(field)) return edit->text().toStdString();
  if (QLabel* target = label(field)) return target->text().toStdString();
  return {};
}

int TableWindow::ShownItem(RadioGroup group) const {
  if (panel_ == nullptr) {
    // As the group does: an item outside its list shows none.
    const int item = game_.controls().Selected(group);
    const int count = kRadioItemCounts[static_cast<size_t>(group)];
    return item >= 0 && item < count ? item : -1;
  }
  return Group(group)->SelectedItem();
}

void TableWindow::SelectItem(RadioGroup group, int item) {
  if (panel_ != nullptr) Group(group)->SelectItem(item);
}

void TableWindow::SetSpinPosition(int position) {
  if (panel_ != nullptr) panel_->BetSpin()->SetPosition(position);
}

void TableWindow::SetPanelVisible(bool visible) {
  if (panel_ == nullptr && !visible) return;
  panel()->setVisible(visible);
  if (visible) panel_->raise();
  KeepFocusVisible();
}

void TableWindow::PaintBackground(int32_t choice) {
  canvas_->PaintBackground(choice);
}

void TableWindow::DrawCard(int x, int y, int32_t picture) {
  canvas_->DrawCard(x, y, picture);
}

void TableWindow::ClearCardArea(CardArea area) {
  canvas_->ClearCardArea(area);
}

// Once a box or the rules window closes, the keys go back to the table.

void TableWindow::ShowMessage(std::string_view title, std::string_view text) {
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
  ShowPlainBox(this, QMessageBox::Critical, kTitle, ToQString(text));
  FocusTable();
}

void TableWindow::ShowRulesWindow() {
  rulesWindow()->exec();
  FocusTable();
}

}  // namespace flopwright
