// SPDX-License-Identifier: GPL-3.0-or-later
// A table for the play tests: a game on a recording view, with helpers to read what the
// user sees and to find the random states that lead to a wanted course of play.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "game/play/game.h"
#include "game/ports/action.h"
#include "game/state/deck.h"
#include "tests/game/stepped_game.h"
#include "tests/game/street_numbers.h"
#include "tools/recording/recording_view.h"

namespace flopwright::testing {

inline constexpr std::array<Seat, kSeatCount> kAllSeats = {Player, Freak,   Geek,   Master,
                                                           Champ,  Pinhead, Expert, Robot};

// Cards wanted for a hand: the seats given, the rest of the deck wherever it falls.
struct Layout {
  std::array<std::optional<std::array<Card, 4>>, kSeatCount> hole;
  std::array<Card, 5> board;
};

// Orders the deck so that the next ShuffleAndDeal, from the generator state now in `s`,
// deals `layout`.
inline void ArrangeDeck(TableState& s, const Layout& layout) {
  constexpr std::array<Seat, kSeatCount> deal_order = {Freak, Player,  Geek,   Master,
                                                       Champ, Pinhead, Expert, Robot};
  std::array<std::optional<Card>, 52> want;
  for (int block = 0; block < kSeatCount; ++block)
    if (const auto& cards = layout.hole[deal_order[block]])
      for (int i = 0; i < 4; ++i) want[block * 4 + i] = (*cards)[i];
  for (int j = 0; j < 5; ++j) want[40 + j] = layout.board[j];
  std::vector<Card> rest;
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t rank = 0; rank < 13; ++rank) {
      const Card c{suit, rank};
      if (std::none_of(want.begin(), want.end(), [&](const auto& w) { return w && *w == c; }))
        rest.push_back(c);
    }
  for (auto& w : want)
    if (!w) {
      w = rest.back();
      rest.pop_back();
    }
  // Follow the shuffle's exchanges on the places alone, then put each wanted card where
  // the shuffle will fetch it from.
  TableState probe;
  probe.RandomState = s.RandomState;
  std::array<int, 52> from;
  std::iota(from.begin(), from.end(), 0);
  for (int n = 0; n < 20001; ++n) {
    const int32_t i = NextRandom(probe) % 52;
    const int32_t j = NextRandom(probe) % 52;
    std::swap(from[i], from[j]);
  }
  for (int k = 0; k < 52; ++k) s.Deck[from[k]] = *want[k];
}

// Hands that keep the table quiet: four seats hold Ten, Nine, Seven, Six (close, so they
// always answer pre-flop, and never better than the board), the seats in `pairs` (three at
// most) a small pocket pair (they always answer, and raise now and then). The board is
// Ace, King, Queen, Eight, Two of mixed suits: no straight, no flush.
inline Layout QuietHands(std::initializer_list<Seat> pairs) {
  const std::array<std::array<Card, 4>, 3> pair_hands = {{
      {Card{0, 1}, Card{1, 1}, Card{0, 9}, Card{1, 2}},  // 3c 3d Jc 4d
      {Card{0, 2}, Card{2, 2}, Card{1, 9}, Card{0, 3}},  // 4c 4h Jd 5c
      {Card{1, 3}, Card{2, 3}, Card{2, 9}, Card{3, 1}},  // 5d 5h Jh 3s
  }};
  Layout layout;
  layout.board = {Card{2, 12}, Card{3, 11}, Card{0, 10}, Card{1, 6}, Card{2, 0}};
  int next_pair = 0;
  int next_ten = 0;
  for (Seat seat : kComputerSeats) {
    if (std::find(pairs.begin(), pairs.end(), seat) != pairs.end()) {
      layout.hole[seat] = pair_hands[next_pair++];
    } else {
      const int32_t k = next_ten++;
      layout.hole[seat] = {Card{k, 8}, Card{(k + 1) % 4, 7}, Card{(k + 2) % 4, 5},
                           Card{(k + 3) % 4, 4}};
    }
  }
  return layout;
}

struct Table {
  RecordingView view;
  SteppedGame game{view, view};
  TableState& s = game.state();

