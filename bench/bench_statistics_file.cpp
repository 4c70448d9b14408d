// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file's cost per hand: the figures of all games replaced whole (a
// temporary file, its sync and the rename) after each hand, in a folder beside the build
// (set TMPDIR to measure another file system).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "settings/statistics_file.h"

namespace {

using namespace flopwright;

void BM_WriteAfterAHand(benchmark::State& state) {
  QTemporaryDir dir;
  AllTimeStatistics all(dir.path().toStdString() + "/flopwright/statistics.txt");
  stats::Figures hand{};
  for (auto& seat : hand) seat = {1, 1, 0, 1, 0, 0, -2};
  hand[0].hands_won = 1;
  hand[0].showdowns_won = 1;
  hand[0].net_chips = 14;
  for (auto _ : state) all.AddHand(hand);
  if (!all.Notice().empty()) state.SkipWithError(all.Notice().c_str());
}
BENCHMARK(BM_WriteAfterAHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
