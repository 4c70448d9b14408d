// SPDX-License-Identifier: GPL-3.0-or-later
// The table-driven forms of the standard order against the plain ones they replace at the
// showdown: every five-card hand, and random Omaha deals weighted towards the hands where
// a table or the choice among equal hands is easiest to get wrong.
#include "game/valuation/hand_rank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "tests/game/eval_test_cards.h"

namespace flopwright {
namespace {

using testing::Cards;

Card CardOf(int n) {
  return Card{n / 13, n % 13};
}

// Walks all 2,598,960 hands once. The cards are handed over in a rotation that changes
// from hand to hand, so the fast form sees each set in more than one order.
TEST(FastRankFiveCards, AgreesWithThePlainFormOnEveryHandAndCountsTheKnownCategories) {
  std::array<long, 9> per_category{};
  std::set<uint32_t> distinct;
  long hands = 0;
  long mismatches = 0;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            const std::array<int, 5> n = {a, b, c, d, e};
            std::array<Card, 5> five{};
            const size_t turn = static_cast<size_t>(hands % 5);
            for (size_t i = 0; i < 5; ++i) five[i] = CardOf(n[(i + turn) % 5]);
            ++hands;
            const HandRank plain = RankFiveCards(five);
            const HandRank fast = FastRankFiveCards(five);
            if (plain != fast && ++mismatches <= 5)
              ADD_FAILURE() << "hand " << a << ' ' << b << ' ' << c << ' ' << d << ' ' << e
                            << ": plain " << std::hex << plain.key << ", fast " << fast.key;
            ++per_category[static_cast<size_t>(plain.category())];
            distinct.insert(plain.key);
          }
  EXPECT_EQ(hands, 2598960);
  EXPECT_EQ(mismatches, 0);
  const std::array<long, 9> known = {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40};
  EXPECT_EQ(per_category, known);
  // The classes of equal hands: no two different ones share a key.
  EXPECT_EQ(distinct.size(), 7462u);
}

// Cards that are not five real, different ones: the fast forms give what the plain ones
// give (placeholders rank lowest; a repeated card is decided as the plain form decides it).
TEST(FastRankFiveCards, LeavesPlaceholdersAndRepeatedCardsToThePlainForm) {
  const std::vector<std::array<Card, 5>> cases = {
      {Card{3, 12}, Card{3, 11}, Card{3, 10}, Card{3, 9}, Placeholder(-12)},
      {Card{3, 12}, Card{3, 12}, Card{3, 11}, Card{3, 10}, Card{3, 9}},
      {Card{0, 5}, Card{1, 5}, Card{2, 5}, Card{3, 5}, Card{0, 5}},
      {Card{0, 13}, Card{1, 2}, Card{2, 3}, Card{3, 4}, Card{0, 6}},
      {Card{4, 1}, Card{1, 2}, Card{2, 3}, Card{3, 4}, Card{0, 6}},
  };
  for (const auto& five : cases) EXPECT_EQ(FastRankFiveCards(five), RankFiveCards(five));

  const auto hole = Cards<4>({"Ah", "Kh", "Qd", "2c"});
  const std::vector<std::array<Card, 5>> boards = {
      testing::kPreFlopBoard,
      {Card{2, 10}, Card{2, 9}, Card{2, 8}, Placeholder(-23), Placeholder(-17)},
      Cards<5>({"Ah", "Th", "9h", "3s", "4s"}),  // the Ace of hearts twice
  };
  for (const auto& board : boards) {
    EXPECT_EQ(FastBestOmaha(hole, board), PlainBestOmaha(hole, board));
    EXPECT_EQ(FastBestOmaha(hole, PrepareOmahaBoardTable(board)), PlainBestOmaha(hole, board));
    EXPECT_EQ(FastOmahaRank(hole, PrepareOmahaBoard(board)), PlainBestOmaha(hole, board).rank);
    const ShowdownHand fast = BestShowdownHand(hole, board);
    const ShowdownHand plain = PlainBestShowdownHand(hole, board);
    EXPECT_EQ(fast.rank, plain.rank);
    EXPECT_EQ(fast.chosen.hole, plain.chosen.hole);
    EXPECT_EQ(fast.chosen.board, plain.chosen.board);
  }
}

// Deals of four hole and five board cards drawn from `deck`.
struct Deal {
  std::array<Card, 4> hole;
  std::array<Card, 5> board;
};
std::vector<Deal> RandomDeals(std::vector<Card> deck, int count, uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<Deal> deals;
  deals.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    for (size_t k = 0; k < 9; ++k) {
      std::uniform_int_distribution<size_t> pick(k, deck.size() - 1);
      std::swap(deck[k], deck[pick(random)]);
    }
    deals.push_back(
        {{deck[0], deck[1], deck[2], deck[3]}, {deck[4], deck[5], deck[6], deck[7], deck[8]}});
  }
  return deals;
}
std::vector<Card> DeckOf(int suits, int ranks) {
  std::vector<Card> deck;
  for (int s = 0; s < suits; ++s)
    for (int r = 13 - ranks; r < 13; ++r) deck.push_back(Card{s, r});
  return deck;
}

