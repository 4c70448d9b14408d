// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/playback.h"

#include <cstdint>

#include "game/table_view.h"

namespace flopwright {

// Carries a click through two phases, one flag each: holding_ from Begin() to End() or Flush(),
// then running_ until Finish(). Heard() records steps while writes pile up in held_, and End()
// splits those writes at rest_from_, making the early ones and leaving the rest to Finish(). In
// between, the repeating timer drives Advance().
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

void Playback::Begin(const TableMoment& now, std::size_t lines) {
  // Clear() would drop the writes an unfinished play-back still owes the table, so they are made
  // first.
  if (running_) Finish();
  Clear();
  last_moment_ = now;
  begin_lines_ = lines;
  last_lines_ = lines;
  holding_ = pace_ != Pace::Instant;
}

void Playback::Heard(const play::Event& event, const TableMoment& moment, std::size_t lines) {
  if (!holding_) return;
  const TableMoment before = last_moment_;
  const std::size_t lines_before = last_lines_;
  // Recorded before the human's move is skipped below, so the first step starts from the table
  // after that move: 10 lines at Begin() and 11 after the move give start_lines_ 11.
  last_moment_ = moment;
  last_lines_ = lines;
  Step step{};
  if (const auto* acted = std::get_if<play::SeatActed>(&event)) {
    // The human's own move shows at once, with the click.
    if (acted->seat == Player) return;
    step.kind = Step::Kind::SeatActs;
    step.acted = *acted;
  } else if (const auto* street = std::get_if<play::StreetOpened>(&event)) {
    step.kind = Step::Kind::StreetOpens;
    step.street = *street;
  } else {
    return;
  }
  if (steps_.empty()) {
    start_moment_ = before;
    start_lines_ = lines_before;
  }
  step.moment = moment;
  step.held_before = held_.size();
  step.lines = lines;
  steps_.push_back(step);
}

void Playback::Flush() {
  if (!holding_) return;
  // Cleared first: a write may let events run, and a nested Flush() or End() then returns at once.
  holding_ = false;
  ApplyHeld(0, held_.size());
  Clear();
  TellLines();
}

void Playback::End() {
  if (!holding_) return;
  holding_ = false;
  if (steps_.empty()) {
    ApplyHeld(0, held_.size());
    Clear();
    TellLines();
    return;
  }
  showed_every_step_ = true;
  rest_from_ = FirstStepStart();
  ApplyHeld(0, rest_from_);
  if (hooks_.keep) hooks_.keep();
  running_ = true;
  next_ = 0;
  TellLines();
  // The first step waits one interval and the last stays for one: three steps at 500 ms show at
  // 500, 1000 and 1500, and Finish() comes at 2000.
  timer_.start(Interval(pace_));
}

// Needs at least one step. Walks back from held_before to the nearest write that does not belong:
// with held_before 5, and writes 3 and 4 belonging but not 2, it returns 3.
std::size_t Playback::FirstStepStart() const {
  // The writes just before the first step's event that belong to it (the seat's word and
  // its cards cleared at a fold; the words of the last street cleared at a new one) wait
  // for that step.
  const Step& first = steps_.front();
  std::size_t start = first.held_before;
  const auto belongs = [&first](const Held& held) {
    if (first.kind == Step::Kind::StreetOpens)
      return held.label >= static_cast<int>(Label::FreakStatus) &&
             held.label <= static_cast<int>(Label::RobotStatus);
    const Seat seat = first.acted.seat;
    return held.label == static_cast<int>(StatusLabel(seat)) ||
           held.area == static_cast<int>(SeatCardArea(seat));
  };
  while (start > 0 && belongs(held_[start - 1])) --start;
  return start;
}

void Playback::Advance() {
  if (!running_) return;
  if (next_ < steps_.size()) {
    if (hooks_.show) hooks_.show(steps_[next_]);
    ++next_;
    TellLines();
    return;
  }
  Finish();
}

void Playback::Finish() {
  if (!running_) return;
  showed_every_step_ = next_ >= steps_.size();
  timer_.stop();
  running_ = false;
  // The kept table comes back first, so the remaining writes land on the state they followed, not
  // on the last step's picture.
  if (hooks_.restore) hooks_.restore();
  ApplyHeld(rest_from_, held_.size());
  Clear();
  TellLines();
  if (hooks_.done) hooks_.done();
}

std::size_t Playback::LinesShown() const {
  if (holding_) return begin_lines_;
  if (!running_) return SIZE_MAX;
  return next_ == 0 ? start_lines_ : steps_[next_ - 1].lines;
}

void Playback::TellLines() const {
  if (hooks_.lines) hooks_.lines();
}

void Playback::ApplyHeld(std::size_t from, std::size_t to) {
  // A write may show a box that lets events run; take the list as it is now.
  for (std::size_t i = from; i < to && i < held_.size(); ++i) held_[i].apply();
}

void Playback::Clear() {
  held_.clear();
  steps_.clear();
  next_ = 0;
  rest_from_ = 0;
}

}  // namespace flopwright
