// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_moment.h"

#include "game/saturate.h"
#include "game/seat_lists.h"

namespace flopwright {

// Each event goes to the next listener first, is then worked into the kept moment, and last
// reaches the optional callback, which so sees a moment that already includes it. Street, bets,
// board and showdown marks build up from the events in order. Chips, pot and who is in the hand
// are copied from the live state, so they are right only if it already reflects the event.
void TableWatcher::Tell(const play::Event& event) {
  next_.Tell(event);
  Update(event);
  if (heard_) heard_(event, moment_);
}

void TableWatcher::Update(const play::Event& event) {
  TableMoment& m = moment_;
  m.acting = -1;
  if (const auto* started = std::get_if<play::HandStarted>(&event)) {
    const TableMoment fresh;
    m = fresh;
    m.street = Street::PreFlop;
    m.big_blind = started->big_blind;
  } else if (const auto* blind = std::get_if<play::BlindPosted>(&event)) {
    // Added, not set: a seat that posts 10 and later pays 20 on the same street shows 30.
    m.bets[blind->seat] = SaturatingAdd(m.bets[blind->seat], blind->paid);
  } else if (const auto* acted = std::get_if<play::SeatActed>(&event)) {
    m.bets[acted->seat] = SaturatingAdd(m.bets[acted->seat], acted->paid);
    m.acting = acted->seat;
  } else if (const auto* street = std::get_if<play::StreetOpened>(&event)) {
    m.bets = {};
    m.street = street->street;
    m.board = street->board;
    m.board_shown = street->shown;
  } else if (const auto* showdown = std::get_if<play::ShowdownHeld>(&event)) {
    // The bets are in the pot now; the hands shown are picked out.
    m.bets = {};
    m.street = Street::HandOver;
    m.board = showdown->board;
    m.board_shown = showdown->board_shown;
    m.showdown = true;
    for (int i = 0; i < showdown->hand_count; ++i) {
      const play::ShownHand& hand = showdown->hands[static_cast<size_t>(i)];
      const bool won = showdown->winner[hand.seat];
      m.shown[hand.seat] = true;
      m.winner[hand.seat] = won;
      // The best hand holds cards, not positions, so each is matched by value to find its slot.
      for (int c = 0; c < 4; ++c)
        for (const Card& used : hand.best.hole)
          if (hand.hole[static_cast<size_t>(c)] == used)
            m.hole_picked[hand.seat][static_cast<size_t>(c)] = true;
      // Marks add up over the hands: a board card used only by a loser is picked, but not by a
      // winner.
      for (int b = 0; b < showdown->board_shown && b < 5; ++b) {
        for (const Card& used : hand.best.board) {
          if (showdown->board[static_cast<size_t>(b)] != used) continue;
          m.board_picked[static_cast<size_t>(b)] = true;
          if (won) m.board_picked_by_winner[static_cast<size_t>(b)] = true;
        }
      }
    }
  } else if (std::holds_alternative<play::WonUncontested>(event) ||
             std::holds_alternative<play::GameStarted>(event)) {
    m.bets = {};
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    m.chips[static_cast<size_t>(seat)] = state_.Chips[static_cast<size_t>(seat)];
    // A seat with its last chip bet counts as out here, though it has not folded.
    m.in_hand[static_cast<size_t>(seat)] = state_.Folded[static_cast<size_t>(seat)] == 0 &&
                                           state_.Chips[static_cast<size_t>(seat)] > 0;
  }
  m.pot = state_.Pot;
}

}  // namespace flopwright
