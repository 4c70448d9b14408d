// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history: the events the game tells and the text made of them. Golden texts of
// chosen seeded games (the same files omaha-replay --history is held to), and thousands of
// random games in which the history's chips must add up to the table's and every shown
// hand must be two hole cards and three board cards naming the status label's hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/history/history_text.h"
#include "game/history/play_fan_out.h"
#include "game/play/game.h"
#include "game/ports/action.h"
#include "game/state/card_text.h"
#include "game/valuation/hand_eval.h"
#include "game/valuation/hand_value_internal.h"
#include "tests/game/random_clicks.h"
#include "tests/soak/reference_hand.h"
#include "tools/recording/recording_view.h"
#include "tools/replay/replay_parse.h"

namespace flopwright {
namespace {

using play::Event;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Plays a replay script through Perform, as omaha-replay does, and returns the history.
std::string HistoryOfScript(const std::string& script) {
  RecordingView view;
  Game game(view, view);
  play::HistoryText history;
  game.SetPlayListener(&history);
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    const replay::LineResult parsed = replay::ParseLine(line);
    const auto* action = std::get_if<replay::ScriptAction>(&parsed);
    if (std::holds_alternative<replay::ParseError>(parsed)) ADD_FAILURE() << line;
    if (action == nullptr) continue;
    view.answer = action->answer;
    Perform(game, action->action);
  }
  return history.Text();
}

TEST(HandHistory, ChosenGamesGiveTheirGoldenTexts) {
  const std::filesystem::path dir = FLOPWRIGHT_HISTORY_DIR;
  int games = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".txt") continue;
    ++games;
    std::filesystem::path golden = entry.path();
    golden.replace_extension(".history");
    EXPECT_EQ(HistoryOfScript(ReadFile(entry.path())), ReadFile(golden)) << entry.path();
  }
  EXPECT_GT(games, 0) << "no golden game in " << dir;
}

// What the events say about the chips, checked against the table after every click.
class ChipAccount : public play::PlayListener {
 public:
  std::array<int64_t, kSeatCount> chips{};
  int64_t pot = 0;
  int64_t carried = 0;  // the pot the last showdown paid to nobody
  bool known = false;   // after the first hand starts
  std::vector<std::string> faults;
  std::vector<play::ShowdownHeld> showdowns;  // of the last click
  int showdowns_seen = 0;
  int splits_with_odd_chips = 0;
  int small_blind = 0;  // the seat that posted this hand's small blind

  void Tell(const Event& event) override {
    std::visit([this](const auto& e) { On(e); }, event);
  }

 private:
  void Fault(const std::string& what) { faults.push_back(what); }

  void On(const play::GameStarted& e) {
    if (e.new_game) chips.fill(e.initial_cash);
  }
  void On(const play::HandStarted& e) {
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (known && e.chips[seat] != chips[seat])
        Fault("hand starts with other chips than the history left " + std::to_string(seat));
    std::copy(e.chips.begin(), e.chips.end(), chips.begin());
    // The pot starts from what the last hand paid to nobody, and from nothing in a new game.
    if (e.pot != (e.first_of_game ? 0 : carried)) Fault("the new pot is not the carried one");
    carried = 0;
    pot = e.pot;
    known = true;
  }
  void On(const play::BlindPosted& e) {
    if (!e.big) small_blind = e.seat;
    chips[e.seat] -= e.paid;
    pot += e.paid;
    if (e.pot != pot) Fault("the pot after a blind is not the pot before it plus the blind");
    if (e.out_of_chips != (e.paid > 0 && chips[e.seat] <= 0)) Fault("blind out_of_chips");
  }
  void On(const play::SeatActed& e) {
    chips[e.seat] -= e.paid;
    pot += e.paid;
    if (e.pot != pot) Fault("the pot after an action is not the pot before it plus the amount");
    if ((e.move == play::Move::Check || e.move == play::Move::Fold) && e.paid != 0)
      Fault("a check or fold paid");
  }
  void On(const play::ShowdownHeld& e) {
    showdowns.push_back(e);
    ++showdowns_seen;
    if (e.pot != pot) Fault("the showdown's pot is not the history's");
    if (e.carried != (e.winners == 0)) Fault("a pot nobody won is not carried, or the reverse");
    if (e.carried) carried = e.pot;
    if (!e.paid_now) return;
    if (e.share * e.winners + e.left_over != e.pot) Fault("shares and odd chips are not the pot");
    if (e.left_over < 0 || e.left_over >= e.winners) Fault("odd chips out of range");
    if (e.left_over > 0) ++splits_with_odd_chips;
    int odd_chips = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (!e.odd_chip[seat]) continue;
      ++odd_chips;
      if (!e.winner[seat]) Fault("an odd chip went to a seat that did not win");
    }
    if (odd_chips != e.left_over) Fault("not every odd chip was given out, one each");
    // They go to the first winners from the small blind's seat on, round the table.
    int owed = e.left_over;
    for (int k = 0; k < kSeatCount; ++k) {
      const int seat = (small_blind + k) % kSeatCount;
      if (!e.winner[seat]) continue;
      if (e.odd_chip[seat] != (owed > 0))
        Fault("an odd chip skipped the winner nearest the button");
      if (owed > 0) --owed;
    }
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (e.winner[seat]) chips[seat] += e.share + (e.odd_chip[seat] ? 1 : 0);
  }
  void On(const play::WonUncontested& e) {
    if (e.amount != pot) Fault("the uncontested win is not the pot");
    chips[e.seat] += e.amount;
  }
  void On(const play::InitialCashEntered& e) { chips.fill(e.amount); }
  void On(const play::GameOver&) {}
  void On(const play::StreetOpened&) {}
  void On(const play::LimitsChanged&) {}
  void On(const play::LevelChanged&) {}
  void On(const play::TargetEntered&) {}
  void On(const play::ButtonPressed&) {}
  void On(const play::AnswersEnded&) {}
};

