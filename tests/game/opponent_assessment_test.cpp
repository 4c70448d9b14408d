// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/opponent_assessment.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "game/deck.h"
#include "game/hand_eval.h"
#include "tests/game/eval_test_cards.h"

namespace flopwright {
namespace {

using testing::C;
using testing::Cards;

// A generator state whose next draw modulo 100 is its index, and the state after exactly
// that one draw.
struct ArrangedDraw {
  uint64_t state = 0;
  uint64_t after = 0;
};

const std::array<ArrangedDraw, 100>& ArrangedDraws() {
  static const std::array<ArrangedDraw, 100> draws = [] {
    std::array<ArrangedDraw, 100> out{};
    std::array<bool, 100> found{};
    size_t missing = out.size();
    for (uint64_t k = 1; missing > 0; ++k) {
      const uint64_t state = k * 0x9E3779B97F4A7C15ull;  // spread over all 64 bits
      uint64_t probe = state;
      const auto r = static_cast<size_t>(RandomGenerator(probe).Next() % 100);
      if (found[r]) continue;
      found[r] = true;
      out[r] = {state, probe};
      --missing;
    }
    return out;
  }();
  return draws;
}

// Runs one decision with the generator arranged so that its draw modulo 100 is r, and
// checks that the decision took exactly that one draw.
template <typename Decide>
bool DecideOnDraw(int32_t r, const Decide& decide) {
  const ArrangedDraw& arranged = ArrangedDraws()[static_cast<size_t>(r)];
  uint64_t state = arranged.state;
  RandomGenerator random(state);
  const bool fired = decide(random);
  EXPECT_EQ(state, arranged.after) << "one draw per decision, draw " << r;
  return fired;
}

// A decision of a given chance fires when the draw exceeds 100 minus the chance.
bool FiresWithChance(int32_t r, int32_t chance) {
  return static_cast<int64_t>(r) > 100 - static_cast<int64_t>(chance);
}

// The chance a decision fires with, as far as its outcomes tell it: on every draw 0..99 it
// fires exactly as a decision of `chance` does. (Chances 0 and 1 never fire, nor do any
// lower; 101 and above always do.)
template <typename Decide>
void ExpectChance(int32_t chance, const Decide& decide, const std::string& where) {
  for (int32_t r = 0; r < 100; ++r) {
    if (DecideOnDraw(r, decide) != FiresWithChance(r, chance)) {
      ADD_FAILURE() << where << ": chance " << chance << " is wrong at draw " << r;
      return;
    }
  }
}

struct Flags {
  bool four_straight = false, four_flush = false, close_hole = false, suited_hole = false;
};
constexpr Flags kNone{};
constexpr Flags kStraightDraw{true, false, false, false};
constexpr Flags kFlushDraw{false, true, false, false};
constexpr Flags kClose{false, false, true, false};
constexpr Flags kSuited{false, false, false, true};
constexpr Flags kSuitedClose{false, false, true, true};

HandValue Hand(int32_t value, Flags f = kNone) {
  return {value, 0, f.four_straight, f.four_flush, f.close_hole, f.suited_hole};
}

struct FoldCase {
  int32_t street;
  int32_t value;
  bool aggressive;
  Flags flags;
  int32_t fold_chance;
};

std::string Describe(int32_t street, int32_t value, bool aggressive = false) {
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
    // A bet of 20 cancels the -20, so the chance is the table's.
    const SeatOutlook seat{c.street, Hand(c.value, c.flags), c.aggressive, 20};
    ExpectChance(
        c.fold_chance, [&](RandomGenerator& random) { return !DecideStay(seat, random); },
        Describe(c.street, c.value, c.aggressive));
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
    bool stays;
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
    const SeatOutlook seat{c.street, Hand(c.value), false, c.current_bet};
    const auto folds = [&](RandomGenerator& random) { return !DecideStay(seat, random); };
    EXPECT_EQ(!DecideOnDraw(c.r, folds), c.stays) << c.name;
    ExpectChance(c.chance, folds, std::string(c.name));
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

// The amount of a raise is the caller's (Game::ComputerTurn); turn_order_test pins it.
TEST(DecideRaise, RaiseChanceTable) {
  for (const RaiseCase& c : kRaiseCases) {
    const SeatOutlook seat{c.street, Hand(c.value, c.flags), false, 0};
    ExpectChance(
        c.chance, [&](RandomGenerator& random) { return DecideRaise(seat, random); },
        Describe(c.street, c.value));
  }
}

TEST(DecideRaise, RaisesWhenTheDrawExceedsOneHundredMinusTheChance) {
  struct Case {
    int32_t street;
    int32_t value;
    int32_t r;
    bool raises;
  };
  // Pre-flop: 109 has chance 55, 403 on the flop has 100.
  const Case cases[] = {
      {Streets::PreFlop, 109, 45, false},
      {Streets::PreFlop, 109, 46, true},
      {Streets::Flop, 403, 0, false},
      {Streets::Flop, 403, 1, true},
  };
  for (const Case& c : cases) {
    const SeatOutlook seat{c.street, Hand(c.value), false, 0};
    EXPECT_EQ(DecideOnDraw(c.r, [&](RandomGenerator& random) { return DecideRaise(seat, random); }),
              c.raises)
        << Describe(c.street, c.value) << " r " << c.r;
  }
}

// Flop 7c 7d 2h (the turn and river cards not shown yet): the board alone is a pair of
// Sevens (105).
PeekView PeekOnTheFlop(std::array<std::string_view, 2> human, int32_t own, int32_t threshold) {
  const BoardSlots board = BoardSlotsOn(Cards<5>({"7c", "7d", "2h", "Ks", "9d"}), Streets::Flop);
  const int32_t board_value = BoardOnlyValue(board, Streets::Flop);
  EXPECT_EQ(board_value, 105);
  return {own, Cards(human), board, board_value, Streets::Flop, threshold};
}

TEST(PeekAtPlayer, LevelGateAndComparison) {
  struct Case {
    std::string_view name;
    int32_t threshold;
    int32_t r;
    std::array<std::string_view, 2> human;
    int32_t own;
    bool peeks;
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
    const PeekView peek = PeekOnTheFlop(c.human, c.own, c.threshold);
    EXPECT_EQ(
        DecideOnDraw(c.r, [&](RandomGenerator& random) { return PeekAtPlayer(peek, random); }),
        c.peeks)
        << c.name;
  }
}

TEST(BoardOnlyValue, ValuesTheSlotsOfEachStreet) {
  const std::array<Card, 5> board = Cards<5>({"As", "Kd", "7c", "4h", "2s"});
  struct Case {
    int32_t street;
    BoardSlots slots;
    int32_t board_value;
  };
  const Case cases[] = {
      {1, testing::kPreFlopBoard, 0},
      {2, {board[0], board[1], board[2], Placeholder(-23), Placeholder(-17)}, 12},
      {3, {board[0], board[1], board[2], board[3], Placeholder(-10)}, 12},
      {4, board, 12},
  };
  for (const Case& c : cases) {
    const BoardSlots slots = BoardSlotsOn(board, c.street);
    EXPECT_EQ(slots, c.slots) << c.street;
    EXPECT_EQ(BoardOnlyValue(slots, c.street), c.board_value) << c.street;
  }
}

// No decision is made outside streets 1..4 in play; a caller that asks anyway gets the
// nearest street's slots, never cards of an earlier valuation.
TEST(BoardSlotsOn, OutsideTheStreetsTheNearestStreetsSlots) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const std::array<Card, 5> board = Cards<5>({"As", "Kd", "7c", "4h", "2s"});
  for (int32_t street : {Streets::HandOver, kMax})
    EXPECT_EQ(BoardSlotsOn(board, street), board) << street;
  for (int32_t street : {0, -1, kMin})
    EXPECT_EQ(BoardSlotsOn(board, street), testing::kPreFlopBoard) << street;
  EXPECT_EQ(BoardOnlyValue(BoardSlotsOn(board, Streets::HandOver), Streets::HandOver), 12);
}

// Arbitrary integers in everything the routines read: each decision still draws once, and
// the sanitizer builds see no overflow in the threshold arithmetic.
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
  auto any_flag = [&rng] { return NextRandom(rng) % 2 == 1; };
  uint64_t state = 0;
  for (int n = 0; n < 5000; ++n) {
    std::array<Card, 5> board{};
    std::array<Card, 2> human{};
    for (Card& c : board) c = Card{any(), any()};
    for (Card& c : human) c = Card{any(), any()};
    const int32_t street = any();
    const BoardSlots slots = BoardSlotsOn(board, street);
    const int32_t board_value = BoardOnlyValue(slots, street);
    const HandValue hand{any(), any(), any_flag(), any_flag(), any_flag(), any_flag()};
    const SeatOutlook seat{street, hand, any_flag(), any()};
    const PeekView peek{hand.value, human, slots, board_value, street, any()};
    using Decision = bool (*)(RandomGenerator&, const SeatOutlook&, const PeekView&);
    const Decision decisions[] = {
        [](RandomGenerator& r, const SeatOutlook&, const PeekView& p) {
          return PeekAtPlayer(p, r);
        },
        [](RandomGenerator& r, const SeatOutlook& o, const PeekView&) { return DecideStay(o, r); },
        [](RandomGenerator& r, const SeatOutlook& o, const PeekView&) { return DecideRaise(o, r); },
    };
    for (Decision decide : decisions) {
      uint64_t expected = state;
      RandomGenerator(expected).Next();
      RandomGenerator random(state);
      decide(random, seat, peek);
      ASSERT_EQ(state, expected);
    }
  }
}

}  // namespace
}  // namespace flopwright
