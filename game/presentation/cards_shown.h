// SPDX-License-Identifier: GPL-3.0-or-later
// The cards the table shows, by the rules the game draws them with, and the same cards in
// words: what the drawing, the frames, the history and the announcements share, with no
// need of the handlers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/state/table_state.h"

namespace flopwright {

// Per card area (CardArea order) the pictures in card order, a back where a card lies
// face down.
struct CardsOnTable {
  struct Area {
    std::array<int32_t, 5> picture{};
    int count = 0;
    friend bool operator==(const Area& a, const Area& b) {
      if (a.count != b.count) return false;
      for (int i = 0; i < a.count; ++i)
        if (a.picture[static_cast<size_t>(i)] != b.picture[static_cast<size_t>(i)]) return false;
      return true;
    }
  };
  std::array<Area, 9> area{};
  friend bool operator==(const CardsOnTable&, const CardsOnTable&) = default;
};
CardsOnTable CardsShownOn(const TableState& s);

// Those cards in words, for screen readers: "Your cards: Queen of diamonds, …. Flop: …;
// turn: …; river: …. Freak: 4 cards face down. Geek shows …".
std::string DescribeCardsShown(const TableState& s);
// The same words for the cards of a frame, as the table shows them at that moment.
std::string DescribeCards(const CardsOnTable& shown);

}  // namespace flopwright
