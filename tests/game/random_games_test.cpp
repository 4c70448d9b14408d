// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of seeded games of random legal clicks, short stacks and near targets among
// them: nothing breaks and the table checker (the soak's) finds nothing after any click.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/play/game.h"
#include "game/ports/action.h"
#include "tests/game/random_clicks.h"
#include "tests/soak/table_checker.h"
#include "tools/recording/recording_view.h"

namespace flopwright {
namespace {

using soak::Click;

struct RandomGame {
  RecordingView view;
  Game game{view, view};
  soak::TableChecker checker;
  std::vector<std::string> log;  // everything the view was told, for the replay check

  // Runs one click and checks the table after it; false when the checker found a fault.
  bool Play(const Action& action) {
    const Click click{action};
    const soak::Snapshot before = soak::Snapshot::Of(game.state(), view);
    view.ClearLog();
    Perform(game, action);
    log.insert(log.end(), view.events.begin(), view.events.end());
    const std::vector<std::string> faults = checker.Check(click, before, game, view);
    for (const std::string& fault : faults)
      ADD_FAILURE() << fault << "\n" << soak::DescribeTable(game.state(), view);
    return faults.empty();
  }
};

// One game; returns the whole log of what the view was told.
std::vector<std::string> PlayRandomGame(uint32_t number, int clicks) {
  std::mt19937 rng(number);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  RandomGame t;
  // Some seats start short or without chips, and the target is near, so that games end.
  for (const char* key :
       {"freak", "player", "geek", "master", "champ", "pinhead", "expert", "robot"}) {
    const int kind = pick(10);
    t.view.settings[std::string("cash/") + key] = kind < 7   ? 1200
                                                  : kind < 9 ? 1 + pick(30)
                                                             : -pick(3);
  }
  t.view.settings["cash/until"] = 20 + pick(400);
  if (!t.Play({Control::StartUp, number})) return t.log;

  for (int n = 0; n < clicks; ++n) {
    if (pick(8) == 0) {
      if (!t.Play({Control::BetLimits, static_cast<uint32_t>(1 + pick(5))})) break;
    }
    if (pick(8) == 0) {
      if (!t.Play({Control::Level, static_cast<uint32_t>(pick(4))})) break;  // for the next Deal
    }
    const RecordingView& v = t.view;
    const std::optional<Control> button = testing::RandomEnabledButton(v, pick);
    if (!button) break;  // the game is over
    const Control kind = *button;
    const Street street = t.game.state().Street;
    if (!t.Play({kind})) {
      ADD_FAILURE() << "game " << number << " click " << n;
      break;
    }
    const TableState& s = t.game.state();
    // Pre-flop betting always ends with the human's Check or Call.
    if (kind == Control::CheckOrCall && street == Street::PreFlop) {
      EXPECT_EQ(s.Street, Street::Flop);
    }
    // Within a hand, Raise is off only while a computer seat's raise waits for an answer.
    if (v.ButtonOf(Button::CheckOrCall).enabled && !v.ButtonOf(Button::Raise).enabled) {
      int raisers = 0;
      for (bool f : s.Raiser) raisers += f;
      EXPECT_EQ(raisers, 1) << "game " << number << " click " << n;
    }
  }
  return t.log;
}

// Fewer games under the sanitizers, which slow the evaluation down many times over.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t kGames = 500;
#else
constexpr uint32_t kGames = 2000;
#endif

TEST(RandomGames, TheTableHoldsAfterEveryClick) {
  for (uint32_t game = 0; game < kGames; ++game) {
    PlayRandomGame(game, 30);
    if (HasFailure()) {
      ADD_FAILURE() << "first failing game " << game;
      return;
    }
  }
}

TEST(RandomGames, SameSeedAndClicksPlayTheSameGame) {
  for (uint32_t game = 0; game < 50; ++game)
    ASSERT_EQ(PlayRandomGame(game, 80), PlayRandomGame(game, 80)) << game;
  EXPECT_NE(PlayRandomGame(1, 80), PlayRandomGame(2, 80));
}

}  // namespace
}  // namespace flopwright
