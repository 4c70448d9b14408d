// SPDX-License-Identifier: GPL-3.0-or-later
// A computer seat's answer to an open bet, and the human's win when every computer seat
// is out of the hand.
#include "game/play/game.h"
#include "game/state/saturate.h"
#include "game/state/seat_lists.h"
#include "game/valuation/hand_eval.h"
#include "game/valuation/opponent_assessment.h"

namespace flopwright {

void Game::OpponentActs(Seat seat) {
  TableState& s = state_;
  const BoardSlots board = BoardSlotsOn(s.Board, s.Street);
  const int32_t board_value = BoardOnlyValue(board, s.Street);
  HandValue hand = EvaluateHand({s.HoleCards[seat][0], s.HoleCards[seat][1]}, board, s.Street);
  if (hand.value == board_value) hand.value = 0;
  RandomGenerator random(s.RandomState);
  const bool stays = DecideStay({s.Street, hand, s.PlayerAggressive, s.CurrentBet}, random);
  const bool peeks = PeekAtPlayer({hand.value,
                                   {s.HoleCards[Player][0], s.HoleCards[Player][1]},
                                   board,
                                   board_value,
                                   s.Street,
                                   s.AiThreshold},
                                  random);
  // Either reason keeps the seat in; it folds only when it can pay neither way.
  const bool wants_in = stays || peeks;

  const bool can_pay = static_cast<int64_t>(s.Chips[seat]) - s.CurrentBet >= 0;
  if (wants_in && can_pay) {
    PayIntoPot(s, seat, s.CurrentBet);
    TellSeatActed(seat, play::Move::Call, s.CurrentBet);
    return;
  }

  // There is no partial call: a seat that cannot pay the whole bet folds.
  s.Folded[seat] = true;
  TellSeatActed(seat, play::Move::Fold, 0, wants_in);
  s.SeatsOut = SaturatingAdd(s.SeatsOut, 1);
  if (EveryComputerSeatOut(s)) PlayerWinsUncontested();
  if (s.LeadSeat == seat) {
    s.LeadSeat = Player;
    for (Seat next : kSeatsAfter[seat]) {
      if (IsLive(s, next)) {
        s.LeadSeat = next;
        break;
      }
    }
  }
}

void Game::PlayerWinsUncontested() {
  TableState& s = state_;
  EnableButtons(false);
  s.Chips[Player] = SaturatingAdd(s.Chips[Player], s.Pot);
  s.PotPaidUncontested = true;
  Tell(play::WonUncontested{Player, s.Pot});
}

}  // namespace flopwright
