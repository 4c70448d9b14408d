// SPDX-License-Identifier: GPL-3.0-or-later
// The best Omaha hand of four hole cards: exactly two of them, tried pair by pair.
#include <array>
#include <cstdint>

#include "hand_eval.h"
#include "hand_value_internal.h"

namespace flopwright {
namespace {

using hand_value_internal::kHolePairs;

void LoadPair(TableState& s, const std::array<size_t, 2>& pair) {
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

}  // namespace flopwright
