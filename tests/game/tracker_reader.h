// SPDX-License-Identifier: GPL-3.0-or-later
// A reader of the two tracker exports written apart from the writer, as a tracker reads
// them: the text format line by line, Open Hand History through a small JSON parser of its
// own. Both give the same plain account of a hand, for the tests to hold against the game.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace flopwright::testing {

struct ReadHand {
  std::string id;
  int64_t utc_seconds = 0;                   // since 1970
  std::map<std::string, int> seat;           // name -> seat number
  std::map<std::string, int64_t> stack;      // name -> chips before the hand
  std::map<std::string, int64_t> put_in;     // name -> chips put into the pot
  std::map<std::string, int64_t> collected;  // name -> chips won
  std::vector<std::string> board;            // "Kd", in order
  std::vector<std::string> dealt_to_you;
  std::map<std::string, std::vector<std::string>> shown;
  int64_t pot = 0;  // as the hand states it
};

// Each returns the hands read; a line or a value it cannot read is added to `faults`.
std::vector<ReadHand> ReadTrackerText(const std::string& text, std::vector<std::string>& faults);
std::vector<ReadHand> ReadOpenHandHistory(const std::string& text,
                                          std::vector<std::string>& faults);

}  // namespace flopwright::testing
