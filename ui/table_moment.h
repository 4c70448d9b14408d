// SPDX-License-Identifier: GPL-3.0-or-later
// The table at one event of play, as the window's play-back and the bets on the table show
// it: what each seat has put in on this street, the button, the street, the hands picked
// out at the showdown. The watcher keeps it from the game's events and its state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "game/play_events.h"
#include "game/table_state.h"

namespace flopwright {

struct TableMoment {
  std::array<int32_t, kSeatCount> chips{};
  std::array<int32_t, kSeatCount> bets{};  // put in on this street
  std::array<bool, kSeatCount> in_hand{};  // not folded, with chips
  int32_t pot = 0;
  Street street = Street::NotDealt;  // NotDealt before the first hand
  std::array<Card, 5> board{};
  int board_shown = 0;
  Seat big_blind = Robot;  // the dealer's button sits two seats before it
  int acting = -1;         // the seat that has just acted, -1 for none

  // The showdown: the hands shown, the cards each is made of, the winners.
  bool showdown = false;
  std::array<bool, kSeatCount> shown{};
  std::array<bool, kSeatCount> winner{};
  std::array<std::array<bool, 4>, kSeatCount> hole_picked{};
  std::array<bool, 5> board_picked{};  // by any hand shown
  std::array<bool, 5> board_picked_by_winner{};
};

// Hears every event of the game before the history does, keeps the moment, and tells it
// on.
class TableWatcher final : public play::PlayListener {
 public:
  using Heard = std::function<void(const play::Event&, const TableMoment&)>;
  TableWatcher(const TableState& state, play::PlayListener& next) : state_(state), next_(next) {}

  void Tell(const play::Event& event) override;
  const TableMoment& moment() const { return moment_; }
  void SetHeard(Heard heard) { heard_ = std::move(heard); }

 private:
  void Update(const play::Event& event);

  const TableState& state_;
  play::PlayListener& next_;
  TableMoment moment_;
  Heard heard_;
};

}  // namespace flopwright
