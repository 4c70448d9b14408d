// The table's game: every handler of the table window and every operation of play that
// reaches the window, all through TableView.
#pragma once

#include <cstdint>

#include "table_state.h"
#include "table_view.h"

namespace flopwright {

class Game {
 public:
  explicit Game(TableView& view) : view_(view) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  TableState& state() { return state_; }
  const TableState& state() const { return state_; }
  TableView& view() { return view_; }

  // Start-up of the table window: reads and rewrites the settings file, seeds the
  // generator with `seed`, fills the deck and deals the first hand. A failed settings
  // write propagates as SettingsWriteError.
  void StartUp(uint32_t seed);
  void RefreshChipLabels();

  // Menu commands and options panel. `seed` replaces the clock of "New game".
  void NewGame1Click(uint32_t seed);
  void Options1Click();
  void CloseClick();
  void enterClick();
  void unenterClick();
  void betchange(int position);  // the spin control's new position, 1..5
  void Backchange(int item);     // the chosen item of `background`
  void Changeback(int item);     // the chosen item of `cardbacks`
  void aboutbox();

  // Drawing.
  void redraw();  // PaintBackground, then DrawCards
  void DrawCards();

  // Blinds and the first hand.
  void SetHandStakes();
  void PostBlinds(int32_t position);
  void StartFirstHand();

  // The human's actions.
  void playerbets();
  void playerstays();
  void playerpasses();
  void RecordPlayerRaise();

  // Turn order and street progression.
  void CheckOrRaise(Seat seat);
  void RaisePass(Seat first, bool stop_at_showdown);
  void PlayerCallsRaise();
  void AdvanceStreet();

  // The Deal.
  void newgame();
  void StartHand();

  // Opponent actions.
  void OpponentActs(Seat seat);
  void PlayerWinsUncontested();

  // Showdown and hand names.
  void Showdown();
  void HandName(int32_t value, Seat seat);

 private:
  void SetStatusFontsWhite();
  // The opening that every hand shares once ButtonPosition is set: the stakes, the deal,
  // the drawing and the blinds.
  void OpenHand();

  TableState state_;
  TableView& view_;
  // The game-over boxes of the showdown are shown once per action of the human.
  bool game_over_announced_ = false;
};

}  // namespace flopwright
