// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/history/history_text.h"
#include "game/state/deck.h"
#include "tests/game/eval_test_cards.h"
#include "tests/game/play_fixture.h"
#include "tests/soak/reference_hand.h"

namespace flopwright {
namespace {

using testing::Table;

using testing::C;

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
  t.s.Street = Street::HandOver;
  t.s.Pot = pot;
  t.view.SetLabelText(Label::Pot, std::to_string(pot));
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
      {{{Player, Geek}, {Master}}, "You, Geek win"},
      {{{Freak, Master, Robot}, {Player}}, "Freak, Master, Robot win"},
  };
  for (const Case& c : cases) {
    Table t;
    SetUpRiver(t, c.river, 90);
    t.game.Showdown();
    EXPECT_EQ(t.view.Text(Label::Result), c.text);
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
    EXPECT_TRUE(t.Enabled(Button::Deal));
    EXPECT_TRUE(t.HandOver());
  }
}

// Seats still in with the cards they hold; every other seat has folded.
struct Hands {
  std::array<std::string_view, 5> board;
  std::vector<std::pair<Seat, std::array<std::string_view, 4>>> seats;
};

void SetUpShowdown(Table& t, const Hands& hands, int32_t pot, Seat big_blind) {
  t.s.Board = testing::Cards(hands.board);
  t.s.Folded.fill(1);
  for (const auto& [seat, hole] : hands.seats) {
    t.s.HoleCards[seat] = testing::Cards(hole);
    t.s.Folded[seat] = 0;
  }
  t.s.SeatsOut = 0;
  for (Seat seat : kComputerSeats) t.s.SeatsOut += t.s.Folded[seat];
  t.s.BigBlindSeat = big_blind;
  t.s.Street = Street::HandOver;
  t.s.Pot = pot;
  t.view.SetLabelText(Label::Pot, std::to_string(pot));
  t.view.ClearLog();
}

TEST(Showdown, PaysTheBestHandByTheStandardOrder) {
  struct Case {
    const char* what;
    Hands hands;
    std::vector<Seat> winners;
    std::vector<std::pair<Seat, const char*>> names;
  };
  const Case cases[] = {
      // The valuation's weights made these equal and split the pot.
      {"two pair: Kings and Tens beat Kings and Nines with an Ace",
       {{"Kc", "Kd", "9s", "4h", "2c"},
        {{Freak, {"Tc", "Th", "5d", "7s"}}, {Geek, {"Ah", "9h", "3d", "8c"}}}},
       {Freak},
       {{Freak, "Two pairs Kings"}, {Geek, "Two pairs Kings"}}},
      // The valuation added the four lower cards: Ten and Nine outweighed Jack and Three.
      {"flush: decided by its fourth card",
       {{"Ah", "Kh", "Qh", "4h", "2c"},
        {{Freak, {"Jh", "3h", "5c", "6d"}}, {Geek, {"Th", "9h", "7c", "8d"}}}},
       {Freak},
       {{Freak, "Flush Ace High"}, {Geek, "Flush Ace High"}}},
      // The valuation let the Ace kicker outweigh the lower pair.
      {"two pair: the lower pair before a higher kicker",
       {{"Kc", "Kd", "Qs", "Js", "5c"},
        {{Freak, {"Qh", "2d", "3c", "2s"}}, {Geek, {"Jh", "Ah", "4d", "6c"}}}},
       {Freak},
       {{Freak, "Two pairs Kings"}, {Geek, "Two pairs Kings"}}},
      {"the wheel is the lowest straight",
       {{"3c", "4d", "5h", "Ks", "9c"},
        {{Freak, {"Ah", "2s", "Qd", "Jc"}}, {Geek, {"2d", "6h", "Tc", "8s"}}}},
       {Geek},
       {{Freak, "Straight Five High"}, {Geek, "Straight Six High"}}},
      {"four hole hearts make no flush with two on the board",
       {{"Kh", "7h", "2c", "9d", "4s"},
        {{Player, {"Ah", "Qh", "Jh", "Th"}}, {Geek, {"9s", "3c", "5d", "6d"}}}},
       {Geek},
       {{Player, "Ace"}, {Geek, "One pair Nines"}}},
      {"a straight flush by its top card",
       {{"9h", "8h", "7h", "2c", "Ks"},
        {{Freak, {"Jh", "Th", "Ac", "Ad"}}, {Geek, {"6h", "5h", "6s", "5s"}}}},
       {Freak},
       {{Freak, "Straight flush"}, {Geek, "Straight flush"}}},
  };
  for (const Case& c : cases) {
    Table t;
    SetUpShowdown(t, c.hands, 40, Robot);
    const std::array<int32_t, kSeatCount> before = t.s.Chips;
    t.game.Showdown();
    EXPECT_EQ(Yellow(t), c.winners) << c.what;
    for (const auto& [seat, name] : c.names) EXPECT_EQ(t.Status(seat), name) << c.what;
    for (Seat seat : testing::kAllSeats) {
      const bool wins = std::find(c.winners.begin(), c.winners.end(), seat) != c.winners.end();
      EXPECT_EQ(t.s.Chips[seat] - before[seat], wins ? 40 : 0) << c.what << " seat " << seat;
    }
  }
}

