// SPDX-License-Identifier: GPL-3.0-or-later
// What happens at the table, told as plain events while the game plays: the hand history,
// the table's labels (TablePresenter), the announcements and the window's play-back all
// listen to them. The game tells them from the places where it decides each thing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "game/state/table_state.h"
#include "game/valuation/hand_eval.h"

namespace flopwright::play {

// The window opens (start-up) or an accepted "New game" starts another game.
struct GameStarted {
  bool new_game = false;  // false: start-up
  int32_t initial_cash = 0;
  int32_t target = 0;  // the "until" amount: a seat holding initial_cash + target wins
  int32_t small_bet = 0;
  int32_t big_bet = 0;
  int ai_level = 0;  // the item of the AI level in force, 0..3 (-1: none of them)
};

// A hand is dealt: the chips before the blinds, which seats hold none (they are out of the
// hand: no cards, no turns), the button and the limits, and the human's four cards.
struct HandStarted {
  Seat big_blind = Robot;  // the dealer's button sits two seats before it
  int32_t small_bet = 0;
  int32_t big_bet = 0;
  int32_t pot = 0;  // the pot before the blinds: what the last hand's showdown paid to nobody
  std::array<int32_t, kSeatCount> chips{};
  std::array<Card, 4> your_cards{};
  bool first_of_game = false;  // dealt by start-up or "New game", not by a Deal
  int64_t hand_id = 0;         // unique in the run (hand_clock.h)
  int64_t dealt_at_ms = 0;     // UTC, milliseconds since 1970
};

// The human presses one of the four action buttons, before anything of the click happens.
// A Raise with fewer than two chips is pressed and does nothing more.
enum class Press { Deal, CheckOrCall, Raise, Fold };
struct ButtonPressed {
  Press button = Press::Deal;
};

// A blind is posted. A seat without chips pays nothing; `pot` is the pot after it.
struct BlindPosted {
  Seat seat = Player;
  bool big = false;
  int32_t paid = 0;
  int32_t pot = 0;
  bool out_of_chips = false;  // the seat holds no chips now and so is out of the hand
};

enum class Move { Check, Call, Raise, Fold };

// A seat acts. `paid` is what it put into the pot, `pot` the pot after it.
struct SeatActed {
  Seat seat = Player;
  Move move = Move::Check;
  int32_t paid = 0;
  int32_t pot = 0;
  bool cannot_pay = false;    // a fold because the seat holds less than the bet
  bool out_of_chips = false;  // the seat holds no chips now and so is out of the hand
};

// Every seat that answers `seat`'s `move` has answered: the seats after a computer seat's
// raise, those up to the big blind after the human's raise before the flop (every seat
// still in after it), those before the raiser after the human's call of a raise.
struct AnswersEnded {
  Seat seat = Player;
  Move move = Move::Raise;  // Raise, or Call for the human's call of a raise
};

// The flop, the turn or the river is dealt: `board` holds the cards now shown, in order.
struct StreetOpened {
  Street street = Street::NotDealt;  // Flop, Turn or River
  std::array<Card, 5> board{};
  int shown = 0;
};

// One seat's hand at the showdown, as the table shows it.
struct ShownHand {
  Seat seat = Player;
  std::array<Card, 4> hole{};
  ChosenHand best;
  std::string_view name;  // the status label's text
};

// The end of a hand that reached the showdown code: the hands shown, the winners and what
// each was paid. With `no_contest` one computer seat is left after the human's fold and
// wins without showing. `paid_now` is false when the pot had been paid already (the
// human's uncontested win), so nobody is paid here.
struct ShowdownHeld {
  std::array<Card, 5> board{};
  int board_shown = 0;  // the community cards the table shows now
  std::array<ShownHand, kSeatCount> hands{};
  int hand_count = 0;
  std::array<bool, kSeatCount> winner{};
  int winners = 0;
  int32_t pot = 0;
  int32_t share = 0;      // paid to each winner
  int32_t left_over = 0;  // the odd chips of a split, one more each to the first winners
  std::array<bool, kSeatCount> odd_chip{};  // after the button, from the small blind on
  bool paid_now = false;
  bool carried = false;  // nobody was in to take the pot: it goes to the next hand
  bool no_contest = false;
  // Every seat still in with the name of its best hand, also at no contest, where the table
  // names the hands before it takes the names off again.
  std::array<bool, kSeatCount> in_hand{};
  std::array<std::string_view, kSeatCount> hand_name{};
};

// Every computer seat is out: the human takes the pot without a showdown.
struct WonUncontested {
  Seat seat = Player;
  int32_t amount = 0;
};

enum class GameEnd {
  ReachedTarget,        // `seat` holds the target or more after the showdown
  YouAreOutOfChips,     // at a Deal: "You lose!"
  ComputersOutOfChips,  // at a Deal: "You win!"
};
struct GameOver {
  GameEnd reason = GameEnd::ReachedTarget;
  Seat seat = Player;
  int32_t chips = 0;
};

// The options: the limits (at once), the AI level (taking effect at this Deal), the
// initial cash by its "Enter" (every seat's chips set to it at once) and the target.
struct LimitsChanged {
  int32_t small_bet = 0;
  int32_t big_bet = 0;
};
struct LevelChanged {
  int level = 0;  // the item of the AI level, 0..3
};
struct InitialCashEntered {
  int32_t amount = 0;
};
struct TargetEntered {
  int32_t amount = 0;
};

using Event = std::variant<GameStarted, HandStarted, BlindPosted, SeatActed, StreetOpened,
                           ShowdownHeld, WonUncontested, GameOver, LimitsChanged, LevelChanged,
                           InitialCashEntered, TargetEntered, ButtonPressed, AnswersEnded>;

// The names of the AI levels, by item.
inline constexpr std::array<std::string_view, 4> kLevelNames = {"Amateur", "Expert", "Master",
                                                                "Genius"};

class PlayListener {
 public:
  virtual ~PlayListener() = default;
  virtual void Tell(const Event& event) = 0;
};

// The listener of a game that nobody listens to: it drops every event.
class NoListener final : public PlayListener {
 public:
  void Tell(const Event&) override {}
};
inline NoListener kNobodyListening;

}  // namespace flopwright::play
