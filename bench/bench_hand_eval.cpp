// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of valuing hands: one pair with the board (ten combinations), a seat's best Omaha
// hand (sixty), and the showdown's standard order. Deals are made before timing; the allocation
// counter shows that the timed loop allocates nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "deck.h"
#include "hand_eval.h"
#include "hand_rank.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Counting replacement of the global allocator. g++ flags the free() of a pointer that it
// sees came from operator new; here both sides are ours and use malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace flopwright {
namespace {

struct SeatDeal {
  std::array<Card, 4> hole;
  std::array<Card, 5> board;
};

// Every seat of 256 shuffled deals, on the river: all five board cards real.
const std::vector<SeatDeal>& Deals() {
  static const std::vector<SeatDeal> deals = [] {
    std::vector<SeatDeal> out;
    TableState s;
    InitDeck(s);
    SeedRandom(s, 424242);
    for (int deal = 0; deal < 256; ++deal) {
      ShuffleAndDeal(s);
      for (const auto& hole : s.HoleCards) out.push_back({hole, s.Board});
    }
    return out;
  }();
  return deals;
}

void CountAllocations(benchmark::State& state, long before) {
  state.counters["allocations"] =
      static_cast<double>(g_allocations.load(std::memory_order_relaxed) - before);
}

void BM_EvaluateHand(benchmark::State& state) {
  const std::vector<SeatDeal>& deals = Deals();
  size_t next = 0;
  const long before = g_allocations.load();
  for (auto _ : state) {
    const SeatDeal& d = deals[next];
    next = next + 1 == deals.size() ? 0 : next + 1;
    const HandValue v = EvaluateHand({d.hole[0], d.hole[1]}, d.board, Streets::River);
    benchmark::DoNotOptimize(v.value);
    benchmark::DoNotOptimize(v.tiebreak);
  }
  CountAllocations(state, before);
}
BENCHMARK(BM_EvaluateHand);

// The board-only rule needs a value to compare with; 0 is one no pair makes on the river.
void BM_BestHandScore(benchmark::State& state) {
  const std::vector<SeatDeal>& deals = Deals();
  size_t next = 0;
  const long before = g_allocations.load();
  for (auto _ : state) {
    const SeatDeal& d = deals[next];
    next = next + 1 == deals.size() ? 0 : next + 1;
    const HandValue v = BestHandScore(d.hole, d.board, 0, Streets::River);
    benchmark::DoNotOptimize(v.value);
    benchmark::DoNotOptimize(v.tiebreak);
  }
  CountAllocations(state, before);
}
BENCHMARK(BM_BestHandScore);

// What the showdown pays for each seat still in: its best hand in the standard order.
void BM_BestShowdownHand(benchmark::State& state) {
  const std::vector<SeatDeal>& deals = Deals();
  size_t next = 0;
  const long before = g_allocations.load();
  for (auto _ : state) {
    const SeatDeal& d = deals[next];
    next = next + 1 == deals.size() ? 0 : next + 1;
    const ShowdownHand hand = BestShowdownHand(d.hole, d.board);
    benchmark::DoNotOptimize(hand.rank.key);
  }
  CountAllocations(state, before);
}
BENCHMARK(BM_BestShowdownHand);

// One five-card hand in the standard order.
void BM_RankFiveCards(benchmark::State& state) {
  const std::vector<SeatDeal>& deals = Deals();
  size_t next = 0;
  for (auto _ : state) {
    const SeatDeal& d = deals[next];
    next = next + 1 == deals.size() ? 0 : next + 1;
    const HandRank rank = RankFiveCards({d.hole[0], d.hole[1], d.board[0], d.board[1], d.board[2]});
    benchmark::DoNotOptimize(rank.key);
  }
}
BENCHMARK(BM_RankFiveCards);

}  // namespace
}  // namespace flopwright

BENCHMARK_MAIN();