TEST(Showdown, ASplitGivesTheOddChipsToTheWinnersNearestAfterTheButton) {
  // Every seat in plays the Ace-high straight with the Ten and Nine it holds.
  const std::array<std::string_view, 5> board = {"Ac", "Kd", "Qh", "Js", "2c"};
  const std::array<std::string_view, 4> straight = {"Tc", "9d", "3h", "4s"};
  const std::array<std::string_view, 4> also = {"Td", "9h", "3s", "4c"};
  const std::array<std::string_view, 4> third = {"Th", "9s", "3c", "4d"};
  struct Case {
    const char* what;
    Hands hands;
    int32_t pot;
    Seat big_blind;  // the small blind sits one seat before it
    std::vector<std::pair<Seat, int32_t>> paid;
    const char* result;
    const char* told;
  };
  const Case cases[] = {
      {"three ways, two odd chips, the small blind Master",
       {board, {{Freak, straight}, {Master, also}, {Robot, third}}},
       26,
       Champ,
       {{Freak, 8}, {Master, 9}, {Robot, 9}},
       "Freak, Master, Robot win",
       "  The pot of 26 is split 3 ways; the 2 odd chips go to Master and Robot"},
      {"the human and Geek, the small blind Champ: round the table to the human",
       {board, {{Player, straight}, {Geek, also}}},
       25,
       Pinhead,
       {{Player, 13}, {Geek, 12}},
       "You, Geek win",
       "  The pot of 25 is split 2 ways; the odd chip goes to you"},
      {"the small blind itself wins",
       {board, {{Player, straight}, {Geek, also}}},
       25,
       Master,
       {{Player, 12}, {Geek, 13}},
       "You, Geek win",
       "  The pot of 25 is split 2 ways; the odd chip goes to Geek"},
  };
  for (const Case& c : cases) {
    Table t;
    play::HistoryText history;
    t.game.SetPlayListener(&history);
    SetUpShowdown(t, c.hands, c.pot, c.big_blind);
    const std::array<int32_t, kSeatCount> before = t.s.Chips;
    const int64_t sum = t.ChipSum() + c.pot;
    t.game.Showdown();
    EXPECT_EQ(t.view.Text(Label::Result), c.result) << c.what;
    for (const auto& [seat, paid] : c.paid)
      EXPECT_EQ(t.s.Chips[seat] - before[seat], paid) << c.what << " seat " << seat;
    EXPECT_EQ(t.ChipSum(), sum) << c.what << ": no chip is lost";
    EXPECT_EQ(t.s.Pot, c.pot) << "the pot stays on its label";
    EXPECT_EQ(t.view.Text(Label::Pot), std::to_string(c.pot));
    ASSERT_FALSE(history.lines().empty());
    EXPECT_EQ(history.lines().back().text, c.told) << c.what;
    t.game.SetPlayListener(nullptr);
  }
}

