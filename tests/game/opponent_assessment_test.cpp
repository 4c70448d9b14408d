// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/valuation/opponent_assessment.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "game/state/deck.h"
#include "game/valuation/hand_eval.h"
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
  Street street;
  int32_t value;
  bool aggressive;
  Flags flags;
  int32_t fold_chance;
};

std::string Describe(Street street, int32_t value, bool aggressive = false) {
  return "street " + ToString(street) + " value " + std::to_string(value) +
         (aggressive ? " aggressive" : "");
}

const FoldCase kFoldCases[] = {
    // Before the flop only the suited or close hole counts.
    {Street::PreFlop, 0, 0, kNone, 100},
    {Street::PreFlop, 7, 0, kSuitedClose, 100},
    {Street::PreFlop, 8, 0, kSuited, 10},
    {Street::PreFlop, 8, 0, kClose, 10},
    {Street::PreFlop, 8, 0, kNone, 100},
    {Street::PreFlop, 8, 1, kStraightDraw, 100},
    {Street::PreFlop, 9, 0, kNone, 50},
    {Street::PreFlop, 12, 0, kSuited, 50},
    {Street::PreFlop, 100, 0, kNone, 50},
    {Street::PreFlop, 100, 1, kSuitedClose, 50},
    {Street::PreFlop, 101, 0, kNone, 0},
    {Street::PreFlop, 112, 1, kSuited, 0},
    // Flop: columns not aggressive / aggressive, each without and with a draw.
    {Street::Flop, 99, 0, kNone, 100},
    {Street::Flop, 99, 0, kStraightDraw, 20},
    {Street::Flop, 99, 1, kNone, 100},
    {Street::Flop, 99, 1, kFlushDraw, 10},
    {Street::Flop, 99, 0, kSuitedClose, 100},  // not a draw
    {Street::Flop, 100, 0, kNone, 60},
    {Street::Flop, 107, 0, kFlushDraw, 20},
    {Street::Flop, 100, 1, kNone, 50},
    {Street::Flop, 107, 1, kStraightDraw, 10},
    {Street::Flop, 108, 0, kNone, 30},
    {Street::Flop, 199, 0, kStraightDraw, 5},
    {Street::Flop, 108, 1, kNone, 10},
    {Street::Flop, 199, 1, kFlushDraw, 0},
    {Street::Flop, 200, 0, kNone, 0},
    {Street::Flop, 1000, 0, kStraightDraw, 0},
    // Turn.
    {Street::Turn, 99, 0, kNone, 50},
    {Street::Turn, 99, 0, kFlushDraw, 30},
    {Street::Turn, 99, 1, kNone, 60},
    {Street::Turn, 99, 1, kStraightDraw, 5},
    {Street::Turn, 100, 0, kNone, 50},
    {Street::Turn, 107, 0, kStraightDraw, 30},
    {Street::Turn, 100, 1, kNone, 20},
    {Street::Turn, 107, 1, kFlushDraw, 5},
    {Street::Turn, 108, 0, kNone, 10},
    {Street::Turn, 199, 0, kFlushDraw, 10},
    {Street::Turn, 108, 1, kNone, 10},
    {Street::Turn, 199, 1, kStraightDraw, 0},
    {Street::Turn, 200, 0, kNone, 0},
    {Street::Turn, 299, 0, kStraightDraw, 5},
    {Street::Turn, 200, 1, kNone, 0},
    {Street::Turn, 299, 1, kFlushDraw, 0},
    {Street::Turn, 300, 0, kStraightDraw, 0},
    // River and the hand's end: draws play no part.
    {Street::River, 99, 0, kNone, 100},
    {Street::River, 99, 1, kStraightDraw, 100},
    {Street::River, 100, 0, kNone, 90},
    {Street::River, 107, 1, kFlushDraw, 90},
    {Street::River, 108, 0, kStraightDraw, 10},
    {Street::River, 199, 1, kNone, 0},
    {Street::River, 200, 0, kNone, 0},
    {Street::HandOver, 108, 0, kFlushDraw, 10},
    {Street::HandOver, 108, 1, kNone, 0},
    {Street::HandOver, 107, 0, kNone, 90},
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
    Street street;
    int32_t value;
    int32_t current_bet;
    int32_t r;
    int32_t chance;
    bool stays;
  };
  const Case cases[] = {
      {"flop no pair, 82: r 18 stays", Street::Flop, 5, 2, 18, 82, 1},
      {"flop no pair, 82: r 19 folds", Street::Flop, 5, 2, 19, 82, 0},
      {"pocket aces pre-flop never fold", Street::PreFlop, 112, 2, 99, -18, 1},
      {"chance 1 never folds", Street::Flop, 5, -79, 99, 1, 1},
      {"chance 2 folds on 99", Street::Flop, 5, -78, 99, 2, 0},
      {"chance 101 folds on 0", Street::Flop, 5, 21, 0, 101, 0},
      {"chance 100 stays on 0", Street::Flop, 5, 20, 0, 100, 1},
      {"huge bets saturate", Street::Flop, 5, std::numeric_limits<int32_t>::max(), 0,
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
  Street street;
  int32_t value;
  Flags flags;
  int32_t chance;
};

const RaiseCase kRaiseCases[] = {
    {Street::PreFlop, 109, kNone, 55},
    {Street::PreFlop, 112, kFlushDraw, 55},
    {Street::PreFlop, 108, kNone, 35},
    {Street::PreFlop, 101, kSuitedClose, 35},
    {Street::PreFlop, 12, kClose, 15},
    {Street::PreFlop, 10, kSuitedClose, 15},
    {Street::PreFlop, 100, kClose, 15},
    {Street::PreFlop, 11, kSuited, 20},
    {Street::PreFlop, 100, kSuited, 20},
    {Street::PreFlop, 9, kSuitedClose, 0},
    {Street::PreFlop, 12, kNone, 0},
    {Street::PreFlop, 5, kStraightDraw, 15},
    {Street::Flop, 403, kNone, 100},
    {Street::Turn, 401, kFlushDraw, 100},
    {Street::River, 1000, kNone, 100},
    {Street::Flop, 400, kNone, 80},
    {Street::Flop, 301, kNone, 80},
    {Street::Turn, 312, kNone, 80},
    {Street::River, 301, kNone, 90},
    {Street::Flop, 300, kNone, 40},
    {Street::Turn, 201, kNone, 40},
    {Street::River, 300, kNone, 30},
    {Street::River, 212, kNone, 30},
    {Street::Flop, 200, kNone, 20},
    {Street::Turn, 109, kNone, 20},
    {Street::River, 200, kNone, 15},
    {Street::River, 109, kNone, 15},
    {Street::Flop, 108, kNone, 10},
    {Street::Flop, 101, kNone, 10},
    {Street::Turn, 108, kNone, 5},
    {Street::River, 101, kNone, 5},
    {Street::Flop, 100, kNone, 0},
    {Street::Flop, 100, kStraightDraw, 15},
    {Street::Turn, 12, kFlushDraw, 15},
    {Street::Turn, 12, kSuitedClose, 0},
    {Street::HandOver, 1000, kNone, 0},
    {Street::HandOver, 50, kStraightDraw, 15},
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
    Street street;
    int32_t value;
    int32_t r;
    bool raises;
  };
  // Pre-flop: 109 has chance 55, 403 on the flop has 100.
  const Case cases[] = {
      {Street::PreFlop, 109, 45, false},
      {Street::PreFlop, 109, 46, true},
      {Street::Flop, 403, 0, false},
      {Street::Flop, 403, 1, true},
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
  const BoardSlots board = BoardSlotsOn(Cards<5>({"7c", "7d", "2h", "Ks", "9d"}), Street::Flop);
  const int32_t board_value = BoardOnlyValue(board, Street::Flop);
  EXPECT_EQ(board_value, 105);
  return {own, Cards(human), board, board_value, Street::Flop, threshold};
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
    Street street;
    BoardSlots slots;
    int32_t board_value;
  };
  const Case cases[] = {
      {Street::PreFlop, testing::kPreFlopBoard, 0},
      {Street::Flop, {board[0], board[1], board[2], Placeholder(-23), Placeholder(-17)}, 12},
      {Street::Turn, {board[0], board[1], board[2], board[3], Placeholder(-10)}, 12},
      {Street::River, board, 12},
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
  for (Street street : {Street::HandOver, StreetNumbered(kMax)})
    EXPECT_EQ(BoardSlotsOn(board, street), board) << street;
  for (Street street : {Street::NotDealt, StreetNumbered(-1), StreetNumbered(kMin)})
    EXPECT_EQ(BoardSlotsOn(board, street), testing::kPreFlopBoard) << street;
  EXPECT_EQ(BoardOnlyValue(BoardSlotsOn(board, Street::HandOver), Street::HandOver), 12);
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
    const Street street = StreetNumbered(any());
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
