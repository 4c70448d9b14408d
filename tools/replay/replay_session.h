// Plays a replay script against the game: one Game and one ReplayView, driven the way the
// table window drives them, with one JSON record after every step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game.h"
#include "replay_parse.h"
#include "replay_view.h"
#include "settings_store.h"

namespace flopwright::replay {

class ReplaySession {
 public:
  explicit ReplaySession(SettingsStore& store) : store_(store), view_(store), game_(view_) {}

  // Step 0; `raw` is the seed line as read. A failed settings write escapes as SettingsWriteError,
  // as it ends the game's start-up; no record is made then.
  std::string StartUp(uint32_t seed, std::string_view raw);

  // One action line; returns its record. `raw` is the line as read.
  std::string Play(const Action& action, std::string_view raw);

  const ReplayView& view() const { return view_; }
  const Game& game() const { return game_; }
  int spin_position() const { return spin_position_; }

 private:
  // Runs the action; returns false when it was a click of a disabled button.
  bool Perform(const Action& action);
  bool ClickButton(Button button, void (Game::*handler)());
  void ChooseItem(RadioGroup group, int item, void (Game::*handler)(int));
  std::string Record(std::string_view action, bool ignored);

  SettingsStore& store_;
  ReplayView view_;
  Game game_;
  int step_ = 0;
  int spin_position_ = 1;  // UpDown1 starts at 1 and keeps its place across new games
};

}  // namespace flopwright::replay
