// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/history/announcements.h"

#include <algorithm>
#include <cctype>

#include "game/ports/table_now.h"
#include "game/ports/table_view.h"
#include "game/presentation/cards_shown.h"
#include "game/state/card_text.h"
#include "game/state/costs.h"
#include "game/state/decimal.h"
#include "game/state/saturate.h"
#include "game/valuation/hand_eval.h"

namespace flopwright::play {

namespace {

std::string_view Who(Seat seat) {
  return kSeatNames[static_cast<size_t>(seat)].subject;
}

// "You call", "Freak calls".
std::string Does(Seat seat, std::string_view verb) {
  std::string out(Who(seat));
  out += ' ';
  out += verb;
  if (seat != Player) out += 's';
  return out;
}

std::string Chips(int64_t n) {
  return ChipsText(n);
}

template <typename Cards>
std::string CardList(const Cards& cards, int from, int to) {
  std::string out;
  for (int i = from; i < to; ++i) {
    if (i > from) out += ", ";
    out += SpokenCard(cards[static_cast<size_t>(i)]);
  }
  return out;
}

// Sentences end with a full stop; parts of one sentence are joined with commas.
void EndSentence(std::string& out) {
  if (!out.empty() && out.back() != '.') out += '.';
}
void AddSentence(std::string& out, std::string_view sentence) {
  if (sentence.empty()) return;
  EndSentence(out);
  if (!out.empty()) out += ' ';
  out += sentence;
}
void AddPart(std::string& out, std::string_view part) {
  if (out.empty() || out.back() == '.') {
    AddSentence(out, part);
  } else {
    out += ", ";
    out += part;
  }
}

std::string ActionText(const SeatActed& e) {
  std::string out;
  switch (e.move) {
    case Move::Check:
      out = Does(e.seat, "check");
      break;
    case Move::Call:
      out = Does(e.seat, "call") + " " + std::to_string(e.paid);
      break;
    case Move::Raise:
      out = Does(e.seat, "raise") + " " + std::to_string(e.paid);
      break;
    case Move::Fold:
      out = Does(e.seat, "fold");
      if (e.cannot_pay) out += " (cannot pay the bet)";
      break;
  }
  if (e.out_of_chips)
    out += e.seat == Player ? " and have no chips left" : " and has no chips left";
  return out;
}

std::string BlindText(const BlindPosted& e) {
  std::string out(Who(e.seat));
  out += e.big ? " big blind " : " small blind ";
  out += std::to_string(e.paid);
  if (e.out_of_chips) out += ", no chips left";
  return out;
}

std::string StreetText(const StreetOpened& e) {
  const int shown = std::clamp(e.shown, 0, 5);
  const std::string name = std::string(StreetName(e.street)) + ": ";
  if (e.street == Street::Flop) return name + CardList(e.board, 0, std::min(shown, 3));
  if (e.street == Street::Turn && shown >= 4) return name + SpokenCard(e.board[3]);
  if (e.street == Street::River && shown >= 5) return name + SpokenCard(e.board[4]);
  return {};
}

std::string HandName(const ChosenHand& best) {
  std::string name = FullHandName(best.value, best.counted);
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

std::string ResultText(const ShowdownHeld& e, bool with_hands) {
  // A pot nobody takes goes to the next hand; one already paid (an uncontested win) was
  // told when it was paid.
  if (e.carried)
    return "Nobody is left in the hand; the pot of " + std::to_string(e.pot) +
           " goes to the next hand";
  if (!e.paid_now) return {};
  std::string out;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!e.winner[static_cast<size_t>(seat)]) continue;
    const auto who = static_cast<Seat>(seat);
    std::string part = Does(who, "win") + " " +
                       Chips(SaturatingAdd(e.share, e.odd_chip[static_cast<size_t>(seat)] ? 1 : 0));
    if (e.no_contest) {
      part += ": every other seat has folded";
    } else if (with_hands) {
      for (int i = 0; i < e.hand_count; ++i)
        if (e.hands[static_cast<size_t>(i)].seat == who)
          part += " with " + HandName(e.hands[static_cast<size_t>(i)].best);
    }
    if (!out.empty()) out += ", ";
    out += part;
  }
  if (e.winners > 1) out += "; the pot of " + std::to_string(e.pot) + " is split";
  return out;
}

std::string GameOverText(const GameOver& e) {
  switch (e.reason) {
    case GameEnd::ReachedTarget:
      return "Game over: " + std::string(Who(e.seat)) + (e.seat == Player ? " hold " : " holds ") +
             Chips(e.chips) +
             ", the target: " + (e.seat == Player ? "you win" : Does(e.seat, "win"));
    case GameEnd::YouAreOutOfChips:
      return "Game over: you have no chips left, you lose";
    case GameEnd::ComputersOutOfChips:
      return "Game over: every computer seat is out of chips, you win";
  }
  return {};
}

}  // namespace

std::string_view VerbosityName(Verbosity verbosity) {
  switch (verbosity) {
    case Verbosity::Full:
      return "full";
    case Verbosity::Short:
      return "short";
    case Verbosity::Off:
      return "off";
  }
  return "full";
}

