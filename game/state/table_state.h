// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of all game data. Every handler and game operation reads and writes it
// directly; the window owns exactly one for the life of the process.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace flopwright {

// Betting order; the index is the seat's place in every per-seat array.
enum Seat : int { Player = 0, Freak, Geek, Master, Champ, Pinhead, Expert, Robot };
inline constexpr int kSeatCount = 8;
inline constexpr std::array<Seat, 7> kComputerSeats = {Freak,   Geek,   Master, Champ,
                                                       Pinhead, Expert, Robot};

// How each seat is named: on the table and in the records, in the result line and the
// game-over box, as an owner in the labels' accessible descriptions, and in the settings.
struct SeatName {
  std::string_view name;      // "Freak"
  std::string_view subject;   // "You" for the human
  std::string_view owner;     // "Your", "Freak's"
  std::string_view cash_key;  // its key in the [Cash] section
};
inline constexpr std::array<SeatName, kSeatCount> kSeatNames = {{
    {"Player", "You", "Your", "player"},
    {"Freak", "Freak", "Freak's", "freak"},
    {"Geek", "Geek", "Geek's", "geek"},
    {"Master", "Master", "Master's", "master"},
    {"Champ", "Champ", "Champ's", "champ"},
    {"Pinhead", "Pinhead", "Pinhead's", "pinhead"},
    {"Expert", "Expert", "Expert's", "expert"},
    {"Robot", "Robot", "Robot's", "robot"},
}};

// The replay records number the seats' positions down the betting order: Player 8 ..
// Robot 1. The game itself knows only seats.
constexpr int32_t PositionNumber(Seat s) {
  return 8 - static_cast<int32_t>(s);
}

// The seat after `s` in betting order, round from Robot to the human.
constexpr Seat NextSeat(Seat s) {
  return static_cast<Seat>((static_cast<int>(s) + 1) % kSeatCount);
}

// Suit 0..3 (clubs, diamonds, hearts, spades), rank 0..12 (two .. ace). A placeholder has
// suit == rank, both negative.
struct Card {
  int32_t suit = 0;
  int32_t rank = 0;
  friend constexpr bool operator==(const Card&, const Card&) = default;
};
constexpr int32_t Picture(Card c) {
  return c.suit * 13 + c.rank;
}
constexpr Card Placeholder(int32_t n) {
  return Card{n, n};
}

// The streets of a hand, in the order they are played; the records write them as these
// numbers. NotDealt stands only before the first hand.
enum class Street : int32_t { NotDealt = 0, PreFlop = 1, Flop, Turn, River, HandOver };

// The street after `street`. Counting on past HandOver keeps the hand over: everything
// that asks treats every value from HandOver on as the hand's end.
constexpr Street NextStreet(Street street) {
  const int32_t n = static_cast<int32_t>(street);
  return n == INT32_MAX ? street : static_cast<Street>(n + 1);
}

// The streets' names as the table and the history write them; empty for none.
constexpr std::string_view StreetName(Street street) {
  switch (street) {
    case Street::PreFlop:
      return "Pre-flop";
    case Street::Flop:
      return "Flop";
    case Street::Turn:
      return "Turn";
    case Street::River:
      return "River";
    default:
      return {};
  }
}
inline constexpr std::string_view kShowdownName = "Showdown";

// Community cards shown on a street: none before the flop, three on the flop, four on the
// turn, five from the river on, except that from the river on a hand won with no contest
// shows none.
constexpr int BoardCardsShown(Street street, bool no_contest) {
  if (street == Street::Flop) return 3;
  if (street == Street::Turn) return 4;
  if ((street == Street::River || street == Street::HandOver) && !no_contest) return 5;
  return 0;
}

inline constexpr int32_t kCardBackEgypt = 52;
inline constexpr int32_t kCardBackPalmTree = 53;

struct TableState {
  // Seats.
  std::array<int32_t, kSeatCount> Chips{};
  std::array<bool, kSeatCount> Folded{};
  std::array<bool, kSeatCount> Raiser{};  // index Player is never set: the human has none
  std::array<std::array<Card, 4>, kSeatCount> HoleCards{};

  // Hand.
  std::array<Card, 52> Deck{};
  std::array<Card, 5> Board{};
  ::flopwright::Street Street = ::flopwright::Street::NotDealt;
  int32_t Pot = 0;
  int32_t SmallBlind = 0;
  int32_t BigBlind = 0;
  int32_t CurrentBet = 0;
  int32_t RaiseAmount = 0;
  // The seat whose turn, when it comes round, deals the next street.
  Seat LeadSeat = Robot;
  int32_t SeatsOut = 0;
  bool PotAwarded = false;
  bool NoContest = false;
  // A pot the showdown paid to nobody, which the next hand's pot starts from; start-up and
  // "New game" drop it.
  int32_t CarriedPot = 0;
  // The human took this hand's pot when the last computer seat folded.
  bool PotPaidUncontested = false;

  // Across hands.
  // The big blind's seat; the dealer's button sits two seats before it.
  Seat BigBlindSeat = Robot;
  int32_t SmallBet = 0;
  int32_t BigBet = 0;
  int32_t AiThreshold = 0;
  int32_t HandsDealt = 0;
  int32_t PlayerBetSum = 0;
  bool PlayerAggressive = false;
  int32_t BackgroundChoice = 0;
  int32_t CardBackImage = 0;
  int32_t InitialCash = 0;
  int32_t UntilAmount = 0;

  // The one pseudo-random generator, shared by the shuffle and the opponents.
  uint64_t RandomState = 0;

  TableState() = default;
  TableState(const TableState&) = delete;
  TableState& operator=(const TableState&) = delete;
};

// A seat still in the hand: it has not folded and holds chips. Only such a seat takes turns,
// answers bets, shows its cards and can win.
inline bool IsLive(const TableState& s, int seat) {
  return !s.Folded[static_cast<size_t>(seat)] && s.Chips[static_cast<size_t>(seat)] > 0;
}

}  // namespace flopwright
