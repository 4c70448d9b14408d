// Hand evaluation: two hole cards with the board, and the best Omaha hand of four hole
// cards. All of it works in place on the evaluation members of TableState.
#pragma once

#include <cstdint>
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

}  // namespace flopwright
