// SPDX-License-Identifier: GPL-3.0-or-later
// The cards on the table told in words, made from the game's state by the same rules that
// draw them, so that a screen reader hears what the canvas shows.
#include <algorithm>

#include "game/ports/table_view.h"
#include "game/presentation/cards_shown.h"
#include "game/state/card_text.h"

namespace flopwright {

namespace {

bool IsFace(int32_t picture) {
  return picture >= 0 && picture < 52;
}

std::string JoinSpoken(const CardsOnTable::Area& area, int from, int to) {
  std::string out;
  for (int i = from; i < to; ++i) {
    if (i > from) out += ", ";
    out += SpokenCard(CardOfPicture(area.picture[static_cast<size_t>(i)]));
  }
  return out;
}

}  // namespace

std::string DescribeCardsShown(const TableState& s) {
  return DescribeCards(CardsShownOn(s));
}

std::string DescribeCards(const CardsOnTable& shown) {
  std::string out;
  const auto& yours = shown.area[static_cast<size_t>(CardArea::Player)];
  out += "Your cards: ";
  out += yours.count == 0 ? std::string("none") : JoinSpoken(yours, 0, yours.count);
  out += ". ";

  const auto& board = shown.area[static_cast<size_t>(CardArea::Community)];
  if (board.count == 0) {
    out += "No community cards.";
  } else {
    out += "Flop: " + JoinSpoken(board, 0, std::min(board.count, 3));
    if (board.count >= 4) out += "; turn: " + JoinSpoken(board, 3, 4);
    if (board.count >= 5) out += "; river: " + JoinSpoken(board, 4, board.count);
    out += ".";
  }

  for (Seat seat : kComputerSeats) {
    const auto& cards = shown.area[static_cast<size_t>(SeatCardArea(seat))];
    out += " ";
    out += kSeatNames[static_cast<size_t>(seat)].name;
    const auto faces =
        std::count_if(cards.picture.begin(), cards.picture.begin() + cards.count, IsFace);
    if (cards.count == 0) {
      out += ": no cards.";
    } else if (faces == 0) {
      out += ": " + std::to_string(cards.count) + " cards face down.";
    } else {
      out += " shows " + JoinSpoken(cards, 0, cards.count) + ".";
    }
  }
  return out;
}

}  // namespace flopwright
