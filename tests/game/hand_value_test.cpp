// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/deck.h"
#include "game/valuation/hand_eval.h"
#include "game/valuation/hand_value_internal.h"
#include "tests/game/eval_test_cards.h"

namespace flopwright {
namespace {

using testing::C;
using testing::Cards;
using testing::kPreFlopBoard;

// Five cards as the tenth combination: the hole pair with board positions 1, 3 and 5, the
// other two positions placeholders. Every other combination holds a placeholder.
HandValue ValueOfFive(const std::array<Card, 5>& five, Street street) {
  return EvaluateHand({five[0], five[1]},
                      {five[2], Placeholder(-23), five[3], Placeholder(-17), five[4]}, street);
}

struct FiveCase {
  std::string_view name;
  std::array<std::string_view, 5> cards;  // two hole cards, then three board cards
  int32_t value;
  int32_t tiebreak;
};

const FiveCase kFiveCases[] = {
    {"wheel, mixed suits", {"Ah", "2c", "3d", "4h", "5s"}, 403, 0},
    {"wheel, one suit", {"Ah", "2h", "3h", "4h", "5h"}, 1000, 0},
    {"wheel, ace in the board", {"3h", "2h", "4h", "5h", "Ah"}, 1000, 0},
    {"hearts to the five with the ace of spades", {"2h", "3h", "4h", "5h", "As"}, 403, 0},
    // Four in a row with an Ace only closes the wheel, not a chain ending above the Five.
    {"nine to queen of hearts with the ace", {"9h", "Th", "Jh", "Qh", "Ah"}, 462, 124},
    {"nine to queen with an ace", {"9c", "Td", "Jh", "Qs", "Ac"}, 12, 59},
    {"royal flush", {"Ts", "Js", "Qs", "Ks", "As"}, 1000, 0},
    {"nine-high straight flush", {"9d", "5d", "7d", "6d", "8d"}, 1000, 0},
    {"six-high straight", {"2c", "3d", "4h", "5s", "6c"}, 404, 0},
    {"ace-high straight", {"Tc", "Jd", "Qh", "Ks", "Ac"}, 412, 0},
    {"ace-high flush", {"Ah", "9h", "7h", "4h", "2h"}, 462, 104},
    {"seven-high flush", {"7c", "5c", "4c", "3c", "2c"}, 455, 96},
    {"four of a kind", {"8c", "8d", "Kh", "8h", "8s"}, 806, 0},
    {"full house", {"7c", "7d", "7h", "Js", "Jd"}, 505, 45},
    {"full house, pair in the hole", {"Jc", "Jd", "7h", "7s", "7d"}, 505, 45},
    {"three of a kind", {"9c", "9d", "9h", "As", "Kd"}, 307, 71},
    {"kings and queens", {"Kc", "Kd", "Qh", "Qs", "Ad"}, 211, 62},
    {"aces and twos", {"Ac", "Ad", "2h", "2s", "3d"}, 212, 1},
    // Weights 5 and 1: a lower second pair with an Ace beside it scores above Fours.
    {"kings and threes, ace kicker", {"Kc", "3d", "Kh", "3s", "Ad"}, 211, 17},
    {"kings and fours, two kicker", {"Kc", "4d", "Kh", "4s", "2d"}, 211, 10},
    {"pair of aces", {"Ac", "Ad", "Kh", "Qs", "Jd"}, 112, 94},
    {"pair of twos", {"2c", "Ad", "2h", "Ks", "Qd"}, 100, 103},
    {"ace high", {"Ac", "Qd", "9h", "7s", "5d"}, 12, 57},
    {"seven high, four to a straight", {"7c", "5d", "4h", "3s", "2d"}, 5, 17},
};

TEST(EvaluateHand, FiveCardValues) {
  for (const FiveCase& c : kFiveCases) {
    const HandValue v = ValueOfFive(Cards(c.cards), Street::Turn);
    EXPECT_EQ(v.value, c.value) << c.name;
    EXPECT_EQ(v.tiebreak, c.tiebreak) << c.name;
  }
}

TEST(EvaluateHand, PlaceholdersBeforeTheFlop) {
  struct Case {
    std::string_view name;
    std::array<Card, 2> hole;
    int32_t value;
    int32_t tiebreak;
  };
  const Case cases[] = {
      {"ace-king", {C("Ad"), C("Kc")}, 12, 50},
      {"pocket sevens", {C("7s"), C("7h")}, 105, -45},
      {"all placeholders", {Placeholder(-45), Placeholder(-55)}, 0, 0},
  };
  for (const Case& c : cases) {
    const HandValue v = EvaluateHand(c.hole, kPreFlopBoard, Street::PreFlop);
    EXPECT_EQ(v.value, c.value) << c.name;
    EXPECT_EQ(v.tiebreak, c.tiebreak) << c.name;
  }
}

TEST(EvaluateHand, BestOfTheTenBoardTriples) {
  // Only positions 2, 4 and 5 make the flush; none of the other nine triples do.
  const HandValue v =
      EvaluateHand(Cards<2>({"Ah", "9h"}), Cards<5>({"Kc", "7h", "Qd", "4h", "2h"}), Street::River);
  EXPECT_EQ(v.value, 462);
  EXPECT_EQ(v.tiebreak, 104);
}

struct FlagCase {
  std::string_view name;
  Street street;
  std::array<Card, 2> hole;
  BoardSlots board;
  int32_t value;
  int32_t tiebreak;
  bool four_straight, four_flush, close_hole, suited_hole;
};

std::array<Card, 5> BoardWithGaps(std::string_view p1, std::string_view p3, std::string_view p5) {
  return {C(p1), Placeholder(-23), C(p3), Placeholder(-17), C(p5)};
}

const std::array<Card, 2> kLowHearts = {C("2h"), C("3h")};

const FlagCase kFlagCases[] = {
    {"both draws on the flop", Street::Flop, kLowHearts, BoardWithGaps("4h", "5h", "As"), 403, 0, 1,
     1, 0, 0},
    {"both draws on the turn", Street::Turn, kLowHearts, BoardWithGaps("4h", "5h", "As"), 403, 0, 1,
     1, 0, 0},
    {"draws cleared on the river", Street::River, kLowHearts, BoardWithGaps("4h", "5h", "As"), 403,
     0, 0, 0, 0, 0},
    {"the hand's end keeps them", Street::HandOver, kLowHearts, BoardWithGaps("4h", "5h", "As"),
     403, 0, 1, 1, 0, 0},
    // Triples 1 and 6 hold four hearts to the Five; the tenth (4h 9c Ts) holds no draw.
    {"flags from the tenth combination", Street::Turn, kLowHearts,
     Cards<5>({"4h", "5h", "9c", "Kd", "Ts"}), 11, 47, 0, 0, 0, 0},
    // The reverse: the kings win, the tenth combination keeps its draws.
    {"draws of the tenth beside a better pair", Street::Turn, kLowHearts,
     Cards<5>({"4h", "Kc", "5h", "Kd", "9c"}), 111, 38, 1, 1, 0, 0},
    {"suited hole after the flop",
     Street::Flop,
     {C("9s"), C("2s")},
     BoardWithGaps("Kd", "7h", "4c"),
     11,
     40,
     0,
     0,
     0,
     1},
    {"close is only tested pre-flop",
     Street::Flop,
     {C("Ah"), C("Kd")},
     BoardWithGaps("7c", "4s", "2h"),
     12,
     60,
     0,
     0,
     0,
     1},
    {"pre-flop suited and close",
     Street::PreFlop,
     {C("Ah"), C("Kh")},
     kPreFlopBoard,
     12,
     50,
     0,
     0,
     1,
     1},
    {"pre-flop difference 4 is close",
     Street::PreFlop,
     {C("Qd"), C("8c")},
     kPreFlopBoard,
     10,
     25,
     0,
     0,
     1,
     0},
    {"pre-flop difference 5 is not",
     Street::PreFlop,
     {C("Kd"), C("8c")},
     kPreFlopBoard,
     11,
     25,
     0,
     0,
     0,
     0},
    {"pre-flop difference -4 is close",
     Street::PreFlop,
     {C("8c"), C("Qd")},
     kPreFlopBoard,
     10,
     25,
     0,
     0,
     1,
     0},
    {"pre-flop difference -5 is not",
     Street::PreFlop,
     {C("7c"), C("Qh")},
     kPreFlopBoard,
     10,
     20,
     0,
     0,
     0,
     0},
    {"pre-flop suited, far apart",
     Street::PreFlop,
     {C("Ah"), C("7h")},
     kPreFlopBoard,
     12,
     20,
     0,
     0,
     0,
     1},
    {"pre-flop pair is close",
     Street::PreFlop,
     {C("2c"), C("2d")},
     kPreFlopBoard,
     100,
     -45,
     0,
     0,
     1,
     0},
};

TEST(EvaluateHand, Flags) {
  for (const FlagCase& c : kFlagCases) {
    const HandValue v = EvaluateHand(c.hole, c.board, c.street);
    EXPECT_EQ(v.value, c.value) << c.name;
    EXPECT_EQ(v.tiebreak, c.tiebreak) << c.name;
    EXPECT_EQ(v.four_straight, c.four_straight) << c.name;
    EXPECT_EQ(v.four_flush, c.four_flush) << c.name;
    EXPECT_EQ(v.close_hole, c.close_hole) << c.name;
    EXPECT_EQ(v.suited_hole, c.suited_hole) << c.name;
  }
}

// An independent classifier, by sorting and counting, for the property test below:
// 0 high card .. 8 straight flush.
int ReferenceCategory(std::array<Card, 5> five) {
  std::array<int32_t, 5> ranks{};
  for (size_t i = 0; i < 5; ++i) ranks[i] = five[i].rank;
  std::sort(ranks.begin(), ranks.end());
  std::array<int, 5> run{};  // run[i]: how many cards share ranks[i]
  for (size_t i = 0; i < 5; ++i)
    run[i] = static_cast<int>(std::count(ranks.begin(), ranks.end(), ranks[i]));
  const int most = *std::max_element(run.begin(), run.end());
  const auto pairs = std::count(run.begin(), run.end(), 2) / 2;
  const bool flush =
      std::all_of(five.begin(), five.end(), [&](const Card& c) { return c.suit == five[0].suit; });
  bool straight = most == 1 && ranks[4] - ranks[0] == 4 && ranks[0] >= 0 && ranks[4] <= 12;
  straight |= ranks == std::array<int32_t, 5>{0, 1, 2, 3, 12};
  if (straight && flush) return 8;
  if (most == 4) return 7;
  if (most == 3 && pairs == 1) return 6;
  if (flush) return 5;
  if (straight) return 4;
  if (most == 3) return 3;
  return static_cast<int>(pairs);
}

int CategoryOfValue(int32_t value) {
  constexpr std::array<std::array<int32_t, 2>, 9> kRanges = {{
      {0, 12},
      {100, 112},
      {201, 212},
      {300, 312},
      {403, 412},
      {455, 462},
      {500, 512},
      {800, 812},
      {1000, 1000},
  }};
  for (size_t i = 0; i < kRanges.size(); ++i)
    if (value >= kRanges[i][0] && value <= kRanges[i][1]) return static_cast<int>(i);
  return -1;
}

// Board slots per street, as the opponents value them.
BoardSlots BoardAt(const TableState& s, Street street) {
  BoardSlots board = kPreFlopBoard;
  const int shown = street == Street::PreFlop ? 0 : static_cast<int>(street) + 1;
  for (int i = 0; i < shown; ++i) board[i] = s.Board[i];
  if (street == Street::Turn) board[4] = Placeholder(-10);
  return board;
}

TEST(EvaluateHand, RandomDealsMatchAReferenceCategory) {
  // Every three of the five board slots; the best of them is the reference. The order in
  // which the valuation tries them does not change a hand's category.
  std::vector<std::array<int, 3>> triples;
  for (int a = 0; a < 5; ++a)
    for (int b = a + 1; b < 5; ++b)
      for (int c = b + 1; c < 5; ++c) triples.push_back({a, b, c});
  TableState s;
  InitDeck(s);
  SeedRandom(s, 20240611);
  std::array<int, 9> seen{};
  for (int deal = 0; deal < 300; ++deal) {
    ShuffleAndDeal(s);
    for (Street street : {Street::PreFlop, Street::Flop, Street::Turn, Street::River}) {
      const BoardSlots board = BoardAt(s, street);
      for (int seat = 0; seat < kSeatCount; ++seat) {
        for (int first = 0; first < 2; ++first) {
          const std::array<Card, 2> hole = {s.HoleCards[seat][first * 2],
                                            s.HoleCards[seat][first * 2 + 1]};
          const HandValue v = EvaluateHand(hole, board, street);
          const int category = CategoryOfValue(v.value);
          ASSERT_GE(category, 0) << v.value;
          int expected = 0;
          for (const auto& t : triples)
            expected = std::max(expected, ReferenceCategory({hole[0], hole[1], board[t[0]],
                                                             board[t[1]], board[t[2]]}));
          ASSERT_EQ(category, expected) << "deal " << deal << " street " << street;
          if (street == Street::River) {
            ASSERT_FALSE(v.four_straight);
            ASSERT_FALSE(v.four_flush);
          }
          ++seen[static_cast<size_t>(category)];
        }
      }
    }
  }
  // The deals reach the common categories, so the comparison above was not vacuous.
  for (int category = 0; category <= 6; ++category) EXPECT_GT(seen[category], 0) << category;
}

// What holds of the flags whatever the cards: the river leaves no draw, and only pre-flop
// looks at how close the hole ranks are.
void ExpectFlagsFitTheStreet(const HandValue& v, Street street) {
  if (street == Street::River) {
    EXPECT_FALSE(v.four_straight) << street;
    EXPECT_FALSE(v.four_flush) << street;
  }
  if (street != Street::PreFlop) {
    EXPECT_FALSE(v.close_hole) << street;
  }
}

// The sanitizer builds run these too: no overflow on the way, whatever the integers.
TEST(EvaluateHand, ExtremeIntegersSaturate) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr Card kTop{kMax, kMax};
  for (int32_t number : {kMin, -1, 0, 1, 2, 3, 4, 5, kMax}) {
    const Street street = StreetNumbered(number);
    // Five of one rank reads as quads, never wraps negative.
    EXPECT_EQ(EvaluateHand({kTop, kTop}, {kTop, kTop, kTop, kTop, kTop}, street).value, kMax);
    const HandValue mixed = EvaluateHand(
        {Card{kMin, kMin}, Card{kMax, kMin}},
        {Card{kMin, kMax}, Card{kMax, kMax}, Card{0, kMax - 1}, Card{kMin + 1, 0}, Card{-7, 12}},
        street);
    ExpectFlagsFitTheStreet(mixed, street);
  }
}

// Integers of every kind: the limits, values near the card ranges, anything.
int32_t AnyInteger(TableState& rng) {
  constexpr std::array<int32_t, 8> kEdges = {std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::min() + 1,
                                             std::numeric_limits<int32_t>::max(),
                                             std::numeric_limits<int32_t>::max() - 1,
                                             -1,
                                             0,
                                             12,
                                             13};
  switch (NextRandom(rng) % 3) {
    case 0:
      return kEdges[static_cast<size_t>(NextRandom(rng) % 8)];
    case 1:
      return NextRandom(rng) % 40 - 20;
    default:
      return NextRandom(rng) - NextRandom(rng);
  }
}

TEST(EvaluateHand, ArbitraryIntegersAreValuedWithoutFault) {
  TableState rng;
  SeedRandom(rng, 5);
  for (int n = 0; n < 20000; ++n) {
    std::array<Card, 2> hole{};
    BoardSlots board{};
    for (Card& c : hole) c = Card{AnyInteger(rng), AnyInteger(rng)};
    for (Card& c : board) c = Card{AnyInteger(rng), AnyInteger(rng)};
    const Street street = StreetNumbered(AnyInteger(rng));
    ExpectFlagsFitTheStreet(EvaluateHand(hole, board, street), street);
    if (::testing::Test::HasFailure()) return;
  }
}

namespace internal = hand_value_internal;

// Random fives that the bitmask form accepts: real cards (duplicates allowed), often from a
// narrow window of ranks and few suits so that straights and flushes turn up, beside
// well-formed placeholders.
internal::FiveCards RandomFive(TableState& rng) {
  const int32_t window = NextRandom(rng) % 2 == 0 ? 13 : 5 + NextRandom(rng) % 3;
  const int32_t low = NextRandom(rng) % (14 - window);
  const int32_t suits = 1 + NextRandom(rng) % 4;
  const int32_t placeholder_odds = NextRandom(rng) % 4;  // in eighths
  internal::FiveCards five{};
  int32_t next_placeholder = -6 - NextRandom(rng) % 4;
  for (Card& c : five) {
    if (NextRandom(rng) % 8 < placeholder_odds) {
      c = Placeholder(next_placeholder);
      next_placeholder -= 2 + NextRandom(rng) % 5;
    } else {
      c = Card{NextRandom(rng) % suits, low + NextRandom(rng) % window};
    }
  }
  return five;
}

void ExpectSameValue(const internal::FiveCardValue& a, const internal::FiveCardValue& b,
                     const std::string& where) {
  EXPECT_EQ(a.value, b.value) << where;
  EXPECT_EQ(a.tiebreak, b.tiebreak) << where;
  EXPECT_EQ(a.four_straight, b.four_straight) << where;
  EXPECT_EQ(a.four_flush, b.four_flush) << where;
  EXPECT_EQ(a.close_hole, b.close_hole) << where;
  EXPECT_EQ(a.suited_hole, b.suited_hole) << where;
}

std::string Describe(const internal::FiveCards& five, Street street) {
  std::string text = "street " + ToString(street) + ":";
  for (const Card& c : five) text += " " + std::to_string(c.rank) + "/" + std::to_string(c.suit);
  return text;
}

TEST(EvaluateHand, BitmaskFormAgreesWithTheGeneralForm) {
  TableState rng;
  SeedRandom(rng, 77);
  std::array<int, 9> seen{};
  for (int n = 0; n < 40000; ++n) {
    const internal::FiveCards five = RandomFive(rng);
    ASSERT_TRUE(internal::FitsBitmasks(five)) << Describe(five, Street::NotDealt);
    for (Street street :
         {Street::PreFlop, Street::Flop, Street::Turn, Street::River, Street::HandOver}) {
      const internal::FiveCardValue general = internal::ValueFiveCardsGeneral(five, street);
      ExpectSameValue(internal::ValueFiveCardsBitmask(five, street), general,
                      Describe(five, street));
      if (::testing::Test::HasFailure()) return;
      if (street == Street::Turn && CategoryOfValue(general.value) >= 0)
        ++seen[static_cast<size_t>(CategoryOfValue(general.value))];
    }
  }
  for (int category = 0; category < 9; ++category) EXPECT_GT(seen[category], 0) << category;
}

TEST(EvaluateHand, BitmaskFormOnlyTakesRealCardsAndWellFormedPlaceholders) {
  struct Case {
    std::string_view name;
    std::array<Card, 3> cards;
    bool fits;
  };
  const Case cases[] = {
      {"real cards", {C("2c"), C("As"), C("As")}, true},
      {"placeholders two apart", {Placeholder(-10), Placeholder(-12), C("7d")}, true},
      {"placeholders one apart", {Placeholder(-10), Placeholder(-11), C("7d")}, false},
      {"placeholders alike", {Placeholder(-10), Placeholder(-10), C("7d")}, false},
      {"placeholders sharing a suit", {Card{-1, -10}, Card{-1, -20}, C("7d")}, false},
      {"a placeholder that could kick", {Placeholder(-5), C("2c"), C("7d")}, false},
      {"rank 13", {Card{0, 13}, C("2c"), C("7d")}, false},
      {"suit 4", {Card{4, 3}, C("2c"), C("7d")}, false},
      {"real rank, negative suit", {Card{-20, 3}, C("2c"), C("7d")}, false},
      {"negative rank, real suit", {Card{2, -20}, C("2c"), C("7d")}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(internal::FitsBitmasks(c.cards), c.fits) << c.name;
}

}  // namespace
}  // namespace flopwright
