// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a replay script against the game: one Game and one ReplayView, driven the way the
// table window drives them, with one JSON record after every step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/play/game.h"
#include "tools/replay/replay_parse.h"
#include "tools/replay/replay_view.h"
#include "tools/replay/snapshot_store.h"

namespace flopwright::replay {

class ReplaySession {
 public:
  explicit ReplaySession(SnapshotStore& store) : store_(store), game_(view_, store) {}

  // Step 0; `raw` is the seed line as read. A failed settings write escapes as SettingsWriteError,
  // as it ends the game's start-up; no record is made then.
  std::string StartUp(uint32_t seed, std::string_view raw);

  // One action line; returns its record. `raw` is the line as read.
  std::string Play(const ScriptAction& line, std::string_view raw);

  // Who hears the game's hand history; none by default.
  void SetPlayListener(play::PlayListener* listener) { game_.SetPlayListener(listener); }

  const ReplayView& view() const { return view_; }
  const Game& game() const { return game_; }
  // What the last Play did: a click of a disabled button or a choice already made runs
  // nothing.
  ActionResult last_result() const { return last_result_; }

 private:
  std::string Record(std::string_view action, bool ignored);

  SnapshotStore& store_;
  ReplayView view_;
  Game game_;
  int step_ = 0;
  ActionResult last_result_ = ActionResult::Performed;
};

}  // namespace flopwright::replay
