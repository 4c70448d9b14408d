// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/history/tracker_export.h"

#include <initializer_list>
#include <limits>
#include <type_traits>
#include <variant>

#include "game/ports/hand_clock.h"
#include "game/state/seat_lists.h"
#include "game/valuation/hand_eval.h"

namespace flopwright::play {

namespace {

constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "cdhs";

std::string CardCode(Card c) {
  if (c.rank < 0 || c.rank > 12 || c.suit < 0 || c.suit > 3) return "??";
  return {kRanks[static_cast<size_t>(c.rank)], kSuits[static_cast<size_t>(c.suit)]};
}

std::string Name(Seat seat) {
  return std::string(kSeatNames[seat].subject);
}

// The street as a word inside a sentence ("the turn is dealt").
std::string StreetWord(Street street) {
  std::string word(flopwright::StreetName(street));
  if (!word.empty()) word[0] = static_cast<char>(word[0] - 'A' + 'a');
  return word;
}

HandEntry EntryOf(HandEntry::Kind kind, Seat seat = Player, int64_t paid = 0, bool all_in = false) {
  HandEntry entry;
  entry.kind = kind;
  entry.seat = seat;
  entry.paid = paid;
  entry.all_in = all_in;
  return entry;
}

bool InInt32(int64_t v) {
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

}  // namespace

void TrackerExport::Tell(const Event& event) {
  std::visit(
      [this](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, GameStarted>) {
          if (open_) Drop(&LeftOut::cut_by_new_game);
          ++games_;
        } else if constexpr (std::is_same_v<E, HandStarted>) {
          if (open_) Drop(&LeftOut::cut_by_new_game);
          Start(e);
        } else if constexpr (std::is_same_v<E, LimitsChanged> ||
                             std::is_same_v<E, InitialCashEntered>) {
          if (open_) tainted_ = true;
        } else if (!open_) {
          return;
        } else if constexpr (std::is_same_v<E, BlindPosted>) {
          Blind(e);
        } else if constexpr (std::is_same_v<E, SeatActed>) {
          Acted(e);
        } else if constexpr (std::is_same_v<E, StreetOpened>) {
          Opened(e);
        } else if constexpr (std::is_same_v<E, ShowdownHeld>) {
          Showdown(e);
        } else if constexpr (std::is_same_v<E, WonUncontested>) {
          Uncontested(e);
        }
      },
      event);
}

void TrackerExport::Start(const HandStarted& e) {
  hand_ = ExportedHand{};
  hand_.game = games_;
  hand_.id = e.hand_id;
  hand_.dealt_at_ms = e.dealt_at_ms;
  hand_.small_bet = e.small_bet;
  hand_.big_bet = e.big_bet;
  hand_.dealer = DealerSeat(e.big_blind);
  hand_.small_blind = BlindSeatsAt(e.big_blind).small_blind;
  hand_.big_blind = BlindSeatsAt(e.big_blind).big_blind;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    hand_.stack[seat] = e.chips[static_cast<size_t>(seat)];
    // A computer seat without chips is out of the hand: no cards, no turns.
    hand_.seated[seat] = seat == Player || hand_.stack[seat] > 0;
    hand_.folded_on[seat] = Street::HandOver;
  }
  hand_.your_cards = e.your_cards;
  hand_.entries.push_back(EntryOf(HandEntry::Kind::Street));
  chips_ = hand_.stack;
  on_street_ = {};
  highest_ = 0;
  carried_in_ = e.pot;
  tainted_ = false;
  counts_differ_ = false;
  open_ = true;
}

void TrackerExport::PutIn(Seat seat, int64_t paid, int32_t pot_told) {
  chips_[seat] -= paid;
  hand_.put_in[seat] += paid;
  on_street_[seat] += paid;
  if (on_street_[seat] > highest_) highest_ = on_street_[seat];
  hand_.pot += paid;
  if (carried_in_ + hand_.pot != pot_told) counts_differ_ = true;
}

