// SPDX-License-Identifier: GPL-3.0-or-later
// A short text built in a fixed buffer, such as the result line and the game-over box's
// text: pieces past its end are dropped.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace flopwright {

class ShortText {
 public:
  void Append(std::string_view piece) {
    const std::size_t n = std::min(piece.size(), buffer_.size() - length_);
    std::copy_n(piece.data(), n, buffer_.data() + length_);
    length_ += n;
  }
  bool empty() const { return length_ == 0; }
  std::string_view view() const { return {buffer_.data(), length_}; }

 private:
  std::array<char, 96> buffer_{};
  std::size_t length_ = 0;
};

}  // namespace flopwright