// Full deck; two suits (flushes and straight flushes are common, and a hole pair of the
// board's suit often ties another); nine ranks from the Six up in four suits (pairs, trips,
// full houses and quads are common, so is choosing among equal hands).
void ExpectFastEqualsPlain(int per_deck, uint64_t seed) {
  const std::vector<std::vector<Card>> decks = {DeckOf(4, 13), DeckOf(2, 13), DeckOf(4, 9)};
  std::map<int, long> seen_category;
  long mismatches = 0;
  for (const auto& deck : decks) {
    for (const Deal& d : RandomDeals(deck, per_deck, seed++)) {
      // The chosen cards, all different, name the combination chosen.
      const ShowdownHand fast = BestShowdownHand(d.hole, d.board);
      const ShowdownHand plain = PlainBestShowdownHand(d.hole, d.board);
      ++seen_category[static_cast<int>(plain.rank.category())];
      const bool same = fast.rank == plain.rank && fast.chosen.hole == plain.chosen.hole &&
                        fast.chosen.board == plain.chosen.board &&
                        fast.chosen.value == plain.chosen.value &&
                        fast.chosen.tiebreak == plain.chosen.tiebreak &&
                        fast.chosen.counted.rank == plain.chosen.counted.rank &&
                        fast.chosen.counted.count == plain.chosen.counted.count;
      // The form for a board many hands meet chooses as the fast form does, which chooses
      // as the plain one (`same`).
      const OmahaBest by_table = FastBestOmaha(d.hole, PrepareOmahaBoardTable(d.board));
      const OmahaBest by_cards = FastBestOmaha(d.hole, d.board);
      if (by_table != by_cards && ++mismatches <= 5)
        ADD_FAILURE() << "by the board's table: " << std::hex << by_table.rank.key;
      const HandRank rank_alone = FastOmahaRank(d.hole, PrepareOmahaBoard(d.board));
      if (rank_alone != by_cards.rank && ++mismatches <= 5)
        ADD_FAILURE() << "the rank alone: " << std::hex << rank_alone.key;
      if (!same && ++mismatches <= 5) {
        const OmahaBest p = PlainBestOmaha(d.hole, d.board);
        const OmahaBest f = FastBestOmaha(d.hole, d.board);
        ADD_FAILURE() << "plain " << std::hex << p.rank.key << std::dec << " at " << int{p.pair}
                      << '/' << int{p.triple} << ", fast " << std::hex << f.rank.key << std::dec
                      << " at " << int{f.pair} << '/' << int{f.triple};
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  // Every category came up, straight flushes included, so each path of the fast form ran.
  EXPECT_EQ(seen_category.size(), 9u);
}

TEST(FastBestOmaha, ChoosesTheSameHandAsThePlainFormOnRandomDeals) {
  ExpectFastEqualsPlain(67000, 20);
}

// Millions of deals, run by hand:
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_Millions*'
TEST(FastBestOmaha, DISABLED_MillionsOfRandomDeals) {
  ExpectFastEqualsPlain(1000000, 1000);
}

}  // namespace
}  // namespace flopwright
