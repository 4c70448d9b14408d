// SPDX-License-Identifier: GPL-3.0-or-later
// The finished hands of a run, told from the events of play, and written in the two forms
// that poker trackers import: the text format of the largest poker site (limit Omaha, play
// money, 8 seats) and Open Hand History JSON (one object per hand). Every action is written
// as the game played it, with the chips it moved; where the game's order is not poker's
// usual one a comment says so. Hands that cannot be told whole are left out and counted.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/ports/play_events.h"

namespace flopwright::play {

// One line of a hand as it happened: a blind, an action, a new street or a comment.
// Kept small: a run's hands stay in memory for the export.
struct HandEntry {
  enum class Kind : uint8_t { SmallBlind, BigBlind, Check, Call, Bet, Raise, Fold, Street, Note };
  Kind kind = Kind::Note;
  bool all_in = false;  // the seat has no chips left after it
  Seat seat = Player;
  Street street = Street::PreFlop;  // Street: the street that begins
  int64_t paid = 0;                 // the chips the action put into the pot; Note: its index
  int64_t raise_to = 0;             // Raise: the seat's chips in on this street after it
  int64_t raise_by = 0;  // Raise: how far that goes above the street's highest bet before it
};

struct ExportedShownHand {
  Seat seat = Player;
  std::array<Card, 4> hole{};
  std::string name;  // the hand's full name, as the history gives it
};

struct ExportedHand {
  int64_t game = 0;  // the run's games are counted from 1: start-up, then each New game
  int64_t id = 0;
  int64_t dealt_at_ms = 0;
  int32_t small_bet = 0;
  int32_t big_bet = 0;
  Seat dealer = Player;
  Seat small_blind = Player;
  Seat big_blind = Player;
  std::array<bool, kSeatCount> seated{};    // dealt in: chips at the start, and always the human
  std::array<int64_t, kSeatCount> stack{};  // before the blinds
  std::array<Card, 4> your_cards{};
  std::vector<HandEntry> entries;
  std::vector<std::string> notes;  // the comments, without the comment mark
  std::array<Card, 5> board{};
  int board_count = 0;
  bool showdown = false;  // hands were shown
  std::vector<ExportedShownHand> shown;
  std::array<int64_t, kSeatCount> won{};
  std::array<int64_t, kSeatCount> put_in{};
  int64_t pot = 0;
  // Where each seat's part ended, for the summary: the street it folded on (HandOver when
  // it did not fold), and whether it ran out of chips and so out of the hand.
  std::array<Street, kSeatCount> folded_on{};
  std::array<bool, kSeatCount> out_of_chips{};
};

// Why finished hands were not exported.
struct LeftOut {
  int cut_by_new_game = 0;
  int cash_or_limits_changed = 0;
  int pot_to_next_hand = 0;    // paid to nobody: the tracker formats have no carried pot
  int pot_from_last_hand = 0;  // started from such a pot
  int at_chip_limit = 0;       // a count stopped at the 32-bit limit, so the chips do not add up
  int total() const {
    return cut_by_new_game + cash_or_limits_changed + pot_to_next_hand + pot_from_last_hand +
           at_chip_limit;
  }
};

class TrackerExport : public PlayListener {
 public:
  void Tell(const Event& event) override;

  const std::vector<ExportedHand>& hands() const { return hands_; }
  const LeftOut& left_out() const { return left_out_; }
  // Runs as each exported hand is finished.
  void SetHandFinished(std::function<void(const ExportedHand&)> finished) {
    finished_ = std::move(finished);
  }

 private:
  void Start(const HandStarted& e);
  void Blind(const BlindPosted& e);
  void Acted(const SeatActed& e);
  void Opened(const StreetOpened& e);
  void Showdown(const ShowdownHeld& e);
  void Uncontested(const WonUncontested& e);
  // The seat puts `paid` into the pot, after which the events say it is `pot_told`.
  void PutIn(Seat seat, int64_t paid, int32_t pot_told);
  void OutOfChips(Seat seat);
  void Note(std::string text);
  // Comments on the seats still in that have put in less than the street's bet.
  void NoteShortSeats(const std::string& what_comes);
  void OpenStreet(Street street);
  void Finish();
  void Drop(int LeftOut::*reason);

  std::vector<ExportedHand> hands_;
  LeftOut left_out_;
  std::function<void(const ExportedHand&)> finished_;
  int64_t games_ = 0;
  bool open_ = false;
  bool tainted_ = false;  // the cash or the limits changed while the hand was open
  ExportedHand hand_;
  Street street_ = Street::PreFlop;
  std::array<int64_t, kSeatCount> chips_{};      // what each seat holds now, in 64 bits
  std::array<int64_t, kSeatCount> on_street_{};  // its chips in on this street
  int64_t highest_ = 0;                          // the highest of them
  int64_t carried_in_ = 0;                       // the last hand's pot this one began with
  bool counts_differ_ = false;                   // the game's pot is not the sum in 64 bits
};

// One hand in the tracker text format, ended by a blank line.
std::string TrackerText(const ExportedHand& hand);
// One hand as an Open Hand History object, {"ohh": {...}}, on one line.
std::string OpenHandHistory(const ExportedHand& hand);
// Every hand, in order: the text hands each followed by two blank lines, the JSON objects
// each followed by a blank line, as the two formats keep several hands in a file.
std::string TrackerTextOf(const std::vector<ExportedHand>& hands);
std::string OpenHandHistoryOf(const std::vector<ExportedHand>& hands);
// "3 hands left out: 2 cut by New game, 1 with the cash or the limits changed" (empty when
// none was).
std::string LeftOutText(const LeftOut& left_out);

}  // namespace flopwright::play
