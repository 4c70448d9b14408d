// SPDX-License-Identifier: GPL-3.0-or-later
// The value of two hole cards with the best three of the five board slots.
//
// The general form below compares ranks and suits as plain integers and never uses them as
// indices or shifts, so any int values give some result without reading past the seven
// slots; its arithmetic is done in 64 bits and clamped. The usual slots take the faster
// bitmask form (hand_value_bitmask.cpp), which gives the same results.
#include <algorithm>
#include <array>
#include <cstdint>

#include "game/state/saturate.h"
#include "game/valuation/hand_eval.h"
#include "game/valuation/hand_value_internal.h"

namespace flopwright {
namespace hand_value_internal {
namespace {

constexpr int32_t kAce = 12;
constexpr int32_t kFive = 3;
constexpr int64_t kNoKicker = -5;  // a kicker must beat this; placeholders never do

using Five = FiveCards;
using ComboValue = FiveCardValue;

void Conclude(ComboValue& combo, int64_t value, int64_t tiebreak) {
  combo.value = ClampToInt32(value);
  combo.tiebreak = ClampToInt32(tiebreak);
}

// What every step asks about the five cards, counted once per combination.
struct Shape {
  std::array<int64_t, 5> rank{};
  std::array<int, 5> same_rank{};  // cards sharing card i's rank, itself included
  std::array<int, 5> same_suit{};  // cards sharing card i's suit, itself included
  int chain_start = -1;            // the card the straight chains start from, or -1
  int most_of_a_rank = 0;
};

// The chain of both straight steps starts at the lowest rank that has its successor among
// the five; on equal ranks the first card in slot order. -1 when there is none.
Shape ShapeOf(const Five& cards) {
  Shape shape;
  for (size_t i = 0; i < 5; ++i) shape.rank[i] = cards[i].rank;
  for (size_t i = 0; i < 5; ++i) {
    bool has_successor = false;
    for (size_t j = 0; j < 5; ++j) {
      shape.same_rank[i] += shape.rank[j] == shape.rank[i] ? 1 : 0;
      shape.same_suit[i] += cards[j].suit == cards[i].suit ? 1 : 0;
      has_successor |= shape.rank[j] == shape.rank[i] + 1;
    }
    if (has_successor && (shape.chain_start < 0 || shape.rank[i] < shape.rank[shape.chain_start]))
      shape.chain_start = static_cast<int>(i);
    if (shape.same_rank[i] > shape.most_of_a_rank) shape.most_of_a_rank = shape.same_rank[i];
  }
  return shape;
}

struct Chain {
  int count = 0;         // cards found after the start card
  int64_t end_rank = 0;  // rank where the chain stopped
};

// Follows the chain from the start card five times, taking each time the first card in
// slot order of the next rank (and of the start card's suit when `same_suit`). Once a
// rank is missing the later rounds look for the same rank again, so they can stop.
Chain FollowChain(const Five& cards, const Shape& shape, bool same_suit) {
  const int32_t suit = cards[shape.chain_start].suit;
  Chain chain{0, shape.rank[shape.chain_start]};
  for (int round = 0; round < 5; ++round) {
    bool found = false;
    for (size_t j = 0; j < 5 && !found; ++j) {
      found = shape.rank[j] == chain.end_rank + 1 && (!same_suit || cards[j].suit == suit);
      if (found) {
        ++chain.count;
        chain.end_rank = shape.rank[j];
      }
    }
    if (!found) break;
  }
  return chain;
}

bool HasAce(const Five& cards, const int32_t* suit) {
  for (const Card& c : cards)
    if (c.rank == kAce && (suit == nullptr || c.suit == *suit)) return true;
  return false;
}

bool StraightFlushStep(const Five& cards, const Shape& shape, ComboValue& combo) {
  if (shape.chain_start < 0) return false;
  const Chain chain = FollowChain(cards, shape, true);
  if (chain.count == 4) {
    Conclude(combo, 1000, 0);
    return true;
  }
  if (chain.count == 3) {
    combo.four_straight = true;
    if (chain.end_rank == kFive && HasAce(cards, &cards[shape.chain_start].suit)) {
      Conclude(combo, 1000, 0);
      return true;
    }
  }
  return false;
}

bool FlushStep(const Shape& shape, ComboValue& combo) {
  for (int same_suit : shape.same_suit) {
    if (same_suit == 4) combo.four_flush = true;
    if (same_suit == 2) combo.suited_hole = true;
    if (same_suit == 5) {
      int64_t highest = shape.rank[0];
      int64_t sum = 0;
      for (int64_t r : shape.rank) {
        sum += r;
        if (r > highest) highest = r;
      }
      Conclude(combo, 450 + highest, 90 + sum - highest);
      return true;
    }
  }
  return false;
}

bool StraightStep(const Five& cards, const Shape& shape, ComboValue& combo) {
  if (shape.chain_start < 0) return false;
  const Chain chain = FollowChain(cards, shape, false);
  if (chain.count == 4) {
    Conclude(combo, 400 + chain.end_rank, 0);
    return true;
  }
  if (chain.count == 3) {
    combo.four_straight = true;
    if (chain.end_rank == kFive && HasAce(cards, nullptr)) {
      Conclude(combo, 403, 0);
      return true;
    }
  }
  return false;
}

// The highest rank held by at least `min_count` cards, other than `excluded` when given.
bool HighestRankWithCount(const Shape& shape, int min_count, const int64_t* excluded,
                          int64_t& rank) {
  bool found = false;
  for (size_t i = 0; i < 5; ++i) {
    const int64_t r = shape.rank[i];
    if (shape.same_rank[i] < min_count || (excluded != nullptr && r == *excluded)) continue;
    if (!found || r > rank) rank = r;
    found = true;
  }
  return found;
}

// A kicker search: the highest rank above -5 that is none of the excluded ranks.
template <size_t N>
int64_t Kicker(const Shape& shape, const std::array<int64_t, N>& excluded) {
  int64_t best = kNoKicker;
  for (int64_t r : shape.rank) {
    bool skip = false;
    for (int64_t e : excluded) skip |= r == e;
    if (!skip && r > best) best = r;
  }
  return best;
}

bool FourOfAKindStep(const Shape& shape, ComboValue& combo) {
  int64_t quads = 0;
  if (shape.most_of_a_rank < 4 || !HighestRankWithCount(shape, 4, nullptr, quads)) return false;
  Conclude(combo, 800 + quads, 0);
  return true;
}

bool FullHouseStep(const Shape& shape, ComboValue& combo) {
  int64_t trips = 0;
  int64_t pair = 0;
  if (shape.most_of_a_rank < 3 || !HighestRankWithCount(shape, 3, nullptr, trips)) return false;
  if (!HighestRankWithCount(shape, 2, &trips, pair)) return false;
  Conclude(combo, 500 + trips, 5 * pair);
  return true;
}

bool ThreeOfAKindStep(const Shape& shape, ComboValue& combo) {
  int64_t trips = 0;
  if (shape.most_of_a_rank < 3 || !HighestRankWithCount(shape, 3, nullptr, trips)) return false;
  const int64_t k1 = Kicker(shape, std::array{trips});
  const int64_t k2 = Kicker(shape, std::array{trips, k1});
  Conclude(combo, 300 + trips, 5 * k1 + k2);
  return true;
}

bool TwoPairStep(const Shape& shape, ComboValue& combo) {
  int64_t high = 0;
  int64_t low = 0;
  if (shape.most_of_a_rank < 2 || !HighestRankWithCount(shape, 2, nullptr, high)) return false;
  if (!HighestRankWithCount(shape, 2, &high, low)) return false;
  const int64_t k1 = Kicker(shape, std::array{high, low});
  Conclude(combo, 200 + high, 5 * low + k1);
  return true;
}

bool OnePairStep(const Shape& shape, ComboValue& combo) {
  int64_t pair = 0;
  if (shape.most_of_a_rank < 2 || !HighestRankWithCount(shape, 2, nullptr, pair)) return false;
  const int64_t k1 = Kicker(shape, std::array{pair});
  const int64_t k2 = Kicker(shape, std::array{pair, k1});
  const int64_t k3 = Kicker(shape, std::array{pair, k1, k2});
  Conclude(combo, 100 + pair, 5 * k1 + 3 * k2 + k3);
  return true;
}

void HighCardStep(const Shape& shape, ComboValue& combo) {
  int64_t highest = shape.rank[0];
  for (int64_t r : shape.rank)
    if (r > highest) highest = r;
  const int64_t k1 = Kicker(shape, std::array{highest});
  const int64_t k2 = Kicker(shape, std::array{highest, k1});
  Conclude(combo, highest, 5 * k1 + k2);
}

}  // namespace

FiveCardValue ValueFiveCardsGeneral(const FiveCards& cards, Street street) {
  ComboValue combo;
  combo.close_hole = CloseHole(cards, street);
  const Shape shape = ShapeOf(cards);
  const bool concluded = StraightFlushStep(cards, shape, combo) || FlushStep(shape, combo) ||
                         StraightStep(cards, shape, combo) || FourOfAKindStep(shape, combo) ||
                         FullHouseStep(shape, combo) || ThreeOfAKindStep(shape, combo) ||
                         TwoPairStep(shape, combo) || OnePairStep(shape, combo);
  if (!concluded) HighCardStep(shape, combo);
  ClearDrawsOnTheRiver(combo, street);
  return combo;
}

}  // namespace hand_value_internal

HandValue EvaluateHand(const std::array<Card, 2>& hole_cards, const BoardSlots& board,
                       Street street) {
  using namespace hand_value_internal;
  // Checked once: every combination draws its cards from these seven.
  const std::array<Card, 7> seven = {hole_cards[0], hole_cards[1], board[0], board[1],
                                     board[2],      board[3],      board[4]};
  const bool bitmask = FitsBitmasks(seven);
  CardMasks hole;
  std::array<CardMasks, 5> board_masks{};
  if (bitmask) {
    hole = Merge(MasksOf(hole_cards[0]), MasksOf(hole_cards[1]));
    for (size_t i = 0; i < 5; ++i) board_masks[i] = MasksOf(board[i]);
  }
  FiveCardValue best;
  FiveCardValue last;
  for (const auto& triple : kBoardTriples) {
    const Five cards = {hole_cards[0], hole_cards[1], board[triple[0]], board[triple[1]],
                        board[triple[2]]};
    if (bitmask) {
      const CardMasks masks = Merge(Merge(hole, board_masks[triple[0]]),
                                    Merge(board_masks[triple[1]], board_masks[triple[2]]));
      last = ValueFiveCardsBitmask(cards, masks, street);
    } else {
      last = ValueFiveCardsGeneral(cards, street);
    }
    if (HandKey(last.value, last.tiebreak) > HandKey(best.value, best.tiebreak)) best = last;
  }
  return {best.value,           best.tiebreak,        last.four_straight != 0,
          last.four_flush != 0, last.close_hole != 0, last.suited_hole != 0};
}

}  // namespace flopwright
