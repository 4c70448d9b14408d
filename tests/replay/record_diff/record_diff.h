// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between two runs of replay records: the first record that differs, and in it
// each field that differs (a field of labels or buttons by its own name), both values shown,
// the cards of "hole", "board" and the drawing also by name ("K♠"). For a failing golden
// replay, in place of a diff of lines of thousands of characters.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flopwright::replay {

// The top-level members of one JSON object as name and raw value text, in order; empty for
// a text that is no object.
std::vector<std::pair<std::string, std::string>> Members(std::string_view object);

// The differences of two records, one line each: "labels.theresult: \"Geek wins\" -> \"\"".
std::vector<std::string> RecordDifferences(std::string_view golden, std::string_view now);

// The report for two files' texts: nothing when they are equal.
std::string DescribeDifference(std::string_view golden, std::string_view now);

}  // namespace flopwright::replay
