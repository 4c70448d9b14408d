// SPDX-License-Identifier: GPL-3.0-or-later
// The game with its steps of play opened up, so that a test can run one step on its own.
#pragma once

#include "game/play/game.h"

namespace flopwright {

class SteppedGame : public Game {
 public:
  using Game::ComputerTurn;
  using Game::DrawCards;
  using Game::Game;
  using Game::OpponentActs;
  using Game::PlayerCallsRaise;
  using Game::PostBlinds;
  using Game::RecordPlayerRaise;
  using Game::SetHandStakes;
  using Game::Showdown;
};

// A step run on a game that the test did not make, such as the table window's.
inline void DrawCardsOf(Game& game) {
  (game.*&SteppedGame::DrawCards)();
}

}  // namespace flopwright
