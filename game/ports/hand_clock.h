// SPDX-License-Identifier: GPL-3.0-or-later
// The id and the time of each hand dealt, for the history and the exports a poker tracker
// reads. The window stamps hands by the wall clock; everything else (omaha-replay, the
// tests) by a fixed clock, so that the same input gives the same ids and times.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace flopwright {

struct HandStamp {
  int64_t id = 0;           // unique within a run, growing with every hand
  int64_t dealt_at_ms = 0;  // UTC, milliseconds since 1970-01-01
};

class HandClock {
 public:
  virtual ~HandClock() = default;
  // The stamp of the run's hand `number` (1 for the first hand after start-up, counted on
  // over "New game"); `seed` is the start-up's seed.
  virtual HandStamp Stamp(uint32_t seed, int64_t number) = 0;
};

// Hand n of a run started with seed S has the id S * 1,000,000,000 + n and is dealt at
// 2020-01-01 00:00:00 UTC plus n - 1 minutes: no two runs of different seeds share an id.
class FixedHandClock final : public HandClock {
 public:
  static constexpr int64_t kStartMs = 1577836800000;  // 2020-01-01T00:00:00Z
  HandStamp Stamp(uint32_t seed, int64_t number) override;
};
inline FixedHandClock kFixedHandClock;

// The time of a clock (the system's by default); the id is that time in milliseconds, one
// more than the last id where the clock has not moved on (or went back).
class WallHandClock final : public HandClock {
 public:
  static int64_t SystemNowMs();
  explicit WallHandClock(std::function<int64_t()> now_ms = SystemNowMs)
      : now_ms_(std::move(now_ms)) {}
  HandStamp Stamp(uint32_t seed, int64_t number) override;

 private:
  std::function<int64_t()> now_ms_;
  int64_t last_id_ = 0;
};

struct CivilTime {
  int64_t year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};
// `ms` since 1970-01-01 UTC as the UTC date and time, seconds cut off.
CivilTime UtcTimeOf(int64_t ms);
// The same moment in US Eastern time, daylight saving time from 2 a.m. on the second
// Sunday of March to 2 a.m. on the first Sunday of November (the rule since 2007).
// `daylight` tells which one applies.
CivilTime EasternTimeOf(int64_t ms, bool* daylight = nullptr);
// "2020-01-01 00:00:00", as the history shows the time a hand was dealt.
std::string DateTimeText(const CivilTime& t);

}  // namespace flopwright
