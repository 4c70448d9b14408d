// SPDX-License-Identifier: GPL-3.0-or-later
// The human's hand as the table names it from the flop on: exactly two hole cards and three
// of the board cards shown, named as the showdown names hands, and at the river the very
// hand the showdown then shows.
#include "game/valuation/hand_hint.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "game/play/game.h"
#include "game/ports/action.h"
#include "game/valuation/hand_value_internal.h"
#include "tests/game/eval_test_cards.h"
#include "tools/recording/recording_view.h"

namespace flopwright {
namespace {

using testing::C;

// A table state is too large to copy: made on the heap.
std::unique_ptr<TableState> AtStreet(std::array<Card, 4> hole, std::array<Card, 5> board,
                                     Street street) {
  auto s = std::make_unique<TableState>();
  s->Chips.fill(100);
  s->HoleCards[Player] = hole;
  s->Board = board;
  s->Street = street;
  return s;
}

// The hands that "exactly two of the hole cards" makes differ from what the eye sees.
TEST(YourHand, NamedByExactlyTwoHoleCardsAndThreeShownBoardCards) {
  struct Case {
    const char* what;
    std::array<Card, 4> hole;
    std::array<Card, 5> board;
    Street street;
    const char* name;
  };
  const Case cases[] = {
      {"one heart in the hand makes no flush of three on the board",
       {C('A', 'h'), C('2', 'c'), C('3', 'd'), C('4', 's')},
       {C('K', 'h'), C('Q', 'h'), C('J', 'h'), C('9', 'c'), C('8', 'c')},
       Street::Flop,
       "Ace high, kickers King, Queen, Jack, Four"},
      {"trips on the board and a pocket pair: a full house",
       {C('9', 'c'), C('9', 'd'), C('2', 'h'), C('3', 's')},
       {C('K', 's'), C('K', 'd'), C('K', 'h'), C('4', 'c'), C('5', 'c')},
       Street::Flop,
       "Full house Kings over Nines"},
      {"four to a straight on the board: only a pair",
       {C('A', 'c'), C('A', 'd'), C('K', 'h'), C('Q', 's')},
       {C('5', 'h'), C('6', 'h'), C('7', 'd'), C('8', 'c'), C('2', 'c')},
       Street::Turn,
       "One pair Aces, kickers Eight, Seven, Six"},
      {"the river card is not counted before the river",
       {C('A', 'c'), C('A', 'd'), C('K', 'h'), C('Q', 's')},
       {C('5', 'h'), C('6', 'h'), C('7', 'd'), C('8', 'c'), C('A', 'h')},
       Street::Turn,
       "One pair Aces, kickers Eight, Seven, Six"},
      {"and at the river it is",
       {C('A', 'c'), C('A', 'd'), C('K', 'h'), C('Q', 's')},
       {C('5', 'h'), C('6', 'h'), C('7', 'd'), C('8', 'c'), C('A', 'h')},
       Street::River,
       "Three Aces, kickers Eight, Seven"},
      {"two pairs of hole and board",
       {C('K', 'c'), C('9', 'd'), C('2', 'h'), C('3', 's')},
       {C('K', 'h'), C('9', 'h'), C('4', 'd'), C('J', 'c'), C('5', 'c')},
       Street::Turn,
       "Two pairs Kings and Nines, kicker Jack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<YourHand> yours = YourHandNow(*AtStreet(c.hole, c.board, c.street));
    ASSERT_TRUE(yours.has_value());
    EXPECT_EQ(yours->name, c.name);
    // The places point at the five cards of the hand.
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(c.hole[static_cast<size_t>(yours->hole_place[i])], yours->hand.chosen.hole[i]);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(c.board[static_cast<size_t>(yours->board_place[i])], yours->hand.chosen.board[i]);
  }
}

TEST(YourHand, NothingBeforeTheFlopAfterAFoldOrWithoutChips) {
  const std::array<Card, 4> hole = {C('A', 'c'), C('A', 'd'), C('K', 'h'), C('Q', 's')};
  const std::array<Card, 5> board = {C('5', 'h'), C('6', 'h'), C('7', 'd'), C('8', 'c'),
                                     C('A', 'h')};
  EXPECT_FALSE(YourHandNow(*AtStreet(hole, board, Street::PreFlop)));
  const auto folded = AtStreet(hole, board, Street::River);
  folded->Folded[Player] = 1;
  EXPECT_FALSE(YourHandNow(*folded));
  const auto broke = AtStreet(hole, board, Street::Turn);
  broke->Chips[Player] = 0;
  EXPECT_FALSE(YourHandNow(*broke));
  EXPECT_TRUE(YourHandNow(*AtStreet(hole, board, Street::HandOver)));
}

// The best of every two hole and three shown board cards, tried in the test's own order.
HandRank BruteBest(const std::array<Card, 4>& hole, const std::array<Card, 5>& board, int shown) {
  HandRank best;
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      for (int x = 0; x < shown; ++x)
        for (int y = x + 1; y < shown; ++y)
          for (int z = y + 1; z < shown; ++z)
            best = std::max(best, RankFiveCards({hole[a], hole[b], board[x], board[y], board[z]}));
  return best;
}

// Heard at the showdown: the human's hand as the table shows it.
class HumanAtShowdown : public play::PlayListener {
 public:
  std::optional<play::ShownHand> shown;
  void Tell(const play::Event& event) override {
    if (const auto* held = std::get_if<play::ShowdownHeld>(&event))
      for (int i = 0; i < held->hand_count; ++i)
        if (held->hands[static_cast<size_t>(i)].seat == Player) shown = held->hands[i];
  }
};

// Random games called down: on every street the hand is the best there is, and at the
// river it is the hand the showdown shows, by cards and by name.
TEST(YourHand, IsTheBestOnEveryStreetAndTheShowdownsHandAtTheRiver) {
  RecordingView view;
  Game game(view, view);
  HumanAtShowdown heard;
  game.SetPlayListener(&heard);
  Perform(game, {Control::StartUp, 99});
  std::mt19937 random(5);
  int streets_seen = 0;
  int showdowns_seen = 0;
  for (int step = 0; step < 3000; ++step) {
    const TableState& s = game.state();
    if (const std::optional<YourHand> yours = YourHandNow(s); yours && s.Street <= Street::River) {
      ++streets_seen;
      const int shown = BoardCardsShown(s.Street, false);
      EXPECT_EQ(yours->hand.rank, BruteBest(s.HoleCards[Player], s.Board, shown));
      EXPECT_EQ(yours->hand.rank,
                RankFiveCards({yours->hand.chosen.hole[0], yours->hand.chosen.hole[1],
                               yours->hand.chosen.board[0], yours->hand.chosen.board[1],
                               yours->hand.chosen.board[2]}));
    }
    const std::optional<YourHand> before = YourHandNow(s);
    const Street street_before = s.Street;
    heard.shown.reset();
    if (game.controls().Enabled(Button::Deal)) {
      Perform(game, {Control::Deal});
    } else if (game.controls().Enabled(Button::CheckOrCall)) {
      Perform(game, {random() % 8 == 0 ? Control::Raise : Control::CheckOrCall});
    } else {
      view.answer = true;
      Perform(game, {Control::NewGame, static_cast<uint32_t>(step)});
    }
    if (heard.shown && street_before == Street::River && before) {
      ++showdowns_seen;
      EXPECT_EQ(before->hand.chosen.hole, heard.shown->best.hole);
      EXPECT_EQ(before->hand.chosen.board, heard.shown->best.board);
      EXPECT_EQ(before->name, FullHandName(heard.shown->best.value, heard.shown->best.counted));
    }
  }
  EXPECT_GT(streets_seen, 500);
  EXPECT_GT(showdowns_seen, 50);
}

}  // namespace
}  // namespace flopwright
