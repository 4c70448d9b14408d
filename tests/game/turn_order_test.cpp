// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/game/play_fixture.h"

namespace flopwright {
namespace {

using testing::BoardCardEvent;
using testing::EventIndex;
using testing::Play;
using testing::Quiet;
using testing::StatusEvents;
using testing::Table;

constexpr std::array<const char*, kSeatCount> kNames = {"player", "freak",   "geek",   "master",
                                                        "champ",  "pinhead", "expert", "robot"};

std::string StatusEvent(Seat seat, const std::string& text) {
  return std::string(kNames[seat]) + "=" + text;
}
std::string LabelEvent(Seat seat, const std::string& text) {
  return "label " + std::string(kNames[seat]) + "status=" + text;
}

// The status events of a check with nothing pending: the human's and all seven computer
// labels blanked, then "Check" for each seat in `checks`.
std::vector<std::string> CheckRound(std::initializer_list<Seat> checks) {
  std::vector<std::string> out = {"player="};
  for (Seat seat : kComputerSeats) out.push_back(StatusEvent(seat, ""));
  for (Seat seat : checks) out.push_back(StatusEvent(seat, "Check"));
  return out;
}

int64_t Total(const Table& t) {
  return t.ChipSum() + t.s.Pot;
}

int YellowCount(const Table& t) {
  int n = 0;
  for (Seat seat : testing::kAllSeats) n += t.view.IsYellow(StatusLabel(seat)) ? 1 : 0;
  return n;
}

TEST(WorkedExample, PositionOneNobodyRaisesOrFolds) {
  const testing::Layout hands = testing::QuietHands({Freak, Geek, Master});
  const auto found = testing::Search([&](Table& t, uint64_t r) {
    t.DealAt(Robot, r, hands);
    return Quiet(Play(t, {Control::CheckOrCall, Control::CheckOrCall, Control::CheckOrCall,
                          Control::CheckOrCall}));
  });
  ASSERT_TRUE(found);
  Table t;
  t.DealAt(Robot, *found, hands);
  const int64_t total = Total(t);

  // The Call answers Robot's big-blind flag: everybody pays the small bet, and the end of
  // the click deals the flop.
  auto logs = Play(t, {Control::CheckOrCall});
  EXPECT_EQ(
      StatusEvents(logs[0]),
      (std::vector<std::string>{"player=", "freak=Calls", "geek=Calls", "master=Calls",
                                "champ=Calls", "pinhead=Calls", "expert=Calls", "robot=Calls"}));
  const std::array<int32_t, kSeatCount> after_call = {1198, 1198, 1198, 1198,
                                                      1198, 1198, 1197, 1196};
  EXPECT_EQ(t.s.Chips, after_call);
  EXPECT_EQ(t.s.Pot, 19);
  EXPECT_EQ(t.view.Text(Label::Pot), "19");
  EXPECT_EQ(t.view.Text(Label::PlayerChips), "1198");
  EXPECT_EQ(t.s.Street, Street::Flop);
  EXPECT_GE(EventIndex(logs[0], BoardCardEvent(t.s, 2)), 0);
  EXPECT_EQ(EventIndex(logs[0], BoardCardEvent(t.s, 3)), -1);
  EXPECT_FALSE(t.AnyRaiser());
  EXPECT_TRUE(t.Enabled(Button::Raise));
  EXPECT_EQ(t.Caption(Button::CheckOrCall), "Check");

  // Flop and turn: Freak to Expert check, Robot's turn deals the next card, then Robot checks.
  for (Street street : {Street::Flop, Street::Turn}) {
    logs = Play(t, {Control::CheckOrCall});
    EXPECT_EQ(StatusEvents(logs[0]),
              CheckRound({Freak, Geek, Master, Champ, Pinhead, Expert, Robot}))
        << "street " << street;
    const int expert = EventIndex(logs[0], LabelEvent(Expert, "Check"));
    const int card = EventIndex(logs[0], BoardCardEvent(t.s, street == Street::Flop ? 3 : 4));
    const int robot = EventIndex(logs[0], LabelEvent(Robot, "Check"));
    EXPECT_LT(expert, card);
    EXPECT_LT(card, robot);
    EXPECT_EQ(t.s.Street, NextStreet(street));
    EXPECT_EQ(t.s.Chips, after_call) << "checks cost nothing";
    EXPECT_FALSE(t.HandOver());
  }

  // River: Robot's turn reaches the showdown, and the end of the click enters it again
  // without paying twice.
  logs = Play(t, {Control::CheckOrCall});
  const std::vector<std::string> statuses = StatusEvents(logs[0]);
  const std::vector<std::string> round = CheckRound({Freak, Geek, Master, Champ, Pinhead, Expert});
  ASSERT_GE(statuses.size(), round.size());
  EXPECT_EQ(std::vector<std::string>(statuses.begin(), statuses.begin() + round.size()), round);
  EXPECT_EQ(EventIndex(logs[0], LabelEvent(Robot, "Check")), -1);
  EXPECT_EQ(t.s.Street, Street::HandOver);
  EXPECT_EQ(testing::BoardCardDraws(t.view, 4), 3);  // the advance and two showdowns
  EXPECT_TRUE(t.HandOver());
  EXPECT_TRUE(t.Enabled(Button::Deal));
  EXPECT_EQ(t.s.PotAwarded, 1);
  const int winners = YellowCount(t);
  ASSERT_GE(winners, 1);
  EXPECT_EQ(Total(t), total + (19 / winners) * winners);
  EXPECT_EQ(t.s.Pot, 19);
  EXPECT_EQ(t.view.Text(Label::Pot), "19");
}

TEST(WorkedExample, PositionFiveLeadSeatDealsEveryStreet) {
  const testing::Layout hands = testing::QuietHands({Freak, Geek, Master});
  const auto found = testing::Search([&](Table& t, uint64_t r) {
    t.DealAt(Master, r, hands);
    if (testing::LogShows(t.view, "Raises") || testing::LogShows(t.view, "Folds")) return false;
    return Quiet(Play(t, {Control::CheckOrCall, Control::CheckOrCall, Control::CheckOrCall,
                          Control::CheckOrCall}));
  });
  ASSERT_TRUE(found);
  Table t;
  t.DealAt(Master, *found, hands);
  EXPECT_EQ(
      StatusEvents(t.view.events),
      (std::vector<std::string>{"player=", "freak=", "geek=", "master=", "champ=", "pinhead=",
                                "expert=", "robot=", "geek=small blind", "master=big blind",
                                "champ=Calls", "pinhead=Calls", "expert=Calls", "robot=Calls"}));
  EXPECT_EQ(t.s.Pot, 11);

  // The Call answers Master's flag: Freak, Geek and Master pay, Master a second time.
  auto logs = Play(t, {Control::CheckOrCall});
  EXPECT_EQ(StatusEvents(logs[0]),
            (std::vector<std::string>{"player=", "freak=Calls", "geek=Calls", "master=Calls"}));
  const std::array<int32_t, kSeatCount> after_call = {1198, 1198, 1197, 1196,
                                                      1198, 1198, 1198, 1198};
  EXPECT_EQ(t.s.Chips, after_call);
  EXPECT_EQ(t.s.Pot, 19);
  EXPECT_EQ(t.s.Street, Street::Flop);

  for (Street street : {Street::Flop, Street::Turn}) {
    logs = Play(t, {Control::CheckOrCall});
    EXPECT_EQ(StatusEvents(logs[0]),
              CheckRound({Freak, Geek, Master, Champ, Pinhead, Expert, Robot}));
    // Only Freak and Geek act on this street; Master's turn deals the next card first.
    const int card = EventIndex(logs[0], BoardCardEvent(t.s, street == Street::Flop ? 3 : 4));
    EXPECT_LT(EventIndex(logs[0], LabelEvent(Geek, "Check")), card);
    EXPECT_LT(card, EventIndex(logs[0], LabelEvent(Master, "Check")));
    EXPECT_EQ(t.s.Street, NextStreet(street));
  }

  logs = Play(t, {Control::CheckOrCall});
  const std::vector<std::string> statuses = StatusEvents(logs[0]);
  const std::vector<std::string> round = CheckRound({Freak, Geek});
  ASSERT_GE(statuses.size(), round.size());
  EXPECT_EQ(std::vector<std::string>(statuses.begin(), statuses.begin() + round.size()), round);
  for (Seat seat : {Master, Champ, Pinhead, Expert, Robot})
    EXPECT_EQ(EventIndex(logs[0], LabelEvent(seat, "Check")), -1) << seat;
  EXPECT_EQ(t.s.Street, Street::HandOver);
  EXPECT_TRUE(t.HandOver());
}

TEST(WorkedExample, PositionEightTheHumanLeads) {
  const testing::Layout hands = testing::QuietHands({Freak, Geek, Master});
  const auto found = testing::Search([&](Table& t, uint64_t r) {
    t.DealAt(Player, r, hands);
    if (testing::LogShows(t.view, "Raises") || testing::LogShows(t.view, "Folds")) return false;
    return Quiet(Play(
        t, {Control::CheckOrCall, Control::CheckOrCall, Control::Raise, Control::CheckOrCall}));
  });
  ASSERT_TRUE(found);
  Table t;
  t.DealAt(Player, *found, hands);
  EXPECT_EQ(t.s.Chips[Player], 1198);
  EXPECT_EQ(t.s.Chips[Robot], 1197);  // small blind, then the answer
  EXPECT_EQ(t.s.Pot, 3 + 7 * 2);

  // The first "Call" is a check: Freak to Robot take their pre-flop turns, then the flop.
  auto logs = Play(t, {Control::CheckOrCall});
  EXPECT_EQ(StatusEvents(logs[0]), CheckRound({}));
  EXPECT_EQ(t.s.Chips[Player], 1198);
  EXPECT_EQ(t.s.Street, Street::Flop);

  // A check on the flop: everybody checks on the flop, then the turn is dealt.
  logs = Play(t, {Control::CheckOrCall});
  EXPECT_EQ(StatusEvents(logs[0]),
            CheckRound({Freak, Geek, Master, Champ, Pinhead, Expert, Robot}));
  EXPECT_LT(EventIndex(logs[0], LabelEvent(Robot, "Check")),
            EventIndex(logs[0], BoardCardEvent(t.s, 3)));
  EXPECT_EQ(t.s.Street, Street::Turn);

  // A raise on the turn: all answer, the river is dealt at once, and Freak to Robot then
  // take their turns on the river.
  const int64_t total = Total(t);
  logs = Play(t, {Control::Raise});
  std::vector<std::string> expected = {"player="};
  for (Seat seat : kComputerSeats) expected.push_back(StatusEvent(seat, ""));
  for (Seat seat : kComputerSeats) expected.push_back(StatusEvent(seat, "Calls"));
  for (Seat seat : kComputerSeats) expected.push_back(StatusEvent(seat, "Check"));
  EXPECT_EQ(StatusEvents(logs[0]), expected);
  const int river = EventIndex(logs[0], BoardCardEvent(t.s, 4));
  EXPECT_LT(EventIndex(logs[0], LabelEvent(Robot, "Calls")), river);
  EXPECT_LT(river, EventIndex(logs[0], LabelEvent(Freak, "Check")));
  EXPECT_EQ(t.s.Street, Street::River);
  EXPECT_EQ(t.s.Chips[Player], 1198 - 4);
  EXPECT_EQ(t.s.Pot, 17 + 8 * 4);
  EXPECT_EQ(Total(t), total);

  // The river check deals street 5 at the human's lead: one showdown.
  logs = Play(t, {Control::CheckOrCall});
  EXPECT_EQ(t.s.Street, Street::HandOver);
  EXPECT_TRUE(t.HandOver());
  EXPECT_EQ(testing::BoardCardDraws(t.view, 4), 2);  // the advance and the showdown
}

TEST(WorkedExample, PositionEightPreFlopRaiseDealsTheFlopAtOnce) {
  const testing::Layout hands = testing::QuietHands({Freak, Geek, Master});
  const auto found = testing::Search([&](Table& t, uint64_t r) {
    t.DealAt(Player, r, hands);
    if (testing::LogShows(t.view, "Raises") || testing::LogShows(t.view, "Folds")) return false;
    return Quiet(Play(t, {Control::Raise}));
  });
  ASSERT_TRUE(found);
  Table t;
  t.DealAt(Player, *found, hands);
  const auto logs = Play(t, {Control::Raise});
  EXPECT_EQ(
      StatusEvents(logs[0]),
      (std::vector<std::string>{"player=", "freak=", "geek=", "master=", "champ=", "pinhead=",
                                "expert=", "robot=", "freak=Check", "geek=Check", "master=Check",
                                "champ=Check", "pinhead=Check", "expert=Check", "robot=Check"}));
  EXPECT_LT(EventIndex(logs[0], BoardCardEvent(t.s, 2)),
            EventIndex(logs[0], LabelEvent(Freak, "Check")));
  EXPECT_EQ(t.s.Street, Street::Flop);
  EXPECT_EQ(t.s.Chips[Player], 1198 - 4);
}

TEST(WorkedExample, FlopRaiseByGeek) {
  // Only Geek holds a hand that may raise.
  const testing::Layout hands = testing::QuietHands({Geek});
  const auto found = testing::Search([&](Table& t, uint64_t r) {
    t.DealAt(Robot, r, hands);
    if (!Quiet(Play(t, {Control::CheckOrCall}))) return false;
    // Robot, the lead seat, must still be in: its fold would pass the lead to the human.
    return EventIndex(Play(t, {Control::CheckOrCall})[0], LabelEvent(Geek, "Raises")) >= 0 &&
           !t.s.Folded[Robot];
  });
  ASSERT_TRUE(found);
  Table t;
  t.DealAt(Robot, *found, hands);
  Play(t, {Control::CheckOrCall});
  const std::array<int32_t, kSeatCount> before = t.s.Chips;

  auto logs = Play(t, {Control::CheckOrCall});
  std::vector<std::string> expected = {"player="};
  for (Seat seat : kComputerSeats) expected.push_back(StatusEvent(seat, ""));
  expected.push_back("freak=Check");
  expected.push_back("geek=Raises");
  for (Seat seat : {Master, Champ, Pinhead, Expert, Robot})
    expected.push_back(StatusEvent(seat, t.s.Folded[seat] ? "Folds" : "Calls"));
  expected.push_back("freak=");
  EXPECT_EQ(StatusEvents(logs[0]), expected);
  EXPECT_TRUE(t.view.IsYellow(Label::GeekStatus));
  EXPECT_FALSE(t.Enabled(Button::Raise));
  EXPECT_TRUE(t.Enabled(Button::CheckOrCall));
  EXPECT_EQ(t.Caption(Button::CheckOrCall), "Call");
  const std::array<bool, kSeatCount> only_geek = {0, 0, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(t.s.Raiser, only_geek);
  EXPECT_EQ(t.s.Street, Street::Flop);  // Robot, the lead seat, has not had its turn
  EXPECT_EQ(t.s.Chips[Geek], before[Geek] - 2);
  for (Seat seat : {Master, Champ, Pinhead, Expert, Robot})
    EXPECT_EQ(t.s.Chips[seat], before[seat] - (t.s.Folded[seat] ? 0 : 2)) << seat;

  // The human's Call: the human pays, Freak answers, the live labels are blanked, and
  // Master to Robot take their own turns again; Robot's deals the turn card first.
  const std::array<bool, kSeatCount> folded = t.s.Folded;
  logs = Play(t, {Control::CheckOrCall});
  EXPECT_EQ(t.s.Chips[Player], before[Player] - 2);
  expected = {"player=", StatusEvent(Freak, t.s.Folded[Freak] ? "Folds" : "Calls")};
  for (Seat seat : kComputerSeats)
    if (!t.s.Folded[seat]) expected.push_back(StatusEvent(seat, ""));
  for (Seat seat : {Master, Champ, Pinhead, Expert, Robot})
    if (!folded[seat]) expected.push_back(StatusEvent(seat, "Check"));
  EXPECT_EQ(StatusEvents(logs[0]), expected);
  EXPECT_EQ(t.s.Street, Street::Turn);
  EXPECT_GE(EventIndex(logs[0], BoardCardEvent(t.s, 3)), 0);
  EXPECT_TRUE(t.Enabled(Button::Raise));
  EXPECT_FALSE(t.AnyRaiser());
}

TEST(WorkedExample, LeadSeatFoldingPassesTheLeadOn) {
  // Robot holds the lead and folds to the human's flop raise: the lead passes to the human
  // and the turn is dealt right after the answers.
  const testing::Layout hands = testing::QuietHands({Freak, Geek, Master});
  const auto found = testing::Search([&](Table& t, uint64_t r) {
    t.DealAt(Robot, r, hands);
    if (!Quiet(Play(t, {Control::CheckOrCall}))) return false;
    return EventIndex(Play(t, {Control::Raise})[0], LabelEvent(Robot, "Folds")) >= 0;
  });
  ASSERT_TRUE(found);
  Table t;
  t.DealAt(Robot, *found, hands);
  Play(t, {Control::CheckOrCall});
  const auto logs = Play(t, {Control::Raise});
  EXPECT_EQ(t.s.LeadSeat, Player);
  EXPECT_EQ(t.s.Street, Street::Turn);
  const int fold = EventIndex(logs[0], LabelEvent(Robot, "Folds"));
  const int turn = EventIndex(logs[0], BoardCardEvent(t.s, 3));
  EXPECT_LT(fold, turn);
  // No seat takes a turn on the flop after the answers.
  for (Seat seat : kComputerSeats)
    for (const char* text : {"Check", "Raises"}) {
      const int at = EventIndex(logs[0], LabelEvent(seat, text));
      if (at >= 0) {
        EXPECT_GT(at, turn) << seat;
      }
    }
}

TEST(WorkedExample, PreFlopRaiseStillPendingAtTheFlop) {
  // Position 8: in the pass of the human's pre-flop check a seat from Pinhead on raises;
  // the flop comes with that raise pending, and the Call follows the later-street table.
  const testing::Layout hands = testing::QuietHands({Pinhead, Expert, Robot});
  const auto found = testing::Search([&](Table& t, uint64_t r) {
    t.DealAt(Player, r, hands);
    if (!t.Enabled(Button::Raise) || testing::LogShows(t.view, "Folds")) return false;
    const auto logs = Play(t, {Control::CheckOrCall});
    if (testing::LogShows(logs[0], "Folds")) return false;
    return t.s.Raiser[Pinhead] || t.s.Raiser[Expert] || t.s.Raiser[Robot];
  });
  ASSERT_TRUE(found);
  Table t;
  t.DealAt(Player, *found, hands);
  Play(t, {Control::CheckOrCall});
  Seat raiser = Pinhead;
  for (Seat seat : {Pinhead, Expert, Robot})
    if (t.s.Raiser[seat]) raiser = seat;
  EXPECT_EQ(t.s.Street, Street::Flop);
  EXPECT_EQ(t.Caption(Button::CheckOrCall), "Call");
  EXPECT_FALSE(t.Enabled(Button::Raise));
  EXPECT_EQ(t.s.CurrentBet, 2);

  t.game.ChangeLimits(3);  // the call pays the pending bet, not the new small bet
  const int32_t chips = t.s.Chips[Player];
  const auto logs = Play(t, {Control::CheckOrCall});
  EXPECT_EQ(t.s.Chips[Player], chips - 2);
  std::vector<std::string> answers;
  for (const std::string& e : StatusEvents(logs[0]))
    if (e.find("=Calls") != std::string::npos || e.find("=Folds") != std::string::npos)
      answers.push_back(e.substr(0, e.find('=')));
  std::vector<std::string> expected = {"freak", "geek", "champ", "master"};
  if (raiser >= Expert) expected.push_back("pinhead");
  if (raiser == Robot) expected.push_back("expert");
  ASSERT_GE(answers.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(answers.begin(), answers.begin() + expected.size()), expected);
}

TEST(PlayerCallsRaise, RaiserFromTheDealAnswersItsOwnRaiseAndPaysAgain) {
  const testing::Layout hands = testing::QuietHands({Champ, Freak, Geek});
  const auto found = testing::Search([&](Table& t, uint64_t r) {
    t.DealAt(Master, r, hands);
    return t.s.Raiser[Champ] != 0;
  });
  ASSERT_TRUE(found);
  Table t;
  t.DealAt(Master, *found, hands);
  EXPECT_EQ(t.Caption(Button::CheckOrCall), "Call");
  EXPECT_FALSE(t.Enabled(Button::Raise));
  const int32_t champ = t.s.Chips[Champ];
  const auto logs = Play(t, {Control::CheckOrCall});
  const int answer = EventIndex(logs[0], LabelEvent(Champ, "Calls"));
  const int folds = EventIndex(logs[0], LabelEvent(Champ, "Folds"));
  ASSERT_TRUE(answer >= 0 || folds >= 0);
  if (answer >= 0) {
    EXPECT_EQ(logs[0][answer + 1], "label lblccash=" + std::to_string(champ - 2));
  }
  EXPECT_EQ(t.s.Street, Street::Flop);
}

TEST(PlayerCallsRaise, AnswersThatPutTheLastSeatOutPayTheHumanOnce) {
  Table t;
  for (Seat seat : kComputerSeats) t.s.Chips[seat] = 1;  // none can pay the small bet
  t.view.ClearLog();
  t.game.CheckOrCall();
  EXPECT_EQ(t.s.SeatsOut, 7);
  EXPECT_EQ(t.s.Chips[Player], 1200 - 2 + 5);
  EXPECT_EQ(t.view.Text(Label::PlayerChips), "1203");
  EXPECT_EQ(t.view.Text(Label::Result), "you win    ");
  EXPECT_TRUE(t.Enabled(Button::Deal));
  EXPECT_TRUE(t.HandOver());
  EXPECT_EQ(t.s.LeadSeat, Player);
  EXPECT_EQ(t.s.Street, Street::Flop);  // the advance still due shows the flop
  EXPECT_EQ(t.s.PotAwarded, 0);
  EXPECT_EQ(t.s.Pot, 5);
}

// The generator state after `steps` more draws from `state`.
uint64_t Advanced(uint64_t state, int steps) {
  TableState probe;
  probe.RandomState = state;
  for (int i = 0; i < steps; ++i) NextRandom(probe);
  return probe.RandomState;
}

TEST(Decisions, EachDrawsExactlyItsOwnNumbers) {
  Table t;
  t.s.Street = Street::Flop;
  t.s.Raiser = {};
  for (Seat seat : {Geek, Master, Champ, Pinhead, Expert, Robot}) t.s.Folded[seat] = 1;
  uint64_t before = t.s.RandomState;
  t.game.ComputerTurn(Freak);  // a live seat: one decision, nobody left to answer a raise
  EXPECT_EQ(t.s.RandomState, Advanced(before, 1));
  before = t.s.RandomState;
  t.game.ComputerTurn(Geek);  // a folded seat decides nothing
  EXPECT_EQ(t.s.RandomState, before);
  t.s.CurrentBet = 2;
  t.game.OpponentActs(Freak);  // the stay decision and the look at the human's cards
  EXPECT_EQ(t.s.RandomState, Advanced(before, 2));
}

TEST(ComputerTurn, LeadSeatWithoutChipsStillDealsTheNextStreet) {
  Table t;
  t.s.Street = Street::Flop;
  t.s.Raiser = {};
  t.s.Raiser[Robot] = 1;
  t.s.Chips[Robot] = 0;
  t.view.ClearLog();
  t.game.ComputerTurn(Robot);
  EXPECT_EQ(t.s.Street, Street::Turn);
  EXPECT_EQ(testing::BoardCardDraws(t.view, 3), 1);
  EXPECT_EQ(t.s.Raiser[Robot], 0);
  EXPECT_EQ(StatusEvents(t.view.events), std::vector<std::string>{});
}

}  // namespace
}  // namespace flopwright

namespace flopwright {
namespace {

TEST(WorkedExample, CallOfARaiseAfterTheLeadSeatStaysOnTheStreet) {
  // Position 5, Master leads. Champ raises on the turn, after Master's turn dealt it: the
  // pass after Champ never reaches Master, so the human's Call leaves the street as it is
  // and the human acts again; the next check's pass from Freak reaches Master and deals on.
  const testing::Layout hands = testing::QuietHands({Champ, Freak, Geek});
  const auto found = testing::Search([&](Table& t, uint64_t r) {
    t.DealAt(Master, r, hands);
    if (testing::LogShows(t.view, "Raises") || !Quiet(Play(t, {Control::CheckOrCall})))
      return false;
    const auto logs = Play(t, {Control::CheckOrCall});
    if (t.s.Street != Street::Turn || !t.s.Raiser[Champ] || testing::LogShows(logs[0], "Folds"))
      return false;
    // Nobody raises again, and nobody folds to Champ's raise, while the human calls and
    // checks once more.
    const auto later = Play(t, {Control::CheckOrCall, Control::CheckOrCall});
    return Quiet({later[0]}) && !testing::LogShows(later[1], "Raises");
  });
  ASSERT_TRUE(found);
  Table t;
  t.DealAt(Master, *found, hands);
  Play(t, {Control::CheckOrCall});
  const int32_t champ = t.s.Chips[Champ];
  Play(t, {Control::CheckOrCall});
  ASSERT_EQ(t.s.Street, Street::Turn);
  // From the turn on a computer seat raises by the big bet (before it, the small bet).
  EXPECT_EQ(t.s.Chips[Champ], champ - t.s.BigBet);

  auto logs = Play(t, {Control::CheckOrCall});
  EXPECT_EQ(t.s.Street, Street::Turn);
  EXPECT_EQ(testing::BoardCardDraws(t.view, 4), 0);
  EXPECT_FALSE(t.AnyRaiser());
  EXPECT_EQ(t.Caption(Button::CheckOrCall), "Check");
  EXPECT_TRUE(t.Enabled(Button::Raise));

  logs = Play(t, {Control::CheckOrCall});
  const int geek = EventIndex(logs[0], LabelEvent(Geek, "Check"));
  const int river = EventIndex(logs[0], BoardCardEvent(t.s, 4));
  const int master = EventIndex(logs[0], LabelEvent(Master, "Check"));
  EXPECT_LT(geek, river);
  EXPECT_LT(river, master) << "Master's turn deals the river first";
  EXPECT_EQ(t.s.Street, Street::River);
}

}  // namespace
}  // namespace flopwright

namespace flopwright {
namespace {

// Every row of the call answers after the flop, Champ's turn before Master's included: the
// seats that answer the human's call of each raiser's raise, in order. Answers that follow
// come from the turns after the raiser, so never from the raiser or a seat before it.
TEST(PlayerCallsRaise, AfterTheFlopEachRaisersCallIsAnsweredInItsOwnOrder) {
  const struct {
    Seat raiser;
    std::vector<std::string> answers;
  } rows[] = {
      {Freak, {}},
      {Geek, {"freak"}},
      {Master, {"freak", "geek"}},
      {Champ, {"freak", "geek", "master"}},
      {Pinhead, {"freak", "geek", "champ", "master"}},
      {Expert, {"freak", "geek", "champ", "master", "pinhead"}},
      {Robot, {"freak", "geek", "champ", "master", "pinhead", "expert"}},
  };
  for (const auto& row : rows) {
    Table t;
    t.s.Street = Street::Flop;
    t.s.Raiser = {};
    t.s.Raiser[row.raiser] = 1;
    t.s.CurrentBet = 2;
    t.view.ClearLog();
    t.game.PlayerCallsRaise();
    std::vector<Seat> answered;
    for (const std::string& e : StatusEvents(t.view.events)) {
      if (e.find("=Calls") == std::string::npos && e.find("=Folds") == std::string::npos) continue;
      const std::string name = e.substr(0, e.find('='));
      for (Seat seat : kComputerSeats)
        if (name == kNames[seat]) answered.push_back(seat);
    }
    const std::size_t n = row.answers.size();
    ASSERT_GE(answered.size(), n) << kNames[row.raiser];
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_EQ(kNames[answered[i]], row.answers[i]) << kNames[row.raiser] << " answer " << i;
    if (answered.size() > n) {
      EXPECT_GT(answered[n], row.raiser) << kNames[row.raiser];
    }
  }
}

}  // namespace
}  // namespace flopwright
