// SPDX-License-Identifier: GPL-3.0-or-later
// The events of the hand history that several steps of play tell alike.
#include "game/play/game.h"

namespace flopwright {

void Game::TellSeatActed(Seat seat, play::Move move, int32_t paid, bool cannot_pay) {
  const TableState& s = state_;
  const bool out_of_chips = paid > 0 && s.Chips[seat] <= 0;
  Tell(play::SeatActed{seat, move, paid, s.Pot, cannot_pay, out_of_chips});
}

void Game::TellGameStarted(bool new_game) {
  const TableState& s = state_;
  int level = -1;
  for (size_t item = 0; item < kLevelThresholds.size(); ++item)
    if (kLevelThresholds[item] == s.AiThreshold) level = static_cast<int>(item);
  Tell(play::GameStarted{new_game, s.InitialCash, s.UntilAmount, s.SmallBet, s.BigBet, level});
}

}  // namespace flopwright
