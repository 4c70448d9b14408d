// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "game/hand_eval.h"
#include "tests/game/eval_test_cards.h"

namespace flopwright {
namespace {

using testing::Cards;

HandValue Score(std::array<std::string_view, 4> hole, std::array<std::string_view, 5> board,
                int32_t board_value) {
  return BestHandScore(Cards(hole), Cards(board), board_value, Street::River);
}

TEST(BestHandScore, PairsThatOnlyMatchTheBoardAloneCountZero) {
  struct Case {
    std::string_view name;
    std::array<std::string_view, 4> hole;
    int32_t expected;
  };
  // The board alone is a pair of Aces (112).
  const std::array<std::string_view, 5> board = {"As", "Ad", "Kc", "7h", "2d"};
  const Case cases[] = {
      {"every pair plays the board's aces", {"3c", "4d", "8s", "9h"}, 0},
      {"better kickers, same value", {"Qc", "Jd", "3h", "4s"}, 0},
      {"a pair that improves counts", {"3c", "4d", "7c", "9h"}, 212},
      {"best use is hole cards 2 and 4", {"3c", "7c", "4d", "7d"}, 505},
  };
  for (const Case& c : cases) EXPECT_EQ(Score(c.hole, board, 112).value, c.expected) << c.name;
}

TEST(BestHandScore, ComparesValuesNotKeys) {
  // Aces up (212, 16) from hole cards 1 and 4 against Kings and Queens (211, 59) from 2
  // and 3: the value alone decides here, the key would prefer the Kings.
  EXPECT_EQ(Score({"Ah", "Ks", "Qd", "Ad"}, {"Qs", "Jh", "Kc", "3d", "3s"}, 101).value, 212);
}

TEST(BestHandScore, GivesTheTiebreakAndFlagsOfTheSixthPair) {
  // Turn: the fifth board slot is a placeholder. Hole cards 2 and 4 (9h 2h) with board
  // positions 1 and 3 hold four hearts; the best pair is the Aces.
  BoardSlots board = Cards<5>({"Kh", "5c", "4h", "Td", "2c"});
  board[4] = Placeholder(-10);
  const HandValue v = BestHandScore(Cards<4>({"As", "9h", "Ac", "2h"}), board, 11, Street::Turn);
  EXPECT_EQ(v.value, 112);
  EXPECT_EQ(v.tiebreak, 47);  // King, Ten, Nine: the sixth pair's own best
  EXPECT_TRUE(v.four_flush);
  EXPECT_FALSE(v.four_straight);
}

}  // namespace
}  // namespace flopwright
