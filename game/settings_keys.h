// The keys of the settings file, in the order start-up reads and then rewrites them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "table_state.h"

namespace flopwright {

struct SettingsKey {
  std::string_view section;
  std::string_view key;
  int32_t default_value;
  int32_t& (*member)(TableState&);
};

inline constexpr std::array<SettingsKey, 12> kSettingsKeys = {{
    {"Background", "Color", 0, [](TableState& s) -> int32_t& { return s.BackgroundChoice; }},
    {"Cash", "freak", 1200, [](TableState& s) -> int32_t& { return s.Chips[Freak]; }},
    {"Cash", "player", 1200, [](TableState& s) -> int32_t& { return s.Chips[Player]; }},
    {"Cash", "geek", 1200, [](TableState& s) -> int32_t& { return s.Chips[Geek]; }},
    {"Cash", "master", 1200, [](TableState& s) -> int32_t& { return s.Chips[Master]; }},
    {"Cash", "champ", 1200, [](TableState& s) -> int32_t& { return s.Chips[Champ]; }},
    {"Cash", "pinhead", 1200, [](TableState& s) -> int32_t& { return s.Chips[Pinhead]; }},
    {"Cash", "expert", 1200, [](TableState& s) -> int32_t& { return s.Chips[Expert]; }},
    {"Cash", "robot", 1200, [](TableState& s) -> int32_t& { return s.Chips[Robot]; }},
    {"Cash", "until", 600, [](TableState& s) -> int32_t& { return s.UntilAmount; }},
    {"Cash", "initial", 1200, [](TableState& s) -> int32_t& { return s.InitialCash; }},
    {"Card", "back", 52, [](TableState& s) -> int32_t& { return s.CardBackImage; }},
}};

}  // namespace flopwright
