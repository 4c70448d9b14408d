// The best Omaha hand of four hole cards: exactly two of them, tried pair by pair.
#include <array>
#include <cstdint>

#include "hand_eval.h"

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
  bool first = true;
  for (const auto& pair : kHolePairs) {
    LoadPair(s, pair);
    EvaluateHand(s);
    if (first || HandKey(s.EvalValue, s.EvalTiebreak) > HandKey(best_value, best_tiebreak)) {
      best_value = s.EvalValue;
      best_tiebreak = s.EvalTiebreak;
    }
    first = false;
  }
  s.EvalValue = best_value;
  s.EvalTiebreak = best_tiebreak;
}

}  // namespace flopwright
