// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold on the table after every click, whatever was clicked: the cards, the
// flags, the labels and buttons against the state they show, and the chip accounting of
// the hand. The checker sees the table only from outside, before and after each click.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/game.h"
#include "tools/recording/recording_view.h"
#include "tools/replay/replay_parse.h"

namespace flopwright::soak {

// A click as the window would deliver it, and for NewGame the answer to "Are you sure?":
// an action line of omaha-replay.
using Click = replay::ScriptAction;

// The parts of the table a click may change, kept from before the click.
struct Snapshot {
  std::array<int32_t, kSeatCount> chips{};
  std::array<bool, kSeatCount> folded{};
  std::array<Card, 37> dealt{};
  std::array<LabelColor, kLabelCount> colors{};
  std::array<bool, kButtonCount> enabled{};
  int32_t pot = 0;
  Street street = Street::NotDealt;
  int32_t seats_out = 0;
  int32_t button_position = 0;
  int32_t lead_seat = 0;
  int32_t hands_dealt = 0;
  int32_t small_bet = 0;
  int32_t initial_cash = 0;
  int32_t until_amount = 0;
  int32_t background = 0;
  int32_t card_back = 0;
  std::string money;
  std::string until;

  static Snapshot Of(const TableState& s, const RecordingView& view);
};

// Counts of what the run has seen, for the report.
struct Tally {
  int64_t clicks = 0;
  int64_t hands = 0;  // hand starts: start-up, accepted new games and Deals that deal
  int64_t showdowns_paid = 0;
  int64_t split_pots = 0;
  int64_t showdowns_judged = 0;  // winners and names held against the brute-force judge
  int64_t uncontested = 0;
  int64_t no_winner = 0;
  int64_t human_folds = 0;
  int64_t games_lost = 0;         // "You lose!"
  int64_t games_won = 0;          // "You win!"
  int64_t games_to_computer = 0;  // "<seat> wins"
  int64_t new_games = 0;
  int64_t saturated = 0;  // clicks that left a count at a 32-bit limit
  int64_t refused_inputs = 0;
};

class TableChecker {
 public:
  // Checks the table after `click`; `before` is the snapshot taken just before it, and the
  // view's log holds the boxes the click showed. Returns the faults found, empty when all
  // holds.
  std::vector<std::string> Check(const Click& click, const Snapshot& before, const Game& game,
                                 const RecordingView& view);

  const Tally& tally() const { return tally_; }

  // Where the settings are read from when not from the view's own map: section, key,
  // the value to give when the key is missing.
  using SettingsReader = std::function<int32_t(std::string_view, std::string_view, int32_t)>;
  void ReadSettingsWith(SettingsReader reader) { settings_reader_ = std::move(reader); }

 private:
  void CheckAlways(const TableState& s, const RecordingView& view);
  void CheckHandStart(const Click& click, const Snapshot& before, const TableState& s,
                      const RecordingView& view);
  void CheckLedger(const Click& click, const Snapshot& before, const TableState& s,
                   const RecordingView& view, bool hand_started);
  void CheckShowdown(const TableState& s, const RecordingView& view);
  void CheckLeadTakeover(const Snapshot& before, const TableState& s);
  void CheckUnchangedTable(const Snapshot& before, const TableState& s, const RecordingView& view);
  void Fail(std::string what) { faults_.push_back(std::move(what)); }
  // A settings key as "section/key" in lower case.
  int32_t Setting(const RecordingView& view, std::string_view id, int32_t fallback) const;

  std::vector<std::string> faults_;
  SettingsReader settings_reader_;
  Tally tally_;
  bool started_ = false;
  // Kept from the last hand start.
  std::array<bool, kSeatCount> out_at_start_{};
  int32_t small_bet_at_start_ = 0;
  int32_t ai_threshold_ = 100;
  bool awarded_may_linger_ = false;
  // Every seat's chips and the pot not yet paid, from the start of the game on.
  int64_t ledger_ = 0;
  bool pot_paid_ = false;
  // The chip keys of the settings as start-up wrote them; play never writes them again.
  std::array<int32_t, kSeatCount> chip_settings_{};
};

// A line of text for a fault report: the state of the table.
std::string DescribeTable(const TableState& s, const RecordingView& view);

}  // namespace flopwright::soak
