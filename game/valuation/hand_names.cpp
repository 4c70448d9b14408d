// SPDX-License-Identifier: GPL-3.0-or-later
// The names of hand values, composed at compile time from a category prefix and a rank
// word so that the 95 texts cannot drift from the rank words.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/valuation/hand_eval.h"

namespace flopwright {
namespace {

constexpr std::array<std::string_view, 13> kSingular = {"Two",   "Three", "Four", "Five", "Six",
                                                        "Seven", "Eight", "Nine", "Ten",  "Jack",
                                                        "Queen", "King",  "Ace"};
constexpr std::array<std::string_view, 13> kPlural = {"Twos",   "Threes", "Fours", "Fives", "Sixes",
                                                      "Sevens", "Eights", "Nines", "Tens",  "Jacks",
                                                      "Queens", "Kings",  "Aces"};

enum class RankWord { None, Singular, Plural };

// Values first..last are named prefix + word(value - base) + suffix.
struct NameRange {
  int32_t first;
  int32_t last;
  int32_t base;
  std::string_view prefix;
  RankWord word;
  std::string_view suffix;
};

constexpr std::array<NameRange, 9> kRanges = {{
    {2, 12, 0, "", RankWord::Singular, ""},
    {100, 112, 100, "One pair ", RankWord::Plural, ""},
    {201, 212, 200, "Two pairs ", RankWord::Plural, ""},
    {300, 312, 300, "Three ", RankWord::Plural, ""},
    {403, 412, 400, "Straight ", RankWord::Singular, " High"},
    {454, 462, 450, "Flush ", RankWord::Singular, " High"},
    {500, 512, 500, "Full house ", RankWord::Plural, ""},
    {800, 812, 800, "Four ", RankWord::Plural, ""},
    {1000, 1000, 1000, "Straight flush", RankWord::None, ""},
}};

constexpr size_t CountNames() {
  size_t n = 0;
  for (const NameRange& r : kRanges) n += static_cast<size_t>(r.last - r.first + 1);
  return n;
}
constexpr size_t kNameCount = CountNames();
static_assert(kNameCount == 95);

struct NameText {
  std::array<char, 24> chars{};
  size_t length = 0;

  constexpr void Append(std::string_view part) {
    for (char c : part) chars[length++] = c;
  }
  constexpr std::string_view View() const { return {chars.data(), length}; }
};

constexpr std::array<NameText, kNameCount> BuildNames() {
  std::array<NameText, kNameCount> names{};
  size_t next = 0;
  for (const NameRange& r : kRanges) {
    for (int32_t value = r.first; value <= r.last; ++value) {
      NameText& name = names[next++];
      name.Append(r.prefix);
      const auto rank = static_cast<size_t>(value - r.base);
      if (r.word == RankWord::Singular) name.Append(kSingular[rank]);
      if (r.word == RankWord::Plural) name.Append(kPlural[rank]);
      name.Append(r.suffix);
    }
  }
  return names;
}

constexpr std::array<NameText, kNameCount> kNames = BuildNames();

}  // namespace

std::string_view HandNameText(int32_t value) {
  size_t offset = 0;
  for (const NameRange& r : kRanges) {
    if (value >= r.first && value <= r.last)
      return kNames[offset + static_cast<size_t>(value - r.first)].View();
    offset += static_cast<size_t>(r.last - r.first + 1);
  }
  return {};
}

namespace {

std::string_view RankWordOf(int32_t rank, bool plural) {
  if (rank < 0 || rank > 12) return "?";
  return plural ? kPlural[static_cast<size_t>(rank)] : kSingular[static_cast<size_t>(rank)];
}

void AppendKickers(std::string& out, const CountedRanks& counted, int first) {
  for (int i = first; i < counted.count; ++i) {
    out += i == first ? (counted.count - first > 1 ? ", kickers " : ", kicker ") : ", ";
    out += RankWordOf(counted.rank[static_cast<size_t>(i)], false);
  }
}

}  // namespace

std::string FullHandName(int32_t value, const CountedRanks& counted) {
  std::string out(HandNameText(value));
  if (counted.count == 0) return out;
  if (value >= 500 && value <= 512) {  // full house: the pair under the three
    out += " over ";
    out += RankWordOf(counted.rank[0], true);
    return out;
  }
  if (value >= 201 && value <= 212) {  // two pairs: the low pair, then the kicker
    out += " and ";
    out += RankWordOf(counted.rank[0], true);
    AppendKickers(out, counted, 1);
    return out;
  }
  if (value == 1000) {  // a straight flush by its top card
    out += " ";
    out += RankWordOf(counted.rank[0], false);
    out += " High";
    return out;
  }
  if (value >= 2 && value <= 12) out += " high";
  AppendKickers(out, counted, 0);
  return out;
}

}  // namespace flopwright
