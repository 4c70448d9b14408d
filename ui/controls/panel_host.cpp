// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/panel_host.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "ui/controls/focus_ring_style.h"
#include "ui/controls/options_panel.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/up_down.h"
#include "ui/text/qt_text.h"

namespace flopwright {

PanelHost::PanelHost(QWidget* table, const Game& game, FocusRingStyle* style, Run run)
    : QObject(table), table_(table), game_(game), style_(style), run_(std::move(run)) {}

OptionsPanel* PanelHost::panel() {
  if (panel_ == nullptr) Build();
  return panel_;
}

void PanelHost::Build() {
  panel_ = new OptionsPanel(table_);
  panel_->raise();
  for (QPushButton* control : panel_->findChildren<QPushButton*>()) style_->Apply(control);
  for (QRadioButton* control : panel_->findChildren<QRadioButton*>()) style_->Apply(control);
  for (QLineEdit* control : panel_->findChildren<QLineEdit*>()) style_->Apply(control);
  new FocusRingOverlay(panel_->BetSpin());
  RunOn(panel_->EnterButton(), &QPushButton::clicked, Control::EnterInitialCash);
  RunOn(panel_->UnenterButton(), &QPushButton::clicked, Control::EnterTarget);
  // The panel shows the controls as the game holds them, and the limits the game wrote.
  const ControlState& controls = game_.controls();
  panel_->MoneyField()->setText(ToQString(controls.money));
  panel_->UntilField()->setText(ToQString(controls.until));
  SetText(Label::SmallBet, small_bet_);
  SetText(Label::BigBet, big_bet_);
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
              if (typed != game_.controls().FieldText(field)) run_({control, 0, std::move(typed)});
            });
  }
  // Return in a field is its "Enter" button.
  RunOn(panel_->MoneyField(), &QLineEdit::returnPressed, Control::EnterInitialCash);
  RunOn(panel_->UntilField(), &QLineEdit::returnPressed, Control::EnterTarget);
  RunOn(panel_->CloseButton(), &QPushButton::clicked, Control::CloseOptions);
  connect(panel_->BetSpin(), &UpDownControl::stepRequested, this, [this](int position) {
    run_({Control::BetLimits, static_cast<uint32_t>(position)});
  });
  connect(panel_->Background(), &RadioGroupBox::itemClicked, this, [this](int item) {
    run_({Control::Background, static_cast<uint32_t>(item)});
  });
  connect(panel_->CardBacks(), &RadioGroupBox::itemClicked, this, [this](int item) {
    run_({Control::CardBack, static_cast<uint32_t>(item)});
  });
  connect(panel_->Levels(), &RadioGroupBox::itemClicked, this, [this](int item) {
    run_({Control::Level, static_cast<uint32_t>(item)});
  });
}

QLabel* PanelHost::label(Label which) const {
  if (panel_ == nullptr) return nullptr;
  if (which == Label::SmallBet) return panel_->SmallBetLabel();
  if (which == Label::BigBet) return panel_->BigBetLabel();
  return nullptr;
}

QLineEdit* PanelHost::EditField(Label field) const {
  if (panel_ == nullptr) return nullptr;
  if (field == Label::InitialCash) return panel_->MoneyField();
  if (field == Label::Target) return panel_->UntilField();
  return nullptr;
}

RadioGroupBox* PanelHost::Group(RadioGroup group) const {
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

void PanelHost::SetText(Label which, std::string_view text) {
  if (panel_ == nullptr) {
    // Kept until it is built; its fields are built from the game's state.
    if (which == Label::SmallBet) small_bet_ = text;
    if (which == Label::BigBet) big_bet_ = text;
    return;
  }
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

std::string PanelHost::ShownText(Label field) const {
  if (panel_ == nullptr && (field == Label::InitialCash || field == Label::Target))
    return game_.controls().FieldText(field);
  if (field == Label::SmallBet && panel_ == nullptr) return small_bet_;
  if (field == Label::BigBet && panel_ == nullptr) return big_bet_;
  if (QLineEdit* edit = EditField(field)) return edit->text().toStdString();
  if (QLabel* target = label(field)) return target->text().toStdString();
  return {};
}

int PanelHost::ShownItem(RadioGroup group) const {
  if (panel_ == nullptr) {
    // As the group does: an item outside its list shows none.
    const int item = game_.controls().Selected(group);
    const int count = kRadioItemCounts[static_cast<size_t>(group)];
    return item >= 0 && item < count ? item : -1;
  }
  return Group(group)->SelectedItem();
}

void PanelHost::SelectItem(RadioGroup group, int item) {
  if (panel_ != nullptr) Group(group)->SelectItem(item);
}

void PanelHost::SetSpinPosition(int position) {
  if (panel_ != nullptr) panel_->BetSpin()->SetPosition(position);
}

void PanelHost::SetVisible(bool visible) {
  if (panel_ == nullptr && !visible) return;
  panel()->setVisible(visible);
  if (visible) panel_->raise();
}

void PanelHost::CloseWhenShown() {
  if (game_.controls().panel_visible) panel()->CloseButton()->click();
}

}  // namespace flopwright
