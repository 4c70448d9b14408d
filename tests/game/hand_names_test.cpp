// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "game/valuation/hand_eval.h"

namespace flopwright {
namespace {

// Checks HandNameText against a written-out list of hand names and the values they belong to. The
// list is kept as runs of consecutive values, which the first test flattens into pairs of value
// and text and then follows with a cursor while it walks the values upwards. The runs must
// therefore stand in ascending order and not overlap. The second test tries values far outside
// that walk, both ends of int32_t among them, and expects the empty text.
struct Named {
  int32_t first;
  std::vector<std::string_view> texts;  // the names of first, first + 1, ...
};

// The first number belongs to the first text of its run and the others count up by one, so the run
// from 403 ends at 412 with "Straight Ace High".
const std::vector<Named> kExpected = {
    {2, {"Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King", "Ace"}},
    {100,
     {"One pair Twos", "One pair Threes", "One pair Fours", "One pair Fives", "One pair Sixes",
      "One pair Sevens", "One pair Eights", "One pair Nines", "One pair Tens", "One pair Jacks",
      "One pair Queens", "One pair Kings", "One pair Aces"}},
    {201,
     {"Two pairs Threes", "Two pairs Fours", "Two pairs Fives", "Two pairs Sixes",
      "Two pairs Sevens", "Two pairs Eights", "Two pairs Nines", "Two pairs Tens",
      "Two pairs Jacks", "Two pairs Queens", "Two pairs Kings", "Two pairs Aces"}},
    {300,
     {"Three Twos", "Three Threes", "Three Fours", "Three Fives", "Three Sixes", "Three Sevens",
      "Three Eights", "Three Nines", "Three Tens", "Three Jacks", "Three Queens", "Three Kings",
      "Three Aces"}},
    {403,
     {"Straight Five High", "Straight Six High", "Straight Seven High", "Straight Eight High",
      "Straight Nine High", "Straight Ten High", "Straight Jack High", "Straight Queen High",
      "Straight King High", "Straight Ace High"}},
    {454,
     {"Flush Six High", "Flush Seven High", "Flush Eight High", "Flush Nine High", "Flush Ten High",
      "Flush Jack High", "Flush Queen High", "Flush King High", "Flush Ace High"}},
    {500,
     {"Full house Twos", "Full house Threes", "Full house Fours", "Full house Fives",
      "Full house Sixes", "Full house Sevens", "Full house Eights", "Full house Nines",
      "Full house Tens", "Full house Jacks", "Full house Queens", "Full house Kings",
      "Full house Aces"}},
    {800,
     {"Four Twos", "Four Threes", "Four Fours", "Four Fives", "Four Sixes", "Four Sevens",
      "Four Eights", "Four Nines", "Four Tens", "Four Jacks", "Four Queens", "Four Kings",
      "Four Aces"}},
    {1000, {"Straight flush"}},
};

// Walks a range of values wide enough to hold every entry and its neighbours; a value
// outside the list must give the empty text.
TEST(HandNameText, EveryValueMatchesTheListAndNoOtherHasAName) {
  std::vector<std::pair<int32_t, std::string_view>> listed;
  for (const Named& n : kExpected)
    for (size_t i = 0; i < n.texts.size(); ++i)
      listed.emplace_back(n.first + static_cast<int32_t>(i), n.texts[i]);
  // The runs hold 11 + 13 + 12 + 13 + 10 + 9 + 13 + 13 + 1 = 95 names; a dropped or doubled text
  // stops the test here.
  ASSERT_EQ(listed.size(), 95u);

  size_t next = 0;
  for (int32_t value = -60; value <= 1100; ++value) {
    // Only a match moves the cursor on, so an entry out of order would hold up those after it.
    if (next < listed.size() && listed[next].first == value) {
      EXPECT_EQ(HandNameText(value), listed[next].second) << value;
      ++next;
    } else {
      EXPECT_EQ(HandNameText(value), "") << value;
    }
  }
  // Catches entries the walk passed by or did not reach.
  EXPECT_EQ(next, listed.size());
}

TEST(HandNameText, FarValuesHaveNoName) {
  for (int32_t value : {std::numeric_limits<int32_t>::min(), -1000, 4000, 1000000,
                        std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(HandNameText(value), "") << value;
}

}  // namespace
}  // namespace flopwright
