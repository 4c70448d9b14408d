// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one reader of integers in text, on std::from_chars. Each user wraps it in
// its own accepted forms (settings values, edit fields, replay and soak numbers).
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <system_error>

namespace flopwright {

// All of `text` as digits in `base` (leading zeros allowed), with a leading '-' only when
// `allow_minus` and T is signed; no other sign, no white space. The value must fit in T.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text, int base = 10, bool allow_minus = false) {
  const bool minus = allow_minus && !text.empty() && text.front() == '-';
  // from_chars takes a '-' of its own for a signed T; only the one allowed here counts.
  const std::string_view digits = minus ? text.substr(1) : text;
  if (digits.empty() || digits.front() == '-') return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// An optional '+' or '-' and decimal digits that fit in T.
template <std::signed_integral T>
std::optional<T> ParseSignedDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  return ParseInteger<T>(text, 10, true);
}

}  // namespace flopwright
