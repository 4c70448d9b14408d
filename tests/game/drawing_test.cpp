// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/game/play_fixture.h"

namespace flopwright {
namespace {

using testing::Table;

// Distinct, easily told apart cards: seat k holds pictures 4k .. 4k + 3, the board 40 .. 44.
void KnownCards(TableState& s) {
  for (int seat = 0; seat < kSeatCount; ++seat)
    for (int i = 0; i < 4; ++i)
      s.HoleCards[seat][i] = Card{(4 * seat + i) / 13, (4 * seat + i) % 13};
  for (int j = 0; j < 5; ++j) s.Board[j] = Card{(40 + j) / 13, (40 + j) % 13};
}

DrawOp CardAt(int x, int y, int picture) {
  return DrawOp::DrawnCard(x, y, picture);
}

// Card i of a seat, from the table of card places.
DrawOp HoleCardOp(Seat seat, int i, int picture) {
  constexpr std::array<std::array<int, 2>, kSeatCount> corner = {
      {{15, 280}, {15, 65}, {185, 65}, {350, 65}, {515, 65}, {680, 65}, {680, 275}, {515, 275}}};
  if (seat == Player) return CardAt(15 + 25 * i, 280, picture);
  return CardAt(corner[seat][0] + 13 * i, corner[seat][1] + 2 * i, picture);
}

std::vector<DrawOp> Expected(const TableState& s, bool reveal, int board_cards) {
  std::vector<DrawOp> out;
  for (int i = 0; i < 4; ++i)
    for (Seat seat : testing::kAllSeats) {
      if (s.Folded[seat] || s.Chips[seat] <= 0) continue;
      const bool up = seat == Player || reveal;
      out.push_back(HoleCardOp(seat, i, up ? 4 * seat + i : s.CardBackImage));
    }
  for (int j = 0; j < board_cards; ++j) out.push_back(CardAt(230 + 40 * j, 250, 40 + j));
  return out;
}

TEST(DrawCards, CardsShownPerStreetInCardIndexOrder) {
  struct Case {
    Street street;
    bool reveal;
    int board_cards;
  };
  for (const Case c :
       {Case{Street::PreFlop, false, 0}, Case{Street::Flop, false, 3}, Case{Street::Turn, false, 4},
        Case{Street::River, false, 5}, Case{Street::HandOver, true, 5}}) {
    Table t;
    KnownCards(t.s);
    t.s.Street = c.street;
    t.view.ClearLog();
    t.game.DrawCards();
    EXPECT_EQ(t.view.draws, Expected(t.s, c.reveal, c.board_cards)) << "street " << c.street;
    EXPECT_EQ(t.s.NoContest, 0);
  }
}

TEST(DrawCards, SeatsFoldedOrWithoutChipsAreNotDrawn) {
  Table t;
  KnownCards(t.s);
  t.s.Street = Street::HandOver;
  t.s.Folded[Geek] = 1;
  t.s.Chips[Champ] = 0;
  t.s.Chips[Robot] = -3;
  t.s.Folded[Player] = 1;
  t.s.SeatsOut = 2;
  t.s.CardBackImage = kCardBackPalmTree;
  t.view.ClearLog();
  t.game.DrawCards();
  EXPECT_EQ(t.view.draws, Expected(t.s, true, 5));
  EXPECT_EQ(t.view.draws.size(), 4u * 4u + 5u);  // Freak, Master, Pinhead, Expert and the board
}

TEST(DrawCards, NoContestKeepsTheLastSeatFaceDownAndHidesTheBoard) {
  Table t;
  KnownCards(t.s);
  t.s.Street = Street::HandOver;
  t.s.Folded = {1, 1, 1, 0, 1, 1, 1, 1};
  t.s.SeatsOut = 6;
  t.view.ClearLog();
  t.game.DrawCards();
  EXPECT_EQ(t.s.NoContest, 1);
  EXPECT_EQ(t.view.draws, Expected(t.s, false, 0));
  ASSERT_EQ(t.view.draws.size(), 4u);
  EXPECT_EQ(t.view.draws[0].picture, kCardBackEgypt);

  // Not no contest while the human is in, whatever SeatsOut says.
  t.s.Folded[Player] = 0;
  t.game.DrawCards();
  EXPECT_EQ(t.s.NoContest, 0);
}

TEST(DrawCards, NeverErases) {
  Table t;
  t.s.Folded[Freak] = 1;
  t.view.ClearLog();
  t.game.DrawCards();
  for (const DrawOp& d : t.view.draws) EXPECT_EQ(d.kind, DrawOp::Card);
}

TEST(Redraw, BackgroundFirstThenTheCards) {
  Table t;
  t.s.BackgroundChoice = 3;
  t.view.ClearLog();
  t.game.Redraw();
  ASSERT_FALSE(t.view.draws.empty());
  EXPECT_EQ(t.view.draws[0], (DrawOp::PaintedBackground(3)));
  std::vector<DrawOp> cards(t.view.draws.begin() + 1, t.view.draws.end());
  t.view.ClearLog();
  t.game.DrawCards();
  EXPECT_EQ(cards, t.view.draws);
}

// The hand is over after the human's fold, with Robot the one computer seat left.
void OnlyRobotLeftAfterTheHumansFold(Table& t) {
  t.s.Folded.fill(true);
  t.s.Folded[Robot] = false;
  t.s.SeatsOut = 6;
  t.s.Street = Street::HandOver;
}

// A paint may come inside a handler, while a modal box is open: it shows the table as it
// stands and settles nothing. Here the human has folded with one computer seat left, which
// the next step of play (not the paint) turns into a hand with no contest.
TEST(Redraw, APaintChangesNoGameState) {
  Table t;
  OnlyRobotLeftAfterTheHumansFold(t);
  t.s.NoContest = false;
  t.game.Redraw();
  EXPECT_FALSE(t.s.NoContest);
  t.game.DrawCards();
  EXPECT_TRUE(t.s.NoContest);
}

// The words a screen reader hears follow the game's state by the rules the cards are
// drawn with, not the pixels: after the human's fold with one seat left the winner's
// cards stay face down, and a back that names a card face shows nothing at all.
TEST(DescribeCardsShown, TellsWhatTheDrawingRulesShow) {
  Table t;
  OnlyRobotLeftAfterTheHumansFold(t);
  t.game.DrawCards();  // settles the hand as no contest
  std::string told = DescribeCardsShown(t.s);
  EXPECT_TRUE(told.starts_with("Your cards: none. No community cards.")) << told;
  EXPECT_NE(told.find("Robot: 4 cards face down."), std::string::npos) << told;
  EXPECT_NE(told.find("Freak: no cards."), std::string::npos) << told;

  t.s.CardBackImage = 7;  // a face, not a back
  told = DescribeCardsShown(t.s);
  EXPECT_NE(told.find("Robot: no cards."), std::string::npos) << told;
  // What is told is what is drawn: as many cards as DrawCards puts down.
  t.view.ClearLog();
  t.game.DrawCards();
  EXPECT_TRUE(t.view.draws.empty());
}

}  // namespace
}  // namespace flopwright
