// SPDX-License-Identifier: GPL-3.0-or-later
// The best Omaha hand of four hole cards: exactly two of them, tried pair by pair.
#include <array>
#include <cstdint>

#include "hand_eval.h"
#include "hand_value_internal.h"

namespace flopwright {
namespace {

// Hole cards (AssessCards indices) of each pair, in the order they are tried.
constexpr std::array<std::array<int, 2>, 6> kHolePairs = {{
    {0, 1},
    {1, 2},
    {2, 3},
    {0, 2},
    {0, 3},
    {1, 3},
}};

void LoadPair(TableState& s, const std::array<int, 2>& pair) {
  s.EvalCards[0] = s.AssessCards[pair[0]];
  s.EvalCards[1] = s.AssessCards[pair[1]];
}

}  // namespace

void BestHandScore(TableState& s) {
  int32_t best = 0;
  bool first = true;
  for (const auto& pair : kHolePairs) {
    LoadPair(s, pair);
    EvaluateHand(s);
    // A pair that only plays what the board shows by itself is worth nothing.
    const int32_t v = s.EvalValue == s.BoardValue ? 0 : s.EvalValue;
    if (first || v > best) best = v;
    first = false;
  }
  s.EvalValue = best;
}

void BestHandScoreWithKicker(TableState& s) {
  int32_t best_value = 0;
  int32_t best_tiebreak = 0;
  int32_t best_pair = 0;
  int32_t best_triple = 0;
  bool first = true;
  for (size_t p = 0; p < kHolePairs.size(); ++p) {
    LoadPair(s, kHolePairs[p]);
    EvaluateHand(s);
    if (first || HandKey(s.EvalValue, s.EvalTiebreak) > HandKey(best_value, best_tiebreak)) {
      best_value = s.EvalValue;
      best_tiebreak = s.EvalTiebreak;
      best_pair = static_cast<int32_t>(p);
      best_triple = s.EvalBoardTriple;
    }
    first = false;
  }
  s.EvalValue = best_value;
  s.EvalTiebreak = best_tiebreak;
  s.EvalHolePair = best_pair;
  s.EvalBoardTriple = best_triple;
}

ChosenHand ChosenHandOf(const TableState& s) {
  using namespace hand_value_internal;
  const auto pick = [](int32_t index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count ? static_cast<size_t>(index) : 0;
  };
  const auto& pair = kHolePairs[pick(s.EvalHolePair, kHolePairs.size())];
  const auto& triple = kBoardTriples[pick(s.EvalBoardTriple, kBoardTriples.size())];
  ChosenHand hand;
  hand.hole = {s.AssessCards[static_cast<size_t>(pair[0])],
               s.AssessCards[static_cast<size_t>(pair[1])]};
  for (size_t i = 0; i < 3; ++i) hand.board[i] = s.EvalCards[2 + triple[i]];
  // The same five cards in the same slots as the evaluation that chose them; the general
  // form gives the bitmask form's value and tells which ranks its tiebreak counts.
  const FiveCards five = {hand.hole[0], hand.hole[1], hand.board[0], hand.board[1], hand.board[2]};
  const FiveCardValue v = ValueFiveCardsGeneral(five, s.Street, &hand.counted);
  hand.value = v.value;
  hand.tiebreak = v.tiebreak;
  return hand;
}

}  // namespace flopwright
