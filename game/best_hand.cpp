// SPDX-License-Identifier: GPL-3.0-or-later
// The best Omaha hand of four hole cards: exactly two of them, tried pair by pair.
#include <array>
#include <cstdint>

#include "game/hand_eval.h"
#include "game/hand_value_internal.h"

namespace flopwright {

HandValue BestHandScore(const std::array<Card, 4>& hole, const BoardSlots& board,
                        int32_t board_value, Street street) {
  HandValue last;
  int32_t best = 0;
  bool first = true;
  for (const auto& pair : hand_value_internal::kHolePairs) {
    last = EvaluateHand({hole[pair[0]], hole[pair[1]]}, board, street);
    // A pair that only plays what the board shows by itself is worth nothing.
    const int32_t v = last.value == board_value ? 0 : last.value;
    if (first || v > best) best = v;
    first = false;
  }
  last.value = best;
  return last;
}

}  // namespace flopwright
