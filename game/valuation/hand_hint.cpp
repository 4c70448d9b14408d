// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/valuation/hand_hint.h"

#include <algorithm>

#include "game/state/table_state.h"
#include "game/valuation/hand_value_internal.h"

namespace flopwright {

ShowdownHand BestHandOfShown(const std::array<Card, 4>& hole, const std::array<Card, 5>& board,
                             int shown) {
  using namespace hand_value_internal;
  if (shown >= 5) return BestShowdownHand(hole, board);
  // The showdown's order of trying, limited to the triples of the cards shown.
  HandRank best;
  FiveCards best_five{};
  bool first = true;
  for (const auto& pair : kHolePairs) {
    for (const auto& triple : kBoardTriples) {
      if (static_cast<int>(std::max({triple[0], triple[1], triple[2]})) >= shown) continue;
      const FiveCards five = {hole[pair[0]], hole[pair[1]], board[triple[0]], board[triple[1]],
                              board[triple[2]]};
      const HandRank rank = RankFiveCards(five);
      if (first || rank > best) {
        best = rank;
        best_five = five;
      }
      first = false;
    }
  }
  ShowdownHand result;
  result.rank = best;
  ChosenHand& chosen = result.chosen;
  chosen.hole = {best_five[0], best_five[1]};
  chosen.board = {best_five[2], best_five[3], best_five[4]};
  const FiveCardValue v = ValueFiveCardsGeneral(best_five, Street::HandOver);
  chosen.value = v.value;
  chosen.tiebreak = v.tiebreak;
  // As the showdown names it: the first deciding rank is in the name, except a straight
  // flush's.
  const int named = best.category() == HandCategory::StraightFlush ? 0 : 1;
  for (int i = named; i < best.DecidingRankCount(); ++i)
    chosen.counted.rank[static_cast<size_t>(chosen.counted.count++)] = best.DecidingRank(i);
  return result;
}

std::optional<YourHand> YourHandNow(const TableState& s) {
  if (s.Folded[Player] != 0 || s.Chips[Player] <= 0 || s.Street < Street::Flop) return std::nullopt;
  const int shown = BoardCardsShown(s.Street, s.NoContest != 0);
  if (shown < 3) return std::nullopt;
  const auto& hole = s.HoleCards[Player];
  YourHand yours;
  yours.hand = BestHandOfShown(hole, s.Board, shown);
  yours.name = FullHandName(yours.hand.chosen.value, yours.hand.chosen.counted);
  const auto place = [](const auto& cards, int count, Card card) {
    for (int i = 0; i < count; ++i)
      if (cards[static_cast<size_t>(i)] == card) return i;
    return -1;
  };
  for (int i = 0; i < 2; ++i)
    yours.hole_place[static_cast<size_t>(i)] = place(hole, 4, yours.hand.chosen.hole[i]);
  for (int i = 0; i < 3; ++i)
    yours.board_place[static_cast<size_t>(i)] = place(s.Board, shown, yours.hand.chosen.board[i]);
  return yours;
}

}  // namespace flopwright
