// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the settings file, in the order start-up reads and then rewrites them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/state/table_state.h"

namespace flopwright {

struct SettingsKey {
  std::string_view section;
  std::string_view key;
  int32_t default_value;
  int32_t& (*member)(TableState&);
};

// A seat's chips, under its name in [Cash].
template <Seat seat>
constexpr SettingsKey CashKey() {
  return {"Cash", kSeatNames[seat].cash_key, 1200,
          [](TableState& s) -> int32_t& { return s.Chips[seat]; }};
}

inline constexpr std::array<SettingsKey, 12> kSettingsKeys = {{
    {"Background", "Color", 0, [](TableState& s) -> int32_t& { return s.BackgroundChoice; }},
    CashKey<Freak>(),
    CashKey<Player>(),
    CashKey<Geek>(),
    CashKey<Master>(),
    CashKey<Champ>(),
    CashKey<Pinhead>(),
    CashKey<Expert>(),
    CashKey<Robot>(),
    {"Cash", "until", 600, [](TableState& s) -> int32_t& { return s.UntilAmount; }},
    {"Cash", "initial", 1200, [](TableState& s) -> int32_t& { return s.InitialCash; }},
    {"Card", "back", 52, [](TableState& s) -> int32_t& { return s.CardBackImage; }},
}};

}  // namespace flopwright
