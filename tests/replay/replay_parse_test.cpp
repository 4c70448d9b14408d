// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/replay_parse.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

namespace flopwright::replay {
namespace {

// Pairs a script line with the action it must parse to. The nested braces in the cases fill the
// control, its number and its text, and the last value is the yes/no answer, which is true only
// for "newgame 12 yes".
struct GoodLine {
  std::string line;
  ScriptAction want;
};

TEST(ParseLine, ReadsEveryActionForm) {
  // Exactly one space after the word is the separator and the rest is text kept byte for byte, so
  // "money " gives an empty text and the second space of "money  -5 x " survives. The "until" case
  // with a NUL byte passes its length, 10, because a plain C string would end at that byte.
  const GoodLine cases[] = {
      {"seed 0", {{Control::StartUp, 0, ""}, false}},
      {"seed 4294967295", {{Control::StartUp, 4294967295u, ""}, false}},
      {"seed 007", {{Control::StartUp, 7, ""}, false}},
      // Leading zeros however many: more than fit in any fixed width.
      {"seed " + std::string(100, '0') + "4294967295",
       {{Control::StartUp, 4294967295u, ""}, false}},
      {"spin " + std::string(40, '0') + "5", {{Control::BetLimits, 5, ""}, false}},
      {"newgame " + std::string(33, '0') + " no", {{Control::NewGame, 0, ""}, false}},
      {"deal", {{Control::Deal, 0, ""}, false}},
      {"stay", {{Control::CheckOrCall, 0, ""}, false}},
      {"raise", {{Control::Raise, 0, ""}, false}},
      {"fold", {{Control::Fold, 0, ""}, false}},
      {"newgame 12 yes", {{Control::NewGame, 12, ""}, true}},
      {"newgame 4294967295 no", {{Control::NewGame, 4294967295u, ""}, false}},
      {"money 1500", {{Control::InitialCashText, 0, "1500"}, false}},
      {"money ", {{Control::InitialCashText, 0, ""}, false}},
      {"money  -5 x ", {{Control::InitialCashText, 0, " -5 x "}, false}},
      {"until abc", {{Control::TargetText, 0, "abc"}, false}},
      {std::string("until a\0b\xff", 10),
       {{Control::TargetText, 0, std::string("a\0b\xff", 4)}, false}},
      {"enter", {{Control::EnterInitialCash, 0, ""}, false}},
      {"unenter", {{Control::EnterTarget, 0, ""}, false}},
      {"spin 1", {{Control::BetLimits, 1, ""}, false}},
      {"spin 5", {{Control::BetLimits, 5, ""}, false}},
      {"level 0", {{Control::Level, 0, ""}, false}},
      {"level 3", {{Control::Level, 3, ""}, false}},
      {"background 3", {{Control::Background, 3, ""}, false}},
      {"cardback 1", {{Control::CardBack, 1, ""}, false}},
      {"options", {{Control::Options, 0, ""}, false}},
      {"close", {{Control::CloseOptions, 0, ""}, false}},
      {"about", {{Control::About, 0, ""}, false}},
  };
  for (const GoodLine& c : cases) {
    // The round trip below compares actions, not texts: "seed 007" and "seed 7" both carry the
    // number 7, so the leading zeros cannot come back from FormatLine.
    const LineResult r = ParseLine(c.line);
    // This must be an ASSERT: std::get on another alternative would throw instead of naming the
    // line that failed.
    ASSERT_TRUE(std::holds_alternative<ScriptAction>(r)) << c.line;
    EXPECT_EQ(std::get<ScriptAction>(r), c.want) << c.line;
    // The soak writes its traces with FormatLine: what it writes reads back the same.
    EXPECT_EQ(std::get<ScriptAction>(ParseLine(FormatLine(c.want))), c.want) << c.line;
  }
}

// Blank means spaces and tabs alone, and a comment has its # in the first column; " # comment" is
// among the refused lines below.
TEST(ParseLine, SkipsBlankAndCommentLines) {
  for (const char* line : {"", " ", "\t \t", "#", "# deal", "#seed x"})
    EXPECT_TRUE(std::holds_alternative<Skip>(ParseLine(line))) << '"' << line << '"';
}

// Words, case and spacing must match exactly. 4294967296 is one more than 32 bits hold, and
// padding it with zeros does not change that. A bare "money" is refused although "money " with its
// space is good, and "stay\r" is refused because dropping a carriage return is the reader's work,
// not ParseLine's.
TEST(ParseLine, RefusesMalformedLines) {
  const std::string cases[] = {
      "seed",
      "seed ",
      "seed -1",
      "seed +1",
      "seed 4294967296",
      "seed 99999999999999999999",
      "seed " + std::string(100, '0') + "4294967296",
      "spin " + std::string(40, '0') + "6",
      "seed 1 ",
      "seed  1",
      "seed 0x10",
      "seed 1e3",
      "deal ",
      " deal",
      "Deal",
      "deal now",
      "stay\t",
      "stay\r",
      "newgame",
      "newgame 5",
      "newgame 5 ",
      "newgame 5 Yes",
      "newgame 5 yes ",
      "newgame x yes",
      "newgame -1 no",
      "newgame 4294967296 no",
      "money",
      "until",
      "spin 0",
      "spin 6",
      "spin",
      "spin 01x",
      "level 4",
      "level -1",
      "background 4",
      "cardback 2",
      "cardback",
      "about 1",
      "options x",
      " # comment",
      "bet",
      std::string("deal\0", 5),
  };
  for (const std::string& line : cases)
    EXPECT_TRUE(std::holds_alternative<ParseError>(ParseLine(line))) << '"' << line << '"';
}

// Collects what a reader yields: the actions' line numbers and raw texts, then the error.
struct ReadOut {
  // Both vectors grow together, one entry for each action. The raw texts are copied into strings
  // so that they outlast the reader and its stream, and the error stays empty when the input ends
  // without one.
  std::vector<int> numbers;
  std::vector<std::string> raws;
  std::string error;
};
// Calls Next until it yields End or Error, keeping the actions read before an error. The guard
// stops a reader that never ends after 1000 calls.
ReadOut ReadAll(std::string_view input) {
  ReadOut out;
  // The braces matter: with parentheses this line would declare a function named stream.
  std::istringstream stream{std::string(input)};
  ScriptReader reader(stream);
  for (int guard = 0; guard < 1000; ++guard) {
    ScriptReader::Result r = reader.Next();
    if (std::holds_alternative<ScriptReader::End>(r)) break;
    if (auto* e = std::get_if<ScriptReader::Error>(&r)) {
      out.error = e->message;
      break;
    }
    const auto& line = std::get<ScriptReader::Line>(r);
    out.numbers.push_back(line.number);
    out.raws.emplace_back(line.raw);
  }
  return out;
}

TEST(ScriptReader, NumbersLinesCountingSkippedOnesAndAcceptsBothLineEnds) {
  const ReadOut out = ReadAll("# a game\r\n\r\nseed 3\r\ndeal\n\n  \nmoney 12\r\nfold");
  EXPECT_EQ(out.numbers, (std::vector<int>{3, 4, 7, 8}));
  EXPECT_EQ(out.raws, (std::vector<std::string>{"seed 3", "deal", "money 12", "fold"}));
  EXPECT_EQ(out.error, "");
}

TEST(ScriptReader, DropsOnlyOneCarriageReturnBeforeTheLineEnd) {
  const ReadOut out = ReadAll("seed 1\r\ndeal\n\r\r\nfold");
  EXPECT_EQ(out.raws, (std::vector<std::string>{"seed 1", "deal"}));
  EXPECT_EQ(out.error, "line 3: unknown action");
}

TEST(ScriptReader, ReadsNoFurtherThanTheLineItReturns) {
  std::istringstream stream("seed 1\r\ndeal\nfold");
  ScriptReader reader(stream);
  ASSERT_TRUE(std::holds_alternative<ScriptReader::Line>(reader.Next()));
  // "seed 1\r\n" takes 8 bytes and "deal\n" 5 more, hence 13 below. Reading ahead into the next
  // line would push the position past these.
  EXPECT_EQ(stream.tellg(), 8);
  ASSERT_TRUE(std::holds_alternative<ScriptReader::Line>(reader.Next()));
  EXPECT_EQ(stream.tellg(), 13);
}

TEST(ScriptReader, RefusesALineLongerThanTheLimitWithoutReadingItWhole) {
  // The refusal message is compared with 65536 written out, so a change of the constant needs a
  // change there too. The "\r\n" after a line of exactly this length does not count towards it.
  const std::size_t limit = ScriptReader::kMaxLineLength;
  // At the limit the line is read (and is no action); one byte more is refused.
  EXPECT_EQ(ReadAll("seed 1\n" + std::string(limit, 'x') + "\r\n").error, "line 2: unknown action");
  EXPECT_EQ(ReadAll("seed 1\n" + std::string(limit + 1, 'x')).error,
            "line 2: longer than 65536 bytes");
  std::istringstream endless("seed 1\nmoney " + std::string(4 * limit, '7'));
  ScriptReader reader(endless);
  // Takes the seed line, without which the long line would stand first and could be refused for
  // that instead.
  reader.Next();
  EXPECT_TRUE(std::holds_alternative<ScriptReader::Error>(reader.Next()));
  // The 7 bytes are "seed 1\n", and the 2 leave room for a line end. Should tellg fail, its -1
  // becomes a huge value in the cast and fails the check too.
  EXPECT_LE(static_cast<std::size_t>(endless.tellg()), 7 + limit + 2);
}

TEST(ScriptReader, StopsAtTheFirstMalformedLineNamingIt) {
  const ReadOut out = ReadAll("seed 1\ndeal\n\nstay 2\nfold\n");
  EXPECT_EQ(out.numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(out.error.rfind("line 4: ", 0), 0u) << out.error;
}

TEST(ScriptReader, SeedMustStandFirstAndOnlyThere) {
  // A comment may come before the seed, but the first action may not be anything else.
  EXPECT_EQ(ReadAll("# x\ndeal\nseed 1\n").error.rfind("line 2: ", 0), 0u);
  const ReadOut twice = ReadAll("seed 1\ndeal\nseed 2\n");
  EXPECT_EQ(twice.numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(twice.error.rfind("line 3: ", 0), 0u) << twice.error;
}

TEST(ScriptReader, EmptyInputEndsAtOnce) {
  EXPECT_TRUE(ReadAll("").numbers.empty());
  // Input with no action at all is no error, so the seed is demanded only once some action
  // appears.
  EXPECT_TRUE(ReadAll("\n# nothing\n").numbers.empty());
  EXPECT_EQ(ReadAll("\n# nothing\n").error, "");
}

// Any bytes: the reader ends, never yields a line end inside a line, counts lines upward,
// and lets `seed` through only first. Pieces of real lines make the inputs reach deep.
TEST(ScriptReader, HoldsUpOnArbitraryBytes) {
  // The NUL piece needs its length given, since a view made from the bare literal would be empty.
  const std::string_view pieces[] = {"seed ",       "deal",     "money ", "newgame ",
                                     " yes",        " no",      "spin ",  "level ",
                                     "cardback ",   "1",        "0",      "4294967295",
                                     "99999999999", "\n",       "\r\n",   "\r",
                                     "#",           " ",        "\t",     std::string_view("\0", 1),
                                     "\xff",        "\xc3\xa9", "until"};
  // A fixed start gives the same inputs on every run, so a failure can be repeated.
  uint64_t state = 12345;
  const auto next = [&](uint64_t bound) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The low bits of such a generator repeat after short periods, so the upper 31 are used. The
    // result runs from 0 to bound - 1, and bound must not be zero.
    return (state >> 33) % bound;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string input;
    const uint64_t count = next(40);
    for (uint64_t i = 0; i < count; ++i) {
      // About one part in four is a single byte of any value; the others are whole pieces.
      if (next(4) == 0) {
        input += static_cast<char>(next(256));
      } else {
        input += pieces[next(std::size(pieces))];
      }
    }
    std::istringstream stream(input);
    ScriptReader reader(stream);
    int last = 0;
    bool first = true;
    for (int guard = 0;; ++guard) {
      // An input has at most 39 parts of up to 11 bytes, 429 in all, so a reader that consumes
      // something on each call stays far below this bound.
      ASSERT_LT(guard, 10000) << "the reader does not end";
      ScriptReader::Result r = reader.Next();
      if (std::holds_alternative<ScriptReader::End>(r)) break;
      if (auto* e = std::get_if<ScriptReader::Error>(&r)) {
        EXPECT_GT(e->number, last);
        EXPECT_EQ(e->message.rfind("line " + std::to_string(e->number) + ": ", 0), 0u);
        break;
      }
      const auto& line = std::get<ScriptReader::Line>(r);
      EXPECT_GT(line.number, last);
      last = line.number;
      EXPECT_EQ(line.raw.find('\n'), std::string_view::npos);
      // Comparing the two truth values checks both directions: the first action must be a seed,
      // and no later one may be.
      EXPECT_EQ(line.action.action.control == Control::StartUp, first);
      first = false;
    }
  }
}

}  // namespace
}  // namespace flopwright::replay
