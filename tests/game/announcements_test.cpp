// SPDX-License-Identifier: GPL-3.0-or-later
// What the table says after a click: event sequences and their texts, and over random
// games the cost to call it announces, which must be what the call then pays.
#include "game/history/announcements.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "game/history/history_text.h"
#include "game/play/game.h"
#include "game/ports/action.h"
#include "game/state/card_text.h"
#include "tools/recording/recording_view.h"

namespace flopwright::play {
namespace {

constexpr Card kKs{3, 11}, k7d{1, 5}, k2c{0, 0}, kTh{2, 8}, kAh{2, 12};

ChosenHand TwoPairs(int32_t high, int32_t low) {
  ChosenHand best;
  best.value = 200 + high;
  best.counted.rank[0] = low;
  best.counted.count = 1;
  return best;
}

ShowdownHeld Showdown(std::initializer_list<Seat> winners, int32_t pot, int32_t share) {
  ShowdownHeld e;
  e.pot = pot;
  e.share = share;
  e.paid_now = true;
  for (Seat seat : winners) {
    e.winner[seat] = true;
    ++e.winners;
    e.hands[static_cast<size_t>(e.hand_count)].seat = seat;
    e.hands[static_cast<size_t>(e.hand_count++)].best = TwoPairs(11, 7);
  }
  return e;
}

struct Case {
  const char* what;
  std::vector<Event> events;
  const char* full;
  const char* brief;  // Verbosity::Short
};

// A started game, only for the table's state; the events are fed to the builder alone.
struct Table {
  RecordingView view;
  Game game{view, view};
  Table() { Perform(game, {Control::StartUp, 7}); }
};

TEST(Announcements, EachSequenceOfEventsSaysItsGist) {
  ShowdownHeld split = Showdown({Player, Robot}, 21, 10);
  split.left_over = 1;
  split.odd_chip[Player] = true;
  ShowdownHeld no_contest = Showdown({Champ}, 9, 9);
  no_contest.no_contest = true;
  no_contest.hand_count = 0;
  ShowdownHeld nobody;
  nobody.pot = 30;
  nobody.carried = true;
  ShowdownHeld paid_before = Showdown({Player}, 12, 12);
  paid_before.paid_now = false;
  // Paid uncontested with chips still below zero: the human is out of the showdown, which
  // then has nobody in, but the pot was paid.
  ShowdownHeld nobody_after_paying;
  nobody_after_paying.pot = 12;
  const std::vector<Case> cases = {
      {"the seats' actions after yours, not yours",
       {SeatActed{Player, Move::Call, 2, 10}, SeatActed{Freak, Move::Raise, 2, 12},
        SeatActed{Champ, Move::Fold, 0, 12}},
       "Freak raises 2, Champ folds.",
       "Freak raises 2, Champ folds."},
      {"a new street with its card, in words",
       {SeatActed{Geek, Move::Check, 0, 8}, StreetOpened{Street::Turn, {kKs, k7d, k2c, kKs}, 4},
        SeatActed{Master, Move::Check, 0, 8}},
       "Geek checks. Turn: King of spades. Master checks.",
       "Geek checks. Master checks."},
      {"the flop's three cards",
       {StreetOpened{Street::Flop, {kKs, k7d, kTh}, 3}},
       "Flop: King of spades, Seven of diamonds, Ten of hearts.",
       ""},
      {"a new hand: your cards, the blinds, the first actions",
       {HandStarted{Pinhead, 2, 4, 0, {}, {kAh, kKs, kTh, k2c}}, BlindPosted{Freak, false, 1, 1},
        BlindPosted{Geek, true, 2, 3}, SeatActed{Master, Move::Call, 2, 5}},
       "New hand. Your cards: Ace of hearts, King of spades, Ten of hearts, Two of clubs. Freak "
       "small blind 1, Geek big blind 2, Master calls 2.",
       "Master calls 2."},
      {"the winner with the hand",
       {SeatActed{Robot, Move::Call, 4, 19}, Showdown({Champ}, 19, 19)},
       "Robot calls 4. Champ wins 19 chips with two pairs Kings and Nines.",
       "Robot calls 4. Champ wins 19 chips."},
      {"a split: each winner's share, the odd chip counted",
       {split},
       "You win 11 chips with two pairs Kings and Nines, Robot wins 10 chips with two pairs "
       "Kings and Nines; the pot of 21 is split.",
       "You win 11 chips, Robot wins 10 chips; the pot of 21 is split."},
      {"one seat left after your fold",
       {SeatActed{Player, Move::Fold, 0, 9}, no_contest},
       "Champ wins 9 chips: every other seat has folded.",
       "Champ wins 9 chips: every other seat has folded."},
      {"nobody left",
       {nobody},
       "Nobody is left in the hand; the pot of 30 goes to the next hand.",
       "Nobody is left in the hand; the pot of 30 goes to the next hand."},
      {"the next hand starts from that pot",
       {HandStarted{Pinhead, 2, 4, 30, {}, {kAh, kKs, kTh, k2c}}, BlindPosted{Freak, false, 1, 31}},
       "New hand. Your cards: Ace of hearts, King of spades, Ten of hearts, Two of clubs. The "
       "last hand's pot of 30 is in this pot. Freak small blind 1.",
       "The last hand's pot of 30 is in this pot."},
      {"you win uncontested; the showdown that follows pays nobody again",
       {SeatActed{Robot, Move::Fold, 0, 12}, WonUncontested{Player, 12}, paid_before},
       "Robot folds. You win 12 chips: every computer seat has folded.",
       "Robot folds. You win 12 chips."},
      {"you win uncontested and are still out of chips: the pot is not said to stay",
       {WonUncontested{Player, 12}, nobody_after_paying},
       "You win 12 chips: every computer seat has folded.",
       "You win 12 chips."},
      {"a seat that cannot pay, one that spends its last chip",
       {SeatActed{Pinhead, Move::Fold, 0, 6, true}, SeatActed{Geek, Move::Call, 3, 9, false, true}},
       "Pinhead folds (cannot pay the bet), Geek calls 3 and has no chips left.",
       "Pinhead folds (cannot pay the bet), Geek calls 3 and has no chips left."},
      {"the game's end",
       {Showdown({Champ}, 19, 19), GameOver{GameEnd::ReachedTarget, Champ, 1805}},
       "Champ wins 19 chips with two pairs Kings and Nines. Game over: Champ holds 1805 chips, "
       "the target: Champ wins.",
       "Champ wins 19 chips. Game over: Champ holds 1805 chips, the target: Champ wins."},
      {"options",
       {LimitsChanged{4, 8}, LevelChanged{1}},
       "Limits 4/8. AI level Expert.",
       "Limits 4/8. AI level Expert."},
  };
  Table table;
  for (const Case& c : cases) {
    for (const Verbosity verbosity : {Verbosity::Full, Verbosity::Short, Verbosity::Off}) {
      Announcements said;
      for (const Event& e : c.events) said.Tell(e);
      const char* want = verbosity == Verbosity::Full    ? c.full
                         : verbosity == Verbosity::Short ? c.brief
                                                         : "";
      EXPECT_EQ(said.Take(table.game, verbosity, false), want)
          << c.what << ", " << VerbosityName(verbosity);
      EXPECT_EQ(said.Take(table.game, verbosity, false), "") << c.what << ": taken twice";
    }
  }
}

TEST(Announcements, TheHandSoFarAndTheLastResultKeepAcrossClicks) {
  Table table;
  Announcements said;
  EXPECT_EQ(said.LastResult(), "No hand has ended yet.");
  for (const Event& e : std::vector<Event>{
           HandStarted{}, BlindPosted{Freak, false, 1, 1}, BlindPosted{Geek, true, 2, 3},
           SeatActed{Player, Move::Raise, 4, 7}, SeatActed{Freak, Move::Call, 3, 10}})
    said.Tell(e);
  said.Take(table.game, Verbosity::Full);  // a click's announcement takes nothing from them
  said.Tell(StreetOpened{Street::Flop, {kKs, k7d, k2c}, 3});
  said.Tell(SeatActed{Freak, Move::Check, 0, 10});
  EXPECT_EQ(said.HandSoFar(),
            "Blinds: Freak small blind 1, Geek big blind 2. You raise 4, Freak calls 3. Flop: King "
            "of spades, Seven of diamonds, Two of clubs. Freak checks.");
  said.Tell(Showdown({Freak}, 10, 10));
  EXPECT_EQ(said.LastResult(), "Last hand: Freak wins 10 chips with two pairs Kings and Nines.");
  said.Tell(HandStarted{});
  EXPECT_EQ(said.HandSoFar(), "No hand dealt yet.");
  EXPECT_EQ(said.LastResult(), "Last hand: Freak wins 10 chips with two pairs Kings and Nines.");
}

TEST(Announcements, AHistoryLineIsReadWithItsCardsInWords) {
  HistoryText history;
  history.Tell(StreetOpened{Street::Flop, {kTh, Card{0, 10}, k2c}, 3});
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(SpokenHistoryLine(history.line(0)), "Flop Ten of hearts Queen of clubs Two of clubs");
  history.Tell(SeatActed{Freak, Move::Call, 4, 20});
  EXPECT_EQ(SpokenHistoryLine(history.line(1)), "Freak calls 4 pot 20");
}

// Random games of random legal clicks: after each, what the player faces is announced with
// the game's own cost, a call then pays what was announced, no suit sign is ever said, and
// a disabled button's key says why.
TEST(Announcements, OverRandomGamesTheAnnouncedCostIsWhatTheCallPays) {
  // The amount after "Your turn: call ", or -1 when none is said.
  const auto announced_call = [](const std::string& text) {
    constexpr std::string_view kCall = "Your turn: call ";
    const std::size_t at = text.find(kCall);
    if (at == std::string::npos) return -1;
    return std::atoi(text.c_str() + at + kCall.size());
  };
  int calls_checked = 0, game_overs = 0;
  for (uint32_t number = 0; number < 300; ++number) {
    std::mt19937 rng(number);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    RecordingView view;
    for (const char* key :
         {"freak", "player", "geek", "master", "champ", "pinhead", "expert", "robot"})
      view.settings[std::string("cash/") + key] = pick(4) == 0 ? 1 + pick(30) : 1200;
    view.settings["cash/until"] = 20 + pick(300);
    Game game(view, view);
    Announcements said;
    struct Paid : PlayListener {
      Announcements* said;
      int32_t player_call = -1;
      void Tell(const Event& e) override {
        said->Tell(e);
        if (const auto* acted = std::get_if<SeatActed>(&e);
            acted && acted->seat == Player && acted->move == Move::Call)
          player_call = acted->paid;
      }
    } listener;
    listener.said = &said;
    game.SetPlayListener(&listener);
    Perform(game, {Control::StartUp, number});
    std::string text = said.Take(game, Verbosity::Short);
    int32_t announced = -1;
    for (int click = 0; click < 60; ++click) {
      SCOPED_TRACE("game " + std::to_string(number) + " click " + std::to_string(click) + ": " +
                   text);
      for (std::string_view sign : kSuitSigns) ASSERT_EQ(text.find(sign), std::string::npos);
      announced = announced_call(text);
      const bool to_call = announced >= 0;
      const ControlState& c = game.controls();
      if (c.Enabled(Button::CheckOrCall)) {
        ASSERT_EQ(to_call ? announced : 0, game.CallCost());
        ASSERT_NE(text.find("Your turn: "), std::string::npos);
      } else if (c.Enabled(Button::Deal)) {
        ASSERT_TRUE(text.ends_with("Deal: D."));
      } else {
        ASSERT_TRUE(text.ends_with("The game is over. New game: Alt+N."));
        ++game_overs;
        break;
      }
      // A key whose button is off says so, and what is possible instead.
      const Control kinds[] = {Control::Deal, Control::CheckOrCall, Control::Raise, Control::Fold};
      for (const Control off : kinds) {
        if (game.Allows({off}) != ActionResult::DisabledButton) continue;
        const std::string refusal = Refusal(game, off);
        EXPECT_TRUE(refusal.ends_with(Facing(game) + ".")) << refusal;
        EXPECT_NE(refusal.find(" is not possible now."), std::string::npos) << refusal;
      }
      std::vector<Control> enabled;
      for (const Control kind : kinds)
        if (game.Allows({kind}) == ActionResult::Performed) enabled.push_back(kind);
      const Control kind = enabled[static_cast<size_t>(pick(static_cast<int>(enabled.size())))];
      listener.player_call = -1;
      Perform(game, {kind});
      if (kind == Control::CheckOrCall && announced > 0) {
        ASSERT_EQ(listener.player_call, announced);
        ++calls_checked;
      }
      text = said.Take(game, Verbosity::Short);
    }
  }
  EXPECT_GT(calls_checked, 500);
  EXPECT_GT(game_overs, 10);
}

}  // namespace
}  // namespace flopwright::play
