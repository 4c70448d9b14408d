// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck.h"

#include <utility>

namespace flopwright {

void InitDeck(TableState& s) {
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t rank = 0; rank < 13; ++rank) s.Deck[suit * 13 + rank] = Card{suit, rank};
}

void SeedRandom(TableState& s, uint32_t seed) {
  const uint32_t low = seed * 22695477u + 1u;  // modulo 2^32 by unsigned wrap-around
  s.RandomState = low;
}

int32_t NextRandom(TableState& s) {
  s.RandomState = s.RandomState * 0x0000015A00004E35ull + 1ull;
  return static_cast<int32_t>((s.RandomState >> 32) & 0x7FFFFFFFull);
}

namespace {
// Deal order of the blocks of four: Freak takes the first four cards, the human the next.
constexpr Seat kDealOrder[kSeatCount] = {Freak, Player,  Geek,   Master,
                                         Champ, Pinhead, Expert, Robot};
}  // namespace

void ShuffleAndDeal(TableState& s) {
  for (int n = 0; n < 20001; ++n) {
    const int32_t i = NextRandom(s) % 52;
    const int32_t j = NextRandom(s) % 52;
    std::swap(s.Deck[i], s.Deck[j]);
  }
  for (int block = 0; block < kSeatCount; ++block)
    for (int k = 0; k < 4; ++k) s.HoleCards[kDealOrder[block]][k] = s.Deck[block * 4 + k];
  for (int k = 0; k < 5; ++k) s.Board[k] = s.Deck[40 + k];
}

}  // namespace flopwright
