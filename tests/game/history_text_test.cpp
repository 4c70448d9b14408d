// SPDX-License-Identifier: GPL-3.0-or-later
// The history's text on its own: hand names with what decides between them, the cards'
// signs and where they stand, the columns, and the lines that tell a split.
#include "game/history/history_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/state/card_text.h"
#include "game/valuation/hand_eval.h"
#include "game/valuation/hand_rank.h"

namespace flopwright {
namespace {

CountedRanks Ranks(std::initializer_list<int32_t> ranks) {
  CountedRanks counted;
  for (int32_t r : ranks) counted.rank[static_cast<size_t>(counted.count++)] = r;
  return counted;
}

TEST(FullHandName, EveryCategoryWithWhatItsTiebreakCounts) {
  struct Case {
    int32_t value;
    CountedRanks counted;
    const char* name;
  };
  const Case cases[] = {
      {12, Ranks({11, 7, 5, 2}), "Ace high, kickers King, Nine, Seven, Four"},
      {111, Ranks({12, 7, 2}), "One pair Kings, kickers Ace, Nine, Four"},
      {211, Ranks({3, 12}), "Two pairs Kings and Fives, kicker Ace"},
      {305, Ranks({12, 8}), "Three Sevens, kickers Ace, Ten"},
      {412, Ranks({}), "Straight Ace High"},
      {462, Ranks({10, 7, 5, 2}), "Flush Ace High, kickers Queen, Nine, Seven, Four"},
      {511, Ranks({3}), "Full house Kings over Fives"},
      {811, Ranks({4}), "Four Kings, kicker Six"},
      {1000, Ranks({7}), "Straight flush Nine High"},
      {1000, Ranks({3}), "Straight flush Five High"},
  };
  for (const Case& c : cases) EXPECT_EQ(FullHandName(c.value, c.counted), c.name) << c.value;
}

TEST(ChosenHand, TellsTheCardsAndKickersOfTheShowdownHand) {
  // Hole K♠ 9♦ 2♣ K♥ on A♦ K♣ 7♥ 4♠ 2♦: the best pair, K♠ K♥, is the fifth one tried,
  // for Three Kings with Ace and Seven.
  const std::array<Card, 4> hole = {Card{3, 11}, Card{1, 7}, Card{0, 0}, Card{2, 11}};
  const std::array<Card, 5> board = {Card{1, 12}, Card{0, 11}, Card{2, 5}, Card{3, 2}, Card{1, 0}};
  const ChosenHand hand = BestShowdownHand(hole, board).chosen;
  EXPECT_EQ(hand.value, 311);
  EXPECT_EQ(hand.hole, (std::array<Card, 2>{Card{3, 11}, Card{2, 11}}));
  EXPECT_EQ(hand.board, (std::array<Card, 3>{Card{1, 12}, Card{0, 11}, Card{2, 5}}));
  EXPECT_EQ(FullHandName(hand.value, hand.counted), "Three Kings, kickers Ace, Seven");
}

TEST(CardText, SignsAndSpokenNames) {
  EXPECT_EQ(CardSign(Card{1, 10}), "Q\u2666");
  EXPECT_EQ(CardSign(Card{0, 8}), "10\u2663");
  EXPECT_EQ(CardSign(Card{3, 12}), "A\u2660");
  EXPECT_EQ(CardSign(Card{-12, -12}), "?");
  EXPECT_EQ(SpokenCard(Card{1, 10}), "Queen of diamonds");
  EXPECT_EQ(SpokenCard(Card{2, 0}), "Two of hearts");
  EXPECT_EQ(CardOfPicture(51), (Card{3, 12}));
}

// A hand told by hand: the human and Robot split 25, the odd chip goes to Robot.
std::vector<play::Event> SplitHand() {
  std::vector<play::Event> events;
  events.push_back(play::GameStarted{false, 1200, 600, 2, 4, 0});
  play::HandStarted start{Robot, 2, 4, 3, {}, {Card{1, 10}, Card{0, 8}, Card{3, 12}, Card{2, 0}}};
  start.chips.fill(1200);
  start.chips[Champ] = 0;
  events.push_back(start);
  events.push_back(play::BlindPosted{Expert, false, 1, 3, false});
  events.push_back(play::BlindPosted{Robot, true, 2, 3, false});
  events.push_back(play::SeatActed{Player, play::Move::Call, 2, 5, false, false});
  events.push_back(play::SeatActed{Freak, play::Move::Fold, 0, 5, true, false});
  events.push_back(play::SeatActed{Robot, play::Move::Raise, 20, 25, false, false});
  events.push_back(play::StreetOpened{Street::Flop, {Card{0, 1}, Card{1, 2}, Card{2, 3}}, 3});
  play::ShowdownHeld held;
  held.board = {Card{0, 1}, Card{1, 2}, Card{2, 3}, Card{3, 4}, Card{0, 5}};
  held.board_shown = 5;
  held.winner[Player] = held.winner[Robot] = true;
  held.winners = 2;
  held.pot = 25;
  held.share = 12;
  held.left_over = 1;
  held.odd_chip[Robot] = true;
  held.paid_now = true;
  events.push_back(held);
  return events;
}

std::optional<play::HistoryLine> LineStarting(const play::HistoryText& text,
                                              const std::string& start) {
  for (const play::HistoryLine line : text.lines())
    if (line.text.starts_with(start)) return line;
  return std::nullopt;
}

size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(HistoryText, SeatLinesKeepTheirColumnsAndCardsAreMarked) {
  play::HistoryText text;
  std::vector<std::string> added;
  text.SetLineAdded(
      [&](const play::HistoryLine& line) { added.push_back(std::string(line.text)); });
  for (const play::Event& e : SplitHand()) text.Tell(e);

  ASSERT_EQ(added.size(), text.lines().size()) << "every line is handed on as it is made";
  // The amount and the pot end in the same columns on every seat's line.
  std::vector<std::optional<play::HistoryLine>> moves = {
      LineStarting(text, "  Expert    small blind"), LineStarting(text, "  Robot     big blind"),
      LineStarting(text, "  You       call"), LineStarting(text, "  Robot     raises")};
  for (const std::optional<play::HistoryLine>& line : moves) {
    ASSERT_TRUE(line.has_value());
    const size_t pot = line->text.find("pot");
    EXPECT_EQ(pot, 34u) << line->text;
    EXPECT_EQ(line->text.size(), 44u) << line->text;  // pot figure right-aligned to 44
  }
  EXPECT_EQ(moves[3]->text, "  Robot     raises           20   pot     25");
  EXPECT_EQ(LineStarting(text, "  Freak     folds")->text,
            "  Freak     folds                 pot      5  cannot pay the whole bet");
  EXPECT_TRUE(LineStarting(text, "  Champ          0   out: no chips").has_value());

  // The human's row holds the four cards; each span covers a card's sign.
  const std::optional<play::HistoryLine> yours = LineStarting(text, "  You         1200");
  ASSERT_TRUE(yours.has_value());
  EXPECT_TRUE(yours->yours);
  EXPECT_EQ(yours->text, "  You         1200   Q\u2666  10\u2663 A\u2660  2\u2665");
  ASSERT_EQ(yours->cards.size(), 4u);
  const std::vector<std::string> signs = {"Q\u2666", "10\u2663", "A\u2660", "2\u2665"};
  const std::vector<int32_t> suits = {1, 0, 3, 2};
  for (size_t i = 0; i < 4; ++i) {
    const play::CardSpan& span = yours->cards[i];
    // Code points before the sign, then the sign's own.
    size_t byte = 0;
    for (size_t cp = 0; cp < span.start; ++cp) {
      ++byte;
      while (byte < yours->text.size() && (yours->text[byte] & 0xC0) == 0x80) ++byte;
    }
    EXPECT_EQ(yours->text.compare(byte, signs[i].size(), signs[i]), 0) << i;
    EXPECT_EQ(size_t{span.length}, CodePoints(signs[i]));
    EXPECT_EQ(int32_t{span.suit}, suits[i]);
  }

  const std::optional<play::HistoryLine> flop = LineStarting(text, "Flop");
  ASSERT_TRUE(flop.has_value());
  EXPECT_EQ(flop->kind, play::LineKind::StreetHeading);
  EXPECT_EQ(flop->text, "Flop    3\u2663 4\u2666 5\u2665");
}

// The header names the dealer, the seat before the small blind (two before the big blind),
// and the human as "You" as every other line does.
TEST(HistoryText, TheHeaderNamesTheDealerAndTheHumanAsYou) {
  const struct {
    Seat big_blind;
    const char* button;
  } cases[] = {
      {Robot, "Pinhead"}, {Master, "Freak"}, {Geek, "You"}, {Freak, "Robot"}, {Player, "Expert"}};
  for (const auto& c : cases) {
    play::HistoryText text;
    play::HandStarted start{c.big_blind, 2, 4, 3, {}, {}};
    start.chips.fill(1200);
    text.Tell(start);
    const std::optional<play::HistoryLine> heading = LineStarting(text, "Hand 1");
    ASSERT_TRUE(heading.has_value());
    EXPECT_EQ(heading->text, std::string("Hand 1   limits 2/4   button: ") + c.button +
                                 "   #0   1970-01-01 00:00:00 UTC")
        << c.big_blind;
  }
}

// A hand the human starts with no chips still deals the human four cards, and the history
// tells them beside "out: no chips".
TEST(HistoryText, YourCardsAreListedAlsoWhenYouStartWithNoChips) {
  play::HistoryText text;
  play::HandStarted start{Robot, 2, 4, 3, {}, {Card{1, 10}, Card{0, 8}, Card{3, 12}, Card{2, 0}}};
  start.chips.fill(1200);
  start.chips[Player] = 0;
  text.Tell(start);
  const std::optional<play::HistoryLine> yours = LineStarting(text, "  You");
  ASSERT_TRUE(yours.has_value());
  EXPECT_EQ(yours->text, "  You            0   out: no chips  Q\u2666  10\u2663 A\u2660  2\u2665");
  EXPECT_EQ(yours->cards.size(), 4u);
}

TEST(HistoryText, ASplitNamesEachWinnerAndTheOddChip) {
  play::HistoryText text;
  for (const play::Event& e : SplitHand()) text.Tell(e);
  const std::optional<play::HistoryLine> you = LineStarting(text, "  You win 12 chips");
  const std::optional<play::HistoryLine> robot = LineStarting(text, "  Robot wins 13 chips");
  ASSERT_TRUE(you.has_value());
  ASSERT_TRUE(robot.has_value());
  EXPECT_TRUE(you->winner && you->yours);
  EXPECT_TRUE(robot->winner && !robot->yours);
  EXPECT_EQ(text.lines().back().text,
            "  The pot of 25 is split 2 ways; the odd chip goes to Robot");

  play::HistoryText three;
  std::vector<play::Event> events = SplitHand();
  auto& held = std::get<play::ShowdownHeld>(events.back());
  held.winner[Geek] = true;
  held.winners = 3;
  held.pot = 26;
  held.share = 8;
  held.left_over = 2;
  held.odd_chip = {};
  held.odd_chip[Player] = held.odd_chip[Geek] = true;
  for (const play::Event& e : events) three.Tell(e);
  EXPECT_TRUE(LineStarting(three, "  You win 9 chips").has_value());
  EXPECT_TRUE(LineStarting(three, "  Geek wins 9 chips").has_value());
  EXPECT_TRUE(LineStarting(three, "  Robot wins 8 chips").has_value());
  EXPECT_EQ(three.lines().back().text,
            "  The pot of 26 is split 3 ways; the 2 odd chips go to you and Geek");
  EXPECT_TRUE(three.Text().ends_with("the 2 odd chips go to you and Geek\n"));
}

// A pot nobody takes is carried and said so; one paid before the showdown (an uncontested
// win, the human still below zero and so out of the showdown) gets no second line.
TEST(HistoryText, APotNobodyTakesIsCarriedAndAPaidOneIsNotToldAgain) {
  for (const bool carried : {true, false}) {
    play::HistoryText text;
    std::vector<play::Event> events = SplitHand();
    auto& held = std::get<play::ShowdownHeld>(events.back());
    held.winner = {};
    held.winners = 0;
    held.share = held.left_over = 0;
    held.odd_chip = {};
    held.paid_now = false;
    held.carried = carried;
    for (const play::Event& e : events) text.Tell(e);
    const std::string told = text.Text();
    EXPECT_EQ(told.find("stays"), std::string::npos) << told;
    EXPECT_EQ(told.find("the pot of 25 goes to the next hand") != std::string::npos, carried)
        << told;
  }
}

TEST(HistoryText, ANewGameInTheMiddleOfAHandSaysSo) {
  play::HistoryText text;
  std::vector<play::Event> events = SplitHand();
  events.pop_back();  // the showdown never comes
  events.push_back(play::GameStarted{true, 500, 600, 2, 4, 3});
  for (const play::Event& e : events) text.Tell(e);
  const play::HistoryText::Lines lines = text.lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4].text, "  New game: this hand is left unfinished");
  EXPECT_EQ(lines[lines.size() - 3].kind, play::LineKind::Blank);
  EXPECT_EQ(lines[lines.size() - 2].text,
            "Game 2 (New game): every seat starts with 500 chips; the first to hold 1100 wins");
  EXPECT_EQ(lines.back().text, "AI level Genius, limits 2/4");
}

