// SPDX-License-Identifier: GPL-3.0-or-later
// Cards as text: short with the suit sign ("Q♦", "10♣") for the history, and spoken
// ("Queen of diamonds") for screen readers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/state/table_state.h"

namespace flopwright {

inline constexpr std::array<std::string_view, 4> kSuitSigns = {"\u2663", "\u2666", "\u2665",
                                                               "\u2660"};  // ♣ ♦ ♥ ♠
inline constexpr std::array<std::string_view, 4> kSuitNames = {"clubs", "diamonds", "hearts",
                                                               "spades"};
inline constexpr std::array<std::string_view, 13> kRankSigns = {"2", "3",  "4", "5", "6", "7", "8",
                                                                "9", "10", "J", "Q", "K", "A"};
inline constexpr std::array<std::string_view, 13> kRankNames = {
    "Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
    "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};

constexpr bool IsRealCard(Card c) {
  return c.suit >= 0 && c.suit < 4 && c.rank >= 0 && c.rank < 13;
}

// "Q♦"; "?" for what is no card.
inline std::string CardSign(Card c) {
  if (!IsRealCard(c)) return "?";
  std::string out(kRankSigns[static_cast<size_t>(c.rank)]);
  out += kSuitSigns[static_cast<size_t>(c.suit)];
  return out;
}

// "Queen of diamonds"; "an unknown card" for what is no card.
inline std::string SpokenCard(Card c) {
  if (!IsRealCard(c)) return "an unknown card";
  std::string out(kRankNames[static_cast<size_t>(c.rank)]);
  out += " of ";
  out += kSuitNames[static_cast<size_t>(c.suit)];
  return out;
}

// A picture number of the card list (0..51 faces, suit * 13 + rank) as its card.
constexpr Card CardOfPicture(int32_t picture) {
  return Card{picture / 13, picture % 13};
}

}  // namespace flopwright
