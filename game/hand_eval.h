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

// The six pairs of AssessCards with the board in EvalCards slots 2..6.
void BestHandScore(TableState& s);            // value only, board-only pairs count 0
void BestHandScoreWithKicker(TableState& s);  // value and tiebreak by 40 * value + tiebreak

// The name of a hand value, empty where the value has no entry.
std::string_view HandNameText(int32_t value);

// The ranks beyond its name that a value's tiebreak counts, in the order they count: the
// kickers, the low pair of two pairs, the pair of a full house, a flush's other four cards.
struct CountedRanks {
  std::array<int32_t, 4> rank{};
  int count = 0;
};

// The best hand that the last BestHandScoreWithKicker found, card by card: two of the
// AssessCards, three of the board in EvalCards slots 2..6, and what it is worth.
struct ChosenHand {
  std::array<Card, 2> hole{};
  std::array<Card, 3> board{};
  int32_t value = 0;
  int32_t tiebreak = 0;
  CountedRanks counted;
};
ChosenHand ChosenHandOf(const TableState& s);

// The name with what decides between equal names: "One pair Kings, kickers Ace, Nine,
// Four", "Full house Kings over Fives". It begins with HandNameText(value).
std::string FullHandName(int32_t value, const CountedRanks& counted);

}  // namespace flopwright
