// SPDX-License-Identifier: GPL-3.0-or-later
// The line editor on text alone: what a write changes, and that it changes nothing else.
#include "settings/settings_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flopwright {
namespace {

using namespace std::string_view_literals;

struct EditCase {
  std::string_view before;
  std::string_view section, key, value;
  std::string_view after;
};

TEST(IniEditor, RewritesOnlyTheValueOfTheFirstEntry) {
  const EditCase cases[] = {
      {"[Cash]\nfreak=5\n", "Cash", "freak", "6", "[Cash]\nfreak=6\n"},
      // The blanks around the value and the name's spelling stay.
      {" [ cash ] \n\tFREAK \t=  5 \t\n", "Cash", "freak", "-12",
       " [ cash ] \n\tFREAK \t=  -12 \t\n"},
      {"[Cash]\nfreak=\nx=1\n", "Cash", "freak", "7", "[Cash]\nfreak=7\nx=1\n"},
      {"[Cash]\nfreak=   \n", "Cash", "freak", "7", "[Cash]\nfreak=   7\n"},
      // The first entry of a key that stands twice, also in a section that stands twice.
      {"[Cash]\nfreak=1\nFreak=2\n", "cash", "FREAK", "3", "[Cash]\nfreak=3\nFreak=2\n"},
      {"[Cash]\nx=1\n[Card]\nback=5\n[CASH]\nfreak=2\nfreak=3\n", "Cash", "freak", "4",
       "[Cash]\nx=1\n[Card]\nback=5\n[CASH]\nfreak=4\nfreak=3\n"},
      // Line ends, a byte order mark, text after a header and a value of several words.
      {"\xEF\xBB\xBF[Cash]\r\nfreak=5\r\n", "Cash", "freak", "6",
       "\xEF\xBB\xBF[Cash]\r\nfreak=6\r\n"},
      {"[Cash]\rfreak=5\rx=1", "Cash", "freak", "6", "[Cash]\rfreak=6\rx=1"},
      {"[Cash] ; chips\nfreak=a b c\n", "Cash", "freak", "1", "[Cash] ; chips\nfreak=1\n"},
      // NUL bytes count as blanks and stay where they are.
      {"[Cash]\nfreak=\0 5\0\n"sv, "Cash", "freak", "6", "[Cash]\nfreak=\0 6\0\n"sv},
  };
  for (const EditCase& c : cases) {
    EXPECT_EQ(SetIniValue(c.before, c.section, c.key, c.value), c.after) << c.before;
  }
}

TEST(IniEditor, AddsAMissingKeyAfterTheLastEntryOfItsSection) {
  const EditCase cases[] = {
      {"[Cash]\nfreak=5\n; note\n\n[Card]\nback=1\n", "Cash", "player", "6",
       "[Cash]\nfreak=5\nplayer=6\n; note\n\n[Card]\nback=1\n"},
      // The last entry of a section that stands twice.
      {"[Cash]\nfreak=5\n[Card]\nback=1\n[cash]\ngeek=2\n\n", "Cash", "player", "6",
       "[Cash]\nfreak=5\n[Card]\nback=1\n[cash]\ngeek=2\nplayer=6\n\n"},
      // No entry yet: after the header.
      {"[Cash]\n; nothing yet\n[Card]\n", "Cash", "player", "6",
       "[Cash]\nplayer=6\n; nothing yet\n[Card]\n"},
      // The file's own line ends; a last line without one gets one first.
      {"[Cash]\r\nfreak=5\r\n", "Cash", "player", "6", "[Cash]\r\nfreak=5\r\nplayer=6\r\n"},
      {"[Cash]\rfreak=5", "Cash", "player", "6", "[Cash]\rfreak=5\rplayer=6\r"},
      {"[Cash]\nfreak=5", "Cash", "player", "6", "[Cash]\nfreak=5\nplayer=6\n"},
      {"[Cash]", "Cash", "player", "6", "[Cash]\nplayer=6\n"},
  };
  for (const EditCase& c : cases) {
    EXPECT_EQ(SetIniValue(c.before, c.section, c.key, c.value), c.after) << c.before;
  }
}

TEST(IniEditor, AddsAMissingSectionAtTheEndAfterOneBlankLine) {
  const EditCase cases[] = {
      {"", "Card", "back", "52", "[Card]\nback=52\n"},
      {"\xEF\xBB\xBF", "Card", "back", "52", "\xEF\xBB\xBF[Card]\nback=52\n"},
      {"[Cash]\nfreak=5\n", "Card", "back", "52", "[Cash]\nfreak=5\n\n[Card]\nback=52\n"},
      {"[Cash]\nfreak=5", "Card", "back", "52", "[Cash]\nfreak=5\n\n[Card]\nback=52\n"},
      {"[Cash]\nfreak=5\n\n", "Card", "back", "52", "[Cash]\nfreak=5\n\n[Card]\nback=52\n"},
      {"[Cash]\nfreak=5\n \t\n", "Card", "back", "52", "[Cash]\nfreak=5\n \t\n[Card]\nback=52\n"},
      {"[Cash]\r\nfreak=5\r\n", "Card", "back", "52",
       "[Cash]\r\nfreak=5\r\n\r\n[Card]\r\nback=52\r\n"},
      // Entries before any header belong to no section that can be written.
      {"back=1\n", "Card", "back", "52", "back=1\n\n[Card]\nback=52\n"},
      // A "[" line without "]" is no header.
      {"[Card\nback=1\n", "Card", "back", "52", "[Card\nback=1\n\n[Card]\nback=52\n"},
  };
  for (const EditCase& c : cases) {
    EXPECT_EQ(SetIniValue(c.before, c.section, c.key, c.value), c.after) << c.before;
  }
}

TEST(IniEditor, KeepsEveryLineItDoesNotUnderstand) {
  // A settings path may be a link to any file: its text must survive a write.
  const std::string text =
      "#!/bin/sh\n"
      "echo \"no equals sign\"\n"
      "[not a section\n"
      "   \n"
      "=value without a key\n"
      "\x80\x81\xFE\xFF binary \x01\x02\n"
      "\xEF\xBB\xBF not a mark here\n"
      "[Cash]\n"
      "freak = 5 ; not a comment\n"
      "no value\n"
      "[Cash\n"
      "freak=9\n"
      "; last words";
  const std::string written = SetIniValue(text, "Cash", "freak", "6");
  std::string want = text;
  want.replace(want.find("5 ; not a comment"), 17, "6");
  EXPECT_EQ(written, want);
  EXPECT_EQ(FindIniValue(written, "Cash", "freak"), "6");

  const std::string added = SetIniValue(text, "Card", "back", "53");
  EXPECT_EQ(added, text + "\n\n[Card]\nback=53\n");
  EXPECT_EQ(FindIniValue(added, "Card", "back"), "53");
}

// The lines of the text as the reader splits them, each without its line end.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  IniReader reader(text);
  IniLine line;
  size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (reader.Next(line)) {
    std::string_view content = text.substr(start, line.next - start);
    while (content.ends_with('\r') || content.ends_with('\n')) content.remove_suffix(1);
    lines.emplace_back(content);
    start = line.next;
  }
  return lines;
}

