// SPDX-License-Identifier: GPL-3.0-or-later
// The computer seats' hand valuation: two hole cards with the board, and the best Omaha
// hand of four hole cards. Pure functions of the cards and the street.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/state/table_state.h"

namespace flopwright {

// Hands compare by this key, strictly greater wins. The multiplier is small on purpose: a
// large tiebreak can outweigh one step of value.
constexpr int64_t HandKey(int32_t value, int32_t tiebreak) {
  return 40 * static_cast<int64_t>(value) + tiebreak;
}

// The board as a seat values it: board positions 1..5, a placeholder (Placeholder in
// table_state.h) where a card is not dealt yet.
using BoardSlots = std::array<Card, 5>;

// What a valuation gives: the value and tiebreak of the best combination, and four flags
// about the last combination looked at, which the computer seats' decisions read.
struct HandValue {
  int32_t value = 0;
  int32_t tiebreak = 0;
  bool four_straight = false;  // four consecutive ranks
  bool four_flush = false;     // four cards of one suit
  bool close_hole = false;     // pre-flop: the two hole ranks are close
  bool suited_hole = false;    // some suit occurs exactly twice
};

// Two hole cards with the best three of the five board slots, the ten triples in their
// order; the flags describe the tenth combination (board positions 1, 3 and 5).
HandValue EvaluateHand(const std::array<Card, 2>& hole, const BoardSlots& board, Street street);

// The six pairs of four hole cards, each with the board: the best value, a pair that
// makes no more than `board_value` (the board alone) counting 0. The tiebreak and the
// flags are those of the sixth pair's valuation.
HandValue BestHandScore(const std::array<Card, 4>& hole, const BoardSlots& board,
                        int32_t board_value, Street street);

// The name of a hand value, empty where the value has no entry.
std::string_view HandNameText(int32_t value);

// The ranks beyond its name that a value's tiebreak counts, in the order they count: the
// kickers, the low pair of two pairs, the pair of a full house, a flush's other four cards.
struct CountedRanks {
  std::array<int32_t, 4> rank{};
  int count = 0;
};

// A seat's hand at the showdown, card by card (BestShowdownHand in hand_rank.h finds it):
// two hole cards, three board cards, the valuation's value and tiebreak of those five, and
// the ranks beyond the value's name that decide between hands of that name.
struct ChosenHand {
  std::array<Card, 2> hole{};
  std::array<Card, 3> board{};
  int32_t value = 0;
  int32_t tiebreak = 0;
  CountedRanks counted;
};

// The name with what decides between equal names: "One pair Kings, kickers Ace, Nine,
// Four", "Full house Kings over Fives". It begins with HandNameText(value).
std::string FullHandName(int32_t value, const CountedRanks& counted);

}  // namespace flopwright
