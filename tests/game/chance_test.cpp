// SPDX-License-Identifier: GPL-3.0-or-later
// The chance to win against unknown cards: the exact river against one seat checked
// against an enumeration of the test's own by the plain order, sampled figures against
// the exact one within their margin, splits counted as shares, and the position read from
// the table.
#include "game/valuation/chance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "game/play/game.h"
#include "game/valuation/hand_rank.h"
#include "tests/game/eval_test_cards.h"
#include "tests/game/random_position.h"

namespace flopwright {
namespace {

using chance::Estimate;
using chance::Position;

using testing::C;

std::vector<Card> Unseen(const Position& p) {
  std::vector<Card> unseen;
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t rank = 0; rank < 13; ++rank) {
      const Card c{suit, rank};
      const bool known =
          std::find(p.hole.begin(), p.hole.end(), c) != p.hole.end() ||
          std::find(p.board.begin(), p.board.begin() + p.shown, c) != p.board.begin() + p.shown;
      if (!known) unseen.push_back(c);
    }
  return unseen;
}

// The human's share against one seat over every deal of the unseen cards: the river card
// (when the board has four) and the seat's four.
double EnumeratedShare(const Position& p, bool plain) {
  const std::vector<Card> unseen = Unseen(p);
  const int n = static_cast<int>(unseen.size());
  double total = 0;
  int64_t deals = 0;
  const auto against = [&](const std::array<Card, 5>& board, int skip) {
    const HandRank mine =
        plain ? PlainBestOmaha(p.hole, board).rank : FastBestOmaha(p.hole, board).rank;
    const OmahaBoard prepared = PrepareOmahaBoard(board);
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b)
        for (int c = b + 1; c < n; ++c)
          for (int d = c + 1; d < n; ++d) {
            if (a == skip || b == skip || c == skip || d == skip) continue;
            const std::array<Card, 4> theirs = {unseen[a], unseen[b], unseen[c], unseen[d]};
            const HandRank other =
                plain ? PlainBestOmaha(theirs, board).rank : FastBestOmaha(theirs, prepared).rank;
            total += mine > other ? 1.0 : mine == other ? 0.5 : 0.0;
            ++deals;
          }
  };
  if (p.shown == 5) {
    against(p.board, -1);
  } else {
    for (int river = 0; river < n; ++river) {
      std::array<Card, 5> board = p.board;
      board[4] = unseen[river];
      against(board, river);
    }
  }
  return total / static_cast<double>(deals);
}

using testing::RandomPosition;