void TrackerExport::Blind(const BlindPosted& e) {
  if (e.paid == 0) return;  // a seat without chips posts nothing
  const HandEntry entry = EntryOf(e.big ? HandEntry::Kind::BigBlind : HandEntry::Kind::SmallBlind,
                                  e.seat, e.paid, e.out_of_chips);
  PutIn(e.seat, e.paid, e.pot);
  hand_.entries.push_back(entry);
  if (e.out_of_chips) OutOfChips(e.seat);
}

void TrackerExport::Acted(const SeatActed& e) {
  HandEntry entry = EntryOf(HandEntry::Kind::Check, e.seat, e.paid, e.out_of_chips);
  switch (e.move) {
    case Move::Check:
      entry.kind = HandEntry::Kind::Check;
      break;
    case Move::Fold:
      entry.kind = HandEntry::Kind::Fold;
      hand_.folded_on[e.seat] = street_;
      break;
    case Move::Call:
      entry.kind = HandEntry::Kind::Call;
      break;
    case Move::Raise:
      entry.kind = highest_ == 0 ? HandEntry::Kind::Bet : HandEntry::Kind::Raise;
      entry.raise_to = on_street_[e.seat] + e.paid;
      entry.raise_by = entry.raise_to - highest_;
      break;
  }
  const int64_t bet_before = highest_;
  PutIn(e.seat, e.paid, e.pot);
  hand_.entries.push_back(entry);
  if (e.cannot_pay)
    Note(Name(e.seat) + (e.seat == Player ? " hold" : " holds") +
         " less than the bet and folds: the game has no partial call");
  if (entry.kind == HandEntry::Kind::Raise && entry.raise_by <= 0)
    Note(std::string(kSeatNames[e.seat].owner) + " raise puts in " + std::to_string(e.paid) +
         ", to " + std::to_string(entry.raise_to) + ": no more than the street's bet of " +
         std::to_string(bet_before) + " (the game's raise is one unit on the seat's own chips)");
  if (e.out_of_chips) OutOfChips(e.seat);
}

void TrackerExport::Opened(const StreetOpened& e) {
  NoteShortSeats("the " + std::string(StreetWord(e.street)) + " is dealt");
  OpenStreet(e.street);
  hand_.board = e.board;
  hand_.board_count = e.shown;
}

void TrackerExport::Showdown(const ShowdownHeld& e) {
  if (e.carried) {
    Drop(&LeftOut::pot_to_next_hand);
    return;
  }
  NoteShortSeats(e.no_contest ? "the hand ends" : "the showdown comes");
  if (!e.no_contest && e.board_shown > hand_.board_count) {
    // After the human's fold the rest of the board is dealt at the showdown at once.
    const int before = hand_.board_count;
    for (Street street : {Street::Flop, Street::Turn, Street::River}) {
      const int cards = street == Street::Flop ? 3 : street == Street::Turn ? 4 : 5;
      if (cards > before && cards <= e.board_shown) OpenStreet(street);
    }
    Note("the board's last cards are dealt at the showdown, with no betting");
    hand_.board = e.board;
    hand_.board_count = e.board_shown;
  }
  if (!e.no_contest) {
    hand_.showdown = e.hand_count > 0;
    for (int i = 0; i < e.hand_count; ++i) {
      const ShownHand& h = e.hands[static_cast<size_t>(i)];
      hand_.shown.push_back({h.seat, h.hole, FullHandName(h.best.value, h.best.counted)});
    }
  }
  if (e.paid_now)
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (e.winner[static_cast<size_t>(seat)])
        hand_.won[seat] = int64_t{e.share} + (e.odd_chip[static_cast<size_t>(seat)] ? 1 : 0);
  Finish();
}

void TrackerExport::Uncontested(const WonUncontested& e) {
  hand_.won[e.seat] = e.amount;
  Finish();
}

void TrackerExport::OutOfChips(Seat seat) {
  hand_.out_of_chips[seat] = true;
  Note(seat == Player
           ? "You have no chips left and so are out of the hand: you cannot win the pot"
           : Name(seat) + " has no chips left and so is out of the hand: it cannot win the pot");
}

void TrackerExport::Note(std::string text) {
  HandEntry entry = EntryOf(HandEntry::Kind::Note);
  entry.paid = static_cast<int64_t>(hand_.notes.size());
  hand_.notes.push_back(std::move(text));
  hand_.entries.push_back(entry);
}

