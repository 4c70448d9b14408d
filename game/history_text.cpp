// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_text.h"

#include <string_view>
#include <type_traits>
#include <vector>

#include "card_text.h"
#include "saturate.h"

namespace flopwright::play {

namespace {

// Columns of a seat's line: the name, the move, the amount and the pot, right-aligned.
constexpr std::size_t kIndent = 2;
constexpr std::size_t kMoveColumn = 12;
constexpr std::size_t kChipsEnd = 18;  // the chips of the seat list end here
constexpr std::size_t kAmountEnd = 31;
constexpr std::size_t kPotColumn = 34;
constexpr std::size_t kPotEnd = 44;
constexpr std::size_t kNoteColumn = 46;
// Cards of the hand list and the showdown, and the showdown's best hand and name.
constexpr std::size_t kCardColumn = 21;
constexpr std::size_t kBestColumn = 12 + 17;
constexpr std::size_t kNameColumn = kBestColumn + 22;
constexpr std::size_t kCardCell = 3;  // "10♦" is the widest card

std::size_t Columns(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string_view Who(Seat seat) {
  return kSeatNames[static_cast<size_t>(seat)].subject;
}

// The verb as the seat's subject takes it: "You call", "Freak calls".
std::string Verb(Seat seat, std::string_view verb) {
  std::string out(verb);
  if (seat != Player) out += 's';
  return out;
}

std::string Chips(int64_t n) {
  return std::to_string(n) + (n == 1 || n == -1 ? " chip" : " chips");
}

}  // namespace

class HistoryText::Line {
 public:
  explicit Line(LineKind kind = LineKind::Entry) { line_.kind = kind; }

  Line& Text(std::string_view text) {
    line_.text += text;
    columns_ += Columns(text);
    return *this;
  }
  Line& Number(int64_t n) { return Text(std::to_string(n)); }
  // Spaces up to the column (at least one once the line holds text).
  Line& At(std::size_t column) {
    if (columns_ > 0 && columns_ >= column) return Text(" ");
    while (columns_ < column) Text(" ");
    return *this;
  }
  // `text` ending at the column.
  Line& EndingAt(std::size_t column, std::string_view text) {
    const std::size_t width = Columns(text);
    At(column > width ? column - width : 0);
    return Text(text);
  }
  Line& CardOf(Card c) {
    const std::string sign = CardSign(c);
    if (IsRealCard(c)) line_.cards.push_back({columns_, Columns(sign), c.suit});
    return Text(sign);
  }
  // Cards in cells of one width, so that the columns after them line up.
  template <typename Cards>
  Line& CardCells(const Cards& cards) {
    bool first = true;
    for (const Card& c : cards) {
      if (!first) Text(" ");
      first = false;
      const std::size_t start = columns_;
      CardOf(c);
      while (columns_ < start + kCardCell) Text(" ");
    }
    return *this;
  }
  template <typename Cards>
  Line& CardList(const Cards& cards, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) Text(" ");
      CardOf(cards[i]);
    }
    return *this;
  }
  Line& Yours(bool yours = true) {
    line_.yours = yours;
    return *this;
  }
  Line& Winner() {
    line_.winner = true;
    return *this;
  }

  HistoryLine Done() {
    // No trailing spaces: the columns are padding only.
    while (!line_.text.empty() && line_.text.back() == ' ') line_.text.pop_back();
    return std::move(line_);
  }

 private:
  HistoryLine line_;
  std::size_t columns_ = 0;
};

void HistoryText::Tell(const Event& event) {
  std::visit([this](const auto& e) { On(e); }, event);
}

std::string HistoryText::Text() const {
  std::string out;
  for (const HistoryLine& line : lines_) {
    out += line.text;
    out += '\n';
  }
  return out;
}

void HistoryText::Add(Line line) {
  lines_.push_back(line.Done());
  if (line_added_) line_added_(lines_.back());
}

void HistoryText::Blank() {
  Add(Line(LineKind::Blank));
}