TEST(IniEditor, AnAddedLineNeverJoinsTheLineEndsAroundItIntoOne) {
  // A file whose first line ends with a lone CR gets its added lines ended so; before a
  // blank line that ends with LF, or after a lone CR, that would make one CRLF of two line
  // ends and a blank line of the user's would go.
  const EditCase cases[] = {
      {"\r[Cash]\r\n\n", "Cash", "freak", "5", "\r[Cash]\r\nfreak=5\r\n\n"},
      {"[Cash]\rx=1\n\n[Card]\n", "Cash", "freak", "5", "[Cash]\rx=1\nfreak=5\r\n\n[Card]\n"},
      {"x=1\n[Card]\r", "Cash", "freak", "5", "x=1\n[Card]\r\r\n[Cash]\nfreak=5\n"},
  };
  for (const EditCase& c : cases) {
    EXPECT_EQ(SetIniValue(c.before, c.section, c.key, c.value), c.after) << c.before;
  }

  // Every small file of these lines and line ends: the result is the text with one run of
  // bytes put in, the reader finds the text's lines in it in order with one run of new
  // lines among them, and the value reads back.
  constexpr std::string_view kLines[] = {"[Cash]", "x=1", "", ";c", "[Card]"};
  constexpr std::string_view kEnds[] = {"\r", "\n", "\r\n", ""};
  constexpr int kKinds = 5 * 4;
  for (int count = 1; count <= 3; ++count) {
    int files = 1;
    for (int i = 0; i < count; ++i) files *= kKinds;
    for (int code = 0; code < files; ++code) {
      std::string text;
      for (int i = 0, rest = code; i < count; ++i, rest /= kKinds) {
        text += kLines[rest % kKinds % 5];
        text += kEnds[rest % kKinds / 5];
      }
      for (const auto& [section, key] : {std::pair{"Cash"sv, "freak"sv}, {"Other"sv, "k"sv}}) {
        const std::string written = SetIniValue(text, section, key, "5");
        size_t same_start = 0;
        while (same_start < text.size() && written[same_start] == text[same_start]) ++same_start;
        size_t same_end = 0;
        while (same_end < text.size() - same_start &&
               text[text.size() - 1 - same_end] == written[written.size() - 1 - same_end]) {
          ++same_end;
        }
        EXPECT_EQ(same_start + same_end, text.size()) << text << " -> " << written;
        const std::vector<std::string> before = LinesOf(text);
        const std::vector<std::string> after = LinesOf(written);
        size_t first = 0;
        while (first < before.size() && before[first] == after[first]) ++first;
        size_t last = 0;
        while (last < before.size() - first &&
               before[before.size() - 1 - last] == after[after.size() - 1 - last]) {
          ++last;
        }
        EXPECT_EQ(first + last, before.size()) << "a line went: " << text << " -> " << written;
        EXPECT_EQ(FindIniValue(written, section, key), "5") << written;
      }
    }
  }
}

TEST(IniReader, ClassifiesLinesAndTheSectionTheyStandIn) {
  IniReader lines("\xEF\xBB\xBFk=1\n[ A b ]x\n ; c\n[broken\n =v\nkey = v a l \r\n#x\r[]\nz=\n"sv);
  struct Seen {
    IniLine::Kind kind;
    std::string_view section, key, value;
  };
  const Seen want[] = {
      {IniLine::Kind::Entry, "", "k", "1"},    {IniLine::Kind::Section, "A b", "", ""},
      {IniLine::Kind::Nothing, "A b", "", ""}, {IniLine::Kind::Nothing, "A b", "", ""},
      {IniLine::Kind::Nothing, "A b", "", ""}, {IniLine::Kind::Entry, "A b", "key", "v a l"},
      {IniLine::Kind::Nothing, "A b", "", ""}, {IniLine::Kind::Section, "", "", ""},
      {IniLine::Kind::Entry, "", "z", ""},
  };
  IniLine line;
  for (const Seen& w : want) {
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line.kind, w.kind) << w.key;
    EXPECT_EQ(line.section, w.section) << w.key;
    EXPECT_EQ(line.key, w.key);
    EXPECT_EQ(line.value, w.value);
  }
  EXPECT_FALSE(lines.Next(line));
}

}  // namespace
}  // namespace flopwright
