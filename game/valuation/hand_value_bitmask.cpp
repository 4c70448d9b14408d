// SPDX-License-Identifier: GPL-3.0-or-later
// The five-card valuation on rank and suit bitmasks, for the usual case of real cards and
// well-formed placeholders. It follows the same steps as the general form; placeholders
// drop out of every mask and matter only when all five cards are placeholders.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "game/state/saturate.h"
#include "game/valuation/hand_value_internal.h"

namespace flopwright::hand_value_internal {
namespace {

constexpr int32_t kAce = 12;
constexpr int32_t kFive = 3;
constexpr int32_t kNoKicker = -5;
// One bit per rank nibble: bit 4r of a count word.
constexpr uint64_t kNibbleLows = 0x1111111111111ull;

constexpr bool IsReal(const Card& c) {
  return c.rank >= 0 && c.rank <= kAce && c.suit >= 0 && c.suit <= 3;
}
constexpr bool IsInert(const Card& c) {
  return c.rank <= -6 && c.suit < 0;
}

// Highest rank in a 13-bit rank set, or `none` for an empty set.
constexpr int32_t Top(uint32_t ranks, int32_t none = kNoKicker) {
  return ranks == 0 ? none : static_cast<int32_t>(std::bit_width(ranks)) - 1;
}
// Highest rank whose nibble bit is set in a kNibbleLows-shaped word (never empty here).
constexpr int32_t TopNibble(uint64_t nibbles) {
  return (static_cast<int32_t>(std::bit_width(nibbles)) - 1) / 4;
}
constexpr uint32_t Bit(int32_t rank) {
  return rank < 0 ? 0u : 1u << rank;
}
constexpr uint64_t NibbleBit(int32_t rank) {
  return 1ull << (4 * rank);
}

// Length of the run of ranks right above `start` in `ranks`.
int RunAbove(uint32_t ranks, int32_t start) {
  return std::countr_one(ranks >> (start + 1));
}

// Whether one of the four suit nibbles equals n (the classic zero-nibble test).
constexpr bool SomeSuitCounts(uint32_t suit_counts, uint32_t n) {
  const uint32_t x = suit_counts ^ (n * 0x1111u);
  return ((x - 0x1111u) & ~x & 0x8888u) != 0;
}

void Conclude(FiveCardValue& v, int64_t value, int64_t tiebreak) {
  v.value = ClampToInt32(value);
  v.tiebreak = ClampToInt32(tiebreak);
}

// Straight flush, flush, straight, in that order; the chain starts at the lowest rank that
// has its successor, its suit taken from the first such card in slot order.
bool StraightsAndFlush(const FiveCards& cards, const CardMasks& m, FiveCardValue& v) {
  const uint32_t starts = m.present & (m.present >> 1);
  const int32_t start = starts == 0 ? -1 : std::countr_zero(starts);
  if (start >= 0) {
    int32_t suit = 0;
    for (const Card& c : cards) {
      if (c.rank == start && IsReal(c)) {
        suit = c.suit;
        break;
      }
    }
    const auto suited = static_cast<uint32_t>((m.by_suit >> (16 * suit)) & 0xFFFF);
    const int run = RunAbove(suited, start);
    if (run == 4) return Conclude(v, 1000, 0), true;
    if (run == 3) {
      v.four_straight = true;
      if (start + run == kFive && (suited & Bit(kAce)) != 0) return Conclude(v, 1000, 0), true;
    }
  }
  if (SomeSuitCounts(m.suit_counts, 5)) {
    int64_t sum = 0;
    for (const Card& c : cards) sum += c.rank;
    const int32_t highest = Top(m.present);
    return Conclude(v, 450 + highest, 90 + sum - highest), true;
  }
  v.four_flush = SomeSuitCounts(m.suit_counts, 4);
  v.suited_hole = SomeSuitCounts(m.suit_counts, 2);
  if (start >= 0) {
    const int run = RunAbove(m.present, start);
    if (run == 4) return Conclude(v, 400 + start + run, 0), true;
    if (run == 3) {
      v.four_straight = true;
      if (start + run == kFive && (m.present & Bit(kAce)) != 0) return Conclude(v, 403, 0), true;
    }
  }
  return false;
}

// Four of a kind down to high card, from the count of each rank. Kickers come from the real
// ranks left over. Every shift below is by a rank already known to be 0..12.
void RankGroups(const CardMasks& m, FiveCardValue& v) {
  const uint64_t c = m.rank_counts;
  const uint64_t b0 = c & kNibbleLows;
  const uint64_t b1 = (c >> 1) & kNibbleLows;
  const uint64_t b2 = (c >> 2) & kNibbleLows;
  const uint64_t four_or_more = b2;
  const uint64_t three_or_more = b2 | (b1 & b0);
  const uint64_t two_or_more = b2 | b1;

  if (four_or_more != 0) return Conclude(v, 800 + TopNibble(four_or_more), 0);
  if (three_or_more != 0) {
    const int32_t trips = TopNibble(three_or_more);
    const uint64_t others = two_or_more & ~NibbleBit(trips);
    if (others != 0) return Conclude(v, 500 + trips, 5 * TopNibble(others));
    const uint32_t rest = m.present & ~Bit(trips);
    const int32_t k1 = Top(rest);
    const int32_t k2 = Top(rest & ~Bit(k1));
    return Conclude(v, 300 + trips, 5 * k1 + k2);
  }
  if (two_or_more != 0) {
    const int32_t high = TopNibble(two_or_more);
    const uint64_t lower = two_or_more & ~NibbleBit(high);
    if (lower != 0) {
      const int32_t low = TopNibble(lower);
      const int32_t k1 = Top(m.present & ~Bit(high) & ~Bit(low));
      return Conclude(v, 200 + high, 5 * low + k1);
    }
    const uint32_t rest = m.present & ~Bit(high);
    const int32_t k1 = Top(rest);
    const int32_t k2 = Top(rest & ~Bit(k1));
    const int32_t k3 = Top(rest & ~Bit(k1) & ~Bit(k2));
    return Conclude(v, 100 + high, 5 * k1 + 3 * k2 + k3);
  }
  // High card: with no real card the highest placeholder gives the (negative) value.
  const int32_t highest = m.present == 0 ? m.highest_inert : Top(m.present);
  const uint32_t rest = m.present & ~Bit(highest);
  const int32_t k1 = Top(rest);
  const int32_t k2 = Top(rest & ~Bit(k1));
  Conclude(v, highest, 5 * static_cast<int64_t>(k1) + k2);
}

}  // namespace

bool FitsBitmasks(std::span<const Card> cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    if (IsReal(cards[i])) continue;
    if (!IsInert(cards[i])) return false;
    for (size_t j = 0; j < i; ++j) {
      if (IsReal(cards[j])) continue;
      const int64_t apart = static_cast<int64_t>(cards[i].rank) - cards[j].rank;
      if (apart >= -1 && apart <= 1) return false;
      if (cards[i].suit == cards[j].suit) return false;
    }
  }
  return true;
}

FiveCardValue ValueFiveCardsBitmask(const FiveCards& cards, Street street) {
  CardMasks m = MasksOf(cards[0]);
  for (size_t i = 1; i < 5; ++i) m = Merge(m, MasksOf(cards[i]));
  return ValueFiveCardsBitmask(cards, m, street);
}

FiveCardValue ValueFiveCardsBitmask(const FiveCards& cards, const CardMasks& m, Street street) {
  FiveCardValue v;
  v.close_hole = CloseHole(cards, street);
  if (!StraightsAndFlush(cards, m, v)) RankGroups(m, v);
  ClearDrawsOnTheRiver(v, street);
  return v;
}

}  // namespace flopwright::hand_value_internal