// Thousands of hands fill many blocks of the store: every line reads back as it was made,
// a line taken early still reads the same after the rest (nothing it points to moves),
// and the store holds little beyond the text itself.
// A line as it was when it was added, owned.
struct SavedLine {
  std::string text;
  play::LineKind kind;
  bool yours;
  bool winner;
  std::vector<std::tuple<int, int, int>> cards;
};

SavedLine Saved(const play::HistoryLine& line) {
  SavedLine saved{std::string(line.text), line.kind, line.yours, line.winner, {}};
  for (const play::CardSpan& c : line.cards) saved.cards.emplace_back(c.start, c.length, c.suit);
  return saved;
}

bool operator==(const SavedLine& a, const SavedLine& b) {
  return a.text == b.text && a.kind == b.kind && a.yours == b.yours && a.winner == b.winner &&
         a.cards == b.cards;
}

// Past its newest lines the history keeps blocks of lines compressed; every line reads back
// as it was added, in any order, and a line held stays whole while its block is packed or
// other blocks are decoded.
TEST(HistoryText, KeepsOlderLinesCompressedAndReadsEveryOneBack) {
  play::HistoryText text;
  std::vector<SavedLine> added;
  text.SetLineAdded([&](const play::HistoryLine& line) { added.push_back(Saved(line)); });
  std::vector<play::Event> events = SplitHand();
  for (const play::Event& e : events) text.Tell(e);
  const play::HistoryLine early = text.line(4);  // your seat, with your cards
  const SavedLine early_saved = Saved(early);
  ASSERT_FALSE(early.cards.empty());

  events.erase(events.begin());  // the game starts once
  // Each hand a little different, so that no two blocks are alike.
  for (int hand = 0; hand < 5000; ++hand) {
    for (const play::Event& e : events) {
      if (const auto* started = std::get_if<play::HandStarted>(&e)) {
        play::HandStarted changed = *started;
        changed.chips[hand % kSeatCount] += hand;
        text.Tell(changed);
      } else {
        text.Tell(e);
      }
    }
  }
  ASSERT_EQ(added.size(), text.size());
  // Every line reads back also while blocks are still being packed.
  for (size_t i = 0; i < text.size(); i += 97) ASSERT_TRUE(Saved(text.line(i)) == added[i]) << i;
  text.FinishPacking();
  ASSERT_GT(text.PackedLines(), 4096u * 15) << "many blocks packed";
  EXPECT_EQ(text.size() - text.PackedLines(), play::HistoryText::kRecentLines + text.size() % 4096)
      << "only the newest lines are kept as they are";
  EXPECT_TRUE(Saved(early) == early_saved) << "a line held while its block was packed";

  // Newest to oldest, then a line of each block in turn: every read decodes another block.
  for (size_t i = text.size(); i-- > 0;) ASSERT_TRUE(Saved(text.line(i)) == added[i]) << i;
  std::vector<play::HistoryLine> held;
  for (size_t i = 7; i < text.size(); i += 4096) held.push_back(text.line(i));
  ASSERT_GT(held.size(), 10u);
  for (size_t k = 0; k < held.size(); ++k)
    EXPECT_TRUE(Saved(held[k]) == added[7 + 4096 * k]) << "held line " << k;

  std::string whole;
  size_t recent_bytes = 0;
  size_t packed_bytes = 0;
  for (size_t i = 0; i < added.size(); ++i) {
    whole += added[i].text + "\n";
    const size_t bytes = added[i].text.size() + added[i].cards.size() * sizeof(play::CardSpan);
    // A recent line's text and cards, 16 bytes of entry and a little alignment.
    (i < text.PackedLines() ? packed_bytes : recent_bytes) +=
        i < text.PackedLines() ? bytes : bytes + 24;
  }
  EXPECT_EQ(text.Text(), whole);
  // Recent lines as they are, the unused end of a block or two, the packer's buffer, and
  // the older lines in a fraction of their size.
  EXPECT_LT(text.StoredBytes(), recent_bytes + 256 * 1024 + packed_bytes / 4)
      << "older lines are kept compact: " << text.StoredBytes() << " bytes, " << recent_bytes
      << " recent, " << packed_bytes << " packed";
  EXPECT_EQ(text.line(text.WidestLine()).text.size(),
            std::max_element(added.begin(), added.end(), [](const auto& a, const auto& b) {
              return CodePoints(a.text) < CodePoints(b.text);
            })->text.size());
}

}  // namespace
}  // namespace flopwright
