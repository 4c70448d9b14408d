// SPDX-License-Identifier: GPL-3.0-or-later
// Integers typed into the edit fields: an optional sign and decimal digits that fit in
// signed 32 bits; anything else is not an integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace flopwright {

std::optional<int32_t> ParseEditInteger(std::string_view text);

}  // namespace flopwright
