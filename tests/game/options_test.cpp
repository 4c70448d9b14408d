// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/game.h"
#include "game/ports/action.h"
#include "game/state/deck.h"
#include "tests/game/stepped_game.h"
#include "tools/recording/recording_view.h"

namespace flopwright {
namespace {

// Records settings writes in the message log too, so a test sees their order.
class OrderedView : public RecordingView {
 public:
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) override {
    RecordingView::WriteInteger(section, key, value);
    messages.push_back("write " + std::string(section) + "/" + std::string(key) + "=" +
                       std::to_string(value));
  }
};

class OptionsTest : public ::testing::Test {
 protected:
  OptionsTest() { game.StartUp(42); }
  OrderedView view;
  SteppedGame game{view, view};
  TableState& s = game.state();
};

TEST_F(OptionsTest, EnterAcceptsOnlyIntegersFrom100To1000000AndWritesAfterTheConfirmation) {
  const struct {
    Label field;
    const char* text;
    std::vector<std::string> log;
  } cases[] = {
      {Label::InitialCash,
       "100",
       {"New initial cash value confirmation", "write Cash/initial=100"}},
      {Label::InitialCash,
       "1000000",
       {"New initial cash value confirmation", "write Cash/initial=1000000"}},
      {Label::InitialCash, "99", {"the value is off limits"}},
      {Label::InitialCash, "1000001", {"the value is off limits"}},
      {Label::InitialCash, "-500", {"the value is off limits"}},
      {Label::InitialCash, "abc", {"Invalid value"}},
      {Label::InitialCash, "", {"Invalid value"}},
      {Label::InitialCash, "2147483648", {"Invalid value"}},
      {Label::Target, "100", {"New until value confirmation", "write Cash/until=100"}},
      {Label::Target, "1000000", {"New until value confirmation", "write Cash/until=1000000"}},
      {Label::Target, "99", {"the value is off limits"}},
      {Label::Target, "1000001", {"the value is off limits"}},
      {Label::Target, " 700", {"Invalid value"}},
      {Label::Target, "7e2", {"Invalid value"}},
  };
  for (const auto& c : cases) {
    OrderedView v;
    Game g(v, v);
    g.StartUp(1);
    const int32_t initial = g.state().InitialCash, until = g.state().UntilAmount;
    const auto chips = g.state().Chips;
    v.ClearLog();
    g.SetFieldText(c.field, c.text);
    if (c.field == Label::InitialCash)
      g.EnterInitialCash();
    else
      g.EnterTarget();
    EXPECT_EQ(v.messages, c.log) << c.text;
    const bool accepted = c.log.size() == 2;
    const int32_t wanted = accepted ? std::stoi(c.text) : 0;
    if (c.field == Label::InitialCash) {
      EXPECT_EQ(g.state().InitialCash, accepted ? wanted : initial) << c.text;
      if (accepted) {
        for (int32_t chips_of_seat : g.state().Chips) EXPECT_EQ(chips_of_seat, wanted);
        EXPECT_EQ(v.Text(Label::PlayerChips), c.text);
        EXPECT_EQ(v.Text(Label::RobotChips), c.text);
      } else {
        EXPECT_EQ(g.state().Chips, chips) << c.text;
      }
    } else {
      EXPECT_EQ(g.state().UntilAmount, accepted ? wanted : until) << c.text;
      EXPECT_EQ(g.state().Chips, chips) << c.text;
    }
  }
}

TEST_F(OptionsTest, EnterInTheMiddleOfAHandResetsEverySeatAndLeavesThePot) {
  game.Raise();  // chips move to the pot
  const int32_t pot = s.Pot;
  const auto board = s.Board;
  const Street street = s.Street;
  ASSERT_GT(pot, 3);
  game.SetFieldText(Label::InitialCash, "5000");
  game.EnterInitialCash();
  for (int32_t c : s.Chips) EXPECT_EQ(c, 5000);
  EXPECT_EQ(s.Pot, pot);
  EXPECT_EQ(s.Board, board);
  EXPECT_EQ(s.Street, street);
  EXPECT_EQ(view.settings["cash/initial"], 5000);
}

TEST_F(OptionsTest, FailedWriteStopsEnterBeforeTheChipsAreReset) {
  const auto chips = s.Chips;
  view.fail_writes = "cannot write /nowhere/omaha.ini";
  game.SetFieldText(Label::InitialCash, "3000");
  EXPECT_THROW(game.EnterInitialCash(), SettingsWriteError);
  EXPECT_EQ(s.Chips, chips);
}

// A background whose write fails is never painted: the table keeps the one it shows, and
// so does its radio group. A card back is drawn before its write, so it stays chosen.
TEST_F(OptionsTest, FailedWriteLeavesTheControlsAsTheTableShowsThem) {
  view.fail_writes = "cannot write /nowhere/omaha.ini";
  const int32_t background = s.BackgroundChoice;
  const int item = game.controls().Selected(RadioGroup::Background);
  view.ClearLog();
  EXPECT_THROW(Perform(game, {Control::Background, 3}), SettingsWriteError);
  EXPECT_EQ(s.BackgroundChoice, background);
  EXPECT_EQ(game.controls().Selected(RadioGroup::Background), item);
  EXPECT_EQ(view.selected[static_cast<int>(RadioGroup::Background)], item);
  EXPECT_TRUE(view.draws.empty()) << "nothing painted";

  EXPECT_THROW(Perform(game, {Control::CardBack, 1}), SettingsWriteError);
  EXPECT_EQ(s.CardBackImage, kCardBackPalmTree);
  EXPECT_EQ(game.controls().Selected(RadioGroup::CardBack), 1);
}

TEST_F(OptionsTest, NewGameStartsEverySeatWithTheTypedAmountAndKeepsTheStoredInitial) {
  game.SetFieldText(Label::InitialCash, "50");  // never confirmed with "Enter"
  s.HandsDealt = 3;
  s.PlayerBetSum = 17;
  view.ClearLog();
  game.NewGame(7);
  EXPECT_EQ(view.messages, (std::vector<std::string>{"Are you sure?"}));
  EXPECT_EQ(s.InitialCash, 50);
  for (Seat seat : kComputerSeats) {
    if (seat != Expert && seat != Robot) {
      EXPECT_EQ(s.Chips[seat], 50);
    }
  }
  EXPECT_EQ(s.Chips[Player], 50);
  EXPECT_EQ(s.Chips[Expert], 49);
  EXPECT_EQ(s.Chips[Robot], 48);
  EXPECT_EQ(s.BigBlindSeat, Robot);
  EXPECT_EQ(s.HandsDealt, 3);
  EXPECT_EQ(s.PlayerBetSum, 17);
  EXPECT_EQ(view.settings["cash/initial"], 1200);
  EXPECT_FALSE(view.ButtonOf(Button::Deal).enabled);
  EXPECT_TRUE(view.ButtonOf(Button::Raise).enabled);
  EXPECT_EQ(view.ButtonOf(Button::CheckOrCall).caption, "Call");
  // The card areas of the community and the seven computer seats are cleared first.
  std::vector<int> cleared;
  for (const DrawOp& op : view.draws)
    if (op.kind == DrawOp::Clear) cleared.push_back(op.area);
  EXPECT_EQ(cleared, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(OptionsTest, NewGameWithZeroChipsPaysNoBlindAndThePotStartsEmpty) {
  game.SetFieldText(Label::InitialCash, "0");
  game.NewGame(7);
  for (int32_t c : s.Chips) EXPECT_EQ(c, 0);
  EXPECT_EQ(s.Pot, 0);
  EXPECT_EQ(view.Text(Label::Pot), "0");
  view.ClearLog();
  game.Deal();
  EXPECT_EQ(view.messages, (std::vector<std::string>{"write Background/Color=0", "You lose!"}));
  for (const ButtonState& b : view.buttons) EXPECT_FALSE(b.enabled);
}

TEST_F(OptionsTest, NewGameWithATextThatIsNotAnIntegerStartsNothing) {
  const auto chips = s.Chips;
  const auto hole = s.HoleCards;
  game.SetFieldText(Label::InitialCash, "12abc");
  view.ClearLog();
  game.NewGame(7);
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[0], "Are you sure?");
  EXPECT_EQ(view.messages[1].rfind("error: ", 0), 0u);
  EXPECT_NE(view.messages[1].find("12abc"), std::string::npos);
  EXPECT_EQ(s.Chips, chips);
  EXPECT_EQ(s.HoleCards, hole);
  EXPECT_TRUE(view.draws.empty());
}

TEST_F(OptionsTest, DecliningNewGameChangesNothingVisibleButReseedsTheGenerator) {
  const auto labels = view.labels;
  const auto buttons = view.buttons;
  const auto chips = s.Chips;
  view.answer = false;
  game.NewGame(1234);
  EXPECT_EQ(view.labels, labels);
  EXPECT_EQ(s.Chips, chips);
  for (int b = 0; b < kButtonCount; ++b) EXPECT_EQ(view.buttons[b].enabled, buttons[b].enabled);

  TableState expected;
  SeedRandom(expected, 1234);
  EXPECT_EQ(s.RandomState, expected.RandomState);
}

TEST_F(OptionsTest, SpinThreeStepsRightGivesEightAndSixteenAndTheNextDealTakesFourAndEight) {
  for (int q = 2; q <= 4; ++q) game.ChangeLimits(q);
  EXPECT_EQ(s.SmallBet, 8);
  EXPECT_EQ(s.BigBet, 16);
  EXPECT_EQ(view.Text(Label::SmallBet), "8");
  EXPECT_EQ(view.Text(Label::BigBet), "16");
  EXPECT_EQ(s.SmallBlind, 1);  // the blinds follow at the next hand start
  game.Fold();
  game.Deal();
  EXPECT_EQ(s.SmallBlind, 4);
  EXPECT_EQ(s.BigBlind, 8);
  EXPECT_EQ(s.Pot >= 12, true);
  game.ChangeLimits(6);  // outside the range: nothing
  game.ChangeLimits(0);
  EXPECT_EQ(s.SmallBet, 8);
}

TEST_F(OptionsTest, BackgroundChoiceIsStoredAndRepaintsTheWholeTable) {
  view.ClearLog();
  game.ChooseBackground(2);
  EXPECT_EQ(s.BackgroundChoice, 2);
  EXPECT_EQ(view.settings["background/color"], 2);
  ASSERT_FALSE(view.draws.empty());
  EXPECT_EQ(view.draws.front(), (DrawOp::PaintedBackground(2)));
  int cards = 0;
  for (const DrawOp& op : view.draws) cards += op.kind == DrawOp::Card;
  EXPECT_EQ(cards, 32);  // every seat's four cards, no community card pre-flop
}

TEST_F(OptionsTest, PalmTreeShowsOnEveryFaceDownCardAtOnceAndIsStored) {
  view.ClearLog();
  game.ChooseCardBack(1);
  EXPECT_EQ(s.CardBackImage, 53);
  EXPECT_EQ(view.messages.back(), "write Card/back=53");
  int backs = 0;
  for (const DrawOp& op : view.draws) {
    ASSERT_EQ(op.kind, DrawOp::Card);
    if (op.picture >= 52) {
      EXPECT_EQ(op.picture, 53);
      ++backs;
    }
  }
  EXPECT_EQ(backs, 28);
  game.ChooseCardBack(0);
  EXPECT_EQ(s.CardBackImage, 52);
}

TEST_F(OptionsTest, AiLevelTakesEffectAtTheNextDealOnly) {
  game.SelectItem(RadioGroup::AiLevel, 3);
  EXPECT_EQ(s.AiThreshold, 100);
  game.SetFieldText(Label::InitialCash, "1200");
  game.NewGame(5);
  EXPECT_EQ(s.AiThreshold, 100);
  game.Fold();
  game.Deal();
  EXPECT_EQ(s.AiThreshold, 20);
}

TEST_F(OptionsTest, OptionsTogglesThePanelAndCloseHidesIt) {
  EXPECT_FALSE(view.panel_visible);
  game.ToggleOptions();
  EXPECT_TRUE(view.panel_visible);
  game.ToggleOptions();
  EXPECT_FALSE(view.panel_visible);
  game.ToggleOptions();
  game.CloseOptions();
  EXPECT_FALSE(view.panel_visible);
  game.ShowRules();
  EXPECT_EQ(view.about_shown, 1);
}

TEST(OptionsMends, EnterMidHandBringsSeatsWithoutChipsBackWithoutCountingThemTwice) {
  RecordingView view;
  // Freak, Geek and Master start without chips: three computer seats are out at the deal.
  view.settings["cash/freak"] = 0;
  view.settings["cash/geek"] = 0;
  view.settings["cash/master"] = 0;
  SteppedGame game(view, view);
  game.StartUp(3);
  TableState& s = game.state();
  ASSERT_EQ(s.SeatsOut, 3);
  game.SetFieldText(Label::InitialCash, "1000");
  game.EnterInitialCash();
  EXPECT_EQ(s.SeatsOut, 0);
  // Four seats fold; three are still in, so nobody has won uncontested.
  for (Seat seat : {Freak, Geek, Master, Champ}) {
    s.CurrentBet = 2000;  // more than the seat holds: it must fold
    game.OpponentActs(seat);
  }
  EXPECT_EQ(s.SeatsOut, 4);
  EXPECT_EQ(view.Text(Label::Result), "");
  EXPECT_EQ(s.Chips[Player], 1000);
}

TEST(OptionsMends, NewGameErrorNeverCutsACharacterInHalf) {
  RecordingView view;
  SteppedGame game(view, view);
  game.StartUp(3);
  std::string text(39, 'x');
  text += "\xc3\xa9\xc3\xa9";  // two two-byte characters across the cut
  game.SetFieldText(Label::InitialCash, text);
  view.ClearLog();
  game.NewGame(1);
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_NE(view.messages[1].find(std::string(39, 'x') + "..."), std::string::npos);
}

// The game itself refuses an item or position past the control's range: nothing runs,
// nothing is shown and nothing reaches the settings file, whoever sends the action.
TEST(Perform, RefusesWhatLiesOutsideAControlsRange) {
  struct Case {
    Action action;
    ActionResult result;
  };
  const Case cases[] = {
      {{Control::Background, 7}, ActionResult::OutOfRange},
      {{Control::BetLimits, 9}, ActionResult::OutOfRange},
      {{Control::BetLimits, 0}, ActionResult::OutOfRange},
      {{Control::CardBack, 5}, ActionResult::OutOfRange},
      {{Control::Level, 4}, ActionResult::OutOfRange},
      {{Control::Background, 3}, ActionResult::Performed},  // the last item is in range
      {{Control::BetLimits, 5}, ActionResult::Performed},
      {{Control::CardBack, 0}, ActionResult::AlreadyChosen},
  };
  for (const Case& c : cases) {
    RecordingView view;
    Game game(view, view);
    game.StartUp(3);
    const int32_t background = game.state().BackgroundChoice;
    const int32_t card_back = game.state().CardBackImage;
    const int32_t small_bet = game.state().SmallBet;
    const std::array<int, 3> selected = game.controls().selected;
    const int spin = game.controls().spin_position;
    view.ClearLog();
    EXPECT_EQ(Perform(game, c.action), c.result) << static_cast<int>(c.action.control);
    if (c.result == ActionResult::Performed) continue;
    EXPECT_TRUE(view.events.empty()) << "nothing shown or written: " << view.events.front();
    EXPECT_EQ(game.controls().selected, selected);
    EXPECT_EQ(game.controls().spin_position, spin);
    EXPECT_EQ(game.state().BackgroundChoice, background);
    EXPECT_EQ(game.state().CardBackImage, card_back);
    EXPECT_EQ(game.state().SmallBet, small_bet);
  }
}

}  // namespace
}  // namespace flopwright
