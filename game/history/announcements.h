// SPDX-License-Identifier: GPL-3.0-or-later
// What the table says to a player who listens: after each click the gist of what happened
// (the seats' actions, a new street, the end of the hand) and what the player faces now,
// and the answers of the keys that speak the state. All of it comes from the game's events
// and state, never from what the labels show, and names cards in words.
#pragma once

#include <string>
#include <vector>

#include "game/history/history_text.h"
#include "game/ports/controls.h"
#include "game/ports/play_events.h"
#include "game/ports/table_now.h"

namespace flopwright {

struct TableState;

namespace play {

// How much is said after a click: everything, the actions and your turn only, or nothing
// (the keys that speak the state still answer). Stored as these numbers.
enum class Verbosity { Full = 0, Short = 1, Off = 2 };
inline constexpr int kVerbosityCount = 3;
std::string_view VerbosityName(Verbosity verbosity);

// Hears the events and keeps what the announcements and the keys need: the events since
// the last announcement, this hand's actions and the last hand's result.
class Announcements final : public PlayListener {
 public:
  void Tell(const Event& event) override;

  // The gist of the events told since the last call, then (with `facing`) what the player
  // faces now. Empty with Verbosity::Off; the events are taken either way.
  // With `steps_told`, the computer seats' actions and the new streets are left out: a
  // play-back has said them one by one as it showed them.
  std::string Take(const TableNow& game, Verbosity verbosity, bool facing = true,
                   bool steps_told = false);
  // One event in words, as a play-back step says it ("Freak raises 2.").
  std::string Describe(const Event& event, Verbosity verbosity) const;

  // "Champ wins 19 chips with two pairs Kings and Nines"; until a hand ends, says so.
  std::string LastResult() const;
  // The blinds, every seat's action (yours too) and the streets of the hand in play or of
  // the last one.
  std::string HandSoFar() const;

 private:
  void Add(std::string& out, const Event& event, Verbosity verbosity) const;

  std::vector<Event> pending_;
  std::vector<std::string> hand_;  // the hand's sentences: the blinds, each street's actions
  std::string last_result_;
};

// What the player faces now: "Your turn: call 2, pot 11", "Your turn: check or raise, pot
// 11", "Deal: D", or the game's end and the key of "New game".
std::string Facing(const TableNow& game);

// A key whose button is disabled: "Raise is not possible now. " and what is.
std::string Refusal(const TableNow& game, Control control);

// The keys that speak the state.
std::string SpeakYourCards(const TableState& s);
std::string SpeakBoard(const TableState& s);
std::string SpeakMoney(const TableNow& game);  // the pot, what a call and a raise cost, your chips
std::string SpeakSeats(const TableState& s);

// A line of the history read aloud: cards in words, the columns' padding as one space.
std::string SpokenHistoryLine(const HistoryLine& line);

}  // namespace play
}  // namespace flopwright
