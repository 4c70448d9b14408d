#include "replay_parse.h"

#include <array>

#include "parse_integer.h"

namespace flopwright::replay {

namespace {

// Actions that take nothing after their keyword.
struct BareAction {
  std::string_view keyword;
  ActionKind kind;
};
constexpr std::array<BareAction, 9> kBareActions = {{
    {"deal", ActionKind::Deal},
    {"stay", ActionKind::Stay},
    {"raise", ActionKind::Raise},
    {"fold", ActionKind::Fold},
    {"enter", ActionKind::Enter},
    {"unenter", ActionKind::Unenter},
    {"options", ActionKind::Options},
    {"close", ActionKind::Close},
    {"about", ActionKind::About},
}};

// Actions that take one decimal number in a closed range.
struct NumberAction {
  std::string_view keyword;
  ActionKind kind;
  uint32_t low, high;
};
constexpr std::array<NumberAction, 5> kNumberActions = {{
    {"seed", ActionKind::Seed, 0, 4294967295u},
    {"spin", ActionKind::Spin, 1, 5},
    {"level", ActionKind::Level, 0, 3},
    {"background", ActionKind::Background, 0, 3},
    {"cardback", ActionKind::CardBack, 0, 1},
}};

// Actions whose argument is the rest of the line after one space, taken as it stands.
struct TextAction {
  std::string_view keyword;
  ActionKind kind;
};
constexpr std::array<TextAction, 2> kTextActions = {{
    {"money", ActionKind::Money},
    {"until", ActionKind::Until},
}};

bool IsBlank(std::string_view line) {
  for (char c : line)
    if (c != ' ' && c != '\t') return false;
  return true;
}

// Plain decimal digits, no sign, no spaces; leading zeros are allowed, however many.
std::optional<uint32_t> ParseUnsigned(std::string_view text) {
  return ParseInteger<uint32_t>(text);
}

std::string RangeText(const NumberAction& a) {
  return std::to_string(a.low) + ".." + std::to_string(a.high);
}

LineResult ParseNumberAction(const NumberAction& a, std::string_view rest) {
  const std::optional<uint32_t> n = ParseUnsigned(rest);
  if (!n || *n < a.low || *n > a.high)
    return ParseError{std::string(a.keyword) + " needs one decimal number in " + RangeText(a)};
  return Action{a.kind, *n, false, {}};
}

LineResult ParseNewGame(std::string_view rest) {
  constexpr std::string_view kUsage = "newgame needs a seed 0..4294967295 and yes or no";
  const size_t space = rest.find(' ');
  if (space == std::string_view::npos) return ParseError{std::string(kUsage)};
  const std::optional<uint32_t> n = ParseUnsigned(rest.substr(0, space));
  const std::string_view answer = rest.substr(space + 1);
  if (!n || (answer != "yes" && answer != "no")) return ParseError{std::string(kUsage)};
  return Action{ActionKind::NewGame, *n, answer == "yes", {}};
}

}  // namespace

LineResult ParseLine(std::string_view line) {
  if (line.empty() || line.front() == '#' || IsBlank(line)) return Skip{};

  const size_t space = line.find(' ');
  const std::string_view keyword = line.substr(0, space);
  const bool has_rest = space != std::string_view::npos;
  const std::string_view rest = has_rest ? line.substr(space + 1) : std::string_view{};

  for (const BareAction& a : kBareActions) {
    if (keyword != a.keyword) continue;
    if (has_rest) return ParseError{std::string(a.keyword) + " takes nothing after it"};
    return Action{a.kind, 0, false, {}};
  }
  for (const NumberAction& a : kNumberActions)
    if (keyword == a.keyword) return ParseNumberAction(a, rest);
  for (const TextAction& a : kTextActions) {
    if (keyword != a.keyword) continue;
    // The text may be empty ("money "), but the space that introduces it is required, so
    // that a line cut short is reported rather than taken as an empty field.
    if (!has_rest) return ParseError{std::string(a.keyword) + " needs a space and then its text"};
    return Action{a.kind, 0, false, std::string(rest)};
  }
  if (keyword == "newgame") return ParseNewGame(rest);
  return ParseError{"unknown action"};
}

std::optional<std::string_view> TakeLine(std::string_view& input) {
  if (input.empty()) return std::nullopt;
  const size_t end = input.find('\n');
  std::string_view line = input.substr(0, end);
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

ScriptReader::Result ScriptReader::Next() {
  std::string_view rest = input_.substr(pos_);
  while (true) {
    const size_t before = rest.size();
    const std::optional<std::string_view> line = TakeLine(rest);
    if (!line) {
      pos_ = input_.size();
      return End{};
    }
    pos_ += before - rest.size();
    ++line_number_;
    LineResult parsed = ParseLine(*line);
    if (std::holds_alternative<Skip>(parsed)) continue;
    if (auto* error = std::get_if<ParseError>(&parsed))
      return Error{line_number_, "line " + std::to_string(line_number_) + ": " + error->message};
    Action& action = std::get<Action>(parsed);
    const bool is_seed = action.kind == ActionKind::Seed;
    if (is_seed == seen_seed_) {
      const std::string message = seen_seed_ ? "seed may only stand on the first action line"
                                             : "the first action line must be seed N";
      return Error{line_number_, "line " + std::to_string(line_number_) + ": " + message};
    }
    seen_seed_ = true;
    return Line{line_number_, *line, std::move(action)};
  }
}

}  // namespace flopwright::replay
