// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics worked out from the game's events: a seeded game counted by hand from its
// history, a new game that cuts a hand short, the chips of the plot against the table's in
// random games, and the saved text read back or refused.
#include "game/history/statistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "game/action.h"
#include "game/game.h"
#include "game/history/play_fan_out.h"
#include "tools/recording/recording_view.h"
#include "tools/replay/replay_parse.h"

namespace flopwright {
namespace {

using stats::Figures;
using stats::SeatFigures;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Plays a replay script through Perform, as omaha-replay does, with `listener` listening.
void PlayScript(const std::string& script, play::PlayListener& listener) {
  RecordingView view;
  Game game(view, view);
  game.SetPlayListener(&listener);
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    const replay::LineResult parsed = replay::ParseLine(line);
    const auto* action = std::get_if<replay::ScriptAction>(&parsed);
    if (action == nullptr) continue;
    view.answer = action->answer;
    Perform(game, action->action);
  }
}

std::string Script(const char* name) {
  return ReadFile(std::filesystem::path(FLOPWRIGHT_HISTORY_DIR) / name);
}

// Seed 12's four hands (tests/replay/history/split_pot_odd_chip.history), counted by hand:
// the big blinds' calls of the blind again count as voluntary (Robot in hand 1, Geek in
// hand 4), the small blind's check does not (the human in hand 3), and the split of hand
// 4 is a won showdown for both winners, the odd chip Freak's.
TEST(Statistics, SeededGameGivesTheFiguresCountedFromItsHistory) {
  stats::Statistics statistics;
  int hands_ended = 0;
  Figures summed{};
  statistics.SetHandEnded([&](const Figures& hand) {
    ++hands_ended;
    summed += hand;
  });
  PlayScript(Script("split_pot_odd_chip.txt"), statistics);

  // hands, voluntary, raised, showdowns, won there, hands won, net
  const Figures expected = {{
      {4, 3, 0, 4, 3, 3, 26},   // You
      {4, 2, 1, 3, 2, 2, 24},   // Freak
      {4, 1, 0, 1, 0, 0, -12},  // Geek
      {4, 2, 1, 1, 0, 0, -10},  // Master
      {4, 1, 0, 0, 0, 0, -2},   // Champ
      {4, 1, 0, 0, 0, 0, -2},   // Pinhead
      {4, 2, 0, 2, 0, 0, -15},  // Expert
      {4, 3, 0, 0, 0, 0, -9},   // Robot
  }};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    SCOPED_TRACE(kSeatNames[seat].name);
    const SeatFigures& got = statistics.ThisGame()[seat];
    const SeatFigures& want = expected[seat];
    EXPECT_EQ(got.hands_dealt, want.hands_dealt);
    EXPECT_EQ(got.voluntary, want.voluntary);
    EXPECT_EQ(got.raised_preflop, want.raised_preflop);
    EXPECT_EQ(got.showdowns, want.showdowns);
    EXPECT_EQ(got.showdowns_won, want.showdowns_won);
    EXPECT_EQ(got.hands_won, want.hands_won);
    EXPECT_EQ(got.net_chips, want.net_chips);
  }
  EXPECT_EQ(statistics.Told(), expected);
  EXPECT_EQ(hands_ended, 4);
  EXPECT_EQ(summed, expected);

  // The plot: the start, then the chips after each hand as the history's next hand has them.
  const std::vector<stats::Chips> want_chips = {
      {1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200},
      {1211, 1200, 1200, 1200, 1200, 1200, 1193, 1196},
      {1207, 1219, 1200, 1196, 1198, 1200, 1185, 1195},
      {1215, 1213, 1200, 1196, 1198, 1200, 1185, 1193},
      {1226, 1224, 1188, 1190, 1198, 1198, 1185, 1191},
  };
  EXPECT_EQ(statistics.ChipsByHand(), want_chips);
}

