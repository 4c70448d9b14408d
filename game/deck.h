// SPDX-License-Identifier: GPL-3.0-or-later
// The deck, the one pseudo-random generator, the shuffle and the deal.
#pragma once

#include <cstdint>

#include "table_state.h"

namespace flopwright {

void InitDeck(TableState& s);
void SeedRandom(TableState& s, uint32_t seed);
int32_t NextRandom(TableState& s);  // 0 .. 2147483647
void ShuffleAndDeal(TableState& s);

}  // namespace flopwright
