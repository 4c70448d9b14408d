// SPDX-License-Identifier: GPL-3.0-or-later
// The chance to win: time to answer on each street against 1, 3 and 7 seats (one whole
// answer per iteration, on the calling thread), and the error of the sampled figure
// against the exact one on 200 turn positions against one seat (run it alone:
//   bench-chance --benchmark_filter=ErrorAgainstExact).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <vector>

#include "game/valuation/chance.h"
#include "game/valuation/hand_rank.h"

namespace flopwright {
namespace {

chance::Position RandomPosition(std::mt19937& random, int shown, int opponents) {
  std::vector<Card> deck;
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t rank = 0; rank < 13; ++rank) deck.push_back(Card{suit, rank});
  std::shuffle(deck.begin(), deck.end(), random);
  chance::Position p;
  std::copy_n(deck.begin(), 4, p.hole.begin());
  std::copy_n(deck.begin() + 4, 5, p.board.begin());
  p.shown = shown;
  p.opponents = opponents;
  return p;
}

void BM_TimeToAnswer(benchmark::State& state) {
  const int shown = static_cast<int>(state.range(0));
  const int opponents = static_cast<int>(state.range(1));
  std::mt19937 random(static_cast<uint32_t>(shown * 10 + opponents));
  std::vector<chance::Position> positions;
  for (int i = 0; i < 64; ++i) positions.push_back(RandomPosition(random, shown, opponents));
  size_t next = 0;
  int64_t deals = 0;
  double worst_margin = 0;
  double worst_ms = 0;
  double worst_cpu_ms = 0;  // the processor's time alone: what a busy machine does not inflate
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    const chance::Estimate e = chance::ChanceToWin(positions[next], next + 1);
    worst_cpu_ms = std::max(
        worst_cpu_ms, 1000.0 * static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC);
    worst_ms =
        std::max(worst_ms,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    benchmark::DoNotOptimize(e.win);
    deals += e.deals;
    worst_margin = std::max(worst_margin, e.margin);
    next = (next + 1) % positions.size();
  }
  state.counters["deals"] =
      benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kAvgIterations);
  state.counters["worst_margin_pp"] = 100 * worst_margin;
  state.counters["worst_ms"] = worst_ms;
  state.counters["worst_cpu_ms"] = worst_cpu_ms;
}
BENCHMARK(BM_TimeToAnswer)
    ->ArgNames({"shown", "seats"})
    ->ArgsProduct({{0, 3, 4, 5}, {1, 3, 7}})
    ->Unit(benchmark::kMillisecond);

// Every river card and every four of the seat's: the exact share at the turn.
double ExactTurnShare(const chance::Position& p) {
  std::vector<Card> unseen;
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t rank = 0; rank < 13; ++rank) {
      const Card c{suit, rank};
      if (std::find(p.hole.begin(), p.hole.end(), c) == p.hole.end() &&
          std::find(p.board.begin(), p.board.begin() + 4, c) == p.board.begin() + 4)
        unseen.push_back(c);
    }
  const int n = static_cast<int>(unseen.size());
  double total = 0;
  int64_t deals = 0;
  for (int river = 0; river < n; ++river) {
    std::array<Card, 5> board = p.board;
    board[4] = unseen[river];
    const OmahaBoard prepared = PrepareOmahaBoard(board);
    const HandRank mine = FastBestOmaha(p.hole, prepared).rank;
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b)
        for (int c = b + 1; c < n; ++c)
          for (int d = c + 1; d < n; ++d) {
            if (a == river || b == river || c == river || d == river) continue;
            const HandRank other =
                FastBestOmaha({unseen[a], unseen[b], unseen[c], unseen[d]}, prepared).rank;
            total += mine > other ? 1.0 : mine == other ? 0.5 : 0.0;
            ++deals;
          }
  }
  return total / static_cast<double>(deals);
}

void BM_ErrorAgainstExact(benchmark::State& state) {
  std::mt19937 random(20261225);
  double sum_error = 0;
  double worst_error = 0;
  int within = 0;
  int count = 0;
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) {
      const chance::Position p = RandomPosition(random, 4, 1);
      const double exact = ExactTurnShare(p);
      const chance::Estimate e = chance::ChanceToWin(p, static_cast<uint64_t>(i) + 1);
      const double error = std::abs(e.win - exact);
      sum_error += error;
      worst_error = std::max(worst_error, error);
      if (error <= e.margin) ++within;
      ++count;
    }
  }
  state.counters["positions"] = count;
  state.counters["mean_error_pp"] = 100 * sum_error / count;
  state.counters["worst_error_pp"] = 100 * worst_error;
  state.counters["within_margin"] = static_cast<double>(within) / count;
}
BENCHMARK(BM_ErrorAgainstExact)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace flopwright

BENCHMARK_MAIN();
