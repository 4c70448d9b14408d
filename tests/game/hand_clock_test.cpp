// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ports/hand_clock.h"

#include <gtest/gtest.h>

namespace flopwright {
namespace {

TEST(HandClock, TimesReadAsUtcAndAsUsEasternAcrossTheChangesOfSummerTime) {
  struct Case {
    int64_t ms;
    const char* utc;
    const char* eastern;
  };
  const Case cases[] = {
      {0, "1970-01-01 00:00:00", "1969-12-31 19:00:00"},
      {-1, "1969-12-31 23:59:59", "1969-12-31 18:59:59"},
      {1577836800000, "2020-01-01 00:00:00", "2019-12-31 19:00:00"},
      {1582934400000, "2020-02-29 00:00:00", "2020-02-28 19:00:00"},  // a leap day
      // 2024: summer time from 10 March 7:00 UTC to 3 November 6:00 UTC.
      {1710053999000, "2024-03-10 06:59:59", "2024-03-10 01:59:59"},
      {1710054000000, "2024-03-10 07:00:00", "2024-03-10 03:00:00"},
      {1730613599000, "2024-11-03 05:59:59", "2024-11-03 01:59:59"},
      {1730613600000, "2024-11-03 06:00:00", "2024-11-03 01:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeText(UtcTimeOf(c.ms)), c.utc) << c.ms;
    EXPECT_EQ(DateTimeText(EasternTimeOf(c.ms)), c.eastern) << c.ms;
  }
}

TEST(HandClock, IdsGrowWhenTheClockStandsStillOrGoesBack) {
  int64_t now = 5000;
  WallHandClock clock([&now] { return now; });
  EXPECT_EQ(clock.Stamp(0, 1).id, 5000);
  EXPECT_EQ(clock.Stamp(0, 2).id, 5001);
  now = 4000;
  const HandStamp back = clock.Stamp(0, 3);
  EXPECT_EQ(back.id, 5002);
  EXPECT_EQ(back.dealt_at_ms, 4000);  // the time is the clock's, whatever it says
  now = 9000;
  EXPECT_EQ(clock.Stamp(0, 4).id, 9000);

  // The fixed clock: one minute a hand from 2020-01-01, ids apart by seed.
  FixedHandClock fixed;
  EXPECT_EQ(fixed.Stamp(7, 1).id, 7000000001);
  EXPECT_EQ(DateTimeText(UtcTimeOf(fixed.Stamp(7, 3).dealt_at_ms)), "2020-01-01 00:02:00");
  EXPECT_NE(fixed.Stamp(7, 2).id, fixed.Stamp(8, 2).id);
}

}  // namespace
}  // namespace flopwright
