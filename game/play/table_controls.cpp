// SPDX-License-Identifier: GPL-3.0-or-later
// The controls, whose state the game keeps and the view shows: each setter changes the
// state and shows it at once. (The labels are the presenter's.)
#include "game/play/game.h"

namespace flopwright {

void Game::EnableButtons(bool hand_in_play) {
  SetButtonEnabled(Button::Deal, !hand_in_play);
  SetButtonEnabled(Button::CheckOrCall, hand_in_play);
  SetButtonEnabled(Button::Raise, hand_in_play);
  SetButtonEnabled(Button::Fold, hand_in_play);
}

void Game::SetButtonEnabled(Button button, bool enabled) {
  controls_.enabled[static_cast<size_t>(button)] = enabled;
  view_.SetButtonEnabled(button, enabled);
}

void Game::SetButtonCaption(Button button, std::string_view caption) {
  controls_.caption[static_cast<size_t>(button)] = caption;
  view_.SetButtonCaption(button, caption);
}

void Game::SetPanelVisible(bool visible) {
  controls_.panel_visible = visible;
  view_.SetPanelVisible(visible);
}

void Game::SetFieldText(Label field, std::string_view text) {
  (field == Label::Target ? controls_.until : controls_.money) = text;
  view_.SetLabelText(field, text);
}

void Game::SelectItem(RadioGroup group, int item) {
  controls_.selected[static_cast<size_t>(group)] = item;
  view_.SelectItem(group, item);
}

void Game::SetSpinPosition(int position) {
  controls_.spin_position = position;
  view_.SetSpinPosition(position);
}

}  // namespace flopwright
