// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of valuing hands: one pair with the board (ten combinations), a seat's best Omaha
// hand (sixty), and the showdown's standard order, plain and by tables. Deals are made before
// timing; the allocation counter shows that the timed loop allocates nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "game/state/deck.h"
#include "game/valuation/hand_eval.h"
#include "game/valuation/hand_rank.h"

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
    const HandValue v = EvaluateHand({d.hole[0], d.hole[1]}, d.board, Street::River);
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
    const HandValue v = BestHandScore(d.hole, d.board, 0, Street::River);
    benchmark::DoNotOptimize(v.value);
    benchmark::DoNotOptimize(v.tiebreak);
  }
  CountAllocations(state, before);
}
BENCHMARK(BM_BestHandScore);

// What the showdown pays for each seat still in: its best hand in the standard order, with
// the chosen five cards' name. The plain form ranks all sixty hands card by card.
template <ShowdownHand (*Best)(const std::array<Card, 4>&, const std::array<Card, 5>&)>
void BM_ShowdownHand(benchmark::State& state) {
  const std::vector<SeatDeal>& deals = Deals();
  size_t next = 0;
  const long before = g_allocations.load();
  for (auto _ : state) {
    const SeatDeal& d = deals[next];
    next = next + 1 == deals.size() ? 0 : next + 1;
    const ShowdownHand hand = Best(d.hole, d.board);
    benchmark::DoNotOptimize(hand.rank.key);
  }
  CountAllocations(state, before);
}
BENCHMARK(BM_ShowdownHand<BestShowdownHand>)->Name("BM_BestShowdownHand");
BENCHMARK(BM_ShowdownHand<PlainBestShowdownHand>)->Name("BM_PlainBestShowdownHand");

void TableBytes(benchmark::State& state) {
  state.counters["table_bytes"] = static_cast<double>(FastRankTableBytes());
}

// One Omaha hand: the best of the sixty and which one it is, nothing else.
template <OmahaBest (*Best)(const std::array<Card, 4>&, const std::array<Card, 5>&)>
void BM_Omaha(benchmark::State& state) {
  const std::vector<SeatDeal>& deals = Deals();
  size_t next = 0;
  for (auto _ : state) {
    const SeatDeal& d = deals[next];
    next = next + 1 == deals.size() ? 0 : next + 1;
    const OmahaBest best = Best(d.hole, d.board);
    benchmark::DoNotOptimize(best);
  }
  TableBytes(state);
}
BENCHMARK(BM_Omaha<PlainBestOmaha>)->Name("BM_PlainBestOmaha");
BENCHMARK(BM_Omaha<FastBestOmaha>)->Name("BM_FastBestOmaha");

// The showdown's pattern: the board's part worked out once for the eight seats of a deal;
// the time is per seat.
void BM_FastBestOmahaSharedBoard(benchmark::State& state) {
  const std::vector<SeatDeal>& deals = Deals();
  size_t next = 0;
  for (auto _ : state) {
    const OmahaBoard board = PrepareOmahaBoard(deals[next].board);
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
      const OmahaBest best = FastBestOmaha(deals[next + seat].hole, board);
      benchmark::DoNotOptimize(best);
    }
    next = next + kSeatCount == deals.size() ? 0 : next + kSeatCount;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSeatCount);
  state.counters["ns_per_seat"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSeatCount,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  TableBytes(state);
}
BENCHMARK(BM_FastBestOmahaSharedBoard);

// The board's part alone.
void BM_PrepareOmahaBoard(benchmark::State& state) {
  const std::vector<SeatDeal>& deals = Deals();
  size_t next = 0;
  for (auto _ : state) {
    const OmahaBoard board = PrepareOmahaBoard(deals[next].board);
    benchmark::DoNotOptimize(board);
    next = next + kSeatCount == deals.size() ? 0 : next + kSeatCount;
  }
}
BENCHMARK(BM_PrepareOmahaBoard);

// The chance's pattern on a known board: one table for the board, then many hands. The
// table is filled once before timing; the time is per hand.
void BM_FastBestOmahaBoardTable(benchmark::State& state) {
  const std::vector<SeatDeal>& deals = Deals();
  const OmahaBoardTable table = PrepareOmahaBoardTable(deals[0].board);
  // Hands that do not share a card with the board; the others are left to the plain form.
  std::vector<std::array<Card, 4>> holes;
  for (const SeatDeal& d : deals)
    if (PlainBestOmaha(d.hole, deals[0].board) == FastBestOmaha(d.hole, table) &&
        std::none_of(d.hole.begin(), d.hole.end(), [&](const Card& c) {
          return std::find(deals[0].board.begin(), deals[0].board.end(), c) != deals[0].board.end();
        }))
      holes.push_back(d.hole);
  size_t next = 0;
  for (auto _ : state) {
    const OmahaBest best = FastBestOmaha(holes[next], table);
    benchmark::DoNotOptimize(best);
    next = next + 1 == holes.size() ? 0 : next + 1;
  }
  TableBytes(state);
}
BENCHMARK(BM_FastBestOmahaBoardTable);

// Filling a board's table.
void BM_PrepareOmahaBoardTable(benchmark::State& state) {
  const std::vector<SeatDeal>& deals = Deals();
  size_t next = 0;
  for (auto _ : state) {
    const OmahaBoardTable table = PrepareOmahaBoardTable(deals[next].board);
    benchmark::DoNotOptimize(table);
    next = next + kSeatCount == deals.size() ? 0 : next + kSeatCount;
  }
}
BENCHMARK(BM_PrepareOmahaBoardTable);

// One five-card hand in the standard order.
template <HandRank (*Rank)(const std::array<Card, 5>&)>
void BM_FiveCards(benchmark::State& state) {
  const std::vector<SeatDeal>& deals = Deals();
  size_t next = 0;
  for (auto _ : state) {
    const SeatDeal& d = deals[next];
    next = next + 1 == deals.size() ? 0 : next + 1;
    const HandRank rank = Rank({d.hole[0], d.hole[1], d.board[0], d.board[1], d.board[2]});
    benchmark::DoNotOptimize(rank.key);
  }
  TableBytes(state);
}
BENCHMARK(BM_FiveCards<RankFiveCards>)->Name("BM_RankFiveCards");
BENCHMARK(BM_FiveCards<FastRankFiveCards>)->Name("BM_FastRankFiveCards");

}  // namespace
}  // namespace flopwright

BENCHMARK_MAIN();
