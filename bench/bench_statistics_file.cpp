// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file's cost: a hand's end, which only adds the hand in memory, and a
// write, which under the file's lock reads it, adds the hands since the last write and
// replaces it whole (a temporary file, its sync and the rename). The window writes once a
// few seconds after a hand's end, so a long run spends a write per few seconds, not per
// hand. The file is in a folder beside the build (set TMPDIR to measure another file
// system).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "settings/statistics_file.h"

namespace {

using namespace flopwright;

stats::Figures AHand() {
  stats::Figures hand{};
  for (auto& seat : hand) seat = {1, 1, 0, 1, 0, 0, -2};
  hand[0].hands_won = 1;
  hand[0].showdowns_won = 1;
  hand[0].net_chips = 14;
  return hand;
}

void BM_HandEnd(benchmark::State& state) {
  QTemporaryDir dir;
  AllTimeStatistics all(dir.path().toStdString() + "/flopwright/statistics.txt");
  const stats::Figures hand = AHand();
  for (auto _ : state) all.AddHand(hand);
  benchmark::DoNotOptimize(all.Figures());
}
BENCHMARK(BM_HandEnd);

void BM_Write(benchmark::State& state) {
  QTemporaryDir dir;
  AllTimeStatistics all(dir.path().toStdString() + "/flopwright/statistics.txt");
  const stats::Figures hand = AHand();
  for (auto _ : state) {
    all.AddHand(hand);
    all.Flush();
  }
  if (!all.Notice().empty()) state.SkipWithError(all.Notice().c_str());
}
BENCHMARK(BM_Write)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
