// SPDX-License-Identifier: GPL-3.0-or-later
// What the table's labels say, decided in one place: the presenter hears every event of
// play after the game's other listeners and writes the status words, their colours, the
// chip counts, the pot, the result line, the limits and the card areas wiped, from the
// event and the table state. The handlers only change the state and tell what happened.
#pragma once

#include "game/ports/play_events.h"
#include "game/ports/table_view.h"
#include "game/state/table_state.h"

namespace flopwright {

class TablePresenter final : public play::PlayListener {
 public:
  TablePresenter(const TableState& state, TableView& view) : state_(state), view_(view) {}

  void Tell(const play::Event& event) override;

 private:
  void On(const play::GameStarted& e);
  void On(const play::HandStarted& e);
  void On(const play::ButtonPressed& e);
  void On(const play::BlindPosted& e);
  void On(const play::SeatActed& e);
  void On(const play::AnswersEnded& e);
  void On(const play::ShowdownHeld& e);
  void On(const play::WonUncontested& e);
  void On(const play::GameOver& e);
  void On(const play::LimitsChanged& e);
  void On(const play::InitialCashEntered& e);
  void On(const play::StreetOpened&) {}
  void On(const play::LevelChanged&) {}
  void On(const play::TargetEntered&) {}

  void OnHumanActed(const play::SeatActed& e);
  void OnComputerActed(const play::SeatActed& e);
  void ShowNumber(Label label, int32_t value);
  void ShowChips(Seat seat);
  void ShowAllChips();
  void SetStatusFontsWhite();
  void ClearComputerStatus(bool only_live);
  void ClearBoardAndComputerCards();

  const TableState& state_;
  TableView& view_;
  Seat small_blind_ = Player;  // of the blinds being posted, whose chips show with the big one
};

}  // namespace flopwright