// Random showdowns against the brute-force judge: the whole pot goes to the seats still in
// whose hands no other seat still in beats.
TEST(Showdown, RandomShowdownsPayThePotToTheBestHands) {
  Table t;
  uint64_t rng = 0x5eed;
  const auto next = [&rng] {
    rng = rng * 6364136223846793005u + 1442695040888963407u;
    return static_cast<uint32_t>(rng >> 33);
  };
  int splits = 0;
  for (int round = 0; round < 3000; ++round) {
    SeedRandom(t.s, next());
    ShuffleAndDeal(t.s);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      t.s.Chips[seat] = static_cast<int32_t>(next() % 50);  // some seats hold none
      t.s.Folded[seat] = next() % 3 == 0 ? 1 : 0;
    }
    t.s.Folded[Player] = 0;
    t.s.SeatsOut = 0;
    t.s.PotAwarded = 0;
    t.s.BigBlindSeat = static_cast<Seat>(next() % kSeatCount);
    t.s.Street = Street::HandOver;
    t.s.Pot = static_cast<int32_t>(next() % 200);
    const std::array<int32_t, kSeatCount> before = t.s.Chips;
    std::array<bool, kSeatCount> in{};
    for (int seat = 0; seat < kSeatCount; ++seat)
      in[seat] = t.s.Folded[seat] == 0 && t.s.Chips[seat] > 0;
    t.view.ClearLog();
    t.game.Showdown();

    std::array<reference::Description, kSeatCount> hand{};
    reference::Description best;
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (in[seat])
        best = std::max(best, hand[seat] = reference::BestOmaha(t.s.HoleCards[seat], t.s.Board));
    int64_t paid = 0;
    int winners = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const int32_t gain = t.s.Chips[seat] - before[seat];
      paid += gain;
      const bool wins = in[seat] && hand[seat] == best;
      winners += wins ? 1 : 0;
      EXPECT_EQ(t.view.IsYellow(StatusLabel(static_cast<Seat>(seat))), wins) << round;
      if (!wins) {
        EXPECT_EQ(gain, 0) << round << " seat " << seat;
      }
    }
    const bool anyone_in = std::find(in.begin(), in.end(), true) != in.end();
    EXPECT_EQ(paid, anyone_in ? t.s.Pot : 0) << round;
    if (winners > 1) ++splits;
  }
  EXPECT_GT(splits, 0) << "the random showdowns should include split pots";
}

TEST(Showdown, SecondEntryInTheSameActionPaysNothing) {
  Table t;
  SetUpRiver(t, {{Champ}, {Player}}, 30);
  t.game.Showdown();
  const std::array<int32_t, kSeatCount> chips = t.s.Chips;
  const std::string result = t.view.Text(Label::Result);
  t.game.Showdown();
  EXPECT_EQ(t.s.Chips, chips);
  EXPECT_EQ(t.view.Text(Label::Result), result);
  EXPECT_EQ(Yellow(t), std::vector<Seat>{Champ});
}

TEST(Showdown, HumanFoldsWithSeveralSeatsLeft) {
  Table t;
  SetUpRiver(t, {{Geek}, {Freak, Robot}}, 12);
  t.s.Folded[Player] = 0;
  t.s.Street = Street::River;
  t.game.Fold();
  EXPECT_EQ(t.view.Text(Label::Result), "Geek wins");
  EXPECT_EQ(t.Status(Player), "you fold");
  EXPECT_FALSE(t.view.IsYellow(Label::PlayerStatus));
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
  t.s.Street = Street::Flop;
  t.game.Fold();
  EXPECT_EQ(t.s.NoContest, 1);
  EXPECT_EQ(t.view.Text(Label::Result), "Robot wins");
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
  t.view.SetLabelText(Label::ChampStatus, "Calls");
  t.game.Showdown();
  EXPECT_EQ(t.Status(Champ), "Calls");
  EXPECT_EQ(t.s.Chips[Champ], 0);
  EXPECT_EQ(t.view.Text(Label::Result), "Geek wins");
  EXPECT_EQ(t.s.Chips[Geek], 1212);
}

