// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic that stops at the signed limits instead of overflowing: the chips' 32 bits,
// and the 64 bits of the statistics' sums.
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

// The 64-bit sum, held at the limit it would pass.
constexpr int64_t SaturatingAdd64(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace flopwright
