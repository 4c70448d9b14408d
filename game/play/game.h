// SPDX-License-Identifier: GPL-3.0-or-later
// The table's game: the handlers that the table window's controls run, and the steps of
// play behind them. The handlers change the state and tell what happened; the presenter
// (table_presenter.h) turns that into the table's labels. The game reaches the window only
// through TableView and keeps its settings through SettingsStore.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/ports/action.h"
#include "game/ports/controls.h"
#include "game/ports/hand_clock.h"
#include "game/ports/play_events.h"
#include "game/ports/settings_store.h"
#include "game/ports/table_now.h"
#include "game/ports/table_view.h"
#include "game/presentation/cards_shown.h"
#include "game/presentation/frame_keeper.h"
#include "game/presentation/table_presenter.h"
#include "game/state/table_state.h"

namespace flopwright {

// The AI level per item of `Levels`.
inline constexpr std::array<int32_t, 4> kLevelThresholds = {100, 70, 50, 20};

class Game {
 public:
  Game(TableView& view, SettingsStore& settings)
      : frames_(view, state_, controls_),
        view_(frames_),
        settings_(settings),
        presenter_(state_, frames_) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  TableState& state() { return state_; }
  const TableState& state() const { return state_; }
  TableView& view() { return view_; }
  // Every control as the game last set it; the window shows this and holds nothing else.
  const ControlState& controls() const { return controls_; }
  // Both, read only, for those that answer from the table as it stands.
  operator TableNow() const { return {state_, controls_}; }

  // Whether `action` would run now (Performed) or why not; Perform asks before it runs.
  ActionResult Allows(const Action& action) const;

  // What the player typed or chose, taken before any handler runs: the edit fields'
  // texts, a radio item, the spin control's position. Each shows it on the view too.
  void SetFieldText(Label field, std::string_view text);
  void SelectItem(RadioGroup group, int item);
  void SetSpinPosition(int position);

  // Who is shown the table's frames: one at each step of a click worth showing, the final
  // one at its end (Perform). Nobody by default (nullptr), and then no frame is kept: set
  // it before start-up. Not owned.
  void SetFrameView(FrameView* view) { frames_.SetFrameView(view); }
  // The table as it stands, as a frame.
  TableFrame Frame() const { return frames_.Now(FrameStep::Final); }
  // A click begins and ends (Perform): the frames of its steps, then the final one.
  void BeginClick() { frames_.BeginClick(); }
  void EndClick() { frames_.EndClick(); }

  // Who hears what happens, as it happens, besides the presenter, which always hears it
  // last; nobody by default (nullptr). Not owned.
  // The clock that stamps each hand with its id and time; by default the fixed one, so that
  // a replay gives the same stamps every time.
  void SetHandClock(HandClock* clock) { clock_ = clock != nullptr ? clock : &kFixedHandClock; }
  void SetPlayListener(play::PlayListener* listener) {
    listener_ = listener != nullptr ? listener : &play::kNobodyListening;
  }

  // What the human's Check/Call and Raise would put into the pot now; the handlers pay
  // these amounts, and the window's tooltips tell them.
  int32_t CallCost() const;
  int32_t RaiseCost() const;

  // The window opens: reads and rewrites the settings, seeds the generator with `seed`,
  // fills the deck and deals the first hand. A failed settings write propagates as
  // SettingsWriteError.
  void StartUp(uint32_t seed);

  // The four action buttons: Deal (btnnew), Check or Call (btnstay), Raise (btnbet) and
  // Fold (btnpass).
  void Deal();
  void CheckOrCall();
  void Raise();
  void Fold();

  // The menu: "New game" (`seed` stands for the clock), "Options" and "About".
  void NewGame(uint32_t seed);
  void ToggleOptions();
  void ShowRules();

  // The options panel.
  void EnterInitialCash();          // "Enter" beside `money`
  void EnterTarget();               // "Enter" beside `until`
  void CloseOptions();              // "Close"
  void ChangeLimits(int position);  // the spin control's new position, 1..5
  void ChooseBackground(int item);  // the chosen item of `background`
  void ChooseCardBack(int item);    // the chosen item of `cardbacks`

  // Paints the table anew: the background, then the cards as the state has them. Const:
  // a paint, also one that a modal box lets run inside a handler, changes no game state.
  void Redraw() const;

 protected:
  // The steps of play that the handlers are made of; the tests reach them one by one.

  // Drawing. DrawCards is the step of play: it settles NoContest (one computer seat left
  // after the human's fold) and then shows the cards.
  void DrawCards();
  void ShowCards() const;
  // Deal enabled, or the three actions of a hand in play; never both.
  void EnableButtons(bool hand_in_play);
  // One control at a time, kept in `controls_` and shown on the view.
  void SetButtonEnabled(Button button, bool enabled);
  void SetButtonCaption(Button button, std::string_view caption);
  void SetPanelVisible(bool visible);

  // Blinds and the first hand.
  void SetHandStakes();
  void PostBlinds(Seat big_blind);
  void StartFirstHand();
  // The opening that every hand shares once BigBlindSeat is set: the stakes, the deal,
  // the drawing and the blinds.
  void OpenHand(bool first_of_game);
  void StartHand();

  // The human's raise statistic that the computer seats consult.
  void RecordPlayerRaise();

  // Turn order and street progression.
  void ComputerTurn(Seat seat);
  void PassTurns(Seat first, bool stop_at_showdown);
  void PlayerCallsRaise();
  void AdvanceStreet();

  // A computer seat answers an open bet.
  void OpponentActs(Seat seat);
  void PlayerWinsUncontested();

  // The showdown: winners, payment, game over.
  void Showdown();

 private:
  TableState state_;
  ControlState controls_;
  // Every write of the game to the view passes through the frame it keeps.
  FrameKeeper frames_;
  TableView& view_;
  SettingsStore& settings_;
  // The game-over boxes of the showdown are shown once per action of the human.
  bool game_over_announced_ = false;

  // What happened, told as it happens: to the listener (with nobody listening, to one that
  // drops them), then to the presenter, so that a listener hears an event before the
  // table shows it (the window's play-back holds the writes that follow a step's event).
  void Tell(const play::Event& event) {
    // The frame before a click's first step goes before the listener hears of the step.
    frames_.Before(event);
    listener_->Tell(event);
    presenter_.Tell(event);
    frames_.After(event);
  }
  // What the table shows of an event: the presenter's writes, between the frames' steps.
  void Present(const play::Event& event) {
    frames_.Before(event);
    presenter_.Tell(event);
    frames_.After(event);
  }
  void TellSeatActed(Seat seat, play::Move move, int32_t paid, bool cannot_pay = false);
  void TellGameStarted(bool new_game);
  play::PlayListener* listener_ = &play::kNobodyListening;
  HandClock* clock_ = &kFixedHandClock;
  uint32_t startup_seed_ = 0;
  int64_t hands_stamped_ = 0;  // since start-up
  TablePresenter presenter_;
  // The showdown code may run more than once in a hand; the history tells it once.
  bool showdown_told_ = false;
};

}  // namespace flopwright
