// SPDX-License-Identifier: GPL-3.0-or-later
// The Deal: the end-of-game test, the blinds moved on, a fresh hand dealt, and the seats
// between the big blind and the human acting before the human.
#include "game/play/game.h"
#include "game/state/saturate.h"
#include "game/state/seat_lists.h"

namespace flopwright {

void Game::Deal() {
  game_over_announced_ = false;
  Tell(play::ButtonPressed{play::Press::Deal});
  StartHand();
}

void Game::StartHand() {
  TableState& s = state_;
  s.PotAwarded = false;
  const int level = controls_.Selected(RadioGroup::AiLevel);
  if (level >= 0 && level < static_cast<int>(kLevelThresholds.size())) {
    if (s.AiThreshold != kLevelThresholds[level]) Tell(play::LevelChanged{level});
    s.AiThreshold = kLevelThresholds[level];
  }
  s.HandsDealt = SaturatingAdd(s.HandsDealt, 1);
  settings_.WriteInteger("Background", "Color", s.BackgroundChoice);

  bool computer_chips_left = false;
  for (Seat seat : kComputerSeats) computer_chips_left = computer_chips_left || s.Chips[seat] > 0;
  if (s.Chips[Player] <= 0 || !computer_chips_left) {
    const bool lost = s.Chips[Player] <= 0;
    Tell(play::GameOver{lost ? play::GameEnd::YouAreOutOfChips : play::GameEnd::ComputersOutOfChips,
                        Player, s.Chips[Player]});
    view_.ShowMessage("Game over", s.Chips[Player] <= 0 ? "You lose!" : "You win!");
    EnableButtons(false);
    SetButtonEnabled(Button::Deal, false);
    return;
  }

  s.Folded = {};
  s.Raiser = {};
  s.SeatsOut = 0;
  EnableButtons(true);
  s.Street = Street::PreFlop;
  s.BigBlindSeat = NextSeat(s.BigBlindSeat);
  s.LeadSeat = s.BigBlindSeat;
  OpenHand(false);

  const SeatList& first_actors = kSeatsAfter[s.BigBlindSeat];
  for (Seat seat : first_actors)
    if (IsLive(s, seat)) OpponentActs(seat);
  if (first_actors.count > 0) PassTurns(first_actors.seats[0], false);
}

}  // namespace flopwright
