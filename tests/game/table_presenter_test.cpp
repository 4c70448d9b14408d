// SPDX-License-Identifier: GPL-3.0-or-later
// The presenter alone: the table's labels follow from the events and the state, with no
// handler run. The goldens pin whole games; these pin the rules the presenter keeps.
#include "game/presentation/table_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/recording/recording_view.h"

namespace flopwright {
namespace {

struct Presented {
  TableState s;
  RecordingView view;
  TablePresenter presenter{s, view};

  Presented() { s.Chips.fill(100); }
  void Tell(const play::Event& e) { presenter.Tell(e); }
  const std::string& Status(Seat seat) const { return view.Text(StatusLabel(seat)); }
};

TEST(TablePresenter, AnswersToTheHumansRaiseStayOnViewOnlyAfterTheFlop) {
  struct Case {
    Street street;
    const char* freak;   // answered with a call
    const char* master;  // had called before the raise and does not answer it
  };
  for (const Case c : {Case{Street::PreFlop, "", ""}, Case{Street::Flop, "Calls", ""},
                       Case{Street::River, "Calls", ""}}) {
    Presented t;
    t.s.Street = c.street;
    t.Tell(play::SeatActed{Master, play::Move::Call, 2, 6});
    t.s.Chips[Player] = 90;
    t.s.Pot = 16;
    t.Tell(play::SeatActed{Player, play::Move::Raise, 4, 10});
    t.Tell(play::SeatActed{Freak, play::Move::Call, 4, 14});
    t.s.Folded[Geek] = 1;
    t.Tell(play::SeatActed{Geek, play::Move::Fold, 0, 14});
    t.Tell(play::AnswersEnded{Player, play::Move::Raise});
    EXPECT_EQ(t.Status(Freak), c.freak) << static_cast<int>(c.street);
    EXPECT_EQ(t.Status(Geek), "Folds") << "a fold stays on every street";
    EXPECT_EQ(t.Status(Master), c.master) << static_cast<int>(c.street);
    // The amounts are the state's at the end of the answers.
    EXPECT_EQ(t.view.Text(Label::PlayerChips), "90");
    EXPECT_EQ(t.view.Text(Label::Pot), "16");
  }
}

TEST(TablePresenter, TheShowdownIsShownFromItsEventAlone) {
  struct Case {
    std::vector<Seat> winners;
    bool no_contest;
    const char* result;
  };
  const Case cases[] = {
      {{Player, Geek}, false, "You, Geek win"},
      {{Geek}, false, "Geek wins"},
      {{}, false, ""},  // nobody still in: no winner at all
      {{Geek}, true, "Geek wins"},
  };
  for (const Case& c : cases) {
    Presented t;
    t.Tell(play::SeatActed{Geek, play::Move::Raise, 4, 10});  // yellow until the showdown
    t.s.Chips[Geek] = 123;
    play::ShowdownHeld held;
    held.no_contest = c.no_contest;
    held.in_hand[Player] = !c.no_contest;
    held.hand_name[Player] = "Pair";
    held.in_hand[Geek] = true;
    held.hand_name[Geek] = "Flush";
    for (Seat seat : c.winners) held.winner[seat] = true;
    held.winners = static_cast<int>(c.winners.size());
    t.view.ClearLog();
    t.Tell(held);
    EXPECT_EQ(t.view.Text(Label::Result), c.result);
    for (Seat seat : {Player, Freak, Geek}) {
      const bool won = held.winner[seat];
      EXPECT_EQ(t.view.IsYellow(StatusLabel(seat)), won) << c.result << " seat " << seat;
    }
    EXPECT_EQ(t.view.Text(ChipLabel(Geek)), "123");
    if (c.no_contest) {
      // The last seat's hand is named and the name taken off again: nothing is shown.
      for (Seat seat : {Player, Geek}) EXPECT_EQ(t.Status(seat), "");
      const auto named =
          std::find(t.view.events.begin(), t.view.events.end(), "label geekstatus=Flush");
      ASSERT_NE(named, t.view.events.end());
      EXPECT_NE(std::find(named, t.view.events.end(), "label geekstatus="), t.view.events.end());
    } else {
      EXPECT_EQ(t.Status(Player), "Pair");
      EXPECT_EQ(t.Status(Geek), "Flush");
    }
  }
}

TEST(TablePresenter, APressTakesTheYellowMarksOffAndWipesItsCardAreas) {
  struct Case {
    play::Press press;
    std::vector<DrawOp> wiped;
  };
  std::vector<DrawOp> deal = {DrawOp::ClearedArea(CardArea::Community)};
  for (Seat seat : {Freak, Geek, Master, Champ, Pinhead, Expert, Robot})
    deal.push_back(DrawOp::ClearedArea(SeatCardArea(seat)));  // the human's cards are drawn over
  const Case cases[] = {
      {play::Press::Deal, deal},
      {play::Press::CheckOrCall, {}},
      {play::Press::Raise, {}},
      {play::Press::Fold, {DrawOp::ClearedArea(CardArea::Player)}},
  };
  for (const Case& c : cases) {
    Presented t;
    t.Tell(play::SeatActed{Robot, play::Move::Raise, 2, 5});
    ASSERT_TRUE(t.view.IsYellow(Label::RobotStatus));
    t.view.ClearLog();
    t.Tell(play::ButtonPressed{c.press});
    EXPECT_FALSE(t.view.IsYellow(Label::RobotStatus)) << static_cast<int>(c.press);
    EXPECT_EQ(t.view.draws, c.wiped) << static_cast<int>(c.press);
  }
}

}  // namespace
}  // namespace flopwright
