// SPDX-License-Identifier: GPL-3.0-or-later
// The human's three action buttons: Raise, Check/Call and Fold, and the raise statistic
// that the computer seats consult.
#include "game/play/game.h"
#include "game/state/costs.h"
#include "game/state/saturate.h"
#include "game/state/seat_lists.h"

namespace flopwright {

int32_t Game::RaiseCost() const {
  return flopwright::RaiseCost(state_);
}

int32_t Game::CallCost() const {
  return flopwright::CallCost(state_);
}

void Game::Raise() {
  TableState& s = state_;
  game_over_announced_ = false;
  Tell(play::ButtonPressed{play::Press::Raise});
  s.PotAwarded = false;
  if (s.Chips[Player] < 2) return;
  SetButtonCaption(Button::CheckOrCall, "Check");

  const int32_t cost = RaiseCost();
  const int32_t unit = RaiseUnit(s);
  PayIntoPot(s, Player, unit);
  s.CurrentBet = unit;
  if (s.Street == Street::PreFlop) {
    PayIntoPot(s, Player, s.SmallBet);
    s.CurrentBet = s.BigBet;
  }
  TellSeatActed(Player, play::Move::Raise, cost);

  if (s.Street == Street::PreFlop) {
    // The big blind's flag (set by the blinds) is looked for from Robot down to Geek; the
    // seats from Freak up to that big blind answer the human's raise.
    for (int flagged = Robot; flagged >= Geek; --flagged) {
      if (!s.Raiser[flagged]) continue;
      RecordPlayerRaise();
      for (Seat seat : kSeatsUpTo[flagged])
        if (IsLive(s, seat)) OpponentActs(seat);
      break;
    }
  }
  s.Raiser = {};

  if (s.Street >= Street::Flop && s.Street <= Street::River) {
    RecordPlayerRaise();
    for (Seat seat : kComputerSeats)
      if (IsLive(s, seat)) OpponentActs(seat);
  }
  Tell(play::AnswersEnded{Player, play::Move::Raise});

  if (s.LeadSeat == Player) AdvanceStreet();
  if (s.Street == Street::HandOver) {
    Showdown();
    return;
  }
  if (EveryComputerSeatOut(s)) return;  // the human has been paid uncontested
  s.CurrentBet = 0;
  PassTurns(Freak, true);
}

void Game::CheckOrCall() {
  TableState& s = state_;
  game_over_announced_ = false;
  s.PotAwarded = false;
  Tell(play::ButtonPressed{play::Press::CheckOrCall});
  SetButtonCaption(Button::CheckOrCall, "Check");
  if (s.Street == Street::PreFlop) s.CurrentBet = s.SmallBet;

  if (RaisePending(s)) {
    PlayerCallsRaise();
  } else {
    TellSeatActed(Player, play::Move::Check, 0);
    s.CurrentBet = 0;
    RecordPlayerRaise();
    PassTurns(Freak, true);
  }
  s.RaiseAmount = 0;

  if (s.LeadSeat == Player) AdvanceStreet();
  if (s.Street == Street::HandOver) Showdown();
  // Pre-flop betting always ends with the human's Check or Call.
  if (s.Street == Street::PreFlop) AdvanceStreet();
}

void Game::Fold() {
  TableState& s = state_;
  game_over_announced_ = false;
  s.PotAwarded = false;
  Tell(play::ButtonPressed{play::Press::Fold});
  SetButtonCaption(Button::CheckOrCall, "Check");
  s.Street = Street::HandOver;
  EnableButtons(false);
  s.Folded[Player] = true;
  TellSeatActed(Player, play::Move::Fold, 0);
  DrawCards();
  Showdown();
}

void Game::RecordPlayerRaise() {
  TableState& s = state_;
  s.PlayerBetSum = SaturatingAdd(s.PlayerBetSum, s.CurrentBet);
  s.PlayerAggressive = s.PlayerBetSum / SaturatingAdd(s.HandsDealt, 1) >= 4 ? 1 : 0;
}

}  // namespace flopwright