// Counts the hands that end after the last GameStarted.
class HandEnds : public play::PlayListener {
 public:
  int since_game_started = 0;
  void Tell(const play::Event& event) override {
    if (std::holds_alternative<play::GameStarted>(event)) since_game_started = 0;
    if (std::holds_alternative<play::ShowdownHeld>(event)) ++since_game_started;
  }
};

// Seed 5: a "New game" accepted in the middle of the first hand. That hand counts nowhere
// (its chips went back with the new game); the new game's figures start from nothing.
TEST(Statistics, HandCutShortByANewGameCountsForNothing) {
  stats::Statistics statistics;
  HandEnds ends;
  play::FanOut both;
  both.Add(&statistics);
  both.Add(nullptr);
  both.Add(&ends);
  PlayScript(Script("new_game_mid_hand.txt"), both);
  ASSERT_GT(ends.since_game_started, 0);
  EXPECT_EQ(statistics.ThisGame(), statistics.Told());
  EXPECT_EQ(statistics.Told()[Player].hands_dealt, ends.since_game_started);
  EXPECT_EQ(statistics.ChipsByHand().size(), static_cast<size_t>(ends.since_game_started) + 1);
  const stats::Chips start = {1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200};
  EXPECT_EQ(statistics.ChipsByHand().front(), start);
}

// Random legal clicks for many hands, the initial cash entered now and then: after every
// hand the plot's last point is the table's chips, and the saved text of the figures reads
// back as they are (so they hold together).
TEST(Statistics, ChipsOfThePlotAreTheTablesInRandomGames) {
  for (uint32_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    RecordingView view;
    Game game(view, view);
    stats::Statistics statistics;
    game.SetPlayListener(&statistics);
    int hands_seen = 0;
    statistics.SetHandEnded([&](const Figures&) {
      ++hands_seen;
      EXPECT_EQ(statistics.ChipsByHand().back(), game.state().Chips);
    });
    std::mt19937 random(seed);
    Perform(game, {Control::StartUp, seed});
    for (int step = 0; step < 4000; ++step) {
      const ControlState& c = game.controls();
      if (c.Enabled(Button::Deal)) {
        Perform(game, {Control::Deal});
        continue;
      }
      // Now and then every seat's chips set anew, in the middle of a hand too.
      if (step % 97 == 50) {
        Perform(game, {Control::InitialCashText, 0, std::to_string(300 + step % 700)});
        Perform(game, {Control::EnterInitialCash});
        ASSERT_EQ(statistics.ChipsByHand().empty(), false);
      }
      const int pick = static_cast<int>(random() % 10);
      const Control control = pick < 6   ? Control::CheckOrCall
                              : pick < 9 ? Control::Raise
                                         : Control::Fold;
      if (Perform(game, {control}) != ActionResult::Performed)
        Perform(game, {Control::CheckOrCall});
      if (game.state().Street == Street::HandOver && !c.Enabled(Button::Deal)) {
        view.answer = true;
        Perform(game, {Control::NewGame, seed + static_cast<uint32_t>(step)});
      }
    }
    ASSERT_GT(hands_seen, 100);
    int64_t dealt = 0;
    for (const SeatFigures& f : statistics.Told()) dealt += f.hands_dealt;
    EXPECT_GE(dealt, 2 * hands_seen);
    const std::optional<Figures> back =
        stats::ParseFiguresText(stats::FiguresText(statistics.Told()));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, statistics.Told());
  }
}

