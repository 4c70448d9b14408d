// SPDX-License-Identifier: GPL-3.0-or-later
// What the game shows besides the cards: the status colours, the chip labels and which
// action buttons are enabled.
#include "game.h"
#include "seat_lists.h"

namespace flopwright {

void Game::SetStatusFontsWhite() {
  for (int seat = 0; seat < kSeatCount; ++seat)
    view_.SetLabelColor(StatusLabel(static_cast<Seat>(seat)), LabelColor::White);
}

void Game::RefreshChipLabels() {
  for (int seat = 0; seat < kSeatCount; ++seat)
    ShowNumber(view_, ChipLabel(static_cast<Seat>(seat)), state_.Chips[seat]);
}

void Game::EnableButtons(bool hand_in_play) {
  view_.SetButtonEnabled(Button::btnnew, !hand_in_play);
  view_.SetButtonEnabled(Button::btnstay, hand_in_play);
  view_.SetButtonEnabled(Button::btnbet, hand_in_play);
  view_.SetButtonEnabled(Button::btnpass, hand_in_play);
}

}  // namespace flopwright