void HistoryText::On(const GameStarted& e) {
  if (e.new_game && hand_open_)
    Add(std::move(Line().At(kIndent).Text("New game: this hand is left unfinished")));
  hand_open_ = false;
  if (!lines_.empty()) Blank();
  ++game_;
  hand_ = 0;
  initial_cash_ = e.initial_cash;
  target_ = e.target;
  Line heading(LineKind::GameHeading);
  heading.Text("Game ").Number(game_);
  if (e.new_game) {
    heading.Text(" (New game): every seat starts with ").Text(Chips(e.initial_cash));
  } else {
    heading.Text(": initial cash ").Number(e.initial_cash);
  }
  heading.Text("; the first to hold ").Number(initial_cash_ + target_).Text(" wins");
  Add(std::move(heading));
  Line options;
  options.Text("AI level ");
  options.Text(e.ai_level >= 0 && e.ai_level < static_cast<int>(kLevelNames.size())
                   ? kLevelNames[static_cast<size_t>(e.ai_level)]
                   : std::string_view("unknown"));
  options.Text(", limits ").Number(e.small_bet).Text("/").Number(e.big_bet);
  Add(std::move(options));
}

void HistoryText::On(const HandStarted& e) {
  Blank();
  ++hand_;
  hand_open_ = true;
  Line heading(LineKind::HandHeading);
  heading.Text("Hand ").Number(hand_);
  heading.Text("   limits ").Number(e.small_bet).Text("/").Number(e.big_bet);
  if (e.button_position >= 1 && e.button_position <= kSeatCount)
    heading.Text("   button: ").Text(kSeatNames[SeatAtPosition(e.button_position)].name);
  Add(std::move(heading));
  for (int seat = 0; seat < kSeatCount; ++seat) {
    Line line;
    line.Yours(seat == Player).At(kIndent).Text(Who(static_cast<Seat>(seat)));
    line.EndingAt(kChipsEnd, std::to_string(e.chips[static_cast<size_t>(seat)]));
    if (e.chips[static_cast<size_t>(seat)] <= 0) {
      line.At(kCardColumn).Text("out: no chips");
    } else if (seat == Player) {
      line.At(kCardColumn).CardCells(e.your_cards);
    }
    Add(std::move(line));
  }
  Add(std::move(Line(LineKind::StreetHeading).Text("Blinds")));
}

void HistoryText::On(const BlindPosted& e) {
  Line line;
  line.Yours(e.seat == Player).At(kIndent).Text(Who(e.seat));
  line.At(kMoveColumn).Text(e.big ? "big blind" : "small blind");
  line.EndingAt(kAmountEnd, std::to_string(e.paid));
  line.At(kPotColumn).Text("pot").EndingAt(kPotEnd, std::to_string(e.pot));
  if (e.paid == 0) line.At(kNoteColumn).Text("no chips to pay with");
  if (e.out_of_chips) line.At(kNoteColumn).Text("no chips left: out of the hand");
  Add(std::move(line));
  if (e.big) Add(std::move(Line(LineKind::StreetHeading).Text("Pre-flop")));
}

void HistoryText::On(const SeatActed& e) {
  static constexpr std::string_view kVerbs[] = {"check", "call", "raise", "fold"};
  Line line;
  line.Yours(e.seat == Player).At(kIndent).Text(Who(e.seat));
  line.At(kMoveColumn).Text(Verb(e.seat, kVerbs[static_cast<int>(e.move)]));
  if (e.move == Move::Call || e.move == Move::Raise)
    line.EndingAt(kAmountEnd, std::to_string(e.paid));
  line.At(kPotColumn).Text("pot").EndingAt(kPotEnd, std::to_string(e.pot));
  if (e.cannot_pay) line.At(kNoteColumn).Text("cannot pay the whole bet");
  if (e.out_of_chips) line.At(kNoteColumn).Text("no chips left: out of the hand");
  Add(std::move(line));
}

void HistoryText::On(const StreetOpened& e) {
  const std::string_view name = e.street == Streets::Flop   ? "Flop"
                                : e.street == Streets::Turn ? "Turn"
                                                            : "River";
  Line line(LineKind::StreetHeading);
  line.Text(name).At(8).CardList(e.board, static_cast<std::size_t>(e.shown));
  Add(std::move(line));
}

