// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/state/edit_integer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace flopwright {
namespace {

TEST(EditInteger, AcceptsSignAndDigitsThatFitIn32Bits) {
  const struct {
    std::string text;
    std::optional<int32_t> want;
  } cases[] = {
      {"1200", 1200},
      {"0", 0},
      {"-0", 0},
      {"+5", 5},
      {"-50", -50},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"   ", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"12.5", std::nullopt},
      {"--5", std::nullopt},
      {"+-5", std::nullopt},
      {"-+5", std::nullopt},
      {"++5", std::nullopt},
      {"00000000000000000000000000002147483647", 2147483647},
      {"\xd9\xa5", std::nullopt},  // an Arabic-Indic digit is not a decimal digit here
      {std::string("1\0002", 3), std::nullopt},
      {std::string(100000, '9'), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseEditInteger(c.text), c.want) << "text: " << c.text;
}

}  // namespace
}  // namespace flopwright
