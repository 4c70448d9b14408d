// The value of two hole cards with the best three of the five board slots.
//
// Ranks and suits are compared as plain integers and never used as indices, so any int
// values (placeholders, or garbage) give some result without reading past the seven slots.
// Arithmetic on ranks is done in 64 bits and clamped, so no input can overflow.
#include <array>
#include <cstdint>

#include "hand_eval.h"
#include "saturate.h"

namespace flopwright {
namespace {

constexpr int32_t kAce = 12;
constexpr int32_t kFive = 3;
constexpr int64_t kNoKicker = -5;  // a kicker must beat this; placeholders never do

using Five = std::array<Card, 5>;

// Board positions 0..4 of each combination, in the order they are tried.
constexpr std::array<std::array<int, 3>, 10> kBoardTriples = {{
    {0, 1, 2},
    {1, 2, 3},
    {2, 3, 4},
    {0, 2, 3},
    {0, 3, 4},
    {0, 1, 3},
    {0, 1, 4},
    {1, 2, 4},
    {1, 3, 4},
    {0, 2, 4},
}};

struct ComboValue {
  int32_t value = 0;
  int32_t tiebreak = 0;
  Flag four_straight = 0;
  Flag four_flush = 0;
  Flag close_hole = 0;
  Flag suited_hole = 0;
};

constexpr bool IsNextRank(int32_t rank, int64_t current) {
  return static_cast<int64_t>(rank) == current + 1;
}

void Conclude(ComboValue& combo, int64_t value, int64_t tiebreak) {
  combo.value = ClampToInt32(value);
  combo.tiebreak = ClampToInt32(tiebreak);
}

// Cards holding the same rank as card i, itself included.
int RankCount(const Five& cards, int i) {
  int n = 0;
  for (const Card& c : cards) n += c.rank == cards[i].rank ? 1 : 0;
  return n;
}

bool HasCardOfRank(const Five& cards, int64_t rank) {
  for (const Card& c : cards)
    if (c.rank == rank) return true;
  return false;
}

// The chain of both straight steps starts at the lowest rank that has its successor among
// the five; on equal ranks the first card in slot order. -1 when there is none.
int ChainStart(const Five& cards) {
  int start = -1;
  for (int i = 0; i < 5; ++i) {
    if (!HasCardOfRank(cards, static_cast<int64_t>(cards[i].rank) + 1)) continue;
    if (start < 0 || cards[i].rank < cards[start].rank) start = i;
  }
  return start;
}

struct Chain {
  int count = 0;         // cards found after the start card
  int64_t end_rank = 0;  // rank where the chain stopped
};

// Follows the chain from the start card five times, taking each time the first card in
// slot order of the next rank (and of the start card's suit when `same_suit`).
Chain FollowChain(const Five& cards, const Card& start, bool same_suit) {
  Chain chain{0, start.rank};
  for (int step = 0; step < 5; ++step) {
    for (const Card& c : cards) {
      if (IsNextRank(c.rank, chain.end_rank) && (!same_suit || c.suit == start.suit)) {
        ++chain.count;
        chain.end_rank = c.rank;
        break;
      }
    }
  }
  return chain;
}

bool StraightFlushStep(const Five& cards, ComboValue& combo) {
  const int start = ChainStart(cards);
  if (start < 0) return false;
  const Chain chain = FollowChain(cards, cards[start], true);
  if (chain.count == 4) {
    Conclude(combo, 1000, 0);
    return true;
  }
  if (chain.count == 3) {
    combo.four_straight = 1;
    bool suited_ace = false;
    for (const Card& c : cards) suited_ace |= c.rank == kAce && c.suit == cards[start].suit;
    if (chain.end_rank == kFive && suited_ace) {
      Conclude(combo, 1000, 0);
      return true;
    }
  }
  return false;
}

bool FlushStep(const Five& cards, ComboValue& combo) {
  for (const Card& card : cards) {
    int same_suit = 0;
    for (const Card& c : cards) same_suit += c.suit == card.suit ? 1 : 0;
    if (same_suit == 4) combo.four_flush = 1;
    if (same_suit == 2) combo.suited_hole = 1;
    if (same_suit == 5) {
      int64_t highest = cards[0].rank;
      int64_t sum = 0;
      for (const Card& c : cards) {
        sum += c.rank;
        if (c.rank > highest) highest = c.rank;
      }
      Conclude(combo, 450 + highest, 90 + sum - highest);
      return true;
    }
  }
  return false;
}

bool StraightStep(const Five& cards, ComboValue& combo) {
  const int start = ChainStart(cards);
  if (start < 0) return false;
  const Chain chain = FollowChain(cards, cards[start], false);
  if (chain.count == 4) {
    Conclude(combo, 400 + chain.end_rank, 0);
    return true;
  }
  if (chain.count == 3) {
    combo.four_straight = 1;
    if (chain.end_rank == kFive && HasCardOfRank(cards, kAce)) {
      Conclude(combo, 403, 0);
      return true;
    }
  }
  return false;
}

// The highest rank held by at least `min_count` cards, other than `excluded`.
bool HighestRankWithCount(const Five& cards, int min_count, const int64_t* excluded,
                          int64_t& rank) {
  bool found = false;
  for (int i = 0; i < 5; ++i) {
    const int64_t r = cards[i].rank;
    if (excluded != nullptr && r == *excluded) continue;
    if (RankCount(cards, i) < min_count) continue;
    if (!found || r > rank) rank = r;
    found = true;
  }
  return found;
}

// A kicker search: the highest rank above -5 that is none of the excluded ranks.
template <size_t N>
int64_t Kicker(const Five& cards, const std::array<int64_t, N>& excluded) {
  int64_t best = kNoKicker;
  for (const Card& c : cards) {
    bool skip = false;
    for (int64_t e : excluded) skip |= c.rank == e;
    if (!skip && c.rank > best) best = c.rank;
  }
  return best;
}

bool FourOfAKindStep(const Five& cards, ComboValue& combo) {
  int64_t quads = 0;
  if (!HighestRankWithCount(cards, 4, nullptr, quads)) return false;
  Conclude(combo, 800 + quads, 0);
  return true;
}

bool FullHouseStep(const Five& cards, ComboValue& combo) {
  int64_t trips = 0;
  int64_t pair = 0;
  if (!HighestRankWithCount(cards, 3, nullptr, trips)) return false;
  if (!HighestRankWithCount(cards, 2, &trips, pair)) return false;
  Conclude(combo, 500 + trips, 5 * pair);
  return true;
}

bool ThreeOfAKindStep(const Five& cards, ComboValue& combo) {
  int64_t trips = 0;
  if (!HighestRankWithCount(cards, 3, nullptr, trips)) return false;
  const int64_t k1 = Kicker(cards, std::array{trips});
  const int64_t k2 = Kicker(cards, std::array{trips, k1});
  Conclude(combo, 300 + trips, 5 * k1 + k2);
  return true;
}

bool TwoPairStep(const Five& cards, ComboValue& combo) {
  int64_t high = 0;
  int64_t low = 0;
  if (!HighestRankWithCount(cards, 2, nullptr, high)) return false;
  if (!HighestRankWithCount(cards, 2, &high, low)) return false;
  const int64_t k1 = Kicker(cards, std::array{high, low});
  Conclude(combo, 200 + high, 5 * low + k1);
  return true;
}

bool OnePairStep(const Five& cards, ComboValue& combo) {
  int64_t pair = 0;
  if (!HighestRankWithCount(cards, 2, nullptr, pair)) return false;
  const int64_t k1 = Kicker(cards, std::array{pair});
  const int64_t k2 = Kicker(cards, std::array{pair, k1});
  const int64_t k3 = Kicker(cards, std::array{pair, k1, k2});
  Conclude(combo, 100 + pair, 5 * k1 + 3 * k2 + k3);
  return true;
}

void HighCardStep(const Five& cards, ComboValue& combo) {
  int64_t highest = cards[0].rank;
  for (const Card& c : cards)
    if (c.rank > highest) highest = c.rank;
  const int64_t k1 = Kicker(cards, std::array{highest});
  const int64_t k2 = Kicker(cards, std::array{highest, k1});
  Conclude(combo, highest, 5 * k1 + k2);
}

ComboValue ValueFiveCards(const Five& cards, int32_t street) {
  ComboValue combo;
  if (street == Streets::PreFlop) {
    const int64_t d = static_cast<int64_t>(cards[0].rank) - cards[1].rank;
    combo.close_hole = (-5 < d && d < 5) ? 1 : 0;
  }
  const bool concluded = StraightFlushStep(cards, combo) || FlushStep(cards, combo) ||
                         StraightStep(cards, combo) || FourOfAKindStep(cards, combo) ||
                         FullHouseStep(cards, combo) || ThreeOfAKindStep(cards, combo) ||
                         TwoPairStep(cards, combo) || OnePairStep(cards, combo);
  if (!concluded) HighCardStep(cards, combo);
  // The draws are over once the river is out.
  if (street == Streets::River) {
    combo.four_straight = 0;
    combo.four_flush = 0;
  }
  return combo;
}

}  // namespace

void EvaluateHand(TableState& s) {
  const std::array<Card, 5> board = {s.EvalCards[2], s.EvalCards[3], s.EvalCards[4], s.EvalCards[5],
                                     s.EvalCards[6]};
  const int32_t street = s.Street;
  ComboValue best;
  ComboValue last;
  for (const auto& triple : kBoardTriples) {
    s.EvalCards[2] = board[triple[0]];
    s.EvalCards[3] = board[triple[1]];
    s.EvalCards[4] = board[triple[2]];
    const Five cards = {s.EvalCards[0], s.EvalCards[1], s.EvalCards[2], s.EvalCards[3],
                        s.EvalCards[4]};
    last = ValueFiveCards(cards, street);
    if (HandKey(last.value, last.tiebreak) > HandKey(best.value, best.tiebreak)) best = last;
  }
  for (int i = 0; i < 5; ++i) s.EvalCards[2 + i] = board[i];
  s.EvalValue = best.value;
  s.EvalTiebreak = best.tiebreak;
  s.FourStraight = last.four_straight;
  s.FourFlush = last.four_flush;
  s.CloseHole = last.close_hole;
  s.SuitedHole = last.suited_hole;
}

}  // namespace flopwright
