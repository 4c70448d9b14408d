// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/reference_hand.h"

#include <algorithm>
#include <utility>

namespace flopwright::reference {

Description DescribeFive(const std::array<Card, 5>& cards) {
  std::array<int, 13> count_of_rank{};
  for (const Card& c : cards) ++count_of_rank[static_cast<size_t>(c.rank)];
  // (how many, rank) pairs, biggest group first, higher rank first among equal groups.
  std::vector<std::pair<int, int>> groups;
  for (int rank = 0; rank < 13; ++rank)
    if (count_of_rank[static_cast<size_t>(rank)] > 0)
      groups.emplace_back(count_of_rank[static_cast<size_t>(rank)], rank);
  std::sort(groups.rbegin(), groups.rend());
  std::vector<int> ranks;
  for (const auto& g : groups) ranks.push_back(g.second);

  const bool flush = std::all_of(cards.begin(), cards.end(),
                                 [&](const Card& c) { return c.suit == cards[0].suit; });
  bool straight = false;
  int top = -1;
  if (groups.size() == 5) {
    if (ranks[0] - ranks[4] == 4) {
      straight = true;
      top = ranks[0];
    } else if (ranks == std::vector<int>{12, 3, 2, 1, 0}) {
      straight = true;
      top = 3;
    }
  }
  if (straight) return {flush ? 8 : 4, {top}};
  if (flush) return {5, ranks};
  const int first = groups[0].first;
  const int second = groups.size() > 1 ? groups[1].first : 0;
  if (first == 4) return {7, ranks};
  if (first == 3 && second == 2) return {6, ranks};
  if (first == 3) return {3, ranks};
  if (first == 2 && second == 2) return {2, ranks};
  if (first == 2) return {1, ranks};
  return {0, ranks};
}

Description BestOmaha(const std::array<Card, 4>& hole, const std::array<Card, 5>& board) {
  Description best;
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      for (int x = 0; x < 5; ++x)
        for (int y = x + 1; y < 5; ++y)
          for (int z = y + 1; z < 5; ++z)
            best = std::max(best, DescribeFive({hole[a], hole[b], board[x], board[y], board[z]}));
  return best;
}

int NamedValue(const Description& d) {
  static constexpr std::array<int, 9> kBase = {0, 100, 200, 300, 400, 450, 500, 800, 1000};
  if (d.category < 0) return 0;
  if (d.category == 8) return 1000;
  return kBase[static_cast<size_t>(d.category)] + d.ranks[0];
}

}  // namespace flopwright::reference
