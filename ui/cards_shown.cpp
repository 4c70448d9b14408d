// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards_shown.h"

#include <algorithm>
#include <array>

#include "card_text.h"
#include "game.h"

namespace flopwright {

namespace {

// Keeps a list of drawn cards by corner and turns it into sentences. Drew and Cleared keep the
// list in step with the canvas; Describe sorts a copy into areas, orders each from left to right
// and words the player's cards, the board and then the other seats. Nothing is cached, so each
// description reflects the list at the time of the call.
bool Inside(const AreaRect& r, int x, int y) {
  // The right and bottom edges are outside: with left 10 and right 20, x may be 10 to 19.
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The area the game draws a card at (x, y) for; -1 for none. (The areas' rectangles
// overlap, so the corner alone does not tell.)
int AreaOf(int x, int y) {
  CardPlace place;
  return CardPlaceAt(x, y, place) ? static_cast<int>(place.area) : -1;
}

bool IsFace(int32_t picture) {
  return picture >= 0 && picture < 52;
}

// Takes the cards from `from` up to but not including `to`; an equal pair gives an empty string.
std::string JoinSpoken(const std::vector<int32_t>& pictures, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) {
    if (i > from) out += ", ";
    out += SpokenCard(CardOfPicture(pictures[i]));
  }
  return out;
}

}  // namespace

void CardsShown::Drew(int x, int y, int32_t picture) {
  // Removing the old entry first keeps one card per corner, so a back turned over is not counted
  // twice.
  std::erase_if(cards_, [&](const Drawn& d) { return d.x == x && d.y == y; });
  cards_.push_back({x, y, picture});
}

void CardsShown::Cleared(CardArea area) {
  const AreaRect& r = kCardAreaRects[static_cast<size_t>(area)];
  std::erase_if(cards_, [&](const Drawn& d) { return Inside(r, d.x, d.y); });
}

std::string CardsShown::Describe() const {
  // Per area, left to right as they lie.
  std::array<std::vector<Drawn>, kCardAreaRects.size()> by_area;
  for (const Drawn& d : cards_) {
    // A card whose corner belongs to no area stays in the list but is not told.
    const int area = AreaOf(d.x, d.y);
    if (area >= 0) by_area[static_cast<size_t>(area)].push_back(d);
  }
  std::array<std::vector<int32_t>, kCardAreaRects.size()> pictures;
  for (size_t a = 0; a < by_area.size(); ++a) {
    std::stable_sort(by_area[a].begin(), by_area[a].end(),
                     [](const Drawn& l, const Drawn& r) { return l.x < r.x; });
    for (const Drawn& d : by_area[a]) pictures[a].push_back(d.picture);
  }

  std::string out;
  const auto& yours = pictures[static_cast<size_t>(CardArea::Player)];
  out += "Your cards: ";
  out += yours.empty() ? std::string("none") : JoinSpoken(yours, 0, yours.size());
  out += ". ";

  const auto& board = pictures[static_cast<size_t>(CardArea::Community)];
  if (board.empty()) {
    out += "No community cards.";
  } else {
    // The streets follow from position alone: of five cards, 0 to 2 are the flop, 3 the turn and 4
    // the river. The min keeps a board of fewer than three within its end.
    out += "Flop: " + JoinSpoken(board, 0, std::min<size_t>(board.size(), 3));
    if (board.size() >= 4) out += "; turn: " + JoinSpoken(board, 3, 4);
    if (board.size() >= 5) out += "; river: " + JoinSpoken(board, 4, board.size());
    out += ".";
  }

  for (int seat = Freak; seat < kSeatCount; ++seat) {
    const auto& cards = pictures[static_cast<size_t>(SeatCardArea(static_cast<Seat>(seat)))];
    out += " ";
    out += kSeatNames[static_cast<size_t>(seat)].name;
    const auto faces = std::count_if(cards.begin(), cards.end(), IsFace);
    if (cards.empty()) {
      out += ": no cards.";
    } else if (faces == 0) {
      out += ": " + std::to_string(cards.size()) + " cards face down.";
    } else {
      out += " shows " + JoinSpoken(cards, 0, cards.size()) + ".";
    }
  }
  return out;
}

}  // namespace flopwright
