// Small helpers shared by the files of play: fixed lists of seats for the per-seat tables,
// the live test, and decimal texts for the labels without touching the heap.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "table_state.h"
#include "table_view.h"

namespace flopwright {

// A fixed, ordered list of at most seven computer seats, for constexpr tables.
struct SeatList {
  std::array<Seat, 7> seats{};
  int count = 0;
  constexpr const Seat* begin() const { return seats.data(); }
  constexpr const Seat* end() const { return seats.data() + count; }
};

template <typename... S>
constexpr SeatList Seats(S... s) {
  return SeatList{{s...}, static_cast<int>(sizeof...(S))};
}

// A computer seat takes turns and answers bets only while it has not folded and holds chips.
inline bool IsLive(const TableState& s, Seat seat) {
  return s.Folded[seat] == 0 && s.Chips[seat] > 0;
}

// The decimal text of a 32-bit integer in a stack buffer.
class DecimalText {
 public:
  explicit DecimalText(int32_t value) {
    const auto result = std::to_chars(buffer_.data(), buffer_.data() + buffer_.size(), value);
    length_ = static_cast<std::size_t>(result.ptr - buffer_.data());
  }
  std::string_view view() const { return {buffer_.data(), length_}; }

 private:
  std::array<char, 12> buffer_{};
  std::size_t length_ = 0;
};

inline void ShowNumber(TableView& view, Label label, int32_t value) {
  view.SetLabelText(label, DecimalText(value).view());
}

}  // namespace flopwright