void Announcements::Tell(const Event& event) {
  pending_.push_back(event);
  // This hand's record, for the key that repeats it, and the last result.
  std::visit(
      [this](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, HandStarted>) {
          hand_.assign(1, std::string());
        } else if constexpr (std::is_same_v<E, BlindPosted>) {
          if (hand_.empty()) hand_.emplace_back();
          std::string& line = hand_.back();
          line += line.empty() ? "Blinds: " : ", ";
          line += BlindText(e);
          if (e.big) hand_.emplace_back();
        } else if constexpr (std::is_same_v<E, SeatActed>) {
          if (hand_.empty()) hand_.emplace_back();
          if (!hand_.back().empty()) hand_.back() += ", ";
          hand_.back() += ActionText(e);
        } else if constexpr (std::is_same_v<E, StreetOpened>) {
          hand_.push_back(StreetText(e));
          hand_.emplace_back();  // the street's actions, a sentence of their own
        } else if constexpr (std::is_same_v<E, ShowdownHeld>) {
          if (const std::string result = ResultText(e, true); !result.empty())
            last_result_ = result;
        } else if constexpr (std::is_same_v<E, WonUncontested>) {
          last_result_ =
              Does(e.seat, "win") + " " + Chips(e.amount) + ": every computer seat has folded";
        }
      },
      event);
}

void Announcements::Add(std::string& out, const Event& event, Verbosity verbosity) const {
  const bool full = verbosity == Verbosity::Full;
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, GameStarted>) {
          if (full && e.new_game)
            AddSentence(out, "New game: every seat has " + Chips(e.initial_cash) +
                                 ", the first to hold " +
                                 std::to_string(SaturatingAdd(e.initial_cash, e.target)) + " wins");
        } else if constexpr (std::is_same_v<E, HandStarted>) {
          if (full) AddSentence(out, "New hand. Your cards: " + CardList(e.your_cards, 0, 4));
          if (e.pot > 0)
            AddSentence(out, "The last hand's pot of " + std::to_string(e.pot) + " is in this pot");
          EndSentence(out);
        } else if constexpr (std::is_same_v<E, BlindPosted>) {
          if (full) AddPart(out, BlindText(e));
        } else if constexpr (std::is_same_v<E, SeatActed>) {
          // The player knows what the player did: the seats' answers are the news.
          if (e.seat != Player) AddPart(out, ActionText(e));
        } else if constexpr (std::is_same_v<E, StreetOpened>) {
          if (full) AddSentence(out, StreetText(e));
          EndSentence(out);
        } else if constexpr (std::is_same_v<E, ShowdownHeld>) {
          AddSentence(out, ResultText(e, full));
        } else if constexpr (std::is_same_v<E, WonUncontested>) {
          AddSentence(out, Does(e.seat, "win") + " " + Chips(e.amount) +
                               (full ? ": every computer seat has folded" : ""));
        } else if constexpr (std::is_same_v<E, GameOver>) {
          AddSentence(out, GameOverText(e));
        } else if constexpr (std::is_same_v<E, LimitsChanged>) {
          AddSentence(out,
                      "Limits " + std::to_string(e.small_bet) + "/" + std::to_string(e.big_bet));
        } else if constexpr (std::is_same_v<E, LevelChanged>) {
          const std::string_view name =
              e.level >= 0 && e.level < static_cast<int>(kLevelNames.size())
                  ? kLevelNames[static_cast<size_t>(e.level)]
                  : std::string_view("unknown");
          AddSentence(out, "AI level " + std::string(name));
        } else if constexpr (std::is_same_v<E, InitialCashEntered>) {
          AddSentence(out, "Initial cash " + std::to_string(e.amount));
        } else if constexpr (std::is_same_v<E, TargetEntered>) {
          AddSentence(out, "Target " + std::to_string(e.amount));
        }
      },
      event);
}

std::string Announcements::Take(const TableNow& game, Verbosity verbosity, bool facing,
                                bool steps_told) {
  std::vector<Event> events;
  events.swap(pending_);
  if (verbosity == Verbosity::Off) return {};
  std::string out;
  for (const Event& event : events) {
    const auto* acted = std::get_if<SeatActed>(&event);
    const bool a_step =
        (acted != nullptr && acted->seat != Player) || std::holds_alternative<StreetOpened>(event);
    if (steps_told && a_step) continue;
    Add(out, event, verbosity);
  }
  if (facing) AddSentence(out, Facing(game));
  EndSentence(out);
  return out;
}

std::string Announcements::Describe(const Event& event, Verbosity verbosity) const {
  if (verbosity == Verbosity::Off) return {};
  std::string out;
  Add(out, event, verbosity);
  EndSentence(out);
  return out;
}

std::string Announcements::LastResult() const {
  return last_result_.empty() ? std::string("No hand has ended yet.")
                              : "Last hand: " + last_result_ + ".";
}

std::string Announcements::HandSoFar() const {
  std::string out;
  for (const std::string& sentence : hand_) {
    AddSentence(out, sentence);
  }
  EndSentence(out);
  return out.empty() ? std::string("No hand dealt yet.") : out;
}

