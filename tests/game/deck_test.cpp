// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/state/deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace flopwright {
namespace {

TEST(Generator, ReferenceValuesForSeedsZeroAndOne) {
  const std::array<std::array<int32_t, 5>, 2> expected = {{
      {346, 13854878, 1621890440, 816282396, 1778554774},
      {1410184549, 672584604, 1915668986, 576821944, 167078712},
  }};
  for (uint32_t seed = 0; seed < 2; ++seed) {
    TableState s;
    SeedRandom(s, seed);
    for (int32_t want : expected[seed]) EXPECT_EQ(NextRandom(s), want) << "seed " << seed;
  }
}

TEST(Generator, LargestSeedStaysNonNegative) {
  TableState s;
  SeedRandom(s, 4294967295u);
  for (int i = 0; i < 100000; ++i) ASSERT_GE(NextRandom(s), 0);
}

TEST(Deck, FreshDeckIsSuitMajor) {
  TableState s;
  InitDeck(s);
  EXPECT_EQ(s.Deck[0], (Card{0, 0}));
  EXPECT_EQ(s.Deck[12], (Card{0, 12}));
  EXPECT_EQ(s.Deck[13], (Card{1, 0}));
  EXPECT_EQ(s.Deck[51], (Card{3, 12}));
  for (int i = 0; i < 52; ++i) EXPECT_EQ(Picture(s.Deck[i]), i);
}

TEST(Deck, ShufflesKeepAPermutationAndDealThirtySevenDistinctCards) {
  TableState s;
  InitDeck(s);
  SeedRandom(s, 12345);
  for (int hand = 0; hand < 20; ++hand) {
    ShuffleAndDeal(s);
    std::set<int32_t> deck;
    for (const Card& c : s.Deck) deck.insert(Picture(c));
    ASSERT_EQ(deck.size(), 52u);
    ASSERT_EQ(*deck.begin(), 0);
    ASSERT_EQ(*deck.rbegin(), 51);

    std::set<int32_t> dealt;
    for (const auto& hole : s.HoleCards)
      for (const Card& c : hole) dealt.insert(Picture(c));
    for (const Card& c : s.Board) dealt.insert(Picture(c));
    ASSERT_EQ(dealt.size(), 37u);
  }
}

TEST(Deck, DealsBlocksOfFourWithFreakFirstThenTheHuman) {
  TableState s;
  InitDeck(s);
  SeedRandom(s, 7);
  ShuffleAndDeal(s);
  constexpr Seat order[8] = {Freak, Player, Geek, Master, Champ, Pinhead, Expert, Robot};
  for (int block = 0; block < 8; ++block)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.HoleCards[order[block]][k], s.Deck[block * 4 + k]);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(s.Board[k], s.Deck[40 + k]);
}

TEST(Deck, SameSeedDealsSameHands) {
  TableState a, b;
  InitDeck(a);
  InitDeck(b);
  SeedRandom(a, 99);
  SeedRandom(b, 99);
  ShuffleAndDeal(a);
  ShuffleAndDeal(b);
  EXPECT_EQ(a.Deck, b.Deck);
  EXPECT_EQ(a.HoleCards, b.HoleCards);
  // One shuffle takes 40002 values from the generator.
  TableState c;
  SeedRandom(c, 99);
  for (int i = 0; i < 40002; ++i) NextRandom(c);
  EXPECT_EQ(a.RandomState, c.RandomState);
}

// The shuffle as the rules write it: 20001 exchanges, each of two draws in turn.
TEST(Deck, ShuffleIsTheExchangesOfSuccessiveDraws) {
  for (uint32_t seed : {0u, 1u, 99u, 20260101u, 4294967295u}) {
    TableState shuffled, reference;
    InitDeck(shuffled);
    InitDeck(reference);
    SeedRandom(shuffled, seed);
    SeedRandom(reference, seed);
    for (int hand = 0; hand < 3; ++hand) {
      ShuffleAndDeal(shuffled);
      for (int n = 0; n < 20001; ++n) {
        const int32_t i = NextRandom(reference) % 52;
        const int32_t j = NextRandom(reference) % 52;
        std::swap(reference.Deck[i], reference.Deck[j]);
      }
      ASSERT_EQ(shuffled.Deck, reference.Deck) << "seed " << seed << ", hand " << hand;
      ASSERT_EQ(shuffled.RandomState, reference.RandomState) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace flopwright
