// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent_assessment.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "deck.h"
#include "eval_test_cards.h"
#include "hand_eval.h"

namespace flopwright {
namespace {

using testing::C;
using testing::Cards;

// Sets the generator so that the next draw modulo 100 is r; returns the generator's state
// after exactly that one draw.
uint64_t ArrangeDraw(TableState& s, int32_t r) {
  TableState probe;
  for (uint64_t k = 1;; ++k) {
    const uint64_t state = k * 0x9E3779B97F4A7C15ull;  // spread over all 64 bits
    probe.RandomState = state;
    if (NextRandom(probe) % 100 == r) {
      s.RandomState = state;
      return probe.RandomState;
    }
  }
}

struct Flags {
  Flag four_straight = 0, four_flush = 0, close_hole = 0, suited_hole = 0;
};
constexpr Flags kNone{};
constexpr Flags kStraightDraw{1, 0, 0, 0};
constexpr Flags kFlushDraw{0, 1, 0, 0};
constexpr Flags kClose{0, 0, 1, 0};
constexpr Flags kSuited{0, 0, 0, 1};
constexpr Flags kSuitedClose{0, 0, 1, 1};

void SetFlags(TableState& s, Flags f) {
  s.FourStraight = f.four_straight;
  s.FourFlush = f.four_flush;
  s.CloseHole = f.close_hole;
  s.SuitedHole = f.suited_hole;
}

struct FoldCase {
  int32_t street;
  int32_t value;
  Flag aggressive;
  Flags flags;
  int32_t fold_chance;
};

std::string Describe(int32_t street, int32_t value, Flag aggressive = 0) {
  return "street " + std::to_string(street) + " value " + std::to_string(value) +
         (aggressive ? " aggressive" : "");
}

const FoldCase kFoldCases[] = {
    // Before the flop only the suited or close hole counts.
    {1, 0, 0, kNone, 100},
    {1, 7, 0, kSuitedClose, 100},
    {1, 8, 0, kSuited, 10},
    {1, 8, 0, kClose, 10},
    {1, 8, 0, kNone, 100},
    {1, 8, 1, kStraightDraw, 100},
    {1, 9, 0, kNone, 50},
    {1, 12, 0, kSuited, 50},
    {1, 100, 0, kNone, 50},
    {1, 100, 1, kSuitedClose, 50},
    {1, 101, 0, kNone, 0},
    {1, 112, 1, kSuited, 0},
    // Flop: columns not aggressive / aggressive, each without and with a draw.
    {2, 99, 0, kNone, 100},
    {2, 99, 0, kStraightDraw, 20},
    {2, 99, 1, kNone, 100},
    {2, 99, 1, kFlushDraw, 10},
    {2, 99, 0, kSuitedClose, 100},  // not a draw
    {2, 100, 0, kNone, 60},
    {2, 107, 0, kFlushDraw, 20},
    {2, 100, 1, kNone, 50},
    {2, 107, 1, kStraightDraw, 10},
    {2, 108, 0, kNone, 30},
    {2, 199, 0, kStraightDraw, 5},
    {2, 108, 1, kNone, 10},
    {2, 199, 1, kFlushDraw, 0},
    {2, 200, 0, kNone, 0},
    {2, 1000, 0, kStraightDraw, 0},
    // Turn.
    {3, 99, 0, kNone, 50},
    {3, 99, 0, kFlushDraw, 30},
    {3, 99, 1, kNone, 60},
    {3, 99, 1, kStraightDraw, 5},
    {3, 100, 0, kNone, 50},
    {3, 107, 0, kStraightDraw, 30},
    {3, 100, 1, kNone, 20},
    {3, 107, 1, kFlushDraw, 5},
    {3, 108, 0, kNone, 10},
    {3, 199, 0, kFlushDraw, 10},
    {3, 108, 1, kNone, 10},
    {3, 199, 1, kStraightDraw, 0},
    {3, 200, 0, kNone, 0},
    {3, 299, 0, kStraightDraw, 5},
    {3, 200, 1, kNone, 0},
    {3, 299, 1, kFlushDraw, 0},
    {3, 300, 0, kStraightDraw, 0},
    // River and the hand's end: draws play no part.
    {4, 99, 0, kNone, 100},
    {4, 99, 1, kStraightDraw, 100},
    {4, 100, 0, kNone, 90},
    {4, 107, 1, kFlushDraw, 90},
    {4, 108, 0, kStraightDraw, 10},
    {4, 199, 1, kNone, 0},
    {4, 200, 0, kNone, 0},
    {5, 108, 0, kFlushDraw, 10},
    {5, 108, 1, kNone, 0},
    {5, 107, 0, kNone, 90},
};

TEST(DecideStay, FoldChanceTables) {
  for (const FoldCase& c : kFoldCases) {
    TableState s;
    s.Street = c.street;
    s.EvalValue = c.value;
    s.PlayerAggressive = c.aggressive;
    SetFlags(s, c.flags);
    s.CurrentBet = 20;  // cancels the -20, so the chance is the table's
    const uint64_t after = ArrangeDraw(s, 50);
    DecideStay(s);
    EXPECT_EQ(s.DecisionChance, c.fold_chance) << Describe(c.street, c.value, c.aggressive);
    EXPECT_EQ(s.RandomState, after) << "one draw per call";
  }
}

TEST(DecideStay, FoldsWhenTheDrawExceedsOneHundredMinusTheChance) {
  struct Case {
    std::string_view name;
    int32_t street;
    int32_t value;
    int32_t current_bet;
    int32_t r;
    int32_t chance;
    Flag stay_in;
  };
  const Case cases[] = {
      {"flop no pair, 82: r 18 stays", 2, 5, 2, 18, 82, 1},
      {"flop no pair, 82: r 19 folds", 2, 5, 2, 19, 82, 0},
      {"pocket aces pre-flop never fold", 1, 112, 2, 99, -18, 1},
      {"chance 1 never folds", 2, 5, -79, 99, 1, 1},
      {"chance 2 folds on 99", 2, 5, -78, 99, 2, 0},
      {"chance 101 folds on 0", 2, 5, 21, 0, 101, 0},
      {"chance 100 stays on 0", 2, 5, 20, 0, 100, 1},
      {"huge bets saturate", 2, 5, std::numeric_limits<int32_t>::max(), 0,
       std::numeric_limits<int32_t>::max(), 0},
  };
  for (const Case& c : cases) {
    TableState s;
    s.Street = c.street;
    s.EvalValue = c.value;
    s.CurrentBet = c.current_bet;
    s.StayIn = 0;
    ArrangeDraw(s, c.r);
    DecideStay(s);
    EXPECT_EQ(s.DecisionChance, c.chance) << c.name;
    EXPECT_EQ(s.StayIn, c.stay_in) << c.name;
  }
}

struct RaiseCase {
  int32_t street;
  int32_t value;
  Flags flags;
  int32_t chance;
};

const RaiseCase kRaiseCases[] = {
    {1, 109, kNone, 55},        {1, 112, kFlushDraw, 55},  {1, 108, kNone, 35},
    {1, 101, kSuitedClose, 35}, {1, 12, kClose, 15},       {1, 10, kSuitedClose, 15},
    {1, 100, kClose, 15},       {1, 11, kSuited, 20},      {1, 100, kSuited, 20},
    {1, 9, kSuitedClose, 0},    {1, 12, kNone, 0},         {1, 5, kStraightDraw, 15},
    {2, 403, kNone, 100},       {3, 401, kFlushDraw, 100}, {4, 1000, kNone, 100},
    {2, 400, kNone, 80},        {2, 301, kNone, 80},       {3, 312, kNone, 80},
    {4, 301, kNone, 90},        {2, 300, kNone, 40},       {3, 201, kNone, 40},
    {4, 300, kNone, 30},        {4, 212, kNone, 30},       {2, 200, kNone, 20},
    {3, 109, kNone, 20},        {4, 200, kNone, 15},       {4, 109, kNone, 15},
    {2, 108, kNone, 10},        {2, 101, kNone, 10},       {3, 108, kNone, 5},
    {4, 101, kNone, 5},         {2, 100, kNone, 0},        {2, 100, kStraightDraw, 15},
    {3, 12, kFlushDraw, 15},    {3, 12, kSuitedClose, 0},  {5, 1000, kNone, 0},
    {5, 50, kStraightDraw, 15},
};

TEST(DecideRaise, RaiseChanceTableAndAmount) {
  for (const RaiseCase& c : kRaiseCases) {
    TableState s;
    s.Street = c.street;
    s.EvalValue = c.value;
    SetFlags(s, c.flags);
    s.SmallBet = 6;
    s.BigBet = 12;
    s.RaiseAmount = 99;
    const uint64_t after = ArrangeDraw(s, 99);  // raises on every chance above 1
    DecideRaise(s);
    EXPECT_EQ(s.DecisionChance, c.chance) << Describe(c.street, c.value);
    const int32_t bet = c.street <= Streets::Flop ? 6 : 12;
    EXPECT_EQ(s.RaiseAmount, c.chance > 0 ? bet : 0) << Describe(c.street, c.value);
    EXPECT_EQ(s.RandomState, after) << "one draw per call";
  }
}

TEST(DecideRaise, RaisesWhenTheDrawExceedsOneHundredMinusTheChance) {
  struct Case {
    int32_t value;
    int32_t r;
    int32_t raise;
  };
  // Pre-flop: 109 has chance 55, 403 on the flop has 100.
  const Case preflop[] = {{109, 45, 0}, {109, 46, 2}};
  for (const Case& c : preflop) {
    TableState s;
    s.Street = Streets::PreFlop;
    s.EvalValue = c.value;
    s.SmallBet = 2;
    s.BigBet = 4;
    ArrangeDraw(s, c.r);
    DecideRaise(s);
    EXPECT_EQ(s.RaiseAmount, c.raise) << "r " << c.r;
  }
  const Case flop[] = {{403, 0, 0}, {403, 1, 2}};
  for (const Case& c : flop) {
    TableState s;
    s.Street = Streets::Flop;
    s.EvalValue = c.value;
    s.SmallBet = 2;
    s.BigBet = 4;
    ArrangeDraw(s, c.r);
    DecideRaise(s);
    EXPECT_EQ(s.RaiseAmount, c.raise) << "r " << c.r;
  }
}

// Flop 7c 7d 2h: the board alone is a pair of Sevens (105).
void LoadPeekTable(TableState& s, std::array<std::string_view, 2> human) {
  s.Street = Streets::Flop;
  s.Board = Cards<5>({"7c", "7d", "2h", "Ks", "9d"});
  const std::array<Card, 2> h = Cards(human);
  s.HoleCards[Player][0] = h[0];
  s.HoleCards[Player][1] = h[1];
  s.HoleCards[Player][2] = C("Ah");  // the third and fourth cards are never looked at
  s.HoleCards[Player][3] = C("Ad");
}

TEST(PeekAtPlayer, LevelGateAndComparison) {
  struct Case {
    std::string_view name;
    int32_t threshold;
    int32_t r;
    std::array<std::string_view, 2> human;
    int32_t own;
    Flag peek;
  };
  const Case cases[] = {
      {"amateur never looks", 100, 99, {"3c", "4s"}, 800, 0},
      {"genius, r 20: no look", 20, 20, {"3c", "4s"}, 1, 0},
      {"genius, r 21: looks", 20, 21, {"3c", "4s"}, 1, 1},
      {"human plays the board: counts 0", 50, 99, {"3c", "4s"}, 1, 1},
      {"own equal to the human: not ahead", 50, 99, {"3c", "4s"}, 0, 0},
      {"human trips count above the board", 70, 99, {"7h", "3c"}, 200, 0},
      {"ahead of the human's trips", 70, 99, {"7h", "3c"}, 201, 1},
  };
  for (const Case& c : cases) {
    TableState s;
    LoadPeekTable(s, c.human);
    s.AiThreshold = c.threshold;
    s.EvalValue = c.own;
    s.PeekAhead = c.peek ? 0 : 1;
    const uint64_t after = ArrangeDraw(s, c.r);
    PeekAtPlayer(s);
    EXPECT_EQ(s.PeekAhead, c.peek) << c.name;
    EXPECT_EQ(s.EvalValue, c.own) << c.name;
    EXPECT_EQ(s.BoardValue, 105) << c.name;
    EXPECT_EQ(s.RandomState, after) << c.name;
    EXPECT_EQ(s.EvalCards[0], s.HoleCards[Player][0]) << c.name;
    EXPECT_EQ(s.EvalCards[1], s.HoleCards[Player][1]) << c.name;
  }
}

TEST(BoardOnlyValue, LoadsTheSlotsOfEachStreet) {
  const std::array<Card, 5> board = Cards<5>({"As", "Kd", "7c", "4h", "2s"});
  struct Case {
    int32_t street;
    std::array<Card, 5> slots;
    int32_t board_value;
  };
  const Case cases[] = {
      {1, testing::kPreFlopBoard, 0},
      {2, {board[0], board[1], board[2], Placeholder(-23), Placeholder(-17)}, 12},
      {3, {board[0], board[1], board[2], board[3], Placeholder(-10)}, 12},
      {4, board, 12},
  };
  for (const Case& c : cases) {
    TableState s;
    s.Street = c.street;
    s.Board = board;
    s.EvalCards.fill(C("9h"));
    s.EvalValue = 777;
    BoardOnlyValue(s);
    EXPECT_EQ(s.EvalCards[0], Placeholder(-45)) << c.street;
    EXPECT_EQ(s.EvalCards[1], Placeholder(-55)) << c.street;
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(s.EvalCards[2 + i], c.slots[i]) << c.street;
    EXPECT_EQ(s.BoardValue, c.board_value) << c.street;
    EXPECT_EQ(s.EvalValue, 777) << c.street;
  }
}

TEST(BoardOnlyValue, HandOverKeepsTheSlotsAndValuesThem) {
  TableState s;
  s.Street = Streets::HandOver;
  s.Board = Cards<5>({"As", "Kd", "7c", "4h", "2s"});
  s.EvalCards = {C("Ah"), C("Ad"), C("9c"), C("9d"), C("3h"), Placeholder(-23), Placeholder(-17)};
  const std::array<Card, 7> before = s.EvalCards;
  s.EvalValue = 5;
  BoardOnlyValue(s);
  for (size_t i = 2; i < 7; ++i) EXPECT_EQ(s.EvalCards[i], before[i]) << i;
  EXPECT_EQ(s.BoardValue, 107);
  EXPECT_EQ(s.EvalValue, 5);
}

// Arbitrary integers in every member the four routines read: each still draws once and
// keeps its chance where the threshold arithmetic cannot overflow.
TEST(OpponentAssessment, ArbitraryIntegersStayDefined) {
  TableState rng;
  SeedRandom(rng, 9);
  auto any = [&rng] {
    const int32_t kind = NextRandom(rng) % 3;
    if (kind == 0)
      return NextRandom(rng) % 2 ? std::numeric_limits<int32_t>::max()
                                 : std::numeric_limits<int32_t>::min();
    if (kind == 1) return NextRandom(rng) % 30 - 10;
    return NextRandom(rng) - NextRandom(rng);
  };
  TableState s;
  for (int n = 0; n < 5000; ++n) {
    for (Card& c : s.Board) c = Card{any(), any()};
    for (Card& c : s.HoleCards[Player]) c = Card{any(), any()};
    for (Card& c : s.EvalCards) c = Card{any(), any()};
    s.Street = any();
    s.EvalValue = any();
    s.CurrentBet = any();
    s.AiThreshold = any();
    s.SmallBet = any();
    s.BigBet = any();
    BoardOnlyValue(s);
    for (void (*decide)(TableState&) : {PeekAtPlayer, DecideStay, DecideRaise}) {
      const uint64_t before = s.RandomState;
      decide(s);
      TableState probe;
      probe.RandomState = before;
      NextRandom(probe);
      ASSERT_EQ(s.RandomState, probe.RandomState);
    }
  }
}

}  // namespace
}  // namespace flopwright
