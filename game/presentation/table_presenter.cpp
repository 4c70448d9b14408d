// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/presentation/table_presenter.h"

#include <variant>

#include "game/state/decimal.h"
#include "game/state/seat_lists.h"
#include "game/state/short_text.h"

namespace flopwright {

void TablePresenter::Tell(const play::Event& event) {
  std::visit([this](const auto& e) { On(e); }, event);
}

void TablePresenter::On(const play::GameStarted& e) {
  if (!e.new_game) {
    // Start-up shows the limits in force; "New game" keeps them.
    ShowNumber(Label::SmallBet, e.small_bet);
    ShowNumber(Label::BigBet, e.big_bet);
    return;
  }
  view_.SetLabelText(Label::PlayerStatus, "");
  view_.SetLabelText(Label::Result, "");
  ClearBoardAndComputerCards();
}

void TablePresenter::On(const play::HandStarted& e) {
  if (!e.first_of_game) {
    view_.SetLabelText(Label::PlayerStatus, "");
    view_.SetLabelText(Label::Result, "");
  }
  ClearComputerStatus(false);
  ShowNumber(Label::Pot, e.pot);
  for (int seat = 0; seat < kSeatCount; ++seat)
    ShowNumber(ChipLabel(static_cast<Seat>(seat)), e.chips[seat]);
}

void TablePresenter::On(const play::ButtonPressed& e) {
  // A press of any action button takes the yellow marks of the last raise or win off.
  switch (e.button) {
    case play::Press::Deal:
      SetStatusFontsWhite();
      ClearBoardAndComputerCards();
      break;
    case play::Press::CheckOrCall:
      view_.SetLabelText(Label::PlayerStatus, "");
      SetStatusFontsWhite();
      break;
    case play::Press::Raise:
      SetStatusFontsWhite();
      break;
    case play::Press::Fold:
      view_.ClearCardArea(CardArea::Player);
      SetStatusFontsWhite();
      break;
  }
}

void TablePresenter::On(const play::BlindPosted& e) {
  view_.SetLabelText(StatusLabel(e.seat), e.big ? "big blind" : "small blind");
  if (!e.big) {
    small_blind_ = e.seat;
    return;
  }
  ShowChips(small_blind_);
  ShowChips(e.seat);
  ShowNumber(Label::Pot, state_.Pot);
}

void TablePresenter::On(const play::SeatActed& e) {
  if (e.seat == Player) {
    OnHumanActed(e);
  } else {
    OnComputerActed(e);
  }
}

void TablePresenter::OnHumanActed(const play::SeatActed& e) {
  switch (e.move) {
    case play::Move::Raise:
      view_.SetLabelText(Label::PlayerStatus, "");
      // Before the flop the seats' answers go once they are made (AnswersEnded).
      if (state_.Street != Street::PreFlop) ClearComputerStatus(true);
      // The chips go down with the move: every step after it shows them in the pot.
      ShowChips(Player);
      ShowNumber(Label::Pot, state_.Pot);
      break;
    case play::Move::Check:
      ClearComputerStatus(false);
      break;
    case play::Move::Call:
      ShowChips(Player);
      ShowNumber(Label::Pot, state_.Pot);
      break;
    case play::Move::Fold:
      view_.SetLabelText(Label::PlayerStatus, "you fold");
      break;
  }
}

void TablePresenter::OnComputerActed(const play::SeatActed& e) {
  const Label status = StatusLabel(e.seat);
  switch (e.move) {
    case play::Move::Check:
      // Before the flop the label keeps "Calls", a blind's text or nothing.
      if (state_.Street >= Street::Flop) view_.SetLabelText(status, "Check");
      return;
    case play::Move::Call:
      view_.SetLabelText(status, "Calls");
      break;
    case play::Move::Raise:
      view_.SetLabelText(status, "Raises");
      view_.SetLabelColor(status, LabelColor::Yellow);
      break;
    case play::Move::Fold:
      view_.ClearCardArea(SeatCardArea(e.seat));
      view_.SetLabelText(status, "Folds");
      return;
  }
  ShowChips(e.seat);
  ShowNumber(Label::Pot, state_.Pot);
}

void TablePresenter::On(const play::AnswersEnded& e) {
  if (e.seat != Player) {
    // The words of the seats before the raiser belong to the betting the raise reopened.
    for (Seat before : kSeatsBefore[e.seat])
      if (IsLive(state_, before)) view_.SetLabelText(StatusLabel(before), "");
    return;
  }
  if (e.move == play::Move::Raise) {
    // The answers to the human's raise before the flop are not left on view; a folded seat
    // keeps "Folds".
    if (state_.Street == Street::PreFlop) ClearComputerStatus(true);
    ShowChips(Player);
    ShowNumber(Label::Pot, state_.Pot);
    return;
  }
  ShowNumber(Label::Pot, state_.Pot);
  if (state_.Street >= Street::Flop && state_.Street <= Street::River) ClearComputerStatus(true);
}

void TablePresenter::On(const play::ShowdownHeld& e) {
  SetStatusFontsWhite();
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (e.in_hand[seat])
      view_.SetLabelText(StatusLabel(static_cast<Seat>(seat)), e.hand_name[seat]);
  if (e.no_contest) {
    for (int seat = 0; seat < kSeatCount; ++seat)
      view_.SetLabelText(StatusLabel(static_cast<Seat>(seat)), "");
  }
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (e.winner[seat])
      view_.SetLabelColor(StatusLabel(static_cast<Seat>(seat)), LabelColor::Yellow);

  ShortText result;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!e.winner[seat]) continue;
    if (!result.empty()) result.Append(", ");
    result.Append(kSeatNames[seat].subject);
  }
  if (e.winners > 0) result.Append(e.winner[Player] || e.winners >= 2 ? " win" : " wins");
  view_.SetLabelText(Label::Result, result.view());
  ShowAllChips();
}

void TablePresenter::On(const play::WonUncontested& e) {
  view_.SetLabelText(Label::Result, "you win    ");
  ShowChips(e.seat);
}

void TablePresenter::On(const play::GameOver& e) {
  // The Deal that finds a side without chips clears the human's word before its box.
  if (e.reason != play::GameEnd::ReachedTarget) view_.SetLabelText(Label::PlayerStatus, "");
}

void TablePresenter::On(const play::LimitsChanged& e) {
  ShowNumber(Label::SmallBet, e.small_bet);
  ShowNumber(Label::BigBet, e.big_bet);
}

void TablePresenter::On(const play::InitialCashEntered&) {
  ShowAllChips();
}

void TablePresenter::ShowNumber(Label label, int32_t value) {
  view_.SetLabelText(label, Decimal(value).view());
}

void TablePresenter::ShowChips(Seat seat) {
  ShowNumber(ChipLabel(seat), state_.Chips[seat]);
}

void TablePresenter::ShowAllChips() {
  for (int seat = 0; seat < kSeatCount; ++seat) ShowChips(static_cast<Seat>(seat));
}

void TablePresenter::SetStatusFontsWhite() {
  for (int seat = 0; seat < kSeatCount; ++seat)
    view_.SetLabelColor(StatusLabel(static_cast<Seat>(seat)), LabelColor::White);
}

void TablePresenter::ClearComputerStatus(bool only_live) {
  for (Seat seat : kComputerSeats)
    if (!only_live || IsLive(state_, seat)) view_.SetLabelText(StatusLabel(seat), "");
}

void TablePresenter::ClearBoardAndComputerCards() {
  view_.ClearCardArea(CardArea::Community);
  for (Seat seat : kComputerSeats) view_.ClearCardArea(SeatCardArea(seat));
}

}  // namespace flopwright