void HistoryText::On(const ShowdownHeld& e) {
  hand_open_ = false;
  if (e.hand_count > 0) {
    Line heading(LineKind::StreetHeading);
    heading.Text("Showdown")
        .At(kMoveColumn)
        .CardList(e.board, static_cast<std::size_t>(e.board_shown));
    Add(std::move(heading));
    for (int i = 0; i < e.hand_count; ++i) {
      const ShownHand& h = e.hands[static_cast<size_t>(i)];
      Line line;
      line.Yours(h.seat == Player).At(kIndent).Text(Who(h.seat));
      line.At(kMoveColumn).CardCells(h.hole);
      line.At(kBestColumn).CardList(h.best.hole, 2).Text(" + ").CardList(h.best.board, 3);
      line.At(kNameColumn).Text(FullHandName(h.best.value, h.best.counted));
      Add(std::move(line));
    }
  }
  if (e.winners == 0) {
    Add(std::move(Line()
                      .At(kIndent)
                      .Text("Nobody is left in the hand; the pot of ")
                      .Number(e.pot)
                      .Text(" stays")));
    return;
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!e.winner[static_cast<size_t>(seat)]) continue;
    const auto who = static_cast<Seat>(seat);
    Line line;
    line.Yours(who == Player).Winner().At(kIndent).Text(Who(who)).Text(" ").Text(Verb(who, "win"));
    if (e.paid_now) {
      line.Text(" ").Text(
          Chips(SaturatingAdd(e.share, e.odd_chip[static_cast<size_t>(seat)] ? 1 : 0)));
      if (e.no_contest) line.Text(": every other seat has folded");
    } else {
      line.Text(": the pot was paid when the last computer seat folded");
    }
    Add(std::move(line));
  }
  if (e.paid_now && e.winners > 1) {
    Line split;
    split.At(kIndent)
        .Text("The pot of ")
        .Number(e.pot)
        .Text(" is split ")
        .Number(e.winners)
        .Text(" ways");
    if (e.left_over > 0) {
      // Who got the chips that do not divide: "the odd chip goes to Freak", "the 2 odd chips
      // go to you and Geek".
      std::vector<std::string_view> takers;
      for (int seat = 0; seat < kSeatCount; ++seat)
        if (e.odd_chip[static_cast<size_t>(seat)])
          takers.push_back(seat == Player ? "you" : Who(static_cast<Seat>(seat)));
      if (e.left_over == 1) {
        split.Text("; the odd chip goes to ");
      } else {
        split.Text("; the ").Number(e.left_over).Text(" odd chips go to ");
      }
      for (size_t i = 0; i < takers.size(); ++i) {
        if (i > 0) split.Text(i + 1 == takers.size() ? " and " : ", ");
        split.Text(takers[i]);
      }
    }
    Add(std::move(split));
  }
}

void HistoryText::On(const WonUncontested& e) {
  hand_open_ = false;
  Line line;
  line.Yours(e.seat == Player)
      .Winner()
      .At(kIndent)
      .Text(Who(e.seat))
      .Text(" ")
      .Text(Verb(e.seat, "win"));
  line.Text(" ").Text(Chips(e.amount)).Text(": every computer seat has folded");
  Add(std::move(line));
}

void HistoryText::On(const GameOver& e) {
  hand_open_ = false;
  Line line;
  line.Text("Game over: ");
  switch (e.reason) {
    case GameEnd::ReachedTarget:
      line.Yours(e.seat == Player).Winner();
      line.Text(Who(e.seat)).Text(e.seat == Player ? " hold " : " holds ").Text(Chips(e.chips));
      line.Text(", the target of ").Number(initial_cash_ + target_);
      line.Text(e.seat == Player ? ": you win" : ": " + std::string(Who(e.seat)) + " wins");
      break;
    case GameEnd::YouAreOutOfChips:
      line.Yours().Text("you have no chips left: you lose");
      break;
    case GameEnd::ComputersOutOfChips:
      line.Yours().Winner().Text("every computer seat is out of chips: you win");
      break;
  }
  Add(std::move(line));
  Add(std::move(Line().Text("\"New game\" starts another game")));
}

void HistoryText::On(const LimitsChanged& e) {
  Add(std::move(Line().Text("Limits now ").Number(e.small_bet).Text("/").Number(e.big_bet)));
}

void HistoryText::On(const LevelChanged& e) {
  Line line;
  line.Text("AI level ");
  line.Text(e.level >= 0 && e.level < static_cast<int>(kLevelNames.size())
                ? kLevelNames[static_cast<size_t>(e.level)]
                : std::string_view("unknown"));
  line.Text(" from this hand on");
  Add(std::move(line));
}

void HistoryText::On(const InitialCashEntered& e) {
  initial_cash_ = e.amount;
  Line line;
  line.Text("Initial cash ").Number(e.amount).Text(": every seat now holds ").Text(Chips(e.amount));
  if (hand_open_) line.Text(", in the middle of the hand");
  Add(std::move(line));
}

void HistoryText::On(const TargetEntered& e) {
  target_ = e.amount;
  Add(std::move(Line()
                    .Text("Target ")
                    .Number(e.amount)
                    .Text(" above the initial cash: the first to hold ")
                    .Number(initial_cash_ + target_)
                    .Text(" wins")));
}

}  // namespace flopwright::play
