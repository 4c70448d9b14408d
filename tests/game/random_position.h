// SPDX-License-Identifier: GPL-3.0-or-later
// A position for the chance tests: four hole cards and a board drawn from a shuffled deck,
// `shown` of the board's cards known, against `opponents` seats.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "game/valuation/chance.h"

namespace flopwright::testing {

inline chance::Position RandomPosition(std::mt19937& random, int shown, int opponents) {
  std::vector<Card> deck;
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t rank = 0; rank < 13; ++rank) deck.push_back(Card{suit, rank});
  std::shuffle(deck.begin(), deck.end(), random);
  chance::Position p;
  std::copy_n(deck.begin(), 4, p.hole.begin());
  std::copy_n(deck.begin() + 4, 5, p.board.begin());
  p.shown = shown;
  p.opponents = opponents;
  return p;
}

}  // namespace flopwright::testing
