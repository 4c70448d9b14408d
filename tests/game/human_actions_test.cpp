// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/game/play_fixture.h"

namespace flopwright {
namespace {

using testing::Table;

// A hand on `street` with no raise pending and Robot as lead seat, the human to act.
void OnStreet(Table& t, Street street) {
  // Only the table's fields change here, no click is played. With every raise flag and the current
  // bet cleared nothing is owed, so a following CheckOrCall is a check.
  t.s.Street = street;
  t.s.Raiser = {};
  t.s.CurrentBet = 0;
  t.view.SetButtonCaption(Button::CheckOrCall, "Check");
  // Cleared last, so that the caption change above is not among the events a test reads.
  t.view.ClearLog();
}

// The first chip label text shown for `seat` after its status read "Calls", or "".
std::string ChipsShownAfterCall(const RecordingView& view, Seat seat) {
  // The search begins just past the first "Calls" event, so chips shown earlier, such as for a
  // blind, are not taken for the payment.
  const std::string calls =
      "label " + std::string(kLabelNames[static_cast<int>(StatusLabel(seat))]) + "=Calls";
  const std::string chips =
      "label " + std::string(kLabelNames[static_cast<int>(ChipLabel(seat))]) + "=";
  const int at = testing::EventIndex(view, calls);
  // A seat that never called gives "", which callers use to skip it.
  if (at < 0) return "";
  for (int i = at + 1; i < static_cast<int>(view.events.size()); ++i)
    if (view.events[i].rfind(chips, 0) == 0) return view.events[i].substr(chips.size());
  return "";
}

// The human's chips as shown together with the pot after the answers to the raise.
std::string CashShownAfterAnswers(const RecordingView& view) {
  // The chips count only when the very next event shows the pot, which tells this update from the
  // human's chips changing alone. Writing i + 1 < size keeps an empty log from wrapping below
  // zero.
  for (std::size_t i = 0; i + 1 < view.events.size(); ++i)
    if (view.events[i].rfind("label cash=", 0) == 0 &&
        view.events[i + 1].rfind("label betsize=", 0) == 0)
      return view.events[i].substr(11);
  // No such pair gives "", which equals no number, so the caller's comparison fails.
  return "";
}

TEST(PlayerBets, FewerThanTwoChipsOnlyResetsFontsAndPotAwarded) {
  Table t;
  // One chip is just under the limit of two. PotAwarded and the yellow label are set beforehand so
  // that their reset can be seen.
  t.s.Chips[Player] = 1;
  t.s.PotAwarded = 1;
  t.view.SetLabelColor(Label::GeekStatus, LabelColor::Yellow);
  t.view.ClearLog();
  t.game.Raise();
  EXPECT_EQ(t.s.PotAwarded, 0);
  EXPECT_FALSE(t.view.IsYellow(Label::GeekStatus));
  // Finding the prefix at position 0 means the event is a colour change; a label, card or button
  // event would fail here.
  for (const std::string& e : t.view.events) EXPECT_EQ(e.rfind("color ", 0), 0u) << e;
  EXPECT_EQ(t.s.Pot, 3);
  EXPECT_EQ(t.s.Chips[Player], 1);
  EXPECT_EQ(t.Caption(Button::CheckOrCall), "Call");
  EXPECT_EQ(t.s.Raiser[Robot], 1);
}

// Two chips are enough to be let into the raise, but the turn charges 4, so 2 - 4 leaves -2. If
// the other seven seats fold, the pot is added on top.
TEST(PlayerBets, TwoChipsRaiseOnTheTurnLeavesTheHumanBelowZero) {
  Table t;
  OnStreet(t, Street::Turn);
  t.s.Chips[Player] = 2;
  t.game.Raise();
  const int32_t won = t.s.SeatsOut == 7 ? t.s.Pot : 0;  // every seat folded to the raise
  EXPECT_EQ(t.s.Chips[Player], -2 + won);
  EXPECT_EQ(CashShownAfterAnswers(t.view), std::to_string(-2 + won));
}

// Only the flop costs 2. From 1200 chips the human's label then reads 1198, and 1196 on the other
// streets, unless the pot was won.
TEST(PlayerBets, StakePerStreetForTheHumanAndTheAnsweringSeats) {
  struct Case {
    Street street;
    int32_t human_pays;
    int32_t each_answer;
  };
  for (const Case c : {Case{Street::PreFlop, 4, 4}, Case{Street::Flop, 2, 2},
                       Case{Street::Turn, 4, 4}, Case{Street::River, 4, 4}}) {
    Table t;
    // Pre-flop keeps the fixture's own deal, whose pending raise flag OnStreet would clear.
    if (c.street != Street::PreFlop) OnStreet(t, c.street);
    t.view.ClearLog();
    // A copy, since Raise changes the chips in place.
    const std::array<int32_t, kSeatCount> before = t.s.Chips;
    const int32_t pot_before = t.s.Pot;
    t.game.Raise();
    // What the human's label shows once the answers are in (a showdown may follow); an
    // answer that put the last computer seat out has paid the human the pot by then.
    const int32_t won = t.s.SeatsOut == 7 ? t.s.Pot : 0;
    EXPECT_EQ(CashShownAfterAnswers(t.view), std::to_string(before[Player] - c.human_pays + won))
        << "street " << c.street;
    for (Seat seat : kComputerSeats) {
      const std::string shown = ChipsShownAfterCall(t.view, seat);
      if (shown.empty()) continue;
      EXPECT_EQ(shown, std::to_string(before[seat] - c.each_answer))
          << "street " << c.street << " seat " << seat;
    }
    // A lower bound, because each caller adds to the pot too.
    EXPECT_GE(t.s.Pot, pot_before + c.human_pays);
    EXPECT_EQ(t.s.PlayerBetSum, c.each_answer)
        << "the raise statistic adds what the seats must call";
  }
}

TEST(PlayerBets, PreFlopRaiseWithoutFlagIsAnsweredByNobody) {
  // Position 8: the human is big blind and lead seat; no flag was set by the blinds.
  const testing::Layout hands = testing::QuietHands({Freak, Geek, Master});
  // The search only picks a deal where the human may raise and no flag is set; the deal it finds
  // is repeated on a new table for the test.
  const auto found = testing::Search([&](Table& t, uint64_t r) {
    t.DealAt(Player, r, hands);
    return t.Enabled(Button::Raise) && !t.AnyRaiser();
  });
  ASSERT_TRUE(found);
  Table t;
  t.DealAt(Player, *found, hands);
  const int32_t chips = t.s.Chips[Player];
  const int32_t sum = t.s.PlayerBetSum;
  t.view.ClearLog();
  t.game.Raise();
  EXPECT_EQ(t.s.Chips[Player], chips - 4);
  EXPECT_EQ(t.s.PlayerBetSum, sum);  // no answer owed, no statistic
  // Nobody answers before the flop is dealt at the human's lead.
  const int flop =
      testing::EventIndex(t.view, "card 310 250 " + std::to_string(Picture(t.s.Board[2])));
  // Without this check a missing flop card would give a negative index, and the loop below would
  // pass having looked at nothing.
  ASSERT_GE(flop, 0);
  for (int i = 0; i < flop; ++i) {
    EXPECT_EQ(t.view.events[i].find("=Calls"), std::string::npos) << t.view.events[i];
    EXPECT_EQ(t.view.events[i].find("=Folds"), std::string::npos) << t.view.events[i];
  }
  EXPECT_GE(t.s.Street, Street::Flop);
}

TEST(PlayerStays, CheckCostsNothingAndBlanksEveryComputerStatus) {
  Table t;
  OnStreet(t, Street::Flop);
  // Geek is folded and labelled so, to show that a check blanks the status of folded seats as
  // well.
  t.s.Folded[Geek] = 1;
  t.view.SetLabelText(Label::GeekStatus, "Folds");
  const int32_t chips = t.s.Chips[Player];
  t.view.ClearLog();
  t.game.CheckOrCall();
  EXPECT_EQ(t.s.Chips[Player], chips);
  EXPECT_EQ(t.Status(Geek), "");
  EXPECT_EQ(t.Status(Player), "");
}

// The button reads "Call", yet with no raise flag set the click takes no chips.
TEST(PlayerStays, FirstPreFlopCallIsACheckWhereTheBlindsSetNoFlag) {
  for (Seat big_blind : {Geek, Freak, Player}) {
    const auto found = testing::Search([big_blind](Table& t, uint64_t r) {
      t.DealAt(big_blind, r);
      return t.Enabled(Button::Raise) && !t.AnyRaiser();
    });
    ASSERT_TRUE(found) << big_blind;
    Table t;
    t.DealAt(big_blind, *found);
    EXPECT_EQ(t.Caption(Button::CheckOrCall), "Call");
    const int32_t chips = t.s.Chips[Player];
    // With Freak as big blind the human has posted the small blind of 1, as big blind 2, and with
    // Geek there nothing.
    EXPECT_EQ(chips, big_blind == Freak ? 1199 : big_blind == Player ? 1198 : 1200);
    t.game.CheckOrCall();
    EXPECT_EQ(t.s.Chips[Player], chips) << "big blind " << big_blind;
    EXPECT_GE(t.s.Street, Street::Flop);
  }
}

// The limits change after the deal, and the call already charges the new small bet of 6.
TEST(PlayerStays, PreFlopCallReadsTheSmallBetAtOnce) {
  Table t;
  t.game.ChangeLimits(3);
  t.game.CheckOrCall();
  EXPECT_EQ(t.s.Chips[Player], 1200 - 6);
  EXPECT_EQ(t.view.Text(Label::PlayerChips), "1194");
}

TEST(PlayerPasses, FoldEndsTheHandAtOnce) {
  Table t;
  t.view.ClearLog();
  t.game.Fold();
  EXPECT_EQ(t.s.Street, Street::HandOver);
  EXPECT_EQ(t.s.Folded[Player], 1);
  EXPECT_TRUE(t.Enabled(Button::Deal));
  EXPECT_TRUE(t.HandOver());
  EXPECT_EQ(t.Caption(Button::CheckOrCall), "Check");
  EXPECT_EQ(t.Status(Player), "you fold");
  EXPECT_FALSE(t.view.IsYellow(Label::PlayerStatus));
  ASSERT_FALSE(t.view.draws.empty());
  // Clearing the human's cards must come before any other drawing.
  EXPECT_EQ(t.view.draws[0], (DrawOp::ClearedArea(CardArea::Player)));
  EXPECT_EQ(t.s.Chips[Player], 1200);  // the human's chips stay where they are
  EXPECT_NE(t.view.Text(Label::Result), "");
  EXPECT_EQ(t.s.PotAwarded, 1);
  EXPECT_EQ(testing::BoardCardDraws(t.view, 4), 2);  // the fold's drawing and the showdown's
}

TEST(RecordPlayerRaise, AggressiveFromFourChipsPerHand) {
  struct Case {
    int32_t hands_dealt, bet_sum, current_bet;
    bool aggressive;
  };
  // The results fit the bet sum plus current bet, divided by hands dealt plus one: 16 / 4 reaches
  // 4, 15 / 4 does not, and 12 + 4 over 4 does. The last row must stay aggressive although its sum
  // exceeds 32 bits.
  const Case cases[] = {{3, 16, 0, 1}, {3, 15, 0, 0}, {3, 12, 4, 1},
                        {0, 0, 0, 0},  {0, 0, 4, 1},  {0, 2147483647, 4, 1}};
  for (const Case& c : cases) {
    Table t;
    t.s.HandsDealt = c.hands_dealt;
    t.s.PlayerBetSum = c.bet_sum;
    t.s.CurrentBet = c.current_bet;
    t.game.RecordPlayerRaise();
    EXPECT_EQ(t.s.PlayerAggressive, c.aggressive) << c.hands_dealt << " " << c.bet_sum;
  }
  // The cases above check only the flag; this one checks the stored sum, where adding 4 to the
  // largest int32 must not wrap to a negative number.
  Table t;
  t.s.PlayerBetSum = 2147483647;
  t.s.CurrentBet = 4;
  t.game.RecordPlayerRaise();
  EXPECT_EQ(t.s.PlayerBetSum, 2147483647);  // saturates
}

}  // namespace
}  // namespace flopwright
