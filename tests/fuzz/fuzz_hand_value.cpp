// SPDX-License-Identifier: GPL-3.0-or-later
// Any seven cards (suit and rank any 32-bit integers, placeholders included) and any
// street through EvaluateHand, and any four hole cards through the two best-hand routines.
// Each must stay inside its slots: the cards under test are left as they were, and the
// results do not depend on anything else in the table (two tables that differ everywhere
// else give the same answers; the neighbouring members are poisoned for ASan as well).
#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "hand_eval.h"

namespace {

using flopwright::Card;
using flopwright::TableState;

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

struct Inputs {
  std::array<Card, 7> eval{};
  std::array<Card, 4> assess{};
  int32_t street = 0;
  int32_t board_value = 0;
};

// Everything the routines must not read, filled with a pattern of its own.
void Scribble(TableState& s, uint8_t pattern) {
  for (auto& hole : s.HoleCards) hole.fill({pattern, -pattern});
  s.Deck.fill({-pattern, pattern});
  s.Board.fill({pattern * 3, pattern * 5});
  s.Chips.fill(pattern * 7);
  s.InitialCash = pattern * 11;
  s.UntilAmount = -pattern * 13;
  s.EvalValue = pattern;
  s.EvalTiebreak = -pattern;
  s.FourStraight = s.FourFlush = s.CloseHole = s.SuitedHole = static_cast<uint8_t>(pattern & 1);
  s.BoardValue = pattern * 17;
  s.PeekAhead = s.StayIn = static_cast<uint8_t>(pattern & 1);
  s.DecisionChance = pattern * 19;
  s.RandomState = pattern * 0x9E3779B97F4A7C15ull;
}

void Load(TableState& s, const Inputs& in) {
  s.EvalCards = in.eval;
  s.AssessCards = in.assess;
  s.Street = in.street;
  s.BoardValue = in.board_value;
}

struct Result {
  int32_t value, tiebreak;
  uint8_t four_straight, four_flush, close_hole, suited_hole;
  friend bool operator==(const Result&, const Result&) = default;
};
Result Of(const TableState& s) {
  return {s.EvalValue, s.EvalTiebreak, s.FourStraight, s.FourFlush, s.CloseHole, s.SuitedHole};
}

void Require(bool holds) {
  if (!holds) std::abort();
}

// EvaluateHand reads nothing of AssessCards: poisoned while it runs, so a read of an
// eighth slot is a report.
void EvaluateWithNeighboursPoisoned(TableState& s) {
  ASAN_POISON_MEMORY_REGION(s.AssessCards.data(), sizeof s.AssessCards);
  flopwright::EvaluateHand(s);
  ASAN_UNPOISON_MEMORY_REGION(s.AssessCards.data(), sizeof s.AssessCards);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  Inputs in;
  for (Card& c : in.eval) c = FuzzedCard(provider);
  for (Card& c : in.assess) c = FuzzedCard(provider);
  in.street = provider.ConsumeBool() ? provider.ConsumeIntegral<int32_t>()
                                     : provider.ConsumeIntegralInRange<int32_t>(0, 6);
  in.board_value = FuzzedNumber(provider);

  const auto a = std::make_unique<TableState>();
  const auto b = std::make_unique<TableState>();
  Scribble(*a, 0x5a);
  Scribble(*b, 0xa5);

  // EvaluateHand: the seven slots are as they were, the flags are flags, and the river
  // leaves no draw.
  Load(*a, in);
  Load(*b, in);
  EvaluateWithNeighboursPoisoned(*a);
  flopwright::EvaluateHand(*b);
  Require(a->EvalCards == in.eval && b->EvalCards == in.eval);
  Require(Of(*a) == Of(*b));
  const Result r = Of(*a);
  Require(r.four_straight <= 1 && r.four_flush <= 1 && r.close_hole <= 1 && r.suited_hole <= 1);
  if (in.street == flopwright::Streets::River) Require(r.four_straight == 0 && r.four_flush == 0);
  if (in.street != flopwright::Streets::PreFlop) Require(r.close_hole == 0);
  (void)flopwright::HandNameText(r.value);

  // The six pairs, valued one by one, against what the two routines say.
  std::array<Result, 6> pairs{};
  constexpr std::array<std::array<int, 2>, 6> kPairs = {
      {{0, 1}, {1, 2}, {2, 3}, {0, 2}, {0, 3}, {1, 3}}};
  for (int p = 0; p < 6; ++p) {
    Load(*a, in);
    a->EvalCards[0] = in.assess[kPairs[p][0]];
    a->EvalCards[1] = in.assess[kPairs[p][1]];
    flopwright::EvaluateHand(*a);
    pairs[p] = Of(*a);
  }

  Load(*a, in);
  Load(*b, in);
  flopwright::BestHandScore(*a);
  flopwright::BestHandScore(*b);
  Require(a->EvalValue == b->EvalValue);
  Require(a->AssessCards == in.assess);
  Require(std::equal(in.eval.begin() + 2, in.eval.end(), a->EvalCards.begin() + 2));
  int32_t best = 0;
  for (int p = 0; p < 6; ++p) {
    const int32_t v = pairs[p].value == in.board_value ? 0 : pairs[p].value;
    best = p == 0 ? v : std::max(best, v);
  }
  Require(a->EvalValue == best);
  // The flags are those of the sixth pair.
  Require(a->FourStraight == pairs[5].four_straight && a->FourFlush == pairs[5].four_flush);
  return 0;
}
