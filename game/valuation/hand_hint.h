// SPDX-License-Identifier: GPL-3.0-or-later
// What the human holds now, for the table to say beside the cards: the best hand of
// exactly two of the four hole cards and three of the board cards shown so far, by the
// showdown's order and with the showdown's names.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/state/table_state.h"
#include "game/valuation/hand_rank.h"

namespace flopwright {

// The best of two of `hole` and three of the first `shown` board cards (3..5); at five,
// the showdown's own BestShowdownHand. Among equal hands the first tried is chosen, as there.
ShowdownHand BestHandOfShown(const std::array<Card, 4>& hole, const std::array<Card, 5>& board,
                             int shown);

struct YourHand {
  ShowdownHand hand;
  std::string name;                  // FullHandName: "Two pairs Kings and Nines, kicker Ace"
  std::array<int, 2> hole_place{};   // which of the human's four cards make it, left to right
  std::array<int, 3> board_place{};  // which board cards
};

// The human's hand from the flop on, while the human is in the hand (also at its
// showdown); nothing before the flop, after a fold or without chips.
std::optional<YourHand> YourHandNow(const TableState& s);

}  // namespace flopwright
