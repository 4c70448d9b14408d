// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace flopwright {
namespace {

using testing::Table;

constexpr Card C(int32_t suit, int32_t rank) {
  return Card{suit, rank};
}

// Board Ace, King, Queen, Seven, Two of mixed suits. A seat given Jack and Ten (with Nine
// and Eight) makes the Ace-high straight, and all such seats tie; the other seats still in
// hold low cards that make nothing but Ace high.
struct River {
  std::vector<Seat> straights;  // at most four
  std::vector<Seat> weak;       // at most four
};

void SetUpRiver(Table& t, const River& r, int32_t pot) {
  t.s.Board = {C(2, 12), C(3, 11), C(1, 10), C(0, 5), C(3, 0)};
  t.s.Folded.fill(1);
  t.s.SeatsOut = 0;
  int32_t suit = 0;
  for (Seat seat : r.straights) {
    t.s.HoleCards[seat] = {C(suit, 9), C(suit, 8), C((suit + 1) % 4, 7), C((suit + 2) % 4, 6)};
    t.s.Folded[seat] = 0;
    ++suit;
  }
  // Six, Five, Four, Three: with this board they pair nothing and connect to nothing.
  int32_t k = 0;
  for (Seat seat : r.weak) {
    t.s.HoleCards[seat] = {C(k, 4), C((k + 1) % 4, 3), C((k + 2) % 4, 2), C((k + 3) % 4, 1)};
    t.s.Folded[seat] = 0;
    ++k;
  }
  for (Seat seat : kComputerSeats) t.s.SeatsOut += t.s.Folded[seat];
  for (Seat seat : kComputerSeats)
    if (t.s.Folded[seat]) t.view.SetLabelText(StatusLabel(seat), "Folds");
  t.s.Street = Streets::HandOver;
  t.s.Pot = pot;
  t.view.SetLabelText(Label::betsize, std::to_string(pot));
  t.view.ClearLog();
}

std::vector<Seat> Yellow(const Table& t) {
  std::vector<Seat> out;
  for (Seat seat : testing::kAllSeats)
    if (t.view.IsYellow(StatusLabel(seat))) out.push_back(seat);
  return out;
}

TEST(Showdown, ResultLineNamesTheWinners) {
  struct Case {
    River river;
    const char* text;
  };
  const Case cases[] = {
      {{{Player}, {Geek, Robot}}, "You win"},
      {{{Pinhead}, {Player, Freak}}, "Pinhead wins"},
      {{{Player, Geek}, {Master}}, "You , Geek win"},
      {{{Freak, Master, Robot}, {Player}}, "Freak , Master , Robot win"},
  };
  for (const Case& c : cases) {
    Table t;
    SetUpRiver(t, c.river, 90);
    t.game.Showdown();
    EXPECT_EQ(t.view.Text(Label::theresult), c.text);
    EXPECT_EQ(Yellow(t), c.river.straights) << c.text;
    for (Seat seat : c.river.straights) EXPECT_EQ(t.Status(seat), "Straight Ace High") << c.text;
    for (Seat seat : c.river.weak) EXPECT_EQ(t.Status(seat), "Ace") << c.text;
    const int32_t share = 90 / static_cast<int32_t>(c.river.straights.size());
    for (Seat seat : testing::kAllSeats) {
      const bool wins = std::find(c.river.straights.begin(), c.river.straights.end(), seat) !=
                        c.river.straights.end();
      EXPECT_EQ(t.s.Chips[seat], (seat == Expert  ? 1199
                                  : seat == Robot ? 1198
                                                  : 1200) +
                                     (wins ? share : 0))
          << c.text << " seat " << seat;
      EXPECT_EQ(t.ChipText(seat), std::to_string(t.s.Chips[seat]));
    }
    EXPECT_EQ(t.s.PotAwarded, 1);
    EXPECT_TRUE(t.Enabled(Button::btnnew));
    EXPECT_TRUE(t.HandOver());
  }
}

TEST(Showdown, SplitPotLosesTheOddChipAndLeavesThePotOnItsLabel) {
  Table t;
  SetUpRiver(t, {{Geek, Master}, {}}, 21);
  const int64_t before = t.ChipSum();
  t.game.Showdown();
  EXPECT_EQ(t.view.Text(Label::theresult), "Geek , Master win");
  EXPECT_EQ(t.ChipSum(), before + 20);
  EXPECT_EQ(t.s.Pot, 21);
  EXPECT_EQ(testing::EventIndex(t.view, "label betsize=21"), -1);
  EXPECT_EQ(t.view.Text(Label::betsize), "21");
  EXPECT_EQ(t.Status(Freak), "Folds");  // seats out of the hand keep their text
  EXPECT_EQ(t.Status(Player), "");
}

TEST(Showdown, SecondEntryInTheSameActionPaysNothing) {
  Table t;
  SetUpRiver(t, {{Champ}, {Player}}, 30);
  t.game.Showdown();
  const std::array<int32_t, kSeatCount> chips = t.s.Chips;
  const std::string result = t.view.Text(Label::theresult);
  t.game.Showdown();
  EXPECT_EQ(t.s.Chips, chips);
  EXPECT_EQ(t.view.Text(Label::theresult), result);
  EXPECT_EQ(Yellow(t), std::vector<Seat>{Champ});
}

TEST(Showdown, HumanFoldsWithSeveralSeatsLeft) {
  Table t;
  SetUpRiver(t, {{Geek}, {Freak, Robot}}, 12);
  t.s.Folded[Player] = 0;
  t.s.Street = Streets::River;
  t.game.Fold();
  EXPECT_EQ(t.view.Text(Label::theresult), "Geek wins");
  EXPECT_EQ(t.Status(Player), "you fold");
  EXPECT_FALSE(t.view.IsYellow(Label::playerstatus));
  // The cards of the seats still in are shown face up, and the whole board.
  EXPECT_EQ(testing::BoardCardDraws(t.view, 4), 2);
  int faces = 0;
  for (const DrawOp& d : t.view.draws)
    if (d.kind == DrawOp::Card && d.picture < 52 && d.y != 250) ++faces;
  EXPECT_EQ(faces, 2 * 3 * 4);  // three seats, four cards, drawn by the fold and the showdown
}

TEST(Showdown, NoContestPaysTheLastSeatWithoutShowingIt) {
  Table t;
  SetUpRiver(t, {{}, {Robot}}, 12);
  t.s.Folded[Player] = 0;
  t.s.Street = Streets::Flop;
  t.game.Fold();
  EXPECT_EQ(t.s.NoContest, 1);
  EXPECT_EQ(t.view.Text(Label::theresult), "Robot wins");
  for (Seat seat : testing::kAllSeats) EXPECT_EQ(t.Status(seat), "") << seat;
  EXPECT_EQ(Yellow(t), std::vector<Seat>{Robot});
  EXPECT_EQ(t.s.Chips[Robot], 1198 + 12);
  for (const DrawOp& d : t.view.draws)
    if (d.kind == DrawOp::Card) {
      EXPECT_EQ(d.picture, kCardBackEgypt) << "face down, no board";
    }
}

TEST(Showdown, SeatWithoutChipsCannotWin) {
  Table t;
  SetUpRiver(t, {{Champ}, {Geek}}, 12);
  t.s.Chips[Champ] = 0;  // put its last chips in: treated like a folded seat
  t.view.SetLabelText(Label::champstatus, "Calls");
  t.game.Showdown();
  EXPECT_EQ(t.Status(Champ), "Calls");
  EXPECT_EQ(t.s.Chips[Champ], 0);
  EXPECT_EQ(t.view.Text(Label::theresult), "Geek wins");
  EXPECT_EQ(t.s.Chips[Geek], 1212);
}

TEST(Showdown, NoSeatStillInMeansNoWinner) {
  // The human folds and the one computer seat left has no chips: the fixed scores of the
  // seats out of the hand must not pick a winner among them.
  Table t;
  SetUpRiver(t, {{Pinhead}, {}}, 50);
  t.s.Chips[Pinhead] = 0;
  t.s.Folded[Player] = 0;
  t.s.Street = Streets::Turn;
  const std::array<int32_t, kSeatCount> chips = t.s.Chips;
  t.game.Fold();
  EXPECT_EQ(t.view.Text(Label::theresult), "");
  EXPECT_TRUE(Yellow(t).empty());
  EXPECT_EQ(t.s.Chips, chips);
  EXPECT_EQ(t.s.PotAwarded, 0);
  EXPECT_TRUE(t.Enabled(Button::btnnew));
  EXPECT_TRUE(t.HandOver());
}

TEST(Showdown, NothingPaidAfterTheUncontestedWin) {
  Table t;
  SetUpRiver(t, {{}, {}}, 20);
  t.s.Folded[Player] = 0;
  t.s.SeatsOut = 7;
  const std::array<int32_t, kSeatCount> chips = t.s.Chips;
  t.game.Showdown();
  EXPECT_EQ(t.s.Chips, chips);
  EXPECT_EQ(t.s.PotAwarded, 0);
  EXPECT_EQ(t.view.Text(Label::theresult), "You win");
}

TEST(Showdown, GameOverAtTheTarget) {
  struct Case {
    int32_t winner_before;  // Geek's chips before the pot of 100
    int32_t folded_robot;   // Robot's chips (folded)
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {1700, 1000, {"Geek wins"}},                // 1800: exactly the target
      {1699, 1000, {}},                           // one short
      {1700, 1800, {"Geek wins", "Robot wins"}},  // a seat out of the hand counts too
  };
  for (const Case& c : cases) {
    Table t;
    SetUpRiver(t, {{Geek}, {Player}}, 100);
    t.s.Chips[Geek] = c.winner_before;
    t.s.Chips[Robot] = c.folded_robot;
    t.game.Showdown();
    EXPECT_EQ(t.view.messages, c.boxes) << c.winner_before;
    EXPECT_EQ(t.Enabled(Button::btnnew), c.boxes.empty());
  }
}

TEST(Showdown, SplitPotLiftingTwoSeatsShowsTwoBoxesOncePerAction) {
  Table t;
  SetUpRiver(t, {{Master, Freak}, {}}, 200);
  t.s.Chips[Freak] = 1700;
  t.s.Chips[Master] = 1700;
  t.game.Fold();  // the fold enters the showdown
  EXPECT_EQ(t.view.messages, (std::vector<std::string>{"Freak wins", "Master wins"}));
  // A later entry in the same action shows none and still leaves "Deal" disabled.
  t.view.ClearLog();
  t.game.Showdown();
  EXPECT_TRUE(t.view.messages.empty());
  EXPECT_FALSE(t.Enabled(Button::btnnew));
  // The next action of the human announces again.
  t.game.Fold();
  EXPECT_EQ(t.view.messages, (std::vector<std::string>{"Freak wins", "Master wins"}));
}

}  // namespace
}  // namespace flopwright
