// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/ports/settings_keys.h"
#include "tests/game/play_fixture.h"

namespace flopwright {
namespace {

using testing::Table;

TEST(StartUp, FirstHandWithoutSettingsFile) {
  Table t;
  const std::array<int32_t, kSeatCount> chips = {1200, 1200, 1200, 1200, 1200, 1200, 1199, 1198};
  EXPECT_EQ(t.s.Chips, chips);
  for (Seat seat : testing::kAllSeats)
    EXPECT_EQ(t.ChipText(seat), std::to_string(chips[seat])) << seat;
  EXPECT_EQ(t.view.Text(Label::Pot), "3");
  EXPECT_EQ(t.s.Pot, 3);
  EXPECT_EQ(t.Status(Expert), "small blind");
  EXPECT_EQ(t.Status(Robot), "big blind");
  for (Seat seat : {Player, Freak, Geek, Master, Champ, Pinhead}) EXPECT_EQ(t.Status(seat), "");
  EXPECT_EQ(t.view.Text(Label::Result), "");

  EXPECT_FALSE(t.Enabled(Button::Deal));
  EXPECT_TRUE(t.Enabled(Button::CheckOrCall));
  EXPECT_TRUE(t.Enabled(Button::Raise));
  EXPECT_TRUE(t.Enabled(Button::Fold));
  EXPECT_EQ(t.Caption(Button::CheckOrCall), "Call");
  EXPECT_FALSE(t.view.panel_visible);

  EXPECT_EQ(t.view.selected[static_cast<int>(RadioGroup::AiLevel)], 0);
  EXPECT_EQ(t.view.selected[static_cast<int>(RadioGroup::Background)], 0);
  EXPECT_EQ(t.view.selected[static_cast<int>(RadioGroup::CardBack)], 0);
  EXPECT_EQ(t.view.Text(Label::InitialCash), "1200");
  EXPECT_EQ(t.view.Text(Label::Target), "600");  // not the design text "1000"
  EXPECT_EQ(t.view.Text(Label::SmallBet), "2");
  EXPECT_EQ(t.view.Text(Label::BigBet), "4");

  EXPECT_EQ(t.s.Street, Street::PreFlop);
  EXPECT_EQ(t.s.BigBlindSeat, Robot);
  EXPECT_EQ(t.s.LeadSeat, Robot);
  EXPECT_EQ(t.s.SmallBlind, 1);
  EXPECT_EQ(t.s.BigBlind, 2);
  EXPECT_EQ(t.s.CurrentBet, 2);
  EXPECT_EQ(t.s.SeatsOut, 0);
  EXPECT_EQ(t.s.AiThreshold, 100);
  EXPECT_EQ(t.s.HandsDealt, 0);
  EXPECT_EQ(t.s.PlayerBetSum, 0);
  EXPECT_EQ(t.s.PlayerAggressive, 1);
  EXPECT_EQ(t.s.PotAwarded, 0);
  const std::array<bool, kSeatCount> only_robot = {0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(t.s.Raiser, only_robot);
}

TEST(StartUp, ReadsEveryKeyThenWritesThemBackInOrder) {
  RecordingView view;
  view.settings = {{"background/color", 2}, {"cash/freak", 10},    {"cash/player", 20},
                   {"cash/geek", 30},       {"cash/master", 40},   {"cash/champ", 50},
                   {"cash/pinhead", 60},    {"cash/expert", 70},   {"cash/robot", 80},
                   {"cash/until", 900},     {"cash/initial", 500}, {"card/back", 53}};
  SteppedGame game(view, view);
  game.StartUp(7);
  std::vector<std::string> writes;
  for (const std::string& e : view.events)
    if (e.rfind("write ", 0) == 0) writes.push_back(e);
  const std::vector<std::string> expected = {
      "write Background/Color=2", "write Cash/freak=10",    "write Cash/player=20",
      "write Cash/geek=30",       "write Cash/master=40",   "write Cash/champ=50",
      "write Cash/pinhead=60",    "write Cash/expert=70",   "write Cash/robot=80",
      "write Cash/until=900",     "write Cash/initial=500", "write Card/back=53"};
  EXPECT_EQ(writes, expected);

  const TableState& s = game.state();
  const std::array<int32_t, kSeatCount> chips = {20, 10, 30, 40, 50, 60, 69, 78};
  EXPECT_EQ(s.Chips, chips);
  EXPECT_EQ(s.BackgroundChoice, 2);
  EXPECT_EQ(s.CardBackImage, 53);
  EXPECT_EQ(s.UntilAmount, 900);
  EXPECT_EQ(s.InitialCash, 500);
  EXPECT_EQ(view.Text(Label::InitialCash), "500");
  EXPECT_EQ(view.Text(Label::Target), "900");
  EXPECT_EQ(view.selected[static_cast<int>(RadioGroup::Background)], 2);
  EXPECT_EQ(view.selected[static_cast<int>(RadioGroup::CardBack)], 1);
  // The face-down cards use the back read from the file.
  int backs = 0;
  for (const DrawOp& d : view.draws)
    if (d.kind == DrawOp::Card && d.picture == 53) ++backs;
  EXPECT_EQ(backs, 28);
}

TEST(StartUp, ValuesOutsideTheGroupsSelectNoItem) {
  RecordingView view;
  view.settings = {{"background/color", 9}, {"card/back", 51}};
  view.selected = {3, 3, 1};
  SteppedGame game(view, view);
  game.StartUp(1);
  EXPECT_EQ(view.selected[static_cast<int>(RadioGroup::Background)], -1);
  EXPECT_EQ(view.selected[static_cast<int>(RadioGroup::CardBack)], -1);
  EXPECT_EQ(view.selected[static_cast<int>(RadioGroup::AiLevel)], 0);
  // A back that names a card face draws nothing rather than showing the Ace of spades.
  for (const DrawOp& d : view.draws) EXPECT_EQ(d.y, 280) << "only the human's cards";
  EXPECT_EQ(view.draws.size(), 4u);
}

TEST(StartUp, CardBackOutsideThePictureListIsPassedOnAndDrawsNothing) {
  RecordingView view;
  view.settings = {{"card/back", 60}};
  SteppedGame game(view, view);
  game.StartUp(1);
  int backs = 0;
  for (const DrawOp& d : view.draws) backs += d.picture == 60 ? 1 : 0;
  EXPECT_EQ(backs, 28);  // the view draws nothing for a picture outside its list
}

TEST(StartUp, SeatsWithoutChipsStartOutOfPlay) {
  RecordingView view;
  view.settings = {{"cash/player", 0}, {"cash/expert", 0}, {"cash/geek", -5}};
  SteppedGame game(view, view);
  game.StartUp(3);
  const TableState& s = game.state();
  EXPECT_EQ(s.Chips[Expert], 0);  // posts no blind
  EXPECT_EQ(s.Chips[Robot], 1198);
  EXPECT_EQ(s.Pot, 2);       // Robot's big blind alone
  EXPECT_EQ(s.SeatsOut, 2);  // Expert and Geek; the human is not counted
  EXPECT_TRUE(view.ButtonOf(Button::CheckOrCall).enabled);
  // No cards are drawn for the seats without chips, the human included.
  for (const DrawOp& d : view.draws) {
    ASSERT_EQ(d.kind, DrawOp::Card);
    EXPECT_NE(d.y, 280) << "human's card drawn";
    EXPECT_FALSE(d.x >= 185 && d.x < 240 && d.y < 80) << "Geek's card drawn";
    EXPECT_FALSE(d.x >= 680 && d.y >= 275) << "Expert's card drawn";
  }
}

TEST(StartUp, FailedWriteEndsStartUpBeforeTheFirstHand) {
  RecordingView view;
  view.fail_writes = "cannot write omaha.ini";
  SteppedGame game(view, view);
  EXPECT_THROW(game.StartUp(1), SettingsWriteError);
  EXPECT_EQ(game.state().Pot, 0);
  EXPECT_TRUE(view.draws.empty());
  EXPECT_EQ(view.Text(Label::Pot), "");
}

TEST(StartUp, FailedReadEndsStartUpWithoutWritingADefault) {
  RecordingView view;
  view.settings = {{"cash/player", 777}};
  view.fail_reads = "cannot read omaha.ini";
  SteppedGame game(view, view);
  EXPECT_THROW(game.StartUp(1), SettingsReadError);
  for (const std::string& e : view.events) EXPECT_NE(e.rfind("write ", 0), 0u) << e;
  EXPECT_EQ(view.settings.at("cash/player"), 777);
  EXPECT_TRUE(view.draws.empty());
}

TEST(StartUp, SameSeedDealsTheSameHand) {
  Table a(12345);
  Table b(12345);
  Table c(12346);
  EXPECT_EQ(a.view.draws, b.view.draws);
  EXPECT_NE(a.view.draws, c.view.draws);
}

}  // namespace
}  // namespace flopwright
