// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/replay_parse.h"

#include <array>

#include "game/ports/controls.h"
#include "game/state/parse_integer.h"

namespace flopwright::replay {

namespace {

bool IsBlank(std::string_view line) {
  for (char c : line)
    if (c != ' ' && c != '\t') return false;
  return true;
}

// Plain decimal digits, no sign, no spaces; leading zeros are allowed, however many.
std::optional<uint32_t> ParseUnsigned(std::string_view text) {
  return ParseInteger<uint32_t>(text);
}

std::string RangeText(const ControlInfo& a) {
  return std::to_string(a.low) + ".." + std::to_string(a.high);
}

LineResult ParseNumberAction(const ControlInfo& a, std::string_view rest) {
  const std::optional<uint32_t> n = ParseUnsigned(rest);
  if (!n || *n < a.low || *n > a.high)
    return ParseError{std::string(a.keyword) + " needs one decimal number in " + RangeText(a)};
  return ScriptAction{{a.control, *n, {}}};
}

LineResult ParseNewGame(std::string_view rest) {
  constexpr std::string_view kUsage = "newgame needs a seed 0..4294967295 and yes or no";
  const size_t space = rest.find(' ');
  if (space == std::string_view::npos) return ParseError{std::string(kUsage)};
  const std::optional<uint32_t> n = ParseUnsigned(rest.substr(0, space));
  const std::string_view answer = rest.substr(space + 1);
  if (!n || (answer != "yes" && answer != "no")) return ParseError{std::string(kUsage)};
  return ScriptAction{{Control::NewGame, *n, {}}, answer == "yes"};
}

}  // namespace

LineResult ParseLine(std::string_view line) {
  if (line.empty() || line.front() == '#' || IsBlank(line)) return Skip{};

  const size_t space = line.find(' ');
  const std::string_view keyword = line.substr(0, space);
  const bool has_rest = space != std::string_view::npos;
  const std::string_view rest = has_rest ? line.substr(space + 1) : std::string_view{};

  for (const ControlInfo& a : kControls) {
    if (keyword != a.keyword) continue;
    switch (a.argument) {
      case ControlArgument::None:
        if (has_rest) return ParseError{std::string(a.keyword) + " takes nothing after it"};
        return ScriptAction{{a.control, 0, {}}};
      case ControlArgument::Number:
        return ParseNumberAction(a, rest);
      case ControlArgument::Text:
        // The text may be empty ("money "), but the space that introduces it is required,
        // so that a line cut short is reported rather than taken as an empty field.
        if (!has_rest)
          return ParseError{std::string(a.keyword) + " needs a space and then its text"};
        return ScriptAction{{a.control, 0, std::string(rest)}};
      case ControlArgument::SeedAndAnswer:
        return ParseNewGame(rest);
    }
  }
  return ParseError{"unknown action"};
}

std::string FormatLine(const ScriptAction& line) {
  const Action& action = line.action;
  const ControlInfo& a = InfoOf(action.control);
  switch (a.argument) {
    case ControlArgument::None:
      return std::string(a.keyword);
    case ControlArgument::Number:
      return std::string(a.keyword) + ' ' + std::to_string(action.number);
    case ControlArgument::Text:
      return std::string(a.keyword) + ' ' + action.text;
    case ControlArgument::SeedAndAnswer:
      break;
  }
  return std::string(a.keyword) + ' ' + std::to_string(action.number) +
         (line.answer ? " yes" : " no");
}

ScriptReader::Read ScriptReader::ReadLine(std::string& line) {
  line.clear();
  std::streambuf* in = input_.rdbuf();
  if (in == nullptr || in->sgetc() == std::char_traits<char>::eof()) return Read::End;
  // One byte more than the limit, for the '\r' of a "\r\n" line end.
  while (true) {
    const int c = in->sbumpc();
    if (c == std::char_traits<char>::eof() || c == '\n') break;
    if (line.size() > kMaxLineLength) return Read::TooLong;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line.size() > kMaxLineLength ? Read::TooLong : Read::Line;
}

ScriptReader::Result ScriptReader::Next() {
  std::string line;
  while (true) {
    const Read read = ReadLine(line);
    if (read == Read::End) return End{};
    ++line_number_;
    const std::string where = "line " + std::to_string(line_number_) + ": ";
    if (read == Read::TooLong)
      return Error{line_number_,
                   where + "longer than " + std::to_string(kMaxLineLength) + " bytes"};
    LineResult parsed = ParseLine(line);
    if (std::holds_alternative<Skip>(parsed)) continue;
    if (auto* error = std::get_if<ParseError>(&parsed))
      return Error{line_number_, where + error->message};
    ScriptAction& action = std::get<ScriptAction>(parsed);
    const bool is_seed = action.action.control == Control::StartUp;
    if (is_seed == seen_seed_) {
      const std::string message = seen_seed_ ? "seed may only stand on the first action line"
                                             : "the first action line must be seed N";
      return Error{line_number_, where + message};
    }
    seen_seed_ = true;
    return Line{line_number_, std::move(line), std::move(action)};
  }
}

}  // namespace flopwright::replay