TEST(Statistics, SavedTextThatIsNotExactlyTheFiguresIsRefused) {
  Figures figures{};
  for (int seat = 0; seat < kSeatCount; ++seat)
    figures[seat] = {10 + seat, 5, 2, 4, 1, 3, -100 + seat};
  const std::string good = stats::FiguresText(figures);
  ASSERT_EQ(stats::ParseFiguresText(good), figures);

  const auto replaced = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const std::string bad[] = {
      "",
      good.substr(0, good.size() - 1),                 // the last line end cut off
      good.substr(0, good.size() / 2),                 // cut in the middle
      good + "Player 1 0 0 0 0 0 0\n",                 // a line too many
      replaced("Freak", "Frank"),                      // another seat
      replaced("Geek 12", "Geek x2"),                  // not a number
      replaced("Geek 12", "Geek  12"),                 // two spaces
      replaced("Geek 12", "Geek +12"),                 // a sign
      replaced("Geek 12 5 2", "Geek 12 5 9"),          // raised more often than in
      replaced("Geek 12 5 2 4 1", "Geek 12 5 2 4 7"),  // more showdowns won than held
      replaced("Geek 12", "Geek 99999999999999999999"),
      replaced("Geek 12", "Geek 9223372036854775808"),  // one past the 64-bit limit
      replaced("-98", "-9223372036854775809"),          // one below it
      replaced("statistics 1", "statistics 2"),
      replaced("\n", "\r\n"),
  };
  for (const std::string& text : bad) EXPECT_FALSE(stats::ParseFiguresText(text)) << text;
}

// A file may hold figures at the 64-bit limits: they read back exactly, and a hand added
// stops every sum at its limit, never wrapping, so that the figures still belong together
// and the file written from them is read again.
TEST(Statistics, FiguresAtThe64BitLimitsReadBackAndSumsStopThere) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  Figures figures{};
  figures[Player] = {kMax, kMax, kMax, kMax, kMax, kMax, kMax};
  figures[Freak] = {kMax, 0, 0, kMax - 1, kMax - 1, kMax - 1, kMin};
  figures[Geek] = {kMax - 1, kMax - 1, 0, 0, 0, 0, kMin + 5};
  ASSERT_EQ(stats::ParseFiguresText(stats::FiguresText(figures)), figures);

  Figures hand{};
  hand[Player] = {1, 1, 1, 1, 1, 1, 40};
  hand[Freak] = {1, 1, 1, 1, 1, 1, -40};
  hand[Geek] = {1, 1, 0, 0, 0, 0, -6};
  hand[Master] = {1, 0, 0, 0, 0, 0, -2};
  Figures sum = figures;
  sum += hand;
  sum += hand;
  EXPECT_EQ(sum[Player], (SeatFigures{kMax, kMax, kMax, kMax, kMax, kMax, kMax}));
  EXPECT_EQ(sum[Freak], (SeatFigures{kMax, 2, 2, kMax, kMax, kMax, kMin}));
  EXPECT_EQ(sum[Geek], (SeatFigures{kMax, kMax, 0, 0, 0, 0, kMin}));
  EXPECT_EQ(sum[Master], (SeatFigures{2, 0, 0, 0, 0, 0, -4}));
  EXPECT_EQ(stats::ParseFiguresText(stats::FiguresText(sum)), sum);
}

// The plot's chips follow the table's rule at the 32-bit limits: a win stops at the most
// a seat can hold.
TEST(Statistics, PlotChipsStopAtThe32BitLimit) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  stats::Statistics statistics;
  play::HandStarted started;
  started.chips.fill(kMax - 3);
  statistics.Tell(started);
  statistics.Tell(play::WonUncontested{Player, 10});
  ASSERT_EQ(statistics.ChipsByHand().size(), 2u);
  EXPECT_EQ(statistics.ChipsByHand().back()[Player], kMax);
  EXPECT_EQ(statistics.Told()[Player].net_chips, 10);
}

TEST(Statistics, JsonHasAnObjectPerSeatByName) {
  Figures figures{};
  figures[Robot] = {3, 2, 1, 1, 1, 2, -7};
  const std::string json = stats::FiguresJson(figures);
  EXPECT_NE(json.find("\"Robot\": {\"hands_dealt\": 3, \"vpip\": 2, \"pfr\": 1, \"showdowns\": 1, "
                      "\"showdowns_won\": 1, \"hands_won\": 2, \"net_chips\": -7}\n"),
            std::string::npos)
      << json;
  EXPECT_TRUE(json.starts_with("{\n  \"Player\": {\"hands_dealt\": 0,")) << json;
}

}  // namespace
}  // namespace flopwright
