// SPDX-License-Identifier: GPL-3.0-or-later
// The stakes and blinds that open every hand, and the first hand of a game.
#include "game/play/game.h"
#include "game/state/deck.h"
#include "game/state/saturate.h"
#include "game/state/seat_lists.h"

namespace flopwright {

namespace {

// Returns what the seat paid into the pot.
int32_t PayBlind(TableState& s, Seat seat, int32_t blind) {
  // A seat without chips pays nothing; one with fewer than the blind goes below zero.
  if (s.Chips[seat] <= 0) return 0;
  PayIntoPot(s, seat, blind);
  return blind;
}

}  // namespace

void Game::SetHandStakes() {
  TableState& s = state_;
  s.SmallBlind = s.SmallBet / 2;
  s.BigBlind = s.SmallBet;
  s.CurrentBet = s.SmallBet;
  // Only the computer seats count: SeatsOut reads as "computer seats out" everywhere.
  int32_t out = 0;
  for (Seat seat : kComputerSeats)
    if (s.Chips[seat] <= 0) ++out;
  s.SeatsOut = out;
  // The pot holds only chips that were put in: what the last hand left unpaid, then the
  // blinds as they are paid.
  s.Pot = s.CarriedPot;
  s.CarriedPot = 0;
  s.PotPaidUncontested = false;
}

void Game::PostBlinds(Seat big_blind) {
  TableState& s = state_;
  const BlindSeats& blinds = BlindSeatsAt(big_blind);
  const int32_t small_paid = PayBlind(s, blinds.small_blind, s.SmallBlind);
  Tell(play::BlindPosted{blinds.small_blind, false, small_paid, s.Pot,
                         small_paid > 0 && s.Chips[blinds.small_blind] <= 0});
  const int32_t big_paid = PayBlind(s, blinds.big_blind, s.BigBlind);
  Tell(play::BlindPosted{blinds.big_blind, true, big_paid, s.Pot,
                         big_paid > 0 && s.Chips[blinds.big_blind] <= 0});
  if (blinds.flags_big_blind) s.Raiser[blinds.big_blind] = true;
}

void Game::StartFirstHand() {
  TableState& s = state_;
  s.BigBlindSeat = Robot;
  s.LeadSeat = Robot;
  OpenHand(true);
}

void Game::OpenHand(bool first_of_game) {
  SetHandStakes();
  ShuffleAndDeal(state_);
  showdown_told_ = false;
  const HandStamp stamp = clock_->Stamp(startup_seed_, ++hands_stamped_);
  Tell(play::HandStarted{state_.BigBlindSeat, state_.SmallBet, state_.BigBet, state_.Pot,
                         state_.Chips, state_.HoleCards[Player], first_of_game, stamp.id,
                         stamp.dealt_at_ms});
  DrawCards();
  SetButtonCaption(Button::CheckOrCall, "Call");
  SetButtonEnabled(Button::Raise, true);
  PostBlinds(state_.BigBlindSeat);
}

}  // namespace flopwright
