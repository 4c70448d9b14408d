// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "tools/replay/ini_snapshot.h"
#include "tools/replay/json_text.h"

namespace flopwright::replay {
namespace {

std::string Json(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
  EXPECT_EQ(Json("plain $ text"), "\"plain $ text\"");
  EXPECT_EQ(Json("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(Json(std::string("\0\x01\n\r\t\x1f\x7f", 7)),
            "\"\\u0000\\u0001\\u000a\\u000d\\u0009\\u001f\x7f\"");
}

TEST(JsonString, KeepsWellFormedUtf8AndReplacesEveryOtherByte) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"\xC3\xA9", "\xC3\xA9"},                  // é
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},          // €
      {"\xF0\x9F\x82\xA1", "\xF0\x9F\x82\xA1"},  // a playing card, four bytes
      {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF, the last code point
      {"\xff", fffd},
      {"\x80", fffd},                                   // a lone continuation byte
      {"\xC0\xAF", fffd + fffd},                        // overlong '/'
      {"\xE0\x80\xAF", fffd + fffd + fffd},             // overlong, three bytes
      {"\xED\xA0\x80", fffd + fffd + fffd},             // a surrogate
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
      {"\xC3", fffd},                                   // cut short at the end
      {"\xE2\x82x", fffd + fffd + "x"},                 // cut short before ASCII
  };
  for (const Case& c : cases) EXPECT_EQ(Json(c.in), '"' + c.out + '"') << c.in;
}

std::string IniJson(std::string_view text) {
  std::string out;
  AppendIniJson(out, ParseIniSnapshot(text));
  return out;
}

TEST(IniSnapshot, KeepsFileOrderAndSpellingWithTheFirstOfDuplicateKeys) {
  EXPECT_EQ(IniJson("[Cash]\nplayer=5\nfreak=7\n[Background]\nColor=2\n"),
            R"({"Cash":{"player":"5","freak":"7"},"Background":{"Color":"2"}})");
  // Names compare without regard to case: the first spelling and the first value stand,
  // and a section that comes back is the same section.
  EXPECT_EQ(
      IniJson("[Cash]\r\nPlayer = 5 \r\nplayer=9\r\n[card]\r\nback=53\r\n[CASH]\r\ngeek=1\r\n"),
      R"({"Cash":{"Player":"5","geek":"1"},"card":{"back":"53"}})");
}

TEST(IniSnapshot, SkipsCommentsAndLinesThatAreNoEntry) {
  EXPECT_EQ(IniJson("; note\n# other\n[ Card ]\nnonsense\n=7\nback=0x35\nx=\n"),
            R"({"Card":{"back":"0x35","x":""}})");
  EXPECT_EQ(IniJson("[Card]\nback=53\n[broken\nx=1\n[Cash]\nuntil=600"),
            R"({"Card":{"back":"53","x":"1"},"Cash":{"until":"600"}})");
  EXPECT_EQ(IniJson(std::string("[Card]\nback=5\0003\nx=1", 19)),
            R"({"Card":{"back":"5 3","x":"1"}})");
  EXPECT_EQ(IniJson(""), "{}");
  EXPECT_EQ(IniJson(std::string("[S]\nk=a\xff\x01\n", 10)),
            "{\"S\":{\"k\":\"a\xEF\xBF\xBD\\u0001\"}}");
}

TEST(IniSnapshot, MissingFileIsEmpty) {
  EXPECT_TRUE(ReadIniSnapshot("/nonexistent-dir-of-the-replay-test/omaha.ini").empty());
}

}  // namespace
}  // namespace flopwright::replay
