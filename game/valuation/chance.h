// SPDX-License-Identifier: GPL-3.0-or-later
// The human's chance to win the pot at the showdown against the seats still in, their
// cards unknown: every card the human cannot see (not the four hole cards, not the board
// cards shown) is as likely as any other in their hands and in the board still to come.
// How the seats play is not modelled: every seat in goes to the showdown. A split counts
// as the human's share of the pot. Exact where every deal can be tried at a small cost;
// otherwise sampled with a generator of its own (never the table's) until the 95% margin
// is at most the one asked for.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "game/state/table_state.h"

namespace flopwright::chance {

struct Position {
  std::array<Card, 4> hole{};
  std::array<Card, 5> board{};
  int shown = 0;      // board cards known: 0, 3, 4 or 5
  int opponents = 1;  // seats still in beside the human, 1..7
};

// The human's position on the table now; nothing when the human is not in a hand that
// is still to be decided (folded, no chips, the hand over) or nobody else is in.
std::optional<Position> PositionOf(const TableState& s);

struct Estimate {
  double win = 0;     // the expected share of the pot, 0..1
  double margin = 0;  // the 95% margin of a sampled figure; 0 when exact
  bool exact = false;
  int64_t deals = 0;  // deals tried
  bool cancelled = false;
};

// Deals of every seat's cards and of the board tried exactly when there are no more than
// this many of them (the river against one seat: C(43, 4) = 123,410).
inline constexpr int64_t kExactLimit = 200'000;

// The chance, worked out until `margin` (0.005 = half a percentage point) is reached.
// `cancel`, when set by another thread, ends the work early with `cancelled` set.
Estimate ChanceToWin(const Position& position, uint64_t seed, double margin = 0.005,
                     const std::atomic<bool>* cancel = nullptr);

// The human's share of the pot in one deal: 1 alone best, 1/k in a split of k hands, 0
// beaten.
double ShareOfDeal(const std::array<Card, 4>& hole, const std::array<Card, 4>* others, int count,
                   const std::array<Card, 5>& board);

// The number of deals an exact answer tries, or nothing when it exceeds kExactLimit.
std::optional<int64_t> ExactDeals(const Position& position);

}  // namespace flopwright::chance
