// SPDX-License-Identifier: GPL-3.0-or-later
// The tracker exports of random games, read back by a reader of their own and held against
// the game: every exported hand adds up, ends with the game's chips and shows its cards.
#include "game/history/tracker_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "game/history/play_fan_out.h"
#include "game/play/game.h"
#include "tests/game/random_clicks.h"
#include "tests/game/tracker_reader.h"
#include "tools/recording/recording_view.h"

namespace flopwright {
namespace {

std::string Code(Card c) {
  static const char* const kRank = "23456789TJQKA";
  static const char* const kSuit = "cdhs";
  return {kRank[c.rank], kSuit[c.suit]};
}

// What the game itself says of each hand that ended: its id, the chips after it and the
// cards, read from the table state at the end of the click that ended it.
struct HandTruth {
  std::array<int32_t, kSeatCount> chips{};
  std::vector<std::string> board;  // as many cards as the table turned up
  std::array<std::vector<std::string>, kSeatCount> hole;
};

class Truth : public play::PlayListener {
 public:
  void Tell(const play::Event& event) override {
    if (const auto* started = std::get_if<play::HandStarted>(&event)) {
      id_ = started->hand_id;
      open_ = true;
      board_shown_ = 0;
    } else if (const auto* opened = std::get_if<play::StreetOpened>(&event)) {
      if (open_) board_shown_ = opened->shown;
    } else if (const auto* held = std::get_if<play::ShowdownHeld>(&event)) {
      if (open_ && !held->no_contest) board_shown_ = std::max(board_shown_, held->board_shown);
      ended_ |= open_;
      open_ = false;
    } else if (std::holds_alternative<play::WonUncontested>(event)) {
      ended_ |= open_;
      open_ = false;
    } else if (const auto* started_game = std::get_if<play::GameStarted>(&event)) {
      if (started_game->new_game) open_ = false;
    }
  }
  // After each click: the hand that ended in it, as the table has it now.
  void AfterClick(const TableState& s) {
    if (!ended_) return;
    ended_ = false;
    HandTruth& t = hands[std::to_string(id_)];
    t.chips = s.Chips;
    for (int i = 0; i < board_shown_; ++i) t.board.push_back(Code(s.Board[i]));
    for (int seat = 0; seat < kSeatCount; ++seat)
      for (Card c : s.HoleCards[seat]) t.hole[seat].push_back(Code(c));
  }
  std::map<std::string, HandTruth> hands;