  explicit Table(uint32_t seed = 1, const std::map<std::string, int32_t>& settings = {}) {
    view.settings = settings;
    game.StartUp(seed);
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::string& Status(Seat seat) const { return view.Text(StatusLabel(seat)); }
  const std::string& ChipText(Seat seat) const { return view.Text(ChipLabel(seat)); }
  bool Enabled(Button b) const { return view.ButtonOf(b).enabled; }
  const std::string& Caption(Button b) const { return view.ButtonOf(b).caption; }

  int64_t ChipSum() const { return std::accumulate(s.Chips.begin(), s.Chips.end(), int64_t{0}); }
  bool AnyRaiser() const {
    return std::any_of(s.Raiser.begin(), s.Raiser.end(), [](bool f) { return f != 0; });
  }
  // The hand is over: only "Deal" may be enabled.
  bool HandOver() const {
    return !Enabled(Button::CheckOrCall) && !Enabled(Button::Raise) && !Enabled(Button::Fold);
  }

  // A fresh hand with the big blind at `big_blind` from a known deck, every seat with
  // `chips`, and the generator at `random_state` when "Deal" is clicked.
  void DealAt(Seat big_blind, uint64_t random_state, const std::optional<Layout>& layout = {},
              int32_t chips = 1200) {
    s.Chips.fill(chips);
    InitDeck(s);
    s.BigBlindSeat = static_cast<Seat>((big_blind + kSeatCount - 1) % kSeatCount);
    s.HandsDealt = 0;
    s.PlayerBetSum = 0;
    s.PlayerAggressive = 1;
    s.RandomState = random_state;
    if (layout) ArrangeDeck(s, *layout);
    view.ClearLog();
    game.Deal();
  }

  // The first hand of start-up, with other cards and another generator state.
  void Rearrange(const Layout& layout, uint64_t random_state) {
    s.RandomState = random_state;
    ArrangeDeck(s, layout);
    ShuffleAndDeal(s);
    s.RandomState = random_state;
  }
};

// Status texts set during the log, in order, as "seat=text", for the seven computer seats
// and the human.
inline std::vector<std::string> StatusEvents(const std::vector<std::string>& events) {
  std::vector<std::string> out;
  for (const std::string& e : events) {
    if (e.rfind("label ", 0) != 0) continue;
    const std::size_t eq = e.find('=');
    const std::string name = e.substr(6, eq - 6);
    if (name.size() > 6 && name.compare(name.size() - 6, 6, "status") == 0)
      out.push_back(name.substr(0, name.size() - 6) + "=" + e.substr(eq + 1));
  }
  return out;
}

// True when the log shows a status text `text` for any seat.
inline bool LogShows(const std::vector<std::string>& events, const std::string& text) {
  for (const std::string& e : StatusEvents(events))
    if (e.substr(e.find('=') + 1) == text) return true;
  return false;
}
inline bool LogShows(const RecordingView& view, const std::string& text) {
  return LogShows(view.events, text);
}

// Index in the event log of the first event equal to `event` at or after `from`, or -1.
inline int EventIndex(const RecordingView& view, const std::string& event, int from = 0) {
  for (int i = from; i < static_cast<int>(view.events.size()); ++i)
    if (view.events[i] == event) return i;
  return -1;
}

// Number of community cards drawn in the log at board place j.
inline int BoardCardDraws(const RecordingView& view, int j) {
  int n = 0;
  for (const DrawOp& d : view.draws)
    if (d.kind == DrawOp::Card && d.x == 230 + 40 * j && d.y == 250) ++n;
  return n;
}

// Index in `events` of the first event equal to `event` at or after `from`, or -1.
inline int EventIndex(const std::vector<std::string>& events, const std::string& event,
                      int from = 0) {
  for (int i = from; i < static_cast<int>(events.size()); ++i)
    if (events[i] == event) return i;
  return -1;
}

// The event that draws board card j of the current hand.
inline std::string BoardCardEvent(const TableState& s, int j) {
  return "card " + std::to_string(230 + 40 * j) + " 250 " + std::to_string(Picture(s.Board[j]));
}

// A click of one of the four action buttons, as the window makes it.
inline void Do(Table& t, Control c) {
  Perform(t.game, {c});
}

// Runs the clicks one after another and returns each click's event log.
inline std::vector<std::vector<std::string>> Play(Table& t, std::initializer_list<Control> clicks) {
  std::vector<std::vector<std::string>> logs;
  for (Control c : clicks) {
    t.view.ClearLog();
    Do(t, c);
    logs.push_back(t.view.events);
  }
  return logs;
}

// No computer seat raised or folded in any of the logs.
inline bool Quiet(const std::vector<std::vector<std::string>>& logs) {
  for (const auto& log : logs)
    if (LogShows(log, "Raises") || LogShows(log, "Folds")) return false;
  return true;
}

// Generator states to try in a search, spread over the 64-bit range.
inline uint64_t Candidate(uint64_t i) {
  return (i + 1) * 0x9E3779B97F4A7C15ull;
}

// Finds the first candidate for which `attempt` (run on a reused table) returns true.
inline std::optional<uint64_t> Search(const std::function<bool(Table&, uint64_t)>& attempt,
                                      int limit = 20000) {
  Table table;
  for (int i = 0; i < limit; ++i)
    if (attempt(table, Candidate(static_cast<uint64_t>(i))))
      return Candidate(static_cast<uint64_t>(i));
  return std::nullopt;
}

// Finds the first start-up seed for which `attempt` (on a fresh table) returns true.
inline std::optional<uint32_t> SearchSeed(const std::function<bool(Table&)>& attempt,
                                          uint32_t limit = 20000) {
  for (uint32_t seed = 1; seed <= limit; ++seed) {
    Table table(seed);
    if (attempt(table)) return seed;
  }
  return std::nullopt;
}

}  // namespace flopwright::testing
