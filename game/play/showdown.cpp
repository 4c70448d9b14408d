// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a hand: the hands still in ranked, the winners found and paid, and the end of
// the game announced. The table shows it from ShowdownHeld (table_presenter.cpp).
#include "game/play/game.h"
#include "game/state/saturate.h"
#include "game/state/seat_lists.h"
#include "game/state/short_text.h"
#include "game/valuation/hand_eval.h"
#include "game/valuation/hand_rank.h"

namespace flopwright {

void Game::Showdown() {
  TableState& s = state_;

  // Each seat still in plays its best hand by the standard order of poker hands.
  std::array<ShowdownHand, kSeatCount> hand{};
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (IsLive(s, seat)) hand[seat] = BestShowdownHand(s.HoleCards[seat], s.Board);

  DrawCards();

  // Only a seat still in the hand can win; with none in there is no winner at all.
  bool any_in = false;
  HandRank best;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!IsLive(s, seat)) continue;
    if (!any_in || hand[seat].rank > best) best = hand[seat].rank;
    any_in = true;
  }
  std::array<bool, kSeatCount> winner{};
  int32_t winners = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    winner[seat] = any_in && IsLive(s, seat) && hand[seat].rank == best;
    if (winner[seat]) ++winners;
  }

  // Paid once per action of the human; an uncontested win has been paid already. A split
  // leaves no chip behind: what does not divide goes one chip each to the winners nearest
  // after the button, from the small blind's seat on. The pot stays as it was.
  bool paid_now = false;
  int32_t share = 0;
  int32_t left_over = 0;
  std::array<bool, kSeatCount> odd_chip{};
  // A hand dealt with every computer seat out of chips has paid nobody yet: its pot goes to
  // the showdown's winner like any other.
  if (!s.PotAwarded && !s.PotPaidUncontested && winners > 0) {
    s.PotAwarded = true;
    paid_now = true;
    share = s.Pot / winners;
    left_over = s.Pot - share * winners;
    const int first = BlindSeatsAt(s.BigBlindSeat).small_blind;
    for (int k = 0, odd = left_over; k < kSeatCount && odd > 0; ++k) {
      const int seat = (first + k) % kSeatCount;
      if (!winner[seat]) continue;
      odd_chip[seat] = true;
      --odd;
    }
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (winner[seat])
        s.Chips[seat] = SaturatingAdd(s.Chips[seat], SaturatingAdd(share, odd_chip[seat] ? 1 : 0));
  }
  // A pot nobody can take stays on the table for the next hand rather than vanish.
  const bool carried = !s.PotAwarded && !s.PotPaidUncontested && winners == 0;
  if (carried) s.CarriedPot = s.Pot;
  play::ShowdownHeld held;
  held.no_contest = s.NoContest;
  held.board = s.Board;
  held.board_shown = BoardCardsShown(s.Street, held.no_contest);
  held.winner = winner;
  held.winners = winners;
  held.pot = s.Pot;
  held.paid_now = paid_now;
  held.carried = carried;
  held.share = share;
  held.left_over = left_over;
  held.odd_chip = odd_chip;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    held.in_hand[seat] = IsLive(s, seat);
    if (held.in_hand[seat]) held.hand_name[seat] = HandNameText(hand[seat].chosen.value);
  }
  // The hands the table turns face up; at no contest it shows none.
  for (int seat = 0; seat < kSeatCount && !held.no_contest; ++seat) {
    if (!IsLive(s, seat)) continue;
    held.hands[static_cast<size_t>(held.hand_count++)] = {
        static_cast<Seat>(seat), s.HoleCards[seat], hand[seat].chosen, held.hand_name[seat]};
  }
  // The history tells the first showdown of a hand, with the cards each best hand is made
  // of; the table shows every one again.
  if (!showdown_told_) {
    showdown_told_ = true;
    Tell(held);
  } else {
    Present(held);
  }
  EnableButtons(false);

  // In 64 bits: a target past the 32-bit range is out of reach, not 2147483647, which
  // every seat holding the start amount would "reach".
  const int64_t target = int64_t{s.InitialCash} + s.UntilAmount;
  bool game_over = false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (s.Chips[seat] < target) continue;
    game_over = true;
    if (!game_over_announced_) {
      Tell(play::GameOver{play::GameEnd::ReachedTarget, static_cast<Seat>(seat), s.Chips[seat]});
      ShortText text;
      text.Append(kSeatNames[seat].subject);
      text.Append(seat == Player ? " win!" : " wins");
      view_.ShowMessage("Game over", text.view());
    }
    SetButtonEnabled(Button::Deal, false);
  }
  if (game_over) game_over_announced_ = true;
}

}  // namespace flopwright