std::string Facing(const TableNow& game) {
  const ControlState& c = game.controls;
  const int32_t pot = game.state.Pot;
  if (c.Enabled(Button::CheckOrCall)) {
    const int32_t cost = CallCost(game.state);
    const bool raise = c.Enabled(Button::Raise);
    std::string out = "Your turn: ";
    if (cost > 0) {
      out += "call " + std::to_string(cost) + (raise ? "" : " or fold, no raise");
    } else {
      out += raise ? "check or raise" : "check";
    }
    return out + ", pot " + std::to_string(pot);
  }
  if (c.Enabled(Button::Deal)) return "Deal: D";
  if (c.GameOver()) return "The game is over. New game: Alt+N";
  return {};
}

std::string Refusal(const TableNow& game, Control control) {
  std::string_view what = "That";
  switch (control) {
    case Control::Deal:
      what = "Deal";
      break;
    case Control::CheckOrCall:
      what = "Check or call";
      break;
    case Control::Raise:
      what = "Raise";
      break;
    case Control::Fold:
      what = "Fold";
      break;
    default:
      break;
  }
  std::string out(what);
  out += " is not possible now.";
  AddSentence(out, Facing(game));
  EndSentence(out);
  return out;
}

namespace {
// The cards of one area as the table shows them face up.
std::array<Card, 5> CardsIn(const CardsOnTable::Area& area) {
  std::array<Card, 5> cards{};
  for (int i = 0; i < area.count; ++i)
    cards[static_cast<size_t>(i)] = CardOfPicture(area.picture[static_cast<size_t>(i)]);
  return cards;
}
}  // namespace

std::string SpeakYourCards(const TableState& s) {
  const CardsOnTable shown = CardsShownOn(s);
  const auto& yours = shown.area[static_cast<size_t>(CardArea::Player)];
  if (yours.count == 0) return "You hold no cards.";
  return "Your cards: " + CardList(CardsIn(yours), 0, yours.count) + ".";
}

std::string SpeakBoard(const TableState& s) {
  const CardsOnTable shown = CardsShownOn(s);
  const auto& board = shown.area[static_cast<size_t>(CardArea::Community)];
  if (board.count == 0) return "No community cards yet.";
  const std::array<Card, 5> cards = CardsIn(board);
  std::string out = "Flop: " + CardList(cards, 0, std::min(board.count, 3));
  if (board.count >= 4) out += "; turn: " + CardList(cards, 3, 4);
  if (board.count >= 5) out += "; river: " + CardList(cards, 4, board.count);
  return out + ".";
}

std::string SpeakMoney(const TableNow& game) {
  const TableState& s = game.state;
  const ControlState& c = game.controls;
  std::string out = "Pot " + std::to_string(s.Pot) + ".";
  if (c.Enabled(Button::CheckOrCall)) {
    const int32_t cost = CallCost(game.state);
    AddSentence(out,
                cost > 0 ? "A call costs " + std::to_string(cost) : std::string("Nothing to call"));
    if (c.Enabled(Button::Raise) && RaiseCost(game.state) > 0)
      AddSentence(out, "A raise costs " + std::to_string(RaiseCost(game.state)));
    else
      AddSentence(out, "No raise");
  } else {
    AddSentence(out, "Not your turn");
  }
  AddSentence(out, "Your chips: " + std::to_string(s.Chips[Player]));
  EndSentence(out);
  return out;
}

std::string SpeakSeats(const TableState& s) {
  std::string out;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const auto who = static_cast<Seat>(seat);
    std::string part(Who(who));
    part += " " + std::to_string(s.Chips[who]);
    if (s.Folded[who] != 0)
      part += s.Chips[who] <= 0 ? ", out" : ", folded";
    else
      part += s.Chips[who] <= 0 ? ", out" : ", in";
    AddSentence(out, part);
  }
  EndSentence(out);
  return out;
}

std::string SpokenHistoryLine(const HistoryLine& line) {
  // Code point by code point, so the cards' places (counted in code points) can be found.
  std::string out;
  std::size_t column = 0;
  std::size_t next_card = 0;
  const std::string_view text = line.text;
  for (std::size_t i = 0; i < text.size();) {
    if (next_card < line.cards.size() && line.cards[next_card].start == column) {
      const CardSpan& span = line.cards[next_card++];
      // The rank's sign is ASCII and ends one code point before the suit's sign.
      std::string rank;
      std::size_t taken = 0;
      while (taken + 1 < span.length && i < text.size()) {
        rank += text[i++];
        ++taken;
        ++column;
      }
      // Skip the suit sign: one code point.
      if (i < text.size()) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        ++column;
      }
      const auto found = std::find(kRankSigns.begin(), kRankSigns.end(), rank);
      const Card card{
          static_cast<int32_t>(span.suit),
          found == kRankSigns.end() ? -1 : static_cast<int32_t>(found - kRankSigns.begin())};
      out += SpokenCard(card);
      continue;
    }
    const char c = text[i++];
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace flopwright::play