void TrackerExport::NoteShortSeats(const std::string& what_comes) {
  std::string short_seats;
  int count = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!hand_.seated[seat] || hand_.folded_on[seat] != Street::HandOver ||
        hand_.out_of_chips[seat] || on_street_[seat] >= highest_)
      continue;
    if (count++ > 0) short_seats += ", ";
    short_seats +=
        Name(static_cast<Seat>(seat)) + " (in for " + std::to_string(on_street_[seat]) + ")";
  }
  if (short_seats.empty()) return;
  const bool you_alone = count == 1 && on_street_[Player] < highest_ &&
                         hand_.folded_on[Player] == Street::HandOver && !hand_.out_of_chips[Player];
  Note(what_comes + " while " + short_seats + (count > 1 || you_alone ? " have" : " has") +
       " not matched the " + std::string(StreetWord(street_)) + "'s bet of " +
       std::to_string(highest_) + ": the game's order");
}

void TrackerExport::OpenStreet(Street street) {
  street_ = street;
  on_street_ = {};
  highest_ = 0;
  HandEntry entry = EntryOf(HandEntry::Kind::Street);
  entry.street = street;
  hand_.entries.push_back(entry);
}

void TrackerExport::Finish() {
  open_ = false;
  street_ = Street::PreFlop;
  if (tainted_) {
    ++left_out_.cash_or_limits_changed;
    return;
  }
  if (carried_in_ != 0) {
    ++left_out_.pot_from_last_hand;
    return;
  }
  int64_t won = 0;
  bool in_range = !counts_differ_;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    won += hand_.won[seat];
    in_range = in_range && InInt32(chips_[seat] + hand_.won[seat]);
  }
  if (!in_range || won != hand_.pot) {
    ++left_out_.at_chip_limit;
    return;
  }
  hand_.entries.shrink_to_fit();
  hand_.notes.shrink_to_fit();
  hands_.push_back(std::move(hand_));
  if (finished_) finished_(hands_.back());
}

void TrackerExport::Drop(int LeftOut::*reason) {
  open_ = false;
  street_ = Street::PreFlop;
  ++(left_out_.*reason);
}

// --- The tracker text format --------------------------------------------------------

namespace {

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) out += part;
  return out;
}

std::string Cards(const Card* cards, int count) {
  std::string out = "[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += ' ';
    out += CardCode(cards[i]);
  }
  return out + "]";
}

