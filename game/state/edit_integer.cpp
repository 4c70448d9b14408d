// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/state/edit_integer.h"

#include "game/state/parse_integer.h"

namespace flopwright {

std::optional<int32_t> ParseEditInteger(std::string_view text) {
  return ParseSignedDecimal<int32_t>(text);
}

}  // namespace flopwright
