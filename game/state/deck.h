// SPDX-License-Identifier: GPL-3.0-or-later
// The deck, the one pseudo-random generator, the shuffle and the deal.
#pragma once

#include <cstdint>

#include "game/state/table_state.h"

namespace flopwright {

void InitDeck(TableState& s);
void SeedRandom(TableState& s, uint32_t seed);
int32_t NextRandom(TableState& s);  // 0 .. 2147483647

// The same generator as the computer seats' decisions take it: each Next() is one draw
// of the table's own state, so a seed and a list of clicks replay a game exactly.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t& state) : state_(state) {}
  int32_t Next();  // 0 .. 2147483647

 private:
  uint64_t& state_;
};
void ShuffleAndDeal(TableState& s);

}  // namespace flopwright
