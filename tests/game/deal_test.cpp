// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/game/play_fixture.h"

namespace flopwright {
namespace {

using testing::StatusEvents;
using testing::Table;

// Plays whole deals through the game object and checks the state, the labels and the order of the
// logged view events. A Deal follows a finished hand, so the tests fold first where one is still
// running. It counts the hand and writes the settings before it looks for a winner or loser; only
// if the game goes on does the big blind move, are the cards shuffled and do the seats after the
// big blind answer. Use of the generator is checked by stepping a separate state the same number
// of draws and comparing the two.
uint64_t Advanced(uint64_t state, int steps) {
  TableState probe;
  probe.RandomState = state;
  for (int i = 0; i < steps; ++i) NextRandom(probe);
  return probe.RandomState;
}

TEST(Deal, ButtonMovesOneSeatOnAtEveryDeal) {
  Table t;
  EXPECT_EQ(t.s.BigBlindSeat, Robot);
  // Seats run from Player to Robot and wrap round, so the seat after Robot is the human's.
  const std::array<Seat, 10> expected = {Player,  Freak,  Geek,  Master, Champ,
                                         Pinhead, Expert, Robot, Player, Freak};
  for (int hand = 0; hand < 10; ++hand) {
    // The human may still be in the hand just dealt; Deal is enabled only once that hand is over.
    if (!t.HandOver()) t.game.Fold();
    EXPECT_TRUE(t.Enabled(Button::Deal));
    t.view.ClearLog();
    t.game.Deal();
    EXPECT_EQ(t.s.BigBlindSeat, expected[hand]) << "hand " << hand;
    EXPECT_EQ(t.s.LeadSeat, expected[hand]);
    // The hand already on the table when the loop starts is not in this count: the first Deal
    // leaves 1.
    EXPECT_EQ(t.s.HandsDealt, hand + 1);
    EXPECT_EQ(testing::EventIndex(t.view, "write Background/Color=0"), 8 + 8)
        << "after the eight status colours and the eight clears";
    EXPECT_EQ(t.s.Street, Street::PreFlop);
    EXPECT_EQ(t.view.Text(Label::Result), "");
  }
}

TEST(Deal, SecondHandHasRobotSmallBlindAndTheHumanBigBlind) {
  Table t;
  t.game.Fold();
  t.s.Chips.fill(1200);
  t.view.ClearLog();
  t.game.Deal();
  // The first eight status events clear the labels, one per seat, so the blinds stand at indexes 8
  // and 9.
  const std::vector<std::string> statuses = StatusEvents(t.view.events);
  ASSERT_GE(statuses.size(), 10u);
  EXPECT_EQ(statuses[8], "robot=small blind");
  EXPECT_EQ(statuses[9], "player=big blind");
  EXPECT_EQ(t.Status(Player), "big blind");
  EXPECT_EQ(t.s.Chips[Player], 1198);
  EXPECT_EQ(t.view.Text(Label::PlayerChips), "1198");
}

TEST(Deal, GameOverBoxes) {
  struct Case {
    int32_t human;
    int32_t computers;
    const char* message;
  };
  // The human's chips decide first: with 0 against -1 both sides are broke, and the box still says
  // the human lost.
  for (const Case c : {Case{0, 100, "You lose!"}, Case{-7, 100, "You lose!"},
                       Case{50, 0, "You win!"}, Case{0, -1, "You lose!"}}) {
    Table t;
    t.game.Fold();
    t.s.Chips.fill(c.computers);
    t.s.Chips[Player] = c.human;
    const int32_t hands = t.s.HandsDealt;
    t.view.ClearLog();
    t.game.Deal();
    EXPECT_EQ(t.view.messages, std::vector<std::string>{c.message});
    const int message = testing::EventIndex(t.view, std::string("message ") + c.message);
    EXPECT_GT(message, testing::EventIndex(t.view, "write Background/Color=0"));
    for (Button b : {Button::Deal, Button::CheckOrCall, Button::Raise, Button::Fold}) {
      EXPECT_FALSE(t.Enabled(b));
      EXPECT_GT(testing::EventIndex(
                    t.view, "enable " + std::string(kButtonNames[static_cast<int>(b)]) + "=0"),
                message)
          << "disabled after the box is closed";
    }
    // The hand is counted even though no cards are dealt, because the count goes up before the
    // game is found to be over.
    EXPECT_EQ(t.s.HandsDealt, hands + 1);
    EXPECT_EQ(t.s.BigBlindSeat, Robot);  // no new hand
    EXPECT_EQ(t.s.Street, Street::HandOver);
  }
}

TEST(Deal, HumanSmallBlindActsAfterGeekToRobot) {
  Table t;
  t.DealAt(Freak, 42);
  EXPECT_EQ(t.s.Chips[Player], 1199);
  EXPECT_EQ(t.Status(Player), "small blind");
  EXPECT_EQ(t.Status(Freak), "big blind");
  std::vector<std::string> answers;
  for (const std::string& e : StatusEvents(t.view.events))
    if (e.find("=Calls") != std::string::npos || e.find("=Folds") != std::string::npos)
      answers.push_back(e.substr(0, e.find('=')));
  // Stops the test here if there are fewer than six answers, since begin() + 6 would then run past
  // the end.
  ASSERT_GE(answers.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(answers.begin(), answers.begin() + 6),
            (std::vector<std::string>{"geek", "master", "champ", "pinhead", "expert", "robot"}));
}

TEST(Deal, AllSevenFoldingBeforeTheHumanEndTheHand) {
  Table t;
  t.game.Fold();
  // One chip cannot meet the big blind of 2, so the computer seats have no choice but to fold and
  // the result does not depend on their draws.
  t.s.Chips.fill(1);
  t.s.Chips[Player] = 1200;
  t.s.Chips[Robot] = 2;  // one chip left after the small blind: it cannot call either
  t.view.ClearLog();
  t.game.Deal();
  ASSERT_EQ(t.s.BigBlindSeat, Player);
  // Labels are cleared in seat order, then the blinds are posted, then the seats answer starting
  // after the big blind.
  std::vector<std::string> expected = {
      "player=",  "freak=",  "geek=",  "master=",           "champ=",
      "pinhead=", "expert=", "robot=", "robot=small blind", "player=big blind"};
  for (const char* seat : {"freak", "geek", "master", "champ", "pinhead", "expert", "robot"})
    expected.push_back(std::string(seat) + "=Folds");
  EXPECT_EQ(StatusEvents(t.view.events), expected) << "nobody takes a turn afterwards";
  EXPECT_EQ(t.s.SeatsOut, 7);
  // The human pays the big blind of 2 and wins the pot of 1 + 2, ending with 1201.
  EXPECT_EQ(t.s.Chips[Player], 1200 - 2 + 3);
  EXPECT_EQ(t.view.Text(Label::Result), "you win    ");
  EXPECT_TRUE(t.Enabled(Button::Deal));
  EXPECT_TRUE(t.HandOver());
  // The hand ends without the street changing, so Street alone does not tell whether a hand is
  // over.
  EXPECT_EQ(t.s.Street, Street::PreFlop);
}

TEST(Deal, SeatWithoutChipsAmongTheFirstActorsIsPassedOver) {
  Table t;
  t.game.Fold();
  t.s.Chips.fill(1200);
  t.s.Chips[Expert] = 0;
  t.s.BigBlindSeat = Champ;  // the Deal moves it to Pinhead: Expert and Robot act first
  // Taken before the Deal so that the draws of the shuffle are part of the total.
  const uint64_t before = t.s.RandomState;
  t.view.ClearLog();
  t.game.Deal();
  // Robot may call or fold here. The test reads back what it did and works out the rest from that:
  // 40005 draws if it stayed in, 40004 if it folded.
  const int robot_folded = t.s.Folded[Robot];
  EXPECT_EQ(t.s.SeatsOut, 1 + robot_folded);
  EXPECT_EQ(t.Status(Expert), "");
  EXPECT_NE(t.Status(Robot), "");
  // The shuffle, Robot's answer (two draws) and, unless it folded, Robot's own turn (one);
  // Robot is last, so a raise of its own is answered by nobody. Expert draws nothing.
  EXPECT_EQ(t.s.RandomState, Advanced(before, 40002 + 2 + (robot_folded ? 0 : 1)));
}

TEST(Deal, AiLevelTakesEffectAtTheNextDeal) {
  // Indexed by the item chosen; the fifth entry stands for -1, which leaves the 20 set by item 3.
  const std::array<int32_t, 5> thresholds = {100, 70, 50, 20, 20};  // -1 keeps the last one
  Table t;
  for (int item : {0, 1, 2, 3, -1}) {
    t.game.SelectItem(RadioGroup::AiLevel, item);
    if (!t.HandOver()) t.game.Fold();
    t.game.Deal();
    EXPECT_EQ(t.s.AiThreshold, thresholds[item < 0 ? 4 : item]) << item;
  }
  // Item 0 would give 100 at a Deal, but only a fold follows, so the threshold stays at 20.
  t.game.SelectItem(RadioGroup::AiLevel, 0);
  if (!t.HandOver()) t.game.Fold();
  EXPECT_EQ(t.s.AiThreshold, 20) << "nothing but the Deal reads the level";
}

TEST(Deal, FailedSettingsWriteStopsTheDeal) {
  Table t;
  t.game.Fold();
  // Set after the fold, so that it is the Deal that meets the failing write.
  t.view.fail_writes = "cannot write omaha.ini";
  t.view.SetLabelText(Label::PlayerStatus, "you fold");
  const int32_t hands = t.s.HandsDealt;
  EXPECT_THROW(t.game.Deal(), SettingsWriteError);
  // The count is raised before the write fails and is not taken back; the label, the big blind
  // seat, the street and the Deal button stay as they were.
  EXPECT_EQ(t.s.HandsDealt, hands + 1);
  EXPECT_EQ(t.Status(Player), "you fold");
  EXPECT_EQ(t.s.BigBlindSeat, Robot);
  EXPECT_TRUE(t.Enabled(Button::Deal));
  EXPECT_EQ(t.s.Street, Street::HandOver);
}

}  // namespace
}  // namespace flopwright
