// SPDX-License-Identifier: GPL-3.0-or-later
// Chip arithmetic that stops at the signed 32-bit limits instead of overflowing.
#pragma once

#include <cstdint>
#include <limits>

namespace flopwright {

constexpr int32_t ClampToInt32(int64_t v) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}
constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
  return ClampToInt32(static_cast<int64_t>(a) + b);
}
constexpr int32_t SaturatingSub(int32_t a, int32_t b) {
  return ClampToInt32(static_cast<int64_t>(a) - b);
}
constexpr int32_t SaturatingMul(int32_t a, int32_t b) {
  return ClampToInt32(static_cast<int64_t>(a) * b);
}

}  // namespace flopwright
