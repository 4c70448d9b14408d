// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hints/chance_worker.h"

#include <QMetaObject>

namespace flopwright {

ChanceWorker::ChanceWorker(Answered answered, QObject* parent)
    : QObject(parent), answered_(std::move(answered)) {}

ChanceWorker::~ChanceWorker() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
    cancel_.store(true);
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void ChanceWorker::Start(const chance::Position& position, uint64_t seed) {
  const uint64_t id = ++latest_;
  waiting_ = true;
  {
    const std::lock_guard lock(mutex_);
    pending_ = Job{position, seed, id};
    cancel_.store(true);  // the work in hand, if any; the next job clears it
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  wake_.notify_one();
}

void ChanceWorker::Cancel() {
  ++latest_;
  waiting_ = false;
  const std::lock_guard lock(mutex_);
  pending_.reset();
  cancel_.store(true);
}

void ChanceWorker::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
    if (stop_) return;
    const Job job = *pending_;
    pending_.reset();
    cancel_.store(false);
    lock.unlock();
    const chance::Estimate estimate = chance::ChanceToWin(job.position, job.seed, 0.005, &cancel_);
    lock.lock();
    if (estimate.cancelled || stop_) continue;
    // Told on the window's thread, and only if no newer position was asked for meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, id = job.id, estimate] {
          if (id != latest_) return;
          waiting_ = false;
          answered_(estimate);
        },
        Qt::QueuedConnection);
  }
}

}  // namespace flopwright
