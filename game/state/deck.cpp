// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/state/deck.h"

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

namespace {
// The generator: state = state * kMultiplier + kIncrement (modulo 2^64); a draw is bits
// 32..62 of the new state.
constexpr uint64_t kMultiplier = 0x0000015A00004E35ull;
constexpr uint64_t kIncrement = 1ull;
// Two steps at once, for the shuffle, which draws in pairs.
constexpr uint64_t kTwoStepMultiplier = kMultiplier * kMultiplier;
constexpr uint64_t kTwoStepIncrement = kMultiplier * kIncrement + kIncrement;

int32_t DrawOf(uint64_t state) {
  return static_cast<int32_t>((state >> 32) & 0x7FFFFFFFull);
}

// A position in the deck: the draw modulo 52, taken unsigned (a draw is never negative),
// which spares the signed remainder's correction.
uint32_t DeckPosition(uint64_t state) {
  return static_cast<uint32_t>(DrawOf(state)) % 52u;
}
}  // namespace

int32_t RandomGenerator::Next() {
  state_ = state_ * kMultiplier + kIncrement;
  return DrawOf(state_);
}

int32_t NextRandom(TableState& s) {
  return RandomGenerator(s.RandomState).Next();
}

namespace {
// Deal order of the blocks of four: Freak takes the first four cards, the human the next.
constexpr Seat kDealOrder[kSeatCount] = {Freak, Player,  Geek,   Master,
                                         Champ, Pinhead, Expert, Robot};
}  // namespace

void ShuffleAndDeal(TableState& s) {
  // Each exchange draws twice: the second draw is taken straight from the state before the
  // pair, so the two multiplications do not wait for each other.
  uint64_t state = s.RandomState;
  for (int n = 0; n < 20001; ++n) {
    const uint64_t first = state * kMultiplier + kIncrement;
    state = state * kTwoStepMultiplier + kTwoStepIncrement;
    std::swap(s.Deck[DeckPosition(first)], s.Deck[DeckPosition(state)]);
  }
  s.RandomState = state;
  for (int block = 0; block < kSeatCount; ++block)
    for (int k = 0; k < 4; ++k) s.HoleCards[kDealOrder[block]][k] = s.Deck[block * 4 + k];
  for (int k = 0; k < 5; ++k) s.Board[k] = s.Deck[40 + k];
}

}  // namespace flopwright
