// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, read before anything else happens: --help and --version
// answer, Qt's own options (-platform, -style, …) pass to Qt, and anything else is refused,
// so that no window opens and no file is touched on a mistyped option.
#pragma once

#include <string>

namespace flopwright {

struct CommandLine {
  enum class Outcome { Run, Help, Version, Refused };
  Outcome outcome = Outcome::Run;
  // Refused: what was wrong, one line without the program's name.
  std::string problem;
  // Run: whether a Qt option chose the platform (then no display need be named).
  bool platform_chosen = false;
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

// What --help and --version print, each ended by a line end.
std::string HelpText();
std::string VersionText();

}  // namespace flopwright