 private:
  int64_t id_ = 0;
  bool open_ = false;
  bool ended_ = false;
  int board_shown_ = 0;
};

int SeatOf(const std::string& name) {
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (kSeatNames[seat].subject == name) return seat;
  return -1;
}

// Every read hand against the game; both forms give the same hands in the same order.
void CheckRead(const std::vector<testing::ReadHand>& read, const Truth& truth,
               const std::string& form, std::vector<std::string>& faults) {
  std::set<std::string> ids;
  int64_t last_time = -1;
  for (const testing::ReadHand& hand : read) {
    const std::string where = form + " hand " + hand.id + ": ";
    if (!ids.insert(hand.id).second) faults.push_back(where + "id twice");
    if (hand.utc_seconds <= last_time) faults.push_back(where + "time not after the last hand's");
    last_time = hand.utc_seconds;
    const auto it = truth.hands.find(hand.id);
    if (it == truth.hands.end()) {
      faults.push_back(where + "no such hand ended in the game");
      continue;
    }
    const HandTruth& t = it->second;
    int64_t put_in = 0;
    int64_t collected = 0;
    for (const auto& [name, chips] : hand.put_in) put_in += chips;
    for (const auto& [name, chips] : hand.collected) collected += chips;
    if (put_in != hand.pot)
      faults.push_back(where + "actions add up to " + std::to_string(put_in) + ", the pot is " +
                       std::to_string(hand.pot));
    if (collected != hand.pot)
      faults.push_back(where + "collected " + std::to_string(collected) + " of a pot of " +
                       std::to_string(hand.pot));
    for (const auto& [name, stack] : hand.stack) {
      const int seat = SeatOf(name);
      if (seat < 0 || hand.seat.at(name) != seat + 1) {
        faults.push_back(where + "player " + name + " in the wrong seat");
        continue;
      }
      const auto after = stack - (hand.put_in.contains(name) ? hand.put_in.at(name) : 0) +
                         (hand.collected.contains(name) ? hand.collected.at(name) : 0);
      if (after != t.chips[seat])
        faults.push_back(where + name + " ends with " + std::to_string(after) + ", the game " +
                         std::to_string(t.chips[seat]));
    }
    if (hand.board != t.board) faults.push_back(where + "the board is not the game's");
    if (hand.dealt_to_you != t.hole[Player]) faults.push_back(where + "your cards are not yours");
    for (const auto& [name, cards] : hand.shown)
      if (SeatOf(name) < 0 || cards != t.hole[SeatOf(name)])
        faults.push_back(where + name + " shows cards it was not dealt");
  }
}

struct ExportRun {
  int64_t exported = 0;
  int64_t left_out = 0;
  int64_t showdowns = 0;
  int64_t notes = 0;
};

// One random game of legal clicks (short stacks, option changes and new games among them),
// exported whole and read back.
void PlayAndRead(uint32_t number, int clicks, ExportRun& run) {
  std::mt19937 rng(number);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  RecordingView view;
  Game game(view, view);
  Truth truth;
  play::TrackerExport hands;
  play::FanOut both;
  both.Add(&truth);
  both.Add(&hands);
  game.SetPlayListener(&both);
  testing::SetRandomStartingChips(view, pick);
  const auto play = [&](const Action& action) {
    view.answer = true;
    Perform(game, action);
    truth.AfterClick(game.state());
  };
  play({Control::StartUp, number});
  for (int n = 0; n < clicks; ++n) {
    const int extra = pick(60);
    if (extra == 0) play({Control::BetLimits, static_cast<uint32_t>(1 + pick(5))});
    if (extra == 1) {
      play({Control::InitialCashText, 0, std::to_string(100 + pick(300))});
      play({Control::EnterInitialCash});
    }
    if (extra == 2) play({Control::NewGame, number + static_cast<uint32_t>(n)});
    const std::optional<Control> button = testing::RandomEnabledButton(view, pick);
    if (!button) {
      play({Control::NewGame, number + static_cast<uint32_t>(n)});
      continue;
    }
    play({*button});
  }

  std::vector<std::string> faults;
  const std::string text = play::TrackerTextOf(hands.hands());
  const std::string ohh = play::OpenHandHistoryOf(hands.hands());
  const std::vector<testing::ReadHand> from_text = testing::ReadTrackerText(text, faults);
  const std::vector<testing::ReadHand> from_ohh = testing::ReadOpenHandHistory(ohh, faults);
  CheckRead(from_text, truth, "text", faults);
  CheckRead(from_ohh, truth, "ohh", faults);
  if (from_text.size() != hands.hands().size() || from_ohh.size() != hands.hands().size())
    faults.push_back("read " + std::to_string(from_text.size()) + " and " +
                     std::to_string(from_ohh.size()) + " hands of " +
                     std::to_string(hands.hands().size()));
  for (std::size_t i = 0; i < from_text.size() && i < from_ohh.size(); ++i)
    if (from_text[i].id != from_ohh[i].id || from_text[i].pot != from_ohh[i].pot ||
        from_text[i].collected != from_ohh[i].collected)
      faults.push_back("the two forms differ at hand " + from_text[i].id);
  // Every hand that ended is exported or counted as left out; the hands cut by New game never
  // ended.
  const auto ended = static_cast<int64_t>(truth.hands.size());
  const play::LeftOut& out = hands.left_out();
  if (static_cast<int64_t>(hands.hands().size()) + out.total() - out.cut_by_new_game != ended)
    faults.push_back(std::to_string(ended) + " hands ended, " +
                     std::to_string(hands.hands().size()) + " exported and " +
                     std::to_string(out.total() - out.cut_by_new_game) + " left out");
  for (const std::string& fault : faults)
    ADD_FAILURE() << "game " << number << ": " << fault << "\n" << text.substr(0, 6000);
  run.exported += static_cast<int64_t>(hands.hands().size());
  run.left_out += out.total();
  for (const play::ExportedHand& hand : hands.hands()) {
    run.showdowns += hand.showdown ? 1 : 0;
    for (const play::HandEntry& e : hand.entries)
      run.notes += e.kind == play::HandEntry::Kind::Note;
  }
}

// A few hundred games here; FLOPWRIGHT_EXPORT_GAMES asks for more.
uint32_t GamesToPlay() {
  const char* asked = std::getenv("FLOPWRIGHT_EXPORT_GAMES");
  if (asked != nullptr && std::atoi(asked) > 0) return static_cast<uint32_t>(std::atoi(asked));
  return 300;
}

TEST(TrackerExport, AReaderOfItsOwnFindsEveryExportedHandWholeOverRandomGames) {
  ExportRun run;
  const uint32_t games = GamesToPlay();
  for (uint32_t game = 0; game < games && !::testing::Test::HasFailure(); ++game)
    PlayAndRead(game, 80, run);
  std::printf("%u games: %lld hands exported, %lld left out, %lld showdowns, %lld comments\n",
              games, static_cast<long long>(run.exported), static_cast<long long>(run.left_out),
              static_cast<long long>(run.showdowns), static_cast<long long>(run.notes));
  // The run reached what it is meant to check.
  EXPECT_GT(run.exported, int64_t{games} * 4);
  EXPECT_GT(run.showdowns, int64_t{games});
  EXPECT_GT(run.left_out, 0);
}

}  // namespace
}  // namespace flopwright
