// SPDX-License-Identifier: GPL-3.0-or-later
// Hand evaluation: two hole cards with the board, and the best Omaha hand of four hole
// cards. All of it works in place on the evaluation members of TableState.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "table_state.h"

namespace flopwright {

// Hands compare by this key, strictly greater wins. The multiplier is small on purpose: a
// large tiebreak can outweigh one step of value.
constexpr int64_t HandKey(int32_t value, int32_t tiebreak) {
  return 40 * static_cast<int64_t>(value) + tiebreak;
}

// Values EvalCards slots 0..1 with the best three of slots 2..6; writes EvalValue,
// EvalTiebreak and the four flags (which describe the tenth combination).
void EvaluateHand(TableState& s);

// The six pairs of AssessCards with the board in EvalCards slots 2..6: the best value
// only, a pair that makes no more than the board alone counting 0.
void BestHandScore(TableState& s);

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
