// SPDX-License-Identifier: GPL-3.0-or-later
// Streets as the numbers the replay records write: the tables of cases give them so, the
// robustness tests pass any integer, and failure messages print them.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "game/state/table_state.h"

namespace flopwright {

constexpr Street StreetNumbered(int32_t number) {
  return static_cast<Street>(number);
}

inline std::string ToString(Street street) {
  return std::to_string(static_cast<int32_t>(street));
}

inline std::ostream& operator<<(std::ostream& out, Street street) {
  return out << static_cast<int32_t>(street);
}

}  // namespace flopwright
