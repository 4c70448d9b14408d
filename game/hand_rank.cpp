// SPDX-License-Identifier: GPL-3.0-or-later
// The standard order of poker hands and the best showdown hand of a seat.
#include "game/hand_rank.h"

#include <bit>

#include "game/hand_value_internal.h"

namespace flopwright {
namespace {

// Deciding ranks per category, in HandCategory order.
constexpr std::array<int, 9> kDecidingRanks = {5, 4, 3, 3, 1, 5, 2, 2, 1};

template <std::size_t N>
HandRank MakeRank(HandCategory category, const std::array<int32_t, N>& ranks, int count) {
  uint32_t key = static_cast<uint32_t>(category) << 20;
  for (int i = 0; i < count; ++i)
    key |= static_cast<uint32_t>(ranks[static_cast<size_t>(i)]) << (16 - 4 * i);
  return HandRank{key};
}

bool IsRealCard(const Card& c) {
  return c.rank >= 0 && c.rank <= 12 && c.suit >= 0 && c.suit <= 3;
}

}  // namespace

int HandRank::DecidingRankCount() const {
  const auto c = static_cast<size_t>(category());
  return c < kDecidingRanks.size() ? kDecidingRanks[c] : 0;
}

HandRank RankFiveCards(const std::array<Card, 5>& cards) {
  std::array<int, 13> count{};
  uint32_t present = 0;
  bool flush = true;
  for (const Card& c : cards) {
    if (!IsRealCard(c)) return HandRank{};
    ++count[static_cast<size_t>(c.rank)];
    present |= 1u << c.rank;
    flush = flush && c.suit == cards[0].suit;
  }

  if (std::popcount(present) == 5) {
    const int high = std::bit_width(present) - 1;
    int32_t top = -1;
    if (present == 0x1Fu << (high - 4)) top = high;
    if (present == 0x100Fu) top = 3;  // A-2-3-4-5: the Ace plays low, the Five is on top
    if (top >= 0) {
      return MakeRank(flush ? HandCategory::StraightFlush : HandCategory::Straight,
                      std::array<int32_t, 1>{top}, 1);
    }
  }

  // The ranks by how many cards hold them, then from the highest: the groups first, then
  // the kickers, which is also the order in which they decide.
  std::array<int32_t, 5> order{};
  int n = 0;
  for (int held = 4; held >= 1; --held)
    for (int32_t r = 12; r >= 0; --r)
      if (count[static_cast<size_t>(r)] == held) order[static_cast<size_t>(n++)] = r;

  if (flush) return MakeRank(HandCategory::Flush, order, n);
  const int first = count[static_cast<size_t>(order[0])];
  const int second = n > 1 ? count[static_cast<size_t>(order[1])] : 0;
  HandCategory category = HandCategory::HighCard;
  if (first == 4) {
    category = HandCategory::FourOfAKind;
  } else if (first == 3) {
    category = second == 2 ? HandCategory::FullHouse : HandCategory::ThreeOfAKind;
  } else if (first == 2) {
    category = second == 2 ? HandCategory::TwoPair : HandCategory::OnePair;
  }
  return MakeRank(category, order, n);
}

OmahaBest PlainBestOmaha(const std::array<Card, 4>& hole, const std::array<Card, 5>& board) {
  using namespace hand_value_internal;
  OmahaBest best;
  bool first = true;
  for (size_t p = 0; p < kHolePairs.size(); ++p) {
    for (size_t t = 0; t < kBoardTriples.size(); ++t) {
      const auto& pair = kHolePairs[p];
      const auto& triple = kBoardTriples[t];
      const HandRank rank = RankFiveCards(
          {hole[pair[0]], hole[pair[1]], board[triple[0]], board[triple[1]], board[triple[2]]});
      if (first || rank > best.rank) {
        best = {rank, static_cast<uint8_t>(p), static_cast<uint8_t>(t)};
      }
      first = false;
    }
  }
  return best;
}

namespace {

bool RealAndDifferent(const hand_value_internal::FiveCards& five) {
  uint64_t seen = 0;
  for (const Card& c : five) {
    if (!IsRealCard(c)) return false;
    seen |= uint64_t{1} << (13 * c.suit + c.rank);
  }
  return std::popcount(seen) == 5;
}

// The chosen five with their name. The fast path names five real, different cards by the
// bitmask valuation, which gives the general one's value for them in half the time.
ShowdownHand ShowdownHandOf(const std::array<Card, 4>& hole, const std::array<Card, 5>& board,
                            const OmahaBest& found, bool fast) {
  using namespace hand_value_internal;
  ShowdownHand best;
  best.rank = found.rank;
  const auto& pair = kHolePairs[found.pair];
  const auto& triple = kBoardTriples[found.triple];
  const FiveCards best_five = {hole[pair[0]], hole[pair[1]], board[triple[0]], board[triple[1]],
                               board[triple[2]]};

  ChosenHand& chosen = best.chosen;
  chosen.hole = {best_five[0], best_five[1]};
  chosen.board = {best_five[2], best_five[3], best_five[4]};
  const FiveCardValue v = fast && RealAndDifferent(best_five)
                              ? ValueFiveCardsBitmask(best_five, Street::HandOver)
                              : ValueFiveCardsGeneral(best_five, Street::HandOver);
  chosen.value = v.value;
  chosen.tiebreak = v.tiebreak;
  // The name carries the first deciding rank, except a straight flush's, whose name has
  // no rank; the rest are told after it.
  const int named = best.rank.category() == HandCategory::StraightFlush ? 0 : 1;
  for (int i = named; i < best.rank.DecidingRankCount(); ++i)
    chosen.counted.rank[static_cast<size_t>(chosen.counted.count++)] = best.rank.DecidingRank(i);
  return best;
}

}  // namespace

ShowdownHand BestShowdownHand(const std::array<Card, 4>& hole, const std::array<Card, 5>& board) {
  return ShowdownHandOf(hole, board, FastBestOmaha(hole, board), true);
}

ShowdownHand PlainBestShowdownHand(const std::array<Card, 4>& hole,
                                   const std::array<Card, 5>& board) {
  return ShowdownHandOf(hole, board, PlainBestOmaha(hole, board), false);
}

}  // namespace flopwright
