// SPDX-License-Identifier: GPL-3.0-or-later
// An independent judge of showdown hands for the tests: plain brute force over the sixty
// Omaha hands, each five-card hand described as the list a poker player would say aloud
// ("full house, Kings over Fives"), compared lexicographically. It shares no code with the
// game's own order.
#pragma once

#include <array>
#include <vector>

#include "game/state/table_state.h"

namespace flopwright::reference {

// Category 0 (high card) .. 8 (straight flush), then the ranks that decide, in order.
struct Description {
  int category = -1;
  std::vector<int> ranks;
  friend auto operator<=>(const Description&, const Description&) = default;
};

Description DescribeFive(const std::array<Card, 5>& cards);
Description BestOmaha(const std::array<Card, 4>& hole, const std::array<Card, 5>& board);

// The value the game's hand-name table names: category base and main rank.
int NamedValue(const Description& d);

}  // namespace flopwright::reference
