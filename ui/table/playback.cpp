// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table/playback.h"

#include <cstdint>

namespace flopwright {

Playback::Playback(Hooks hooks, QObject* parent) : QObject(parent), hooks_(std::move(hooks)) {
  connect(&timer_, &QTimer::timeout, this, &Playback::Advance);
}

int Playback::Interval(Pace pace) {
  switch (pace) {
    case Pace::Instant:
      return 0;
    case Pace::Normal:
      return 500;
    case Pace::Slow:
      return 1000;
  }
  return 500;
}

void Playback::Begin(std::size_t lines, bool at_once) {
  if (running_) Finish();
  frames_.clear();
  next_ = 0;
  begin_lines_ = lines;
  holding_ = true;
  at_once_ = at_once || pace_ == Pace::Instant;
  if (!at_once_) TellLines();
}

void Playback::Add(const TableFrame& frame, std::size_t lines) {
  const bool final = frame.step == FrameStep::Final;
  if (!holding_) {
    if (final && hooks_.paint) hooks_.paint(frame);
    return;
  }
  if (!final) {
    if (!at_once_) frames_.push_back({frame, lines});
    return;
  }
  holding_ = false;
  if (frames_.empty()) {
    // Nothing to play back: the click shows at once.
    if (hooks_.paint) hooks_.paint(frame);
    if (!at_once_) TellLines();
    return;
  }
  frames_.push_back({frame, lines});
  showed_every_step_ = true;
  running_ = true;
  // The table as the click's own move left it, at once; the steps at the pace.
  Paint(0);
  next_ = 1;
  timer_.start(Interval(pace_));
}

void Playback::Advance() {
  if (!running_) return;
  Paint(next_);
  ++next_;
  // The hand's end is where the click ends: its buttons come with it.
  if (next_ + 1 == frames_.size() && frames_[next_ - 1].frame.step == FrameStep::HandEnds) {
    Paint(next_);
    ++next_;
  }
  if (next_ >= frames_.size()) End();
}

void Playback::Finish() {
  if (!running_) return;
  showed_every_step_ = next_ + 1 >= frames_.size();
  Paint(frames_.size() - 1);
  End();
}

void Playback::End() {
  timer_.stop();
  running_ = false;
  frames_.clear();
  next_ = 0;
  TellLines();
  if (hooks_.done) hooks_.done();
}

void Playback::Paint(std::size_t index) {
  shown_lines_ = frames_[index].lines;
  if (hooks_.paint) hooks_.paint(frames_[index].frame);
  TellLines();
}

std::size_t Playback::LinesShown() const {
  if (holding_ && !at_once_) return begin_lines_;
  if (!running_) return SIZE_MAX;
  return shown_lines_;
}

void Playback::TellLines() const {
  if (hooks_.lines) hooks_.lines();
}

}  // namespace flopwright
