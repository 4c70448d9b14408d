// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: our two options answer, Qt's own pass (with their values), anything
// else is refused with what was wrong.
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "build_info.h"

namespace flopwright::testing {
namespace {

CommandLine Read(std::vector<const char*> args) {
  args.insert(args.begin(), "flopwright");
  return ReadCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(TheCommandLine, AnswersItsOwnPassesQtsAndRefusesTheRest) {
  using Outcome = CommandLine::Outcome;
  const struct Case {
    std::vector<const char*> args;
    Outcome outcome;
    const char* problem;
  } cases[] = {
      {{}, Outcome::Run, ""},
      {{"--help"}, Outcome::Help, ""},
      {{"-h"}, Outcome::Help, ""},
      {{"--version"}, Outcome::Version, ""},
      {{"-platform", "offscreen", "--help"}, Outcome::Help, ""},
      {{"-platform", "offscreen"}, Outcome::Run, ""},
      {{"--platform", "xcb", "-style=Fusion", "-stylesheet", "a.qss", "-reverse"},
       Outcome::Run,
       ""},
      {{"-display", ":1", "-geometry", "800x600+0+0", "-session", "abc", "-qmljsdebugger=port:1"},
       Outcome::Run,
       ""},
      // A Qt option's value is not read as an option of its own.
      {{"-qwindowtitle", "--stats"}, Outcome::Run, ""},
      {{"--stats"}, Outcome::Refused, "unknown option '--stats'"},
      {{"-platform", "offscreen", "--verbose"}, Outcome::Refused, "unknown option '--verbose'"},
      {{"--version=2"}, Outcome::Refused, "unknown option '--version=2'"},
      {{"-platform=offscreen"}, Outcome::Refused, "unknown option '-platform=offscreen'"},
      {{"--"}, Outcome::Refused, "unknown option '--'"},
      {{"game.txt"}, Outcome::Refused, "unexpected argument 'game.txt'"},
      {{"-"}, Outcome::Refused, "unexpected argument '-'"},
      {{"-platform"}, Outcome::Refused, "option '-platform' needs a value"},
      {{"-qmljsdebugger"}, Outcome::Refused, "option '-qmljsdebugger' needs '=' and a value"},
  };
  for (const Case& c : cases) {
    const CommandLine line = Read(c.args);
    std::string shown;
    for (const char* arg : c.args) shown += std::string(arg) + " ";
    EXPECT_EQ(line.outcome, c.outcome) << shown;
    EXPECT_EQ(line.problem, c.problem) << shown;
  }
  EXPECT_TRUE(Read({"-platform", "offscreen"}).platform_chosen);
  EXPECT_FALSE(Read({"-qwindowtitle", "-platform"}).platform_chosen);
  EXPECT_EQ(VersionText(), std::string("flopwright ") + kVersion + "\n");
}

}  // namespace
}  // namespace flopwright::testing
