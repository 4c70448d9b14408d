// SPDX-License-Identifier: GPL-3.0-or-later
// How a computer seat judges its position: the board alone, the fold and raise chances,
// and the level-gated look at the human's cards. Pure functions of what the seat knows and
// the generator; each decision draws exactly one random number.
#pragma once

#include <array>
#include <cstdint>

#include "game/state/deck.h"
#include "game/state/table_state.h"
#include "game/valuation/hand_eval.h"

namespace flopwright {

// The board slots a seat values on a street: the cards shown, placeholders for the rest.
// Before the first street they are the pre-flop's, past the river the river's.
BoardSlots BoardSlotsOn(const std::array<Card, 5>& board, Street street);

// The board's own value: the slots with two placeholders in place of hole cards.
int32_t BoardOnlyValue(const BoardSlots& slots, Street street);

// What a computer seat weighs when it decides.
struct SeatOutlook {
  Street street = Street::NotDealt;
  HandValue hand;  // its value (0 where it plays no more than the board) and the four flags
  bool player_aggressive = false;  // the computer seats' view of the human
  int32_t current_bet = 0;         // what a call costs now
};

// The seat stays in against the open bet (else it folds).
bool DecideStay(const SeatOutlook& seat, RandomGenerator& random);
// The seat opens its turn with a raise (else it checks).
bool DecideRaise(const SeatOutlook& seat, RandomGenerator& random);

// The level-gated look at the human's first two hole cards.
struct PeekView {
  int32_t own_value = 0;  // the seat's own value, as in its SeatOutlook
  std::array<Card, 2> human{};
  BoardSlots board{};
  int32_t board_value = 0;
  Street street = Street::NotDealt;
  int32_t ai_threshold = 0;  // from the AI level
};
// True when the draw passes the AI level and the seat is strictly ahead of the human.
bool PeekAtPlayer(const PeekView& peek, RandomGenerator& random);

}  // namespace flopwright
