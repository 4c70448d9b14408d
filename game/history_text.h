// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history as text: hears the game's events and writes one line per thing that
// happened, each game and hand a block with its street headings, names and amounts in
// columns, cards with their suit signs. The window, the replay tool and the tests all
// read the same lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "play_events.h"

namespace flopwright::play {

enum class LineKind {
  Blank,
  GameHeading,    // "Game 1: ..."
  HandHeading,    // "Hand 3   button: Master   limits 2/4"
  StreetHeading,  // "Blinds", "Pre-flop", "Flop   K♠ 7♦ 2♣", "Showdown"
  Entry,          // a seat's line, a setting, a note
};

// Where a card stands in a line's text, in code points (each sign is one).
struct CardSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  int32_t suit = 0;
};

struct HistoryLine {
  std::string text;  // UTF-8, no line end
  LineKind kind = LineKind::Entry;
  bool yours = false;   // about the human
  bool winner = false;  // tells a win
  std::vector<CardSpan> cards;
};

class HistoryText : public PlayListener {
 public:
  void Tell(const Event& event) override;

  const std::vector<HistoryLine>& lines() const { return lines_; }
  // Every line, each ended by "\n".
  std::string Text() const;

  // Runs for each line as it is added.
  void SetLineAdded(std::function<void(const HistoryLine&)> line_added) {
    line_added_ = std::move(line_added);
  }

 private:
  void On(const GameStarted& e);
  void On(const HandStarted& e);
  void On(const BlindPosted& e);
  void On(const SeatActed& e);
  void On(const StreetOpened& e);
  void On(const ShowdownHeld& e);
  void On(const WonUncontested& e);
  void On(const GameOver& e);
  void On(const LimitsChanged& e);
  void On(const LevelChanged& e);
  void On(const InitialCashEntered& e);
  void On(const TargetEntered& e);

  // Builds one line: pieces of text and of cards, with the widths of columns.
  class Line;
  void Add(Line line);
  void Blank();

  std::vector<HistoryLine> lines_;
  std::function<void(const HistoryLine&)> line_added_;
  int game_ = 0;
  int hand_ = 0;
  bool hand_open_ = false;  // dealt and not yet decided
  int64_t initial_cash_ = 0;
  int64_t target_ = 0;
};

}  // namespace flopwright::play
