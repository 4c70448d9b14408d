// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ports/hand_clock.h"

#include <chrono>
#include <cstdio>

namespace flopwright {

namespace {

constexpr int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 as a date of the proleptic Gregorian calendar.
CivilTime DateOfDays(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  CivilTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = yoe + era * 400 + (t.month <= 2 ? 1 : 0);
  return t;
}

int64_t DaysOfDate(int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yoe = year - era * 400;
  const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The day of the month of the n-th Sunday (1-based) of a month.
int NthSunday(int64_t year, int month, int n) {
  const int64_t first = DaysOfDate(year, month, 1);
  const int weekday =
      static_cast<int>(((first % 7) + 11) % 7);  // 0 = Sunday; 1970-01-01 was a Thursday
  const int first_sunday = 1 + (7 - weekday) % 7;
  return first_sunday + 7 * (n - 1);
}

int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

HandStamp FixedHandClock::Stamp(uint32_t seed, int64_t number) {
  return {int64_t{seed} * 1000000000 + number, kStartMs + (number - 1) * 60000};
}

int64_t WallHandClock::SystemNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

HandStamp WallHandClock::Stamp(uint32_t /*seed*/, int64_t /*number*/) {
  const int64_t now = now_ms_();
  last_id_ = now > last_id_ ? now : last_id_ + 1;
  return {last_id_, now};
}

CivilTime UtcTimeOf(int64_t ms) {
  const int64_t days = FloorDiv(ms, kMsPerDay);
  const int64_t in_day = (ms - days * kMsPerDay) / 1000;
  CivilTime t = DateOfDays(days);
  t.hour = static_cast<int>(in_day / 3600);
  t.minute = static_cast<int>(in_day / 60 % 60);
  t.second = static_cast<int>(in_day % 60);
  return t;
}

CivilTime EasternTimeOf(int64_t ms, bool* daylight) {
  const int64_t year = UtcTimeOf(ms).year;
  // 2 a.m. local time: 7:00 UTC when it begins (EST), 6:00 UTC when it ends (EDT).
  const int64_t begins = (DaysOfDate(year, 3, NthSunday(year, 3, 2)) * 24 + 7) * 3600000;
  const int64_t ends = (DaysOfDate(year, 11, NthSunday(year, 11, 1)) * 24 + 6) * 3600000;
  const bool summer = ms >= begins && ms < ends;
  if (daylight != nullptr) *daylight = summer;
  return UtcTimeOf(ms - (summer ? 4 : 5) * int64_t{3600000});
}

std::string DateTimeText(const CivilTime& t) {
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d",
                static_cast<long long>(t.year), t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

}  // namespace flopwright