TEST(Showdown, NoSeatStillInMeansNoWinner) {
  // The human folds and the one computer seat left has no chips: the fixed scores of the
  // seats out of the hand must not pick a winner among them.
  Table t;
  SetUpRiver(t, {{Pinhead}, {}}, 50);
  t.s.Chips[Pinhead] = 0;
  t.s.Folded[Player] = 0;
  t.s.Street = Street::Turn;
  const std::array<int32_t, kSeatCount> chips = t.s.Chips;
  t.game.Fold();
  EXPECT_EQ(t.view.Text(Label::Result), "");
  EXPECT_TRUE(Yellow(t).empty());
  EXPECT_EQ(t.s.Chips, chips);
  EXPECT_EQ(t.s.PotAwarded, 0);
  EXPECT_TRUE(t.Enabled(Button::Deal));
  EXPECT_TRUE(t.HandOver());
}

TEST(Showdown, APotNobodyWinsGoesIntoTheNextHandAndANewGameDropsIt) {
  Table t;
  play::HistoryText history;
  t.game.SetPlayListener(&history);
  SetUpRiver(t, {{Pinhead}, {}}, 50);
  t.s.Chips[Pinhead] = 0;
  t.s.Folded[Player] = 0;
  t.s.Street = Street::Turn;
  const int64_t chips_before = t.ChipSum();
  t.game.Fold();
  EXPECT_EQ(t.ChipSum(), chips_before);
  EXPECT_EQ(t.view.Text(Label::Result), "");  // the labels tell no more than before
  const std::string told = history.Text();
  EXPECT_NE(told.find("the pot of 50 goes to the next hand"), std::string::npos) << told;

  // The Deal starts the pot from the 50: every chip is still on the table.
  t.s.RandomState = 11;
  t.game.Deal();
  ASSERT_FALSE(t.s.PotPaidUncontested);
  EXPECT_EQ(t.ChipSum() + t.s.Pot, chips_before + 50);
  EXPECT_GE(t.s.Pot, 50 + t.s.SmallBlind + t.s.BigBlind);
  EXPECT_NE(history.Text().find("The pot of 50 from the last hand is in this hand's pot"),
            std::string::npos);

  // A new game starts from its blinds alone.
  t.game.SetFieldText(Label::InitialCash, "1000");
  t.view.answer = true;
  t.game.NewGame(3);
  EXPECT_EQ(t.s.Pot, t.s.SmallBlind + t.s.BigBlind);
}

TEST(Showdown, AHandDealtWithEveryComputerSeatOutPaysTheHumanAtTheShowdown) {
  // Nobody took the pot when the hand began: it is the human's at the showdown.
  Table t;
  SetUpRiver(t, {{}, {}}, 20);
  t.s.Folded[Player] = 0;
  t.s.SeatsOut = 7;
  const int32_t chips = t.s.Chips[Player];
  t.game.Showdown();
  EXPECT_EQ(t.s.Chips[Player], chips + 20);
  EXPECT_EQ(t.s.PotAwarded, 1);
  EXPECT_EQ(t.view.Text(Label::Result), "You win");
}

TEST(Showdown, NothingPaidAfterTheUncontestedWin) {
  Table t;
  SetUpRiver(t, {{}, {}}, 20);
  t.s.Folded[Player] = 0;
  t.s.SeatsOut = 7;
  t.s.PotPaidUncontested = true;
  const std::array<int32_t, kSeatCount> chips = t.s.Chips;
  t.game.Showdown();
  EXPECT_EQ(t.s.Chips, chips);
  EXPECT_EQ(t.s.PotAwarded, 0);
  EXPECT_EQ(t.view.Text(Label::Result), "You win");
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
    EXPECT_EQ(t.Enabled(Button::Deal), c.boxes.empty());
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
  EXPECT_FALSE(t.Enabled(Button::Deal));
  // The next action of the human announces again.
  t.game.Fold();
  EXPECT_EQ(t.view.messages, (std::vector<std::string>{"Freak wins", "Master wins"}));
}

}  // namespace
}  // namespace flopwright
