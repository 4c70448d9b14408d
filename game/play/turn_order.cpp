// SPDX-License-Identifier: GPL-3.0-or-later
// How the betting goes round: a computer seat's own turn, the raise pass, the human's call
// of a pending raise, and the advance to the next street.
#include "game/play/game.h"
#include "game/state/saturate.h"
#include "game/state/seat_lists.h"
#include "game/valuation/hand_eval.h"
#include "game/valuation/opponent_assessment.h"

namespace flopwright {

namespace {

// Who answers the human's call of seat X's raise after the flop: the seats before X, in
// betting order except that Champ answers before Master. (Pre-flop it is every seat up
// to and including the raiser: kSeatsUpTo.)
constexpr std::array<SeatList, kSeatCount> kCallAnswersAfterFlop = {{
    Seats(),                                             // Player: never a raiser
    Seats(),                                             // Freak
    Seats(Freak),                                        // Geek
    Seats(Freak, Geek),                                  // Master
    Seats(Freak, Geek, Master),                          // Champ
    Seats(Freak, Geek, Champ, Master),                   // Pinhead
    Seats(Freak, Geek, Champ, Master, Pinhead),          // Expert
    Seats(Freak, Geek, Champ, Master, Pinhead, Expert),  // Robot
}};

}  // namespace

void Game::ComputerTurn(Seat seat) {
  TableState& s = state_;
  s.RaiseAmount = 0;
  if (s.LeadSeat == seat) AdvanceStreet();
  if (s.Street >= Street::HandOver) {
    Showdown();
    return;
  }
  s.Raiser[seat] = false;
  if (s.Chips[seat] <= 0 || s.Folded[seat]) return;
  s.CurrentBet = 0;

  const BoardSlots board = BoardSlotsOn(s.Board, s.Street);
  const int32_t board_value = BoardOnlyValue(board, s.Street);
  HandValue hand = BestHandScore(s.HoleCards[seat], board, board_value, s.Street);
  if (hand.value == board_value) hand.value = 0;
  RandomGenerator random(s.RandomState);
  if (DecideRaise({s.Street, hand, s.PlayerAggressive, s.CurrentBet}, random))
    s.RaiseAmount = s.Street >= Street::Turn ? s.BigBet : s.SmallBet;
  if (s.RaiseAmount <= 0) {
    TellSeatActed(seat, play::Move::Check, 0);
    return;
  }

  s.CurrentBet = s.RaiseAmount;
  PayIntoPot(s, seat, s.CurrentBet);
  TellSeatActed(seat, play::Move::Raise, s.CurrentBet);
  s.Raiser = {};
  s.Raiser[seat] = true;
  for (Seat after : kSeatsAfter[seat])
    if (IsLive(s, after)) OpponentActs(after);
  Tell(play::AnswersEnded{seat, play::Move::Raise});
  SetButtonCaption(Button::CheckOrCall, "Call");
  SetButtonEnabled(Button::Raise, false);
}

void Game::PassTurns(Seat first, bool stop_at_showdown) {
  TableState& s = state_;
  ComputerTurn(first);
  for (int seat = first + 1; seat <= Robot; ++seat) {
    if (s.Raiser[seat - 1]) return;
    if (stop_at_showdown && s.Street >= Street::HandOver) return;
    ComputerTurn(static_cast<Seat>(seat));
  }
}

void Game::PlayerCallsRaise() {
  TableState& s = state_;
  Seat raiser = Player;
  for (Seat seat : kComputerSeats) {
    if (s.Raiser[seat]) {
      raiser = seat;
      break;
    }
  }
  if (raiser == Player) return;

  const int32_t cost = CallCost();
  s.Raiser[raiser] = false;
  PayIntoPot(s, Player, cost);
  TellSeatActed(Player, play::Move::Call, cost);
  const SeatList& answers =
      s.Street == Street::PreFlop ? kSeatsUpTo[raiser] : kCallAnswersAfterFlop[raiser];
  for (Seat seat : answers)
    if (IsLive(s, seat)) OpponentActs(seat);
  // When the answers put the last computer seat out the hand is over.
  if (s.SeatsOut < kComputerSeatCount) SetButtonEnabled(Button::Raise, true);
  s.CurrentBet = 0;
  Tell(play::AnswersEnded{Player, play::Move::Call});
  if (raiser != Robot) PassTurns(static_cast<Seat>(raiser + 1), false);
}

void Game::AdvanceStreet() {
  state_.Street = NextStreet(state_.Street);
  if (state_.Street >= Street::Flop && state_.Street <= Street::River) {
    const int shown = state_.Street == Street::Flop ? 3 : state_.Street == Street::Turn ? 4 : 5;
    Tell(play::StreetOpened{state_.Street, state_.Board, shown});
    DrawCards();
    frames_.StreetDrawn();
    return;
  }
  DrawCards();
}

}  // namespace flopwright
