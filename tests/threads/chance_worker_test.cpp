// SPDX-License-Identifier: GPL-3.0-or-later
// The chance worker: only the newest position's answer is told, on the thread that asked,
// and equal to the figure worked out directly; cancelled work is never told; the worker
// stops cleanly in the middle of its work. Run again under ThreadSanitizer.
#include "ui/hints/chance_worker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "tests/game/random_position.h"

namespace flopwright {
namespace {

using chance::Estimate;
using chance::Position;

using testing::RandomPosition;

// Runs the event loop until `done` holds or ten seconds pass (sanitizers are slow).
bool RunUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 10'000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

struct Told {
  std::vector<Estimate> answers;
  std::vector<bool> on_asking_thread;
};

ChanceWorker::Answered Recorder(Told& told) {
  return [&told](const Estimate& estimate) {
    told.answers.push_back(estimate);
    told.on_asking_thread.push_back(QThread::currentThread() ==
                                    QCoreApplication::instance()->thread());
  };
}

TEST(ChanceWorker, TellsOnlyTheNewestPositionOnTheAskingThread) {
  std::mt19937 random(7);
  Told told;
  ChanceWorker worker(Recorder(told), nullptr);
  // Positions asked for faster than they are answered, on every street.
  Position last;
  for (int i = 0; i < 12; ++i) {
    last = RandomPosition(random, std::array{0, 3, 4, 5}[i % 4], 1 + i % 7);
    worker.Start(last, 1000 + i);
    if (i % 3 == 0) QThread::msleep(2);
  }
  ASSERT_TRUE(RunUntil([&] { return !worker.Busy(); }));
  ASSERT_EQ(told.answers.size(), 1u);
  EXPECT_TRUE(told.on_asking_thread[0]);
  const Estimate own = chance::ChanceToWin(last, 1011);
  EXPECT_EQ(told.answers[0].win, own.win);
  EXPECT_EQ(told.answers[0].deals, own.deals);
  EXPECT_FALSE(told.answers[0].cancelled);

  // The worker serves the next position as well.
  const Position next = RandomPosition(random, 5, 1);
  worker.Start(next, 99);
  ASSERT_TRUE(RunUntil([&] { return !worker.Busy(); }));
  ASSERT_EQ(told.answers.size(), 2u);
  EXPECT_EQ(told.answers[1].win, chance::ChanceToWin(next, 99).win);
}

TEST(ChanceWorker, CancelledWorkIsNeverTold) {
  std::mt19937 random(11);
  Told told;
  ChanceWorker worker(Recorder(told), nullptr);
  for (int round = 0; round < 5; ++round) {
    worker.Start(RandomPosition(random, 3, 7), round);
    if (round % 2 == 1) QThread::msleep(5);  // cancelled in the middle of the work, or before
    worker.Cancel();
    EXPECT_FALSE(worker.Busy());
  }
  // Whatever the thread was doing, no answer reaches the window afterwards.
  QElapsedTimer clock;
  clock.start();
  RunUntil([&] { return clock.elapsed() > 300; });
  EXPECT_TRUE(told.answers.empty());
}

TEST(ChanceWorker, StopsInTheMiddleOfItsWork) {
  std::mt19937 random(13);
  for (int round = 0; round < 4; ++round) {
    Told told;
    {
      ChanceWorker worker(Recorder(told), nullptr);
      worker.Start(RandomPosition(random, 0, 7), round);
      QThread::msleep(static_cast<unsigned long>(round * 3));
    }  // destroyed while it works: it must end and join, not hang or tell a dead object
    QCoreApplication::processEvents();
    EXPECT_TRUE(told.answers.empty());
  }
}

}  // namespace
}  // namespace flopwright