TEST(ChanceToWin, RiverAgainstOneSeatIsExactAsAnEnumerationByThePlainOrder) {
  struct Case {
    const char* what;
    Position p;
    std::optional<double> share;  // known without counting
  };
  std::mt19937 random(2024);
  const Case cases[] = {
      // Queen-high straight, the best hand this board allows: only a seat holding a Queen
      // and a Jack ties. P(no Queen among its four) = C(40,4)/C(43,4), the same for Jacks,
      // and C(37,4)/C(43,4) for neither.
      {"the nut straight: a split against a Queen and a Jack, never beaten",
       {{C('Q', 'h'), C('J', 'd'), C('2', 'c'), C('3', 'd')},
        {C('6', 'c'), C('7', 'd'), C('8', 'h'), C('9', 's'), C('T', 'c')},
        5,
        1},
       1 - 0.5 * (1 - 2 * 91390.0 / 123410.0 + 66045.0 / 123410.0)},
      {"four Aces with no three suited on the board: never beaten, never tied",
       {{C('A', 's'), C('A', 'c'), C('3', 'd'), C('4', 'h')},
        {C('A', 'h'), C('A', 'd'), C('7', 'c'), C('8', 'd'), C('2', 's')},
        5,
        1},
       1.0},
      {"a random river", RandomPosition(random, 5, 1), std::nullopt},
      {"another random river", RandomPosition(random, 5, 1), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Estimate e = chance::ChanceToWin(c.p, 1);
    EXPECT_TRUE(e.exact);
    EXPECT_EQ(e.deals, 123'410);  // C(43, 4): 52 less 4 hole and 5 board cards
    EXPECT_EQ(e.margin, 0);
    const double want = c.share ? *c.share : EnumeratedShare(c.p, true);
    EXPECT_NEAR(e.win, want, 1e-12);
  }
}

// The turn against one seat is sampled; five seeds, each within twice its 95% margin of
// the exact share (a fault of a point or more shows at once), and the margin reached.
TEST(ChanceToWin, SampledTurnIsWithinItsMarginOfTheExactShare) {
  std::mt19937 random(77);
  for (int position = 0; position < 2; ++position) {
    const Position p = RandomPosition(random, 4, 1);
    const double exact = EnumeratedShare(p, false);
    int within_margin = 0;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(seed);
      const Estimate e = chance::ChanceToWin(p, seed);
      EXPECT_FALSE(e.exact);
      EXPECT_LE(e.margin, 0.005);
      EXPECT_GT(e.margin, 0);
      EXPECT_NEAR(e.win, exact, 2 * e.margin);
      if (std::abs(e.win - exact) <= e.margin) ++within_margin;
    }
    EXPECT_GE(within_margin, 3) << "exact " << exact;
  }
}

TEST(ChanceToWin, SplitsAmongSeveralSeatsAreShares) {
  // The board's best is the Queen-high straight; Queen-Jack holders split it.
  const std::array<Card, 5> board = {C('6', 'c'), C('7', 'd'), C('8', 'h'), C('9', 's'),
                                     C('T', 'c')};
  const std::array<Card, 4> nuts = {C('Q', 'h'), C('J', 'd'), C('2', 'c'), C('3', 'd')};
  const std::array<Card, 4> also_nuts = {C('Q', 'c'), C('J', 'h'), C('2', 'h'), C('3', 'h')};
  const std::array<Card, 4> third_nuts = {C('Q', 's'), C('J', 's'), C('2', 's'), C('4', 's')};
  const std::array<Card, 4> low_straight = {C('5', 'h'), C('4', 'd'), C('K', 's'), C('K', 'c')};
  const std::array<Card, 4> pair = {C('A', 'h'), C('A', 'c'), C('K', 'h'), C('3', 'c')};
  struct Case {
    std::array<Card, 4> hole;
    std::vector<std::array<Card, 4>> others;
    double share;
  };
  const Case cases[] = {
      {nuts, {low_straight, pair}, 1.0},
      {nuts, {also_nuts, pair}, 0.5},
      {nuts, {also_nuts, third_nuts}, 1.0 / 3},
      {nuts, {low_straight, also_nuts, pair, third_nuts}, 1.0 / 3},
      {pair, {low_straight}, 0.0},
      {low_straight, {pair, nuts}, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(
        chance::ShareOfDeal(c.hole, c.others.data(), static_cast<int>(c.others.size()), board),
        c.share);
}

// Against three seats the figure is sampled: checked against a long sampling of the test's
// own (its own generator and shuffle, 400,000 deals: a margin under 0.15 points).
TEST(ChanceToWin, SampledAgainstSeveralSeatsAgreesWithALongSampling) {
  std::mt19937 random(11);
  for (int shown : {5, 3}) {
    SCOPED_TRACE(shown);
    const Position p = RandomPosition(random, shown, 3);
    std::vector<Card> unseen = Unseen(p);
    std::mt19937_64 own(shown);
    double sum = 0;
    constexpr int kDeals = 400'000;
    for (int deal = 0; deal < kDeals; ++deal) {
      for (int k = 0; k < 12 + 5 - shown; ++k)
        std::swap(unseen[k], unseen[k + own() % (unseen.size() - k)]);
      std::array<std::array<Card, 4>, 3> others;
      for (int i = 0; i < 12; ++i) others[i / 4][i % 4] = unseen[i];
      std::array<Card, 5> board = p.board;
      for (int j = shown; j < 5; ++j) board[j] = unseen[12 + j - shown];
      sum += chance::ShareOfDeal(p.hole, others.data(), 3, board);
    }
    const double reference = sum / kDeals;
    const Estimate e = chance::ChanceToWin(p, 3);
    EXPECT_LE(e.margin, 0.005);
    EXPECT_NEAR(e.win, reference, 2 * e.margin + 0.003) << "reference " << reference;
  }
}

TEST(ChanceToWin, SameSeedSameFigureAndTheMarginIsReachedOnEveryStreet) {
  std::mt19937 random(3);
  const Position flop = RandomPosition(random, 3, 3);
  const Estimate a = chance::ChanceToWin(flop, 42);
  const Estimate b = chance::ChanceToWin(flop, 42);
  EXPECT_EQ(a.win, b.win) << "the same seed gives the same figure";
  EXPECT_EQ(a.deals, b.deals);
  EXPECT_LE(a.margin, 0.005);

  // Before the flop against seven: margin reached too.
  const Position preflop = RandomPosition(random, 0, 7);
  const Estimate seven = chance::ChanceToWin(preflop, 5);
  EXPECT_LE(seven.margin, 0.005);
  EXPECT_GT(seven.win, 0);
  EXPECT_LT(seven.win, 1);
}

TEST(ChanceToWin, CancelledWorkEndsAtOnce) {
  std::mt19937 random(8);
  const std::atomic<bool> cancel{true};
  const Estimate sampled = chance::ChanceToWin(RandomPosition(random, 0, 7), 1, 0.005, &cancel);
  EXPECT_TRUE(sampled.cancelled);
  EXPECT_EQ(sampled.deals, 1000);
  const Estimate exact = chance::ChanceToWin(RandomPosition(random, 5, 1), 1, 0.005, &cancel);
  EXPECT_TRUE(exact.cancelled);
  EXPECT_EQ(exact.deals, 0);
}

TEST(ChanceToWin, PositionIsTheHumansAgainstTheSeatsStillIn) {
  auto s = std::make_unique<TableState>();
  s->Chips.fill(100);
  s->Street = Street::Turn;
  s->Folded[Freak] = 1;
  s->Chips[Geek] = 0;
  std::optional<Position> p = chance::PositionOf(*s);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->opponents, 5);
  EXPECT_EQ(p->shown, 4);
  s->Street = Street::PreFlop;
  EXPECT_EQ(chance::PositionOf(*s)->shown, 0);
  s->Street = Street::HandOver;
  EXPECT_FALSE(chance::PositionOf(*s)) << "the hand is decided";
  s->Street = Street::River;
  s->Folded[Player] = 1;
  EXPECT_FALSE(chance::PositionOf(*s)) << "folded";
  s->Folded[Player] = 0;
  for (int seat = 1; seat < kSeatCount; ++seat) s->Folded[seat] = 1;
  EXPECT_FALSE(chance::PositionOf(*s)) << "nobody left to beat";
}

}  // namespace
}  // namespace flopwright
