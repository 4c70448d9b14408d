// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history's packer thread: lines told while older blocks are compressed beside
// them read back as they were told, and a history ended with a block still being packed
// ends its thread cleanly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/action.h"
#include "game/game.h"
#include "game/history/history_text.h"
#include "tools/recording/recording_view.h"

namespace flopwright {
namespace {

// Plays by Check/Call (a new game when one is over) until `history` holds `lines` lines.
void PlayUntil(play::HistoryText& history, std::size_t lines) {
  RecordingView view;
  Game game(view, view);
  game.SetPlayListener(&history);
  Perform(game, {Control::StartUp, 7});
  for (uint32_t seed = 8; history.size() < lines;) {
    view.ClearLog();
    if (view.ButtonOf(Button::CheckOrCall).enabled) {
      Perform(game, {Control::CheckOrCall});
    } else if (view.ButtonOf(Button::Deal).enabled) {
      Perform(game, {Control::Deal});
    } else {
      Perform(game, {Control::NewGame, seed++});
    }
  }
  game.SetPlayListener(nullptr);
}

TEST(HistoryPacking, LinesToldWhileBlocksArePackedReadBackAsTold) {
  constexpr std::size_t kLines = play::HistoryText::kRecentLines + 8 * 4096;
  play::HistoryText history;
  std::vector<std::string> added;
  history.SetLineAdded([&](const play::HistoryLine& line) { added.emplace_back(line.text); });
  PlayUntil(history, kLines);
  // Read while the last blocks may still be on the packer's thread, then once all are in.
  for (std::size_t i = 0; i < history.size(); i += 61) ASSERT_EQ(history.line(i).text, added[i]);
  history.FinishPacking();
  ASSERT_GE(history.PackedLines(), 7u * 4096);
  for (std::size_t i = 0; i < history.size(); ++i) ASSERT_EQ(history.line(i).text, added[i]) << i;
}

TEST(HistoryPacking, AHistoryEndedWhileABlockIsPackedEndsItsThread) {
  // Just past the point where a block is handed over: its packing is still under way.
  for (std::size_t extra : {1u, 2u, 4096u + 1u}) {
    play::HistoryText history;
    PlayUntil(history, play::HistoryText::kRecentLines + 4096 + extra);
  }
}

}  // namespace
}  // namespace flopwright
