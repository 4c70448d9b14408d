// SPDX-License-Identifier: GPL-3.0-or-later
// How a computer seat judges its position. Every decision draws exactly one random number,
// whatever the outcome, so the sequence of draws stays the same for a given deal.
#include "game/valuation/opponent_assessment.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "game/state/deck.h"
#include "game/state/saturate.h"
#include "game/valuation/hand_eval.h"

namespace flopwright {
namespace {

constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

// The board slots a seat values on streets 1..4: a board index 0..4 where that card is
// shown, else the number of a placeholder (all -10 or below, none one apart).
constexpr std::array<std::array<int32_t, 5>, 4> kBoardSlots = {{
    {-12, -33, -27, -23, -17},
    {0, 1, 2, -23, -17},
    {0, 1, 2, 3, -10},
    {0, 1, 2, 3, 4},
}};
// The two hole slots of a board-only valuation.
constexpr Card kHolePlaceholder1 = Placeholder(-45);
constexpr Card kHolePlaceholder2 = Placeholder(-55);

int32_t DrawPercent(RandomGenerator& random) {
  return random.Next() % 100;
}

// A decision fires when the draw exceeds 100 minus the chance.
bool Fires(int32_t draw, int32_t chance) {
  return static_cast<int64_t>(draw) > 100 - static_cast<int64_t>(chance);
}

// Fold chances by value band, highest band first. The columns are
// [not aggressive, no feature], [not aggressive, feature], [aggressive, no feature],
// [aggressive, feature]; the feature is the suited-or-close hole pre-flop and a draw later.
struct FoldBand {
  int32_t from;
  std::array<int32_t, 4> chance;
};
constexpr std::array<FoldBand, 5> kPreFlopFold = {{
    {101, {0, 0, 0, 0}},
    {100, {50, 50, 50, 50}},
    {9, {50, 50, 50, 50}},
    {8, {100, 10, 100, 10}},
    {kLowest, {100, 100, 100, 100}},
}};
constexpr std::array<FoldBand, 4> kFlopFold = {{
    {200, {0, 0, 0, 0}},
    {108, {30, 5, 10, 0}},
    {100, {60, 20, 50, 10}},
    {kLowest, {100, 20, 100, 10}},
}};
constexpr std::array<FoldBand, 5> kTurnFold = {{
    {300, {0, 0, 0, 0}},
    {200, {0, 5, 0, 0}},
    {108, {10, 10, 10, 0}},
    {100, {50, 30, 20, 5}},
    {kLowest, {50, 30, 60, 5}},
}};
constexpr std::array<FoldBand, 4> kRiverFold = {{
    {200, {0, 0, 0, 0}},
    {108, {10, 10, 0, 0}},
    {100, {90, 90, 90, 90}},
    {kLowest, {100, 100, 100, 100}},
}};

std::span<const FoldBand> FoldTableFor(Street street) {
  if (street <= Street::PreFlop) return kPreFlopFold;
  if (street == Street::Flop) return kFlopFold;
  if (street == Street::Turn) return kTurnFold;
  return kRiverFold;  // the river and the hand's end
}

bool HasDraw(const HandValue& hand) {
  return hand.four_straight || hand.four_flush;
}

int32_t FoldChance(const SeatOutlook& seat) {
  const HandValue& hand = seat.hand;
  const bool feature =
      seat.street <= Street::PreFlop ? (hand.suited_hole || hand.close_hole) : HasDraw(hand);
  const int column = (seat.player_aggressive ? 2 : 0) + (feature ? 1 : 0);
  for (const FoldBand& band : FoldTableFor(seat.street))
    if (hand.value >= band.from) return band.chance[column];
  return 100;  // unreachable: every table ends with a band from the lowest value
}

enum class Needs { Nothing, CloseHole, SuitedNotClose, Draw };

// Raise chances; the first row that matches street, value and flags counts.
struct RaiseRow {
  Street first_street;
  Street last_street;
  int32_t low;
  int32_t high;
  Needs needs;
  int32_t chance;
};

// A row for every street, also a value outside the named ones.
constexpr Street kAnyStreetFrom = static_cast<Street>(kLowest);
constexpr Street kAnyStreetTo = static_cast<Street>(kHighest);
constexpr std::array<RaiseRow, 16> kRaiseRows = {{
    {Street::PreFlop, Street::PreFlop, 109, kHighest, Needs::Nothing, 55},
    {Street::PreFlop, Street::PreFlop, 101, 108, Needs::Nothing, 35},
    {Street::PreFlop, Street::PreFlop, 10, 12, Needs::CloseHole, 15},
    {Street::PreFlop, Street::PreFlop, 100, 100, Needs::CloseHole, 15},
    {Street::PreFlop, Street::PreFlop, 10, 12, Needs::SuitedNotClose, 20},
    {Street::PreFlop, Street::PreFlop, 100, 100, Needs::SuitedNotClose, 20},
    {Street::Flop, Street::River, 401, kHighest, Needs::Nothing, 100},
    {Street::Flop, Street::Turn, 301, 400, Needs::Nothing, 80},
    {Street::River, Street::River, 301, 400, Needs::Nothing, 90},
    {Street::Flop, Street::Turn, 201, 300, Needs::Nothing, 40},
    {Street::River, Street::River, 201, 300, Needs::Nothing, 30},
    {Street::Flop, Street::Turn, 109, 200, Needs::Nothing, 20},
    {Street::River, Street::River, 109, 200, Needs::Nothing, 15},
    {Street::Flop, Street::Flop, 101, 108, Needs::Nothing, 10},
    {Street::Turn, Street::River, 101, 108, Needs::Nothing, 5},
    {kAnyStreetFrom, kAnyStreetTo, kLowest, kHighest, Needs::Draw, 15},
}};

bool MeetsNeeds(const HandValue& hand, Needs needs) {
  switch (needs) {
    case Needs::Nothing:
      return true;
    case Needs::CloseHole:
      return hand.close_hole;
    case Needs::SuitedNotClose:
      return hand.suited_hole && !hand.close_hole;
    case Needs::Draw:
      return HasDraw(hand);
  }
  return false;
}

int32_t RaiseChance(const SeatOutlook& seat) {
  for (const RaiseRow& row : kRaiseRows) {
    if (seat.street < row.first_street || seat.street > row.last_street) continue;
    if (seat.hand.value < row.low || seat.hand.value > row.high) continue;
    if (MeetsNeeds(seat.hand, row.needs)) return row.chance;
  }
  return 0;
}

}  // namespace

BoardSlots BoardSlotsOn(const std::array<Card, 5>& board, Street street) {
  // Before the first street as pre-flop; past the river (the hand's end) as the river.
  const Street row = street < Street::PreFlop ? Street::PreFlop
                     : street > Street::River ? Street::River
                                              : street;
  const auto& slots = kBoardSlots[static_cast<size_t>(static_cast<int32_t>(row) -
                                                      static_cast<int32_t>(Street::PreFlop))];
  BoardSlots out{};
  for (size_t i = 0; i < slots.size(); ++i)
    out[i] = slots[i] >= 0 ? board[static_cast<size_t>(slots[i])] : Placeholder(slots[i]);
  return out;
}

int32_t BoardOnlyValue(const BoardSlots& slots, Street street) {
  return EvaluateHand({kHolePlaceholder1, kHolePlaceholder2}, slots, street).value;
}

bool PeekAtPlayer(const PeekView& peek, RandomGenerator& random) {
  const int32_t human =
      SaturatingSub(EvaluateHand(peek.human, peek.board, peek.street).value, peek.board_value);
  const int32_t r = DrawPercent(random);
  // The AI level gates the look; only a seat strictly ahead of the human acts on it.
  return r > peek.ai_threshold && peek.own_value > human;
}

bool DecideStay(const SeatOutlook& seat, RandomGenerator& random) {
  const int32_t chance = SaturatingAdd(FoldChance(seat) - 20, seat.current_bet);
  return !Fires(DrawPercent(random), chance);
}

bool DecideRaise(const SeatOutlook& seat, RandomGenerator& random) {
  return Fires(DrawPercent(random), RaiseChance(seat));
}

}  // namespace flopwright
