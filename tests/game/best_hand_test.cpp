// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "eval_test_cards.h"
#include "hand_eval.h"

namespace flopwright {
namespace {

using testing::Cards;

void Load(TableState& s, std::array<std::string_view, 4> hole,
          std::array<std::string_view, 5> board, int32_t street = Streets::River) {
  s.Street = street;
  s.AssessCards = Cards(hole);
  const std::array<Card, 5> b = Cards(board);
  for (size_t i = 0; i < 5; ++i) s.EvalCards[2 + i] = b[i];
}

TEST(BestHandScore, PairsThatOnlyMatchTheBoardValueCountZero) {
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
  for (const Case& c : cases) {
    TableState s;
    Load(s, c.hole, board);
    s.BoardValue = 112;
    BestHandScore(s);
    EXPECT_EQ(s.EvalValue, c.expected) << c.name;
  }
}

TEST(BestHandScore, ComparesValuesNotKeys) {
  // Aces up (212, 16) from hole cards 1 and 4 against Kings and Queens (211, 59) from 2
  // and 3: the value alone decides here, the key would prefer the Kings.
  TableState s;
  Load(s, {"Ah", "Ks", "Qd", "Ad"}, {"Qs", "Jh", "Kc", "3d", "3s"});
  s.BoardValue = 101;
  BestHandScore(s);
  EXPECT_EQ(s.EvalValue, 212);
}

TEST(BestHandScore, LeavesTheTiebreakAndFlagsOfTheSixthPair) {
  // Turn: the fifth board slot is a placeholder. Hole cards 2 and 4 (9h 2h) with board
  // positions 1 and 3 hold four hearts; the best pair is the Aces.
  TableState s;
  Load(s, {"As", "9h", "Ac", "2h"}, {"Kh", "5c", "4h", "Td", "2c"}, Streets::Turn);
  s.EvalCards[6] = Placeholder(-10);
  const std::array<Card, 7> before = s.EvalCards;
  s.BoardValue = 11;
  BestHandScore(s);
  EXPECT_EQ(s.EvalValue, 112);
  EXPECT_EQ(s.EvalTiebreak, 47);  // King, Ten, Nine: the sixth pair's own best
  EXPECT_EQ(s.FourFlush, 1);
  EXPECT_EQ(s.FourStraight, 0);
  EXPECT_EQ(s.EvalCards[0], s.AssessCards[1]);
  EXPECT_EQ(s.EvalCards[1], s.AssessCards[3]);
  for (size_t i = 2; i < 7; ++i) EXPECT_EQ(s.EvalCards[i], before[i]) << i;
}

}  // namespace
}  // namespace flopwright
