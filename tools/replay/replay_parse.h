// SPDX-License-Identifier: GPL-3.0-or-later
// The action lines of a replay script. Parsing is kept apart from playing so that any
// bytes can be fed to it on their own (tests, fuzzing) without a game behind it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/ports/action.h"

namespace flopwright::replay {

// One action line: the action, and for `newgame` the answer to "Are you sure?" that the
// replay's view gives (true is yes).
struct ScriptAction {
  Action action;
  bool answer = false;
  friend bool operator==(const ScriptAction&, const ScriptAction&) = default;
};

// A line that carries no action: blank (empty or only spaces and tabs) or a comment.
struct Skip {
  friend bool operator==(const Skip&, const Skip&) = default;
};

struct ParseError {
  std::string message;  // without the line number; the reader adds it
};

using LineResult = std::variant<Skip, ScriptAction, ParseError>;

// The line that ParseLine reads as `action`: the keyword and its argument.
std::string FormatLine(const ScriptAction& action);

// Parses one line given without its line end (no '\n'; a '\r' left by "\r\n" must be
// removed by the caller). Never throws for any bytes.
LineResult ParseLine(std::string_view line);

// Reads a script line by line as it arrives, never more than one line ahead: splits on
// '\n', drops one '\r' before it, skips blank and comment lines, refuses a line longer
// than kMaxLineLength, and insists that the first action is `seed N`.
class ScriptReader {
 public:
  // Far beyond any action line (the longest keyword is ten bytes), small enough that an
  // endless line cannot exhaust memory.
  static constexpr std::size_t kMaxLineLength = 64 * 1024;

  explicit ScriptReader(std::istream& input) : input_(input) {}

  struct Line {
    int number = 0;   // 1-based line number in the input
    std::string raw;  // the line as read, without its line end
    ScriptAction action;
  };
  struct Error {
    int number = 0;
    std::string message;  // "line N: ..."
  };
  struct End {};
  using Result = std::variant<Line, Error, End>;

  // The next action line, the first error, or the end of the input.
  Result Next();

 private:
  enum class Read { Line, TooLong, End };
  Read ReadLine(std::string& line);

  std::istream& input_;
  int line_number_ = 0;
  bool seen_seed_ = false;
};

}  // namespace flopwright::replay
