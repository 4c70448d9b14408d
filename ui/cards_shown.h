// SPDX-License-Identifier: GPL-3.0-or-later
// What the canvas shows, kept card by card as it is drawn, and told in words for screen
// readers: "Your cards: Queen of diamonds, …", the board by street, each seat's cards
// shown or face down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "table_view.h"

namespace flopwright {

class CardsShown {
 public:
  // A card (picture 0..51) or a back (52, 53) drawn with its corner at (x, y); it
  // replaces whatever was drawn at that corner.
  void Drew(int x, int y, int32_t picture);
  // The card areas erased, or the whole table painted over.
  void Cleared(CardArea area);
  void ClearedAll() { cards_.clear(); }

  std::string Describe() const;

 private:
  struct Drawn {
    int x, y;
    int32_t picture;
  };
  std::vector<Drawn> cards_;
};

}  // namespace flopwright
