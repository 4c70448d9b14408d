// SPDX-License-Identifier: GPL-3.0-or-later
// Works out the chance to win on a thread of its own, so that a click never waits for
// it: a newer position cancels the older one's work, and only the newest answer is told,
// on the window's thread. The thread starts with the first position asked for.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "game/valuation/chance.h"

namespace flopwright {

class ChanceWorker : public QObject {
  Q_OBJECT

 public:
  using Answered = std::function<void(const chance::Estimate&)>;
  ChanceWorker(Answered answered, QObject* parent);
  ~ChanceWorker() override;

  // Starts on `position`, ending the work on any older one. Returns at once.
  void Start(const chance::Position& position, uint64_t seed);
  // Ends the work in hand; no answer comes for it.
  void Cancel();
  // Whether an answer is still to come.
  bool Busy() const { return waiting_; }

 private:
  struct Job {
    chance::Position position;
    uint64_t seed = 0;
    uint64_t id = 0;
  };
  void Loop();

  Answered answered_;
  // The window's thread only.
  uint64_t latest_ = 0;
  bool waiting_ = false;
  // Shared with the worker thread.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> pending_;
  bool stop_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};

}  // namespace flopwright