bool Contains(const std::array<Card, 4>& cards, Card c) {
  return std::find(cards.begin(), cards.end(), c) != cards.end();
}

// Every shown hand: two distinct hole cards, three distinct board cards, valued (by the
// other form of the evaluator) as the value it names, and the name the status label shows.
void CheckShownHands(const play::ShowdownHeld& e, const TableState& s, const RecordingView& view,
                     std::vector<std::string>& faults) {
  for (int i = 0; i < e.hand_count; ++i) {
    const play::ShownHand& h = e.hands[i];
    const std::string who(kSeatNames[h.seat].name);
    if (h.hole != s.HoleCards[h.seat]) faults.push_back(who + ": not its four cards");
    if (h.best.hole[0] == h.best.hole[1] || !Contains(h.hole, h.best.hole[0]) ||
        !Contains(h.hole, h.best.hole[1]))
      faults.push_back(who + ": the best hand is not two of its hole cards");
    std::array<int, 5> used{};
    for (const Card& c : h.best.board) {
      const auto at = std::find(s.Board.begin(), s.Board.end(), c);
      if (at == s.Board.end() || e.board_shown != 5) {
        faults.push_back(who + ": a best-hand card is not on the board shown");
        continue;
      }
      ++used[static_cast<size_t>(at - s.Board.begin())];
    }
    if (std::any_of(used.begin(), used.end(), [](int n) { return n > 1; }))
      faults.push_back(who + ": a board card used twice");
    const hand_value_internal::FiveCards five = {h.best.hole[0], h.best.hole[1], h.best.board[0],
                                                 h.best.board[1], h.best.board[2]};
    const auto v = hand_value_internal::ValueFiveCardsBitmask(five, s.Street);
    if (v.value != h.best.value || v.tiebreak != h.best.tiebreak)
      faults.push_back(who + ": the five cards are worth something else");
    if (reference::DescribeFive(five) != reference::BestOmaha(h.hole, s.Board))
      faults.push_back(who + ": the five cards shown are not its best hand");
    if (HandNameText(h.best.value) != h.name) faults.push_back(who + ": name of another value");
    if (view.Text(StatusLabel(h.seat)) != h.name)
      faults.push_back(who + ": shows '" + view.Text(StatusLabel(h.seat)) + "', the history '" +
                       std::string(h.name) + "'");
    const std::string full = FullHandName(h.best.value, h.best.counted);
    if (full.rfind(std::string(h.name), 0) != 0)
      faults.push_back(who + ": full name '" + full + "' does not begin with the label's");
  }
}

struct HistoryRun {
  int hands = 0;
  int showdowns = 0;
  int splits_with_odd_chips = 0;
};

