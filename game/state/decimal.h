// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal text of an integer without allocating, for the labels; an amount of chips in words.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace flopwright {

class Decimal {
 public:
  explicit Decimal(int32_t value) {
    auto result = std::to_chars(buffer_, buffer_ + sizeof buffer_, value);
    length_ = static_cast<std::size_t>(result.ptr - buffer_);
  }
  std::string_view view() const { return {buffer_, length_}; }
  operator std::string_view() const { return view(); }

 private:
  char buffer_[12];
  std::size_t length_;
};

// An amount of chips in words: "1 chip", "4 chips".
inline std::string ChipsText(int64_t n) {
  return std::to_string(n) + (n == 1 || n == -1 ? " chip" : " chips");
}

}  // namespace flopwright
