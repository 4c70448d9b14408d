// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/game/eval_test_cards.h"
#include "tests/game/play_fixture.h"

namespace flopwright {
namespace {

using testing::Table;

using testing::C;

// Pre-flop, the human's first click still to come, `CurrentBet` 2.
void PreFlopAnswer(Table& t) {
  t.s.Street = Street::PreFlop;
  t.s.CurrentBet = 2;
  t.view.ClearLog();
}

TEST(OpponentActs, CallsWithExactlyItsLastChipsAndStaysIn) {
  Table t;
  PreFlopAnswer(t);
  t.s.HoleCards[Champ] = {C(0, 12), C(1, 12), C(2, 3), C(3, 7)};  // a pair of Aces never folds
  t.s.Chips[Champ] = 2;
  const int32_t pot = t.s.Pot;
  t.game.OpponentActs(Champ);
  EXPECT_EQ(t.Status(Champ), "Calls");
  EXPECT_EQ(t.s.Chips[Champ], 0);
  EXPECT_EQ(t.ChipText(Champ), "0");
  EXPECT_EQ(t.s.Pot, pot + 2);
  EXPECT_EQ(t.view.Text(Label::Pot), std::to_string(pot + 2));
  EXPECT_EQ(t.s.Folded[Champ], 0);
  EXPECT_EQ(t.s.SeatsOut, 0);
}

TEST(OpponentActs, SeatThatCannotPayTheWholeBetFolds) {
  Table t;
  PreFlopAnswer(t);
  t.s.HoleCards[Champ] = {C(0, 12), C(1, 12), C(2, 3), C(3, 7)};
  t.s.Chips[Champ] = 1;
  t.s.AiThreshold = 20;
  const int32_t pot = t.s.Pot;
  t.game.OpponentActs(Champ);
  EXPECT_EQ(t.Status(Champ), "Folds");
  EXPECT_EQ(t.s.Folded[Champ], 1);
  EXPECT_EQ(t.s.Chips[Champ], 1);
  EXPECT_EQ(t.s.Pot, pot);
  EXPECT_EQ(t.s.SeatsOut, 1);
  EXPECT_EQ(t.view.draws, (std::vector<DrawOp>{DrawOp::ClearedArea(CardArea::Champ)}));
}

// The next two results of NextRandom() % 100 from `state`.
std::array<int32_t, 2> NextTwo(uint64_t state) {
  TableState probe;
  probe.RandomState = state;
  const int32_t first = NextRandom(probe) % 100;
  return {first, NextRandom(probe) % 100};
}

TEST(OpponentActs, LookAtTheHumansCardsOverridesAFold) {
  // Nine-high, neither suited nor close: fold chance 100, so with the bet of 2 the seat
  // folds on a draw above 18. The human holds Four-high. With the first draw 19 or 20 and
  // the second above 20, the stay decision folds and the Genius look (above 20) saves the
  // seat; were the draws taken the other way round, the seat would fold.
  uint64_t state = 0;
  for (uint64_t i = 0; i < 100000; ++i) {
    const auto r = NextTwo(testing::Candidate(i));
    if ((r[0] == 19 || r[0] == 20) && r[1] > 20) {
      state = testing::Candidate(i);
      break;
    }
  }
  ASSERT_NE(state, 0u);
  for (int32_t threshold : {20, 100}) {
    Table t;
    PreFlopAnswer(t);
    t.s.HoleCards[Geek] = {C(0, 7), C(1, 0), C(2, 4), C(3, 10)};
    t.s.HoleCards[Player] = {C(2, 2), C(3, 0), C(0, 11), C(1, 11)};
    t.s.AiThreshold = threshold;
    t.s.RandomState = state;
    t.game.OpponentActs(Geek);
    EXPECT_EQ(t.Status(Geek), threshold == 20 ? "Calls" : "Folds") << threshold;
  }
}

TEST(OpponentActs, FoldOfTheLeadSeatPassesTheLeadOn) {
  struct Case {
    Seat folding;
    Seat lead;
    std::vector<Seat> folded, broke;
    Seat expected;
  };
  const Case cases[] = {
      {Robot, Robot, {}, {}, Player},
      {Freak, Freak, {Geek}, {Master}, Champ},
      {Master, Master, {}, {}, Champ},
      {Expert, Expert, {Robot}, {}, Player},
      {Pinhead, Pinhead, {}, {Expert}, Robot},
      {Freak, Freak, {Geek, Master, Champ}, {Pinhead, Expert, Robot}, Player},
      {Champ, Robot, {}, {}, Robot},  // not the lead seat: nothing moves
  };
  for (const Case& c : cases) {
    Table t;
    PreFlopAnswer(t);
    t.s.LeadSeat = c.lead;
    for (Seat seat : c.folded) t.s.Folded[seat] = 1;
    for (Seat seat : c.broke) t.s.Chips[seat] = 0;
    t.s.Chips[c.folding] = 1;  // cannot pay: folds
    t.game.OpponentActs(c.folding);
    EXPECT_EQ(t.s.Folded[c.folding], 1);
    EXPECT_EQ(t.s.LeadSeat, c.expected) << "seat " << c.folding << " lead " << c.lead;
  }
}

TEST(OpponentActs, LastSeatOutPaysTheHumanThePot) {
  Table t;
  PreFlopAnswer(t);
  for (Seat seat : {Freak, Geek, Master, Champ, Pinhead, Expert}) t.s.Folded[seat] = 1;
  t.s.SeatsOut = 6;
  t.s.Pot = 40;
  t.view.SetLabelText(Label::Pot, "40");
  t.s.Chips[Robot] = 1;
  t.game.OpponentActs(Robot);
  EXPECT_EQ(t.Status(Robot), "Folds");
  EXPECT_EQ(t.s.SeatsOut, 7);
  EXPECT_EQ(t.s.Chips[Player], 1240);
  EXPECT_EQ(t.view.Text(Label::PlayerChips), "1240");
  EXPECT_EQ(t.view.Text(Label::Result), "you win    ");
  EXPECT_TRUE(t.Enabled(Button::Deal));
  EXPECT_TRUE(t.HandOver());
  EXPECT_EQ(t.s.LeadSeat, Player);
  EXPECT_EQ(t.s.Pot, 40);  // the pot stays on its label until the next Deal
  EXPECT_EQ(t.view.Text(Label::Pot), "40");
  EXPECT_EQ(t.s.Street, Street::PreFlop);
}

TEST(OpponentActs, ChipsSaturateInsteadOfOverflowing) {
  Table t;
  PreFlopAnswer(t);
  t.s.HoleCards[Champ] = {C(0, 12), C(1, 12), C(2, 3), C(3, 7)};
  t.s.Pot = 2147483646;
  t.game.OpponentActs(Champ);
  EXPECT_EQ(t.Status(Champ), "Calls");
  EXPECT_EQ(t.s.Pot, 2147483647);
}

}  // namespace
}  // namespace flopwright