// One random game of legal clicks, short stacks and near targets among them, with option
// changes in between; the history is checked against the table after every click.
void PlayCheckedGame(uint32_t number, int clicks, HistoryRun& run) {
  std::mt19937 rng(number);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  RecordingView view;
  Game game(view, view);
  ChipAccount account;
  play::HistoryText text;  // the formatter hears every event too, and must not trip
  play::FanOut both;
  both.Add(&account);
  both.Add(&text);
  game.SetPlayListener(&both);
  testing::SetRandomStartingChips(view, pick);
  const TableState& s = game.state();
  const auto play = [&](const Action& action) {
    account.showdowns.clear();
    view.answer = true;
    Perform(game, action);
    for (const auto& held : account.showdowns) CheckShownHands(held, s, view, account.faults);
    if (account.known) {
      for (int seat = 0; seat < kSeatCount; ++seat)
        if (account.chips[seat] != s.Chips[seat])
          account.faults.push_back("seat " + std::to_string(seat) + " holds " +
                                   std::to_string(s.Chips[seat]) + ", the history says " +
                                   std::to_string(account.chips[seat]));
      if (account.pot != s.Pot) account.faults.push_back("the pot differs from the history's");
    }
    return account.faults.empty();
  };
  bool ok = play({Control::StartUp, number});
  for (int n = 0; ok && n < clicks; ++n) {
    const int extra = pick(40);
    if (extra == 0) ok = play({Control::BetLimits, static_cast<uint32_t>(1 + pick(5))});
    if (extra == 1) ok = play({Control::Level, static_cast<uint32_t>(pick(4))});
    if (extra == 2) {
      play({Control::InitialCashText, 0, std::to_string(100 + pick(300))});
      ok = play({Control::EnterInitialCash});
    }
    if (extra == 3) ok = play({Control::NewGame, number + static_cast<uint32_t>(n)});
    if (!ok) break;
    const std::optional<Control> button = testing::RandomEnabledButton(view, pick);
    if (!button) break;  // the game is over
    ok = play({*button});
  }
  for (const std::string& fault : account.faults)
    ADD_FAILURE() << "game " << number << ": " << fault << "\n" << text.Text();
  for (const play::HistoryLine line : text.lines())
    run.hands += line.kind == play::LineKind::HandHeading;
  run.showdowns += account.showdowns_seen;
  run.splits_with_odd_chips += account.splits_with_odd_chips;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t kGames = 400;
#else
constexpr uint32_t kGames = 3000;
#endif

TEST(HandHistory, ChipsAndShownHandsAgreeWithTheTableOverRandomGames) {
  HistoryRun run;
  for (uint32_t game = 0; game < kGames && !::testing::Test::HasFailure(); ++game)
    PlayCheckedGame(game, 40, run);
  // The run reached what it is meant to check.
  EXPECT_GT(run.hands, static_cast<int>(kGames) * 2);
  EXPECT_GT(run.showdowns, static_cast<int>(kGames));
  EXPECT_GT(run.splits_with_odd_chips, 0);
}

TEST(HandHistory, NobodyListeningChangesNothing) {
  // The same game with and without a listener leaves the same table and view.
  const auto play = [](bool listening) {
    RecordingView view;
    Game game(view, view);
    play::HistoryText history;
    if (listening) game.SetPlayListener(&history);
    std::mt19937 rng(99);
    Perform(game, {Control::StartUp, 99});
    for (int n = 0; n < 300; ++n) {
      const Control c = std::array{Control::Deal, Control::CheckOrCall, Control::CheckOrCall,
                                   Control::Raise, Control::Fold}[rng() % 5];
      Perform(game, {c});
    }
    return view.events;
  };
  // view.events is cleared by nobody here, so it holds the whole game.
  EXPECT_EQ(play(false), play(true));
}

// The costs the tooltips tell are what the clicks pay.
TEST(HandHistory, CallAndRaiseCostWhatTheHandlersPay) {
  int calls = 0;
  int raises = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    RecordingView view;
    Game game(view, view);
    Perform(game, {Control::StartUp, seed});
    std::mt19937 rng(seed);
    for (int n = 0; n < 60; ++n) {
      const TableState& s = game.state();
      const int32_t before = s.Chips[Player];
      const int32_t call = game.CallCost();
      const int32_t raise = game.RaiseCost();
      const bool raising = rng() % 3 == 0;
      const ActionResult result = Perform(game, {raising ? Control::Raise : Control::CheckOrCall});
      if (result != ActionResult::Performed) {
        Perform(game, {Control::Deal});
        continue;
      }
      // Only the human's own payment leaves their chips: nothing is won within a click
      // unless the hand ends in it.
      if (s.Street < Street::HandOver && s.PotAwarded == 0 && s.SeatsOut < 7) {
        EXPECT_EQ(before - s.Chips[Player], raising ? raise : call) << seed << " " << n;
        (raising ? raises : calls) += 1;
      }
    }
  }
  EXPECT_GT(calls, 100);
  EXPECT_GT(raises, 50);
}

}  // namespace
}  // namespace flopwright
