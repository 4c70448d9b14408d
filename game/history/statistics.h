// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of play, per seat, worked out from the events the game tells: how many
// hands each seat was dealt, how often it put chips in before the flop of its own will
// and raised there, its showdowns, the hands it won and its net chips. A hand counts once
// it is over (its pot paid); one that a new game cuts short counts for nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ports/play_events.h"
#include "game/state/table_state.h"

namespace flopwright::stats {

struct SeatFigures {
  int64_t hands_dealt = 0;
  int64_t voluntary = 0;       // called or raised before the flop; a blind is not voluntary
  int64_t raised_preflop = 0;  // raised before the flop
  int64_t showdowns = 0;       // hands shown at a showdown of two hands or more
  int64_t showdowns_won = 0;   // of those, won or split
  int64_t hands_won = 0;       // pots won or split, at a showdown or uncontested
  int64_t net_chips = 0;       // chips won less chips paid, blinds included

  SeatFigures& operator+=(const SeatFigures& other);
  friend bool operator==(const SeatFigures&, const SeatFigures&) = default;
};

using Figures = std::array<SeatFigures, kSeatCount>;
Figures& operator+=(Figures& total, const Figures& more);

// Every seat's chips, one entry per point of the plot.
using Chips = std::array<int32_t, kSeatCount>;

class Statistics final : public play::PlayListener {
 public:
  void Tell(const play::Event& event) override;

  // The hands of the game in progress (since start-up or the last accepted "New game").
  const Figures& ThisGame() const { return this_game_; }
  // Every hand told to this listener.
  const Figures& Told() const { return told_; }
  // The chips of the game in progress: before its first hand, then after each hand over.
  // Chips set between hands (the initial cash entered) replace the last point.
  const std::vector<Chips>& ChipsByHand() const { return chips_by_hand_; }

  // Called with the figures of each hand as it ends.
  void SetHandEnded(std::function<void(const Figures& hand)> ended) {
    hand_ended_ = std::move(ended);
  }

 private:
  void EndHand();

  Figures this_game_{};
  Figures told_{};
  std::vector<Chips> chips_by_hand_;
  std::function<void(const Figures&)> hand_ended_;
  // The hand being played.
  bool in_hand_ = false;
  bool preflop_ = false;
  Figures hand_{};
  Chips chips_{};  // each seat's chips as the hand goes
};

// The saved form of the figures: a line of column names, then a line per seat, its name
// and seven decimal numbers.
std::string FiguresText(const Figures& figures);
// The figures back from that text; nothing when it is not exactly that form, or the
// numbers cannot belong together (more showdowns won than showdowns, and so on).
std::optional<Figures> ParseFiguresText(std::string_view text);

// The figures as a JSON object with an object per seat, keyed by the seat's name.
std::string FiguresJson(const Figures& figures);

}  // namespace flopwright::stats