// "2020/01/01 0:00:00", the site's way: the hour unpadded.
std::string SiteTime(const CivilTime& t) {
  char text[48];
  std::snprintf(text, sizeof text, "%04lld/%02d/%02d %d:%02d:%02d", static_cast<long long>(t.year),
                t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

std::string_view StreetHeading(Street street) {
  switch (street) {
    case Street::Flop:
      return "*** FLOP ***";
    case Street::Turn:
      return "*** TURN ***";
    case Street::River:
      return "*** RIVER ***";
    default:
      return "*** HOLE CARDS ***";
  }
}

std::string_view SummaryStreet(Street street) {
  switch (street) {
    case Street::Flop:
      return "Flop";
    case Street::Turn:
      return "Turn";
    default:
      return "River";
  }
}

const ExportedShownHand* ShownOf(const ExportedHand& hand, Seat seat) {
  for (const ExportedShownHand& h : hand.shown)
    if (h.seat == seat) return &h;
  return nullptr;
}

}  // namespace

std::string TrackerText(const ExportedHand& hand) {
  std::string out;
  const auto line = [&out](const std::string& text) { out += text + "\n"; };
  line("PokerStars Hand #" + std::to_string(hand.id) + ":  Omaha Limit (" +
       std::to_string(hand.small_bet) + "/" + std::to_string(hand.big_bet) + ") - " +
       SiteTime(UtcTimeOf(hand.dealt_at_ms)) + " UTC [" +
       SiteTime(EasternTimeOf(hand.dealt_at_ms)) + " ET]");
  line("Table 'Flopwright' 8-max (Play Money) Seat #" + std::to_string(hand.dealer + 1) +
       " is the button");
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (hand.seated[seat])
      line("Seat " + std::to_string(seat + 1) + ": " + Name(static_cast<Seat>(seat)) + " (" +
           std::to_string(hand.stack[seat]) + " in chips)");

  // The blinds stand before the hole cards; every street's heading shows its board.
  int board_shown = 0;
  bool hole_cards_told = false;
  for (const HandEntry& e : hand.entries) {
    const std::string who = Name(e.seat) + ": ";
    const std::string all_in = e.all_in ? " and is all-in" : "";
    using Kind = HandEntry::Kind;
    if (!hole_cards_told && e.kind != Kind::SmallBlind && e.kind != Kind::BigBlind &&
        e.kind != Kind::Street && e.kind != Kind::Note) {
      line("*** HOLE CARDS ***");
      line("Dealt to You " + Cards(hand.your_cards.data(), 4));
      hole_cards_told = true;
    }
    switch (e.kind) {
      case Kind::SmallBlind:
        line(Join({who, "posts small blind ", std::to_string(e.paid), all_in}));
        break;
      case Kind::BigBlind:
        line(Join({who, "posts big blind ", std::to_string(e.paid), all_in}));
        break;
      case Kind::Check:
        line(who + "checks");
        break;
      case Kind::Call:
        line(Join({who, "calls ", std::to_string(e.paid), all_in}));
        break;
      case Kind::Bet:
        line(Join({who, "bets ", std::to_string(e.paid), all_in}));
        break;
      case Kind::Raise:
        line(Join({who, "raises ", std::to_string(e.raise_by > 0 ? e.raise_by : 0), " to ",
                   std::to_string(e.raise_to), all_in}));
        break;
      case Kind::Fold:
        line(who + "folds");
        break;
      case Kind::Note:
        line("# " + hand.notes[static_cast<size_t>(e.paid)]);
        break;
      case Kind::Street: {
        if (e.street == Street::PreFlop) break;
        if (!hole_cards_told) {
          line("*** HOLE CARDS ***");
          line("Dealt to You " + Cards(hand.your_cards.data(), 4));
          hole_cards_told = true;
        }
        const int cards = e.street == Street::Flop ? 3 : e.street == Street::Turn ? 4 : 5;
        std::string heading(StreetHeading(e.street));
        if (e.street == Street::Flop) {
          heading += " " + Cards(hand.board.data(), 3);
        } else {
          heading += " " + Cards(hand.board.data(), cards - 1) + " " +
                     Cards(hand.board.data() + cards - 1, 1);
        }
        line(heading);
        board_shown = cards;
        break;
      }
    }
  }
  if (!hole_cards_told) {
    line("*** HOLE CARDS ***");
    line("Dealt to You " + Cards(hand.your_cards.data(), 4));
  }
  if (hand.showdown) {
    line("*** SHOW DOWN ***");
    for (const ExportedShownHand& h : hand.shown)
      line(Name(h.seat) + ": shows " + Cards(h.hole.data(), 4) + " (" + h.name + ")");
  }
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (hand.won[seat] > 0)
      line(Name(static_cast<Seat>(seat)) + " collected " + std::to_string(hand.won[seat]) +
           " from pot");

  line("*** SUMMARY ***");
  line("Total pot " + std::to_string(hand.pot) + " | Rake 0");
  if (board_shown > 0) line("Board " + Cards(hand.board.data(), board_shown));
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!hand.seated[seat]) continue;
    const auto who = static_cast<Seat>(seat);
    std::string text = "Seat " + std::to_string(seat + 1) + ": " + Name(who);
    if (who == hand.dealer) text += " (button)";
    if (who == hand.small_blind) text += " (small blind)";
    if (who == hand.big_blind) text += " (big blind)";
    const ExportedShownHand* shown = ShownOf(hand, who);
    if (shown != nullptr) {
      text += " showed " + Cards(shown->hole.data(), 4);
      text += hand.won[seat] > 0 ? " and won (" + std::to_string(hand.won[seat]) + ") with "
                                 : " and lost with ";
      text += shown->name;
    } else if (hand.won[seat] > 0) {
      text += " collected (" + std::to_string(hand.won[seat]) + ")";
    } else if (hand.folded_on[seat] == Street::PreFlop) {
      text += hand.put_in[seat] == 0 ? " folded before Flop (didn't bet)" : " folded before Flop";
    } else if (hand.folded_on[seat] != Street::HandOver) {
      text += " folded on the " + std::string(SummaryStreet(hand.folded_on[seat]));
    } else if (hand.out_of_chips[seat]) {
      text += " lost (no chips left: out of the hand)";
    }
    line(text);
  }
  return out + "\n";
}

