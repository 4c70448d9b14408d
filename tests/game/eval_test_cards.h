// SPDX-License-Identifier: GPL-3.0-or-later
// Cards for the tests, written as rank then suit ("Ah", "Ts", "2c"; C('A', 'h')) or by
// the table's numbers (C(suit, rank)).
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "game/state/table_state.h"
#include "tests/game/street_numbers.h"

namespace flopwright::testing {

// A card from its rank and suit letters: C('A', 'h').
constexpr Card C(char rank, char suit) {
  constexpr std::string_view kRanks = "23456789TJQKA";
  constexpr std::string_view kSuits = "cdhs";
  return Card{static_cast<int32_t>(kSuits.find(suit)), static_cast<int32_t>(kRanks.find(rank))};
}

// A card from its suit and rank numbers, as the table keeps them: C(3, 12) is the Ace of
// spades.
constexpr Card C(int32_t suit, int32_t rank) {
  return Card{suit, rank};
}

inline Card C(std::string_view text) {
  constexpr std::string_view kRanks = "23456789TJQKA";
  constexpr std::string_view kSuits = "cdhs";
  const size_t rank = text.size() == 2 ? kRanks.find(text[0]) : std::string_view::npos;
  const size_t suit = text.size() == 2 ? kSuits.find(text[1]) : std::string_view::npos;
  if (rank == std::string_view::npos || suit == std::string_view::npos)
    throw std::invalid_argument("bad card text");
  return Card{static_cast<int32_t>(suit), static_cast<int32_t>(rank)};
}

template <size_t N>
std::array<Card, N> Cards(const std::array<std::string_view, N>& texts) {
  std::array<Card, N> cards{};
  for (size_t i = 0; i < N; ++i) cards[i] = C(texts[i]);
  return cards;
}

// The board slots before the flop, as the opponents load them.
inline constexpr std::array<Card, 5> kPreFlopBoard = {
    Placeholder(-12), Placeholder(-33), Placeholder(-27), Placeholder(-23), Placeholder(-17)};

}  // namespace flopwright::testing
