// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/game/play_fixture.h"

namespace flopwright {
namespace {

using testing::Table;

TEST(PostBlinds, BlindSeatsAndFlagPerBigBlind) {
  struct Case {
    Seat small_blind, big_blind;
    bool flagged;
  };
  const Case cases[] = {
      {Expert, Robot, true},  {Pinhead, Expert, true}, {Champ, Pinhead, true},
      {Master, Champ, true},  {Geek, Master, true},    {Freak, Geek, false},
      {Player, Freak, false}, {Robot, Player, false},
  };
  for (const Case& c : cases) {
    Table t;
    t.s.Raiser = {};
    t.s.Chips.fill(100);
    t.s.SmallBlind = 3;
    t.s.BigBlind = 6;
    t.s.Pot = 4;  // a pot carried from the last hand
    for (Seat seat : testing::kAllSeats) t.view.SetLabelText(StatusLabel(seat), "");
    t.game.PostBlinds(c.big_blind);
    for (Seat seat : testing::kAllSeats) {
      const int32_t paid = seat == c.small_blind ? 3 : seat == c.big_blind ? 6 : 0;
      EXPECT_EQ(t.s.Chips[seat], 100 - paid) << "big blind " << c.big_blind << " seat " << seat;
      const char* text = seat == c.small_blind ? "small blind"
                         : seat == c.big_blind ? "big blind"
                                               : "";
      EXPECT_EQ(t.Status(seat), text) << "big blind " << c.big_blind << " seat " << seat;
      EXPECT_EQ(t.s.Raiser[seat], c.flagged && seat == c.big_blind ? 1 : 0)
          << "big blind " << c.big_blind << " seat " << seat;
    }
    EXPECT_EQ(t.ChipText(c.small_blind), "97");
    EXPECT_EQ(t.ChipText(c.big_blind), "94");
    EXPECT_EQ(t.s.Pot, 13);  // both blinds went into it
    EXPECT_EQ(t.view.Text(Label::Pot), "13");
  }
}

TEST(PostBlinds, SeatWithoutChipsPaysNothingAndShortSeatGoesBelowZero) {
  Table t;
  t.s.Chips[Expert] = 0;
  t.s.Chips[Robot] = 1;
  t.s.SmallBlind = 5;
  t.s.BigBlind = 10;
  t.game.PostBlinds(Robot);
  EXPECT_EQ(t.s.Chips[Expert], 0);
  // 1 - 10 = -9: a seat that has chips is charged the full blind, not just what it holds.
  EXPECT_EQ(t.s.Chips[Robot], -9);
  EXPECT_EQ(t.Status(Expert), "small blind");
  EXPECT_EQ(t.ChipText(Robot), "-9");
}

TEST(SetHandStakes, BlindsFollowTheSmallBetAtTheNextHandStart) {
  Table t;
  // The running hand keeps its blinds of 1 and 2; the next one uses half the small bet, 10 / 2 =
  // 5, and twice that, 10.
  t.game.ChangeLimits(5);  // 10 / 20, in the middle of the first hand
  EXPECT_EQ(t.s.SmallBlind, 1);
  EXPECT_EQ(t.s.BigBlind, 2);
  t.game.Fold();
  t.DealAt(Robot, 99);
  EXPECT_EQ(t.s.SmallBlind, 5);
  EXPECT_EQ(t.s.BigBlind, 10);
  EXPECT_EQ(t.s.Pot, 15);
  EXPECT_EQ(t.view.Text(Label::Pot), "15");
  EXPECT_EQ(t.s.Chips[Expert], 1195);
  EXPECT_EQ(t.s.Chips[Robot], 1190);
}

TEST(SetHandStakes, PotHoldsOnlyWhatTheBlindSeatsPaid) {
  struct Case {
    int32_t expert, robot;  // the small and the big blind of the first hand
    int32_t pot, expert_after, robot_after, seats_out;
  };
  const Case cases[] = {
      {0, -4, 0, 0, -4, 2},   // neither can pay: nothing is in the pot
      {-1, 1, 2, -1, -1, 1},  // a seat short of its blind pays it in full, going below 0
      {7, 0, 1, 6, 0, 1},
  };
  for (const Case& c : cases) {
    RecordingView view;
    view.settings = {{"cash/expert", c.expert}, {"cash/robot", c.robot}};
    SteppedGame game(view, view);
    game.StartUp(5);
    EXPECT_EQ(game.state().Pot, c.pot) << c.expert << " " << c.robot;
    EXPECT_EQ(view.Text(Label::Pot), std::to_string(c.pot));
    EXPECT_EQ(game.state().Chips[Expert], c.expert_after);
    EXPECT_EQ(game.state().Chips[Robot], c.robot_after);
    EXPECT_EQ(game.state().SeatsOut, c.seats_out);
  }
}

TEST(SetHandStakes, SeatsOutCountsOnlyComputerSeats) {
  // A human without chips is not "out": SeatsOut 7 would pay the human while a computer
  // seat is still in, and SeatsOut 6 would wrongly read as "one computer seat left".
  Table t;
  // Player, Geek and Champ hold nothing, but only the last two are counted.
  t.s.Chips = {0, 5, 0, 5, -1, 5, 5, 5};
  t.game.SetHandStakes();
  EXPECT_EQ(t.s.SeatsOut, 2);
}

}  // namespace
}  // namespace flopwright
