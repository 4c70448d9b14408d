// SPDX-License-Identifier: GPL-3.0-or-later
// Any seven cards (suit and rank any 32-bit integers, placeholders included) and any
// street through EvaluateHand, and any four hole cards through BestHandScore. Each input
// sits in a heap block of its own size, so a read past its cards is an ASan report; the
// flags must fit the street, and the best hand must agree with its six pairs valued one
// by one.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "game/valuation/hand_eval.h"

namespace {

using flopwright::BoardSlots;
using flopwright::Card;
using flopwright::HandValue;

// Mostly the ranks and suits of real play and the placeholders, sometimes anything.
int32_t FuzzedNumber(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return in.ConsumeIntegral<int32_t>();
    case 1:
      return in.ConsumeIntegralInRange<int32_t>(-40, -10);
    default:
      return in.ConsumeIntegralInRange<int32_t>(-2, 14);
  }
}

Card FuzzedCard(FuzzedDataProvider& in) {
  if (in.ConsumeIntegralInRange<int>(0, 5) == 0) {
    const int32_t n = FuzzedNumber(in);
    return {n, n};  // a placeholder: suit and rank the same number
  }
  const int32_t suit = FuzzedNumber(in);
  return {suit, FuzzedNumber(in)};
}

bool Same(const HandValue& a, const HandValue& b) {
  return a.value == b.value && a.tiebreak == b.tiebreak && a.four_straight == b.four_straight &&
         a.four_flush == b.four_flush && a.close_hole == b.close_hole &&
         a.suited_hole == b.suited_hole;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  // Read in the order the corpus was made for: two hole cards, the five board slots, the
  // four hole cards of the best hand, the street, the board's value.
  const auto hole = std::make_unique<std::array<Card, 2>>();
  const auto board = std::make_unique<BoardSlots>();
  const auto four = std::make_unique<std::array<Card, 4>>();
  for (Card& c : *hole) c = FuzzedCard(provider);
  for (Card& c : *board) c = FuzzedCard(provider);
  for (Card& c : *four) c = FuzzedCard(provider);
  // Any number as a street, as the valuation takes one; mostly those near the named ones.
  const auto street = static_cast<flopwright::Street>(
      provider.ConsumeBool() ? provider.ConsumeIntegral<int32_t>()
                             : provider.ConsumeIntegralInRange<int32_t>(0, 6));
  const int32_t board_value = FuzzedNumber(provider);

  // EvaluateHand: the same answer twice, and the river leaves no draw.
  const HandValue r = flopwright::EvaluateHand(*hole, *board, street);
  Require(Same(r, flopwright::EvaluateHand(*hole, *board, street)));
  if (street == flopwright::Street::River) Require(!r.four_straight && !r.four_flush);
  if (street != flopwright::Street::PreFlop) Require(!r.close_hole);
  (void)flopwright::HandNameText(r.value);

  // The six pairs, valued one by one, against what BestHandScore says.
  std::array<HandValue, 6> pairs{};
  constexpr std::array<std::array<size_t, 2>, 6> kPairs = {
      {{0, 1}, {1, 2}, {2, 3}, {0, 2}, {0, 3}, {1, 3}}};
  for (size_t p = 0; p < 6; ++p)
    pairs[p] =
        flopwright::EvaluateHand({(*four)[kPairs[p][0]], (*four)[kPairs[p][1]]}, *board, street);

  const HandValue best_hand = flopwright::BestHandScore(*four, *board, board_value, street);
  int32_t best = 0;
  for (size_t p = 0; p < 6; ++p) {
    const int32_t v = pairs[p].value == board_value ? 0 : pairs[p].value;
    best = p == 0 ? v : std::max(best, v);
  }
  Require(best_hand.value == best);
  // The tiebreak and the flags are those of the sixth pair.
  HandValue sixth = pairs[5];
  sixth.value = best;
  Require(Same(best_hand, sixth));
  return 0;
}