// --- Open Hand History ----------------------------------------------------------------

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string CardArray(const Card* cards, int count) {
  std::string out = "[";
  for (int i = 0; i < count; ++i) out += (i > 0 ? "," : "") + Quoted(CardCode(cards[i]));
  return out + "]";
}

// The standard's names of the rounds are the table's, but for "Preflop" in one word.
std::string_view OhhStreet(Street street) {
  const std::string_view name = flopwright::StreetName(street);
  return street == Street::PreFlop || name.empty() ? "Preflop" : name;
}

}  // namespace

std::string OpenHandHistory(const ExportedHand& hand) {
  const CivilTime t = UtcTimeOf(hand.dealt_at_ms);
  char date[48];
  std::snprintf(date, sizeof date, "%04lld-%02d-%02dT%02d:%02d:%02dZ",
                static_cast<long long>(t.year), t.month, t.day, t.hour, t.minute, t.second);
  std::string out = "{\"ohh\":{\"spec_version\":\"1.4.6\",\"site_name\":\"Flopwright\",";
  out += "\"network_name\":\"Flopwright\",\"internal_version\":\"1.0\",\"tournament\":false,";
  out += "\"game_number\":" + Quoted(std::to_string(hand.id)) + ",";
  out += "\"start_date_utc\":" + Quoted(date) + ",\"table_name\":\"Flopwright\",";
  out += "\"game_type\":\"Omaha\",\"bet_limit\":{\"bet_type\":\"FL\",\"bet_cap\":0},";
  out += "\"table_size\":8,\"currency\":\"XXX\",";
  out += "\"dealer_seat\":" + std::to_string(hand.dealer + 1) + ",";
  out += "\"small_blind_amount\":" + std::to_string(hand.small_bet / 2) + ",";
  out += "\"big_blind_amount\":" + std::to_string(hand.small_bet) + ",";
  out += "\"ante_amount\":0,\"hero_player_id\":0,\"flags\":[],\"players\":[";
  bool first = true;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!hand.seated[seat]) continue;
    out += first ? "" : ",";
    first = false;
    const std::string name = Quoted(Name(static_cast<Seat>(seat)));
    out += Join({"{\"id\":", std::to_string(seat), ",\"seat\":", std::to_string(seat + 1),
                 ",\"name\":", name, ",\"display\":", name,
                 ",\"starting_stack\":", std::to_string(hand.stack[seat]), "}"});
  }
  out += "],\"rounds\":[";

  int round = 0;
  int action = 0;
  bool round_open = false;
  std::string notes;
  const auto open_round = [&](Street street) {
    if (round_open) out += "]},";
    const int cards = street == Street::Flop ? 3 : street == Street::Turn ? 4 : 5;
    out += "{\"id\":" + std::to_string(round++) + ",\"street\":\"" +
           std::string(OhhStreet(street)) + "\"";
    if (street == Street::Flop) out += ",\"cards\":" + CardArray(hand.board.data(), 3);
    if (street == Street::Turn || street == Street::River)
      out += ",\"cards\":" + CardArray(hand.board.data() + cards - 1, 1);
    out += ",\"actions\":[";
    round_open = true;
    action = 0;
  };
  const auto add_action = [&](Seat seat, std::string_view what, int64_t amount, bool all_in,
                              const std::string& cards) {
    out += action > 0 ? "," : "";
    out += "{\"action_number\":" + std::to_string(++action) +
           ",\"player_id\":" + std::to_string(static_cast<int>(seat)) + ",\"action\":\"" +
           std::string(what) + "\"";
    if (cards.empty()) {
      out +=
          ",\"amount\":" + std::to_string(amount) + ",\"is_allin\":" + (all_in ? "true" : "false");
    } else {
      out += ",\"cards\":" + cards;
    }
    out += "}";
  };
  bool dealt = false;
  Street street = Street::PreFlop;
  for (const HandEntry& e : hand.entries) {
    using Kind = HandEntry::Kind;
    if (e.kind == Kind::Street) {
      street = e.street;
      open_round(e.street);
      continue;
    }
    if (!dealt && e.kind != Kind::SmallBlind && e.kind != Kind::BigBlind && e.kind != Kind::Note) {
      add_action(Player, "Dealt Cards", 0, false, CardArray(hand.your_cards.data(), 4));
      dealt = true;
    }
    switch (e.kind) {
      case Kind::SmallBlind:
        add_action(e.seat, "Post SB", e.paid, e.all_in, {});
        break;
      case Kind::BigBlind:
        add_action(e.seat, "Post BB", e.paid, e.all_in, {});
        break;
      case Kind::Check:
        add_action(e.seat, "Check", 0, false, {});
        break;
      case Kind::Call:
        add_action(e.seat, "Call", e.paid, e.all_in, {});
        break;
      case Kind::Bet:
        add_action(e.seat, "Bet", e.paid, e.all_in, {});
        break;
      case Kind::Raise:
        add_action(e.seat, "Raise", e.paid, e.all_in, {});
        break;
      case Kind::Fold:
        add_action(e.seat, "Fold", 0, false, {});
        break;
      case Kind::Note:
        notes += (notes.empty() ? "" : ",") +
                 Quoted(std::string(OhhStreet(street)) + ", after action " +
                        std::to_string(action) + ": " + hand.notes[static_cast<size_t>(e.paid)]);
        break;
      case Kind::Street:
        break;
    }
  }
  if (!dealt) add_action(Player, "Dealt Cards", 0, false, CardArray(hand.your_cards.data(), 4));
  if (hand.showdown) {
    out += "]},{\"id\":" + std::to_string(round++) + ",\"street\":\"Showdown\",\"actions\":[";
    action = 0;
    for (const ExportedShownHand& h : hand.shown)
      add_action(h.seat, "Shows Cards", 0, false, CardArray(h.hole.data(), 4));
  }
  out += "]}],\"pots\":[{\"number\":0,\"amount\":" + std::to_string(hand.pot) +
         ",\"rake\":0,\"jackpot\":0,\"player_wins\":[";
  first = true;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (hand.won[seat] <= 0) continue;
    out += first ? "" : ",";
    first = false;
    out += "{\"player_id\":" + std::to_string(seat) +
           ",\"win_amount\":" + std::to_string(hand.won[seat]) + ",\"contributed_rake\":0}";
  }
  out += "]}],\"flopwright_notes\":[" + notes + "]}}";
  return out;
}

std::string TrackerTextOf(const std::vector<ExportedHand>& hands) {
  std::string out;
  for (const ExportedHand& hand : hands) out += TrackerText(hand) + "\n";
  return out;
}

std::string OpenHandHistoryOf(const std::vector<ExportedHand>& hands) {
  std::string out;
  for (const ExportedHand& hand : hands) out += OpenHandHistory(hand) + "\n\n";
  return out;
}

std::string LeftOutText(const LeftOut& left_out) {
  const int total = left_out.total();
  if (total == 0) return {};
  std::string out = std::to_string(total) + (total == 1 ? " hand" : " hands") + " left out:";
  auto part = [&out, first = true](int count, std::string_view why) mutable {
    if (count == 0) return;
    out += (first ? " " : ", ") + std::to_string(count) + " " + std::string(why);
    first = false;
  };
  part(left_out.cut_by_new_game, "cut by New game");
  part(left_out.cash_or_limits_changed, "with the cash or the limits changed");
  part(left_out.pot_to_next_hand, "whose pot went to the next hand");
  part(left_out.pot_from_last_hand, "that began with the last hand's pot");
  part(left_out.at_chip_limit, "with chips at the 32-bit limit");
  return out;
}

}  // namespace flopwright::play
