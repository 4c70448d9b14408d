// SPDX-License-Identifier: GPL-3.0-or-later
// The standard order of poker hands, by which the showdown pays: every kicker counts, a
// flush is ordered by all five cards, A-2-3-4-5 is the lowest straight, suits never rank.
// The computer seats judge their cards with the valuation of hand_eval.h instead; this
// order decides only who wins the pot and which five cards are shown as a seat's hand.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "game/state/table_state.h"
#include "game/valuation/hand_eval.h"

namespace flopwright {

enum class HandCategory : uint8_t {
  HighCard,
  OnePair,
  TwoPair,
  ThreeOfAKind,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
};

// A five-card hand's place in the order: greater beats smaller, equal ranks split the pot.
// `key` holds the category above the ranks that order hands within it, most significant
// first, four bits each.
struct HandRank {
  uint32_t key = 0;

  HandCategory category() const { return static_cast<HandCategory>(key >> 20); }
  // How many ranks order hands of this category: five for a flush or high card, three for
  // two pair (high pair, low pair, kicker), one for a straight (its top card, the Five for
  // A-2-3-4-5), and so on.
  int DecidingRankCount() const;
  // The i-th deciding rank, 0..12, i < DecidingRankCount().
  int32_t DecidingRank(int i) const { return static_cast<int32_t>((key >> (16 - 4 * i)) & 0xF); }

  friend constexpr auto operator<=>(const HandRank&, const HandRank&) = default;
};

// Real cards only (rank 0..12, suit 0..3); any other card ranks the hand lowest of all.
// The plain form of the order, card by card: the reference the fast forms are checked
// against.
HandRank RankFiveCards(const std::array<Card, 5>& cards);

// The same key by lookup tables (hand_rank_fast.cpp), for any five cards.
HandRank FastRankFiveCards(const std::array<Card, 5>& cards);

// The bytes of the fast forms' tables, all of them built by the compiler.
size_t FastRankTableBytes();

// The best of the sixty Omaha hands of two hole and three board cards, and where it lies:
// `pair` indexes hand_value_internal::kHolePairs, `triple` kBoardTriples. Among equal hands
// the first tried, pairs before triples, is the one chosen.
struct OmahaBest {
  HandRank rank;
  uint8_t pair = 0;
  uint8_t triple = 0;
  friend bool operator==(const OmahaBest&, const OmahaBest&) = default;
};

// The plain form: RankFiveCards on each of the sixty.
OmahaBest PlainBestOmaha(const std::array<Card, 4>& hole, const std::array<Card, 5>& board);

// What the fast form learns of a board once for all the seats.
struct OmahaBoard {
  std::array<Card, 5> cards{};
  bool real = false;                  // five real, different cards; else the plain form decides
  uint64_t seen = 0;                  // the cards, bit 13 * suit + rank
  std::array<uint16_t, 10> triple{};  // each triple's ranks, as the tables index them
  int flush_suit = -1;                // the suit with three board cards or more, if any
  uint16_t suited_triples = 0;        // bit t: triple t all of flush_suit
};
OmahaBoard PrepareOmahaBoard(const std::array<Card, 5>& board);

// Same result as PlainBestOmaha, for any cards.
OmahaBest FastBestOmaha(const std::array<Card, 4>& hole, const OmahaBoard& board);
OmahaBest FastBestOmaha(const std::array<Card, 4>& hole, const std::array<Card, 5>& board);
// FastBestOmaha(hole, board).rank, a little sooner: where the hand lies is not kept.
HandRank FastOmahaRank(const std::array<Card, 4>& hole, const OmahaBoard& board);

// For a board that many hands meet (the chance tries thousands against one): the best hand
// without a flush for each of the 91 pairs of hole ranks, so that a hand costs six loads
// in place of sixty. Filling it costs about as much as a dozen hands by FastBestOmaha.
struct OmahaBoardTable {
  OmahaBoard board;
  std::array<uint32_t, 91> best_of_pair{};  // as FastBestOmaha compares, place within the pair
};
OmahaBoardTable PrepareOmahaBoardTable(const std::array<Card, 5>& board);
// Same result as PlainBestOmaha, for any cards.
OmahaBest FastBestOmaha(const std::array<Card, 4>& hole, const OmahaBoardTable& table);

// A seat's showdown hand: the best of the sixty hands of exactly two of its four hole cards
// and three of the five board cards. Among equal hands the first in the order the
// valuation tries its pairs and triples is the one chosen. `chosen.value` is the
// valuation's value of those five cards (its name is the status label's), and
// `chosen.counted` the ranks beyond that name that decide between hands of that name.
struct ShowdownHand {
  HandRank rank;
  ChosenHand chosen;
};
// Found by the fast form.
ShowdownHand BestShowdownHand(const std::array<Card, 4>& hole, const std::array<Card, 5>& board);
// The same from the plain form, for the tests and the benchmark.
ShowdownHand PlainBestShowdownHand(const std::array<Card, 4>& hole,
                                   const std::array<Card, 5>& board);

}  // namespace flopwright
