// SPDX-License-Identifier: GPL-3.0-or-later
// The five-card valuation behind EvaluateHand, in two forms that must agree: a general one
// for any integers, and a bitmask one for real cards beside well-formed placeholders.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/state/table_state.h"
#include "game/valuation/hand_eval.h"

namespace flopwright::hand_value_internal {

struct FiveCardValue {
  int32_t value = 0;
  int32_t tiebreak = 0;
  bool four_straight = false;
  bool four_flush = false;
  bool close_hole = false;
  bool suited_hole = false;
};

using FiveCards = std::array<Card, 5>;

// Both forms begin and end alike: closeness of the hole ranks is judged before the flop
// only, and the draws are over once the river is out.
inline bool CloseHole(const FiveCards& cards, Street street) {
  if (street != Street::PreFlop) return false;
  const int64_t d = static_cast<int64_t>(cards[0].rank) - cards[1].rank;
  return -5 < d && d < 5;
}
inline void ClearDrawsOnTheRiver(FiveCardValue& v, Street street) {
  if (street != Street::River) return;
  v.four_straight = false;
  v.four_flush = false;
}

// Any ranks and suits.
FiveCardValue ValueFiveCardsGeneral(const FiveCards& cards, Street street);

// Hole cards 0..3 of each pair that the best hand of four tries, in the order it tries them.
inline constexpr std::array<std::array<size_t, 2>, 6> kHolePairs = {{
    {0, 1},
    {1, 2},
    {2, 3},
    {0, 2},
    {0, 3},
    {1, 3},
}};

// Board positions 0..4 of each combination EvaluateHand tries, in the order it tries them.
inline constexpr std::array<std::array<size_t, 3>, 10> kBoardTriples = {{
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

// True when every card is real (rank 0..12, suit 0..3) or an inert placeholder (rank -6 or
// below, negative suit), and no two placeholders share a suit or lie within one rank:
// then no placeholder can pair, connect, share a suit or serve as a kicker.
bool FitsBitmasks(std::span<const Card> cards);

// What the bitmask form knows of a set of cards; built per card and merged, so that
// EvaluateHand builds each slot's masks once for all ten combinations.
struct CardMasks {
  uint32_t present = 0;               // ranks of the real cards
  uint64_t by_suit = 0;               // ranks of the real cards of suit k, at bits 16k..16k+12
  uint64_t rank_counts = 0;           // real cards per rank, nibble 4r
  uint32_t suit_counts = 0;           // real cards per suit, nibble 4k
  int32_t highest_inert = INT32_MIN;  // read only when no card is real
};
inline CardMasks MasksOf(const Card& c) {
  CardMasks m;
  if (c.rank >= 0 && c.rank <= 12 && c.suit >= 0 && c.suit <= 3) {
    m.present = 1u << c.rank;
    m.by_suit = uint64_t{1} << (16 * c.suit + c.rank);
    m.rank_counts = uint64_t{1} << (4 * c.rank);
    m.suit_counts = 1u << (4 * c.suit);
  } else {
    m.highest_inert = c.rank;
  }
  return m;
}
inline CardMasks Merge(const CardMasks& a, const CardMasks& b) {
  return {a.present | b.present, a.by_suit | b.by_suit, a.rank_counts + b.rank_counts,
          a.suit_counts + b.suit_counts,
          a.highest_inert > b.highest_inert ? a.highest_inert : b.highest_inert};
}

// Only for cards that FitsBitmasks accepts; same result as ValueFiveCardsGeneral.
// `masks` is the merge of the five cards' masks.
FiveCardValue ValueFiveCardsBitmask(const FiveCards& cards, const CardMasks& masks, Street street);
FiveCardValue ValueFiveCardsBitmask(const FiveCards& cards, Street street);

}  // namespace flopwright::hand_value_internal
